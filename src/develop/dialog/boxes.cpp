// The eleven parameter boxes of the development dialog: the formula key filter, the Enter key
// walking each kind's boxes, the whole text selected on focus, the box position the arrow keys
// move, the formula evaluated when a box is left, and the refusal of a division count a kind
// cannot develop.
#include <cmath>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "interaction/formula.h"
#include "platform/ui.h"
#include "select/value_rows.h"
#include "state/form1.h"

namespace vn {

namespace {

// The Enter cycle of a kind: the boxes in order; Enter in the last goes to `wrap`.
struct EnterCycle {
  std::vector<int> kinds;
  std::vector<int> boxes;
  int wrap;
};

const std::vector<EnterCycle>& cycles() {
  static const std::vector<EnterCycle> k = {
      {{TenkaiSyurui::IrregularCylinder, TenkaiSyurui::Manhole2}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
      {{TenkaiSyurui::BranchPipe}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
      {{TenkaiSyurui::Spiral, TenkaiSyurui::Manhole1}, {1, 2, 3, 4, 5, 8, 9}, 1},
      {{TenkaiSyurui::EqualPipe}, {2, 3, 5, 6, 7, 8, 9, 10}, 2},
      {{TenkaiSyurui::ObliqueSection}, {2, 3, 6, 7, 8, 9}, 2},
      {{TenkaiSyurui::ConeCut}, {1, 2, 3, 5, 6, 7, 8, 9}, 2},
      {{TenkaiSyurui::SquareToSquare, TenkaiSyurui::ConeBranch, TenkaiSyurui::Bucket},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       1},
      {{TenkaiSyurui::SquareToRound}, {1, 2, 3, 6, 7, 8, 9, 11}, 1},
      {{TenkaiSyurui::Hood}, {1, 2, 3, 4, 6, 7, 8, 9}, 1},
      {{TenkaiSyurui::Rib}, {1, 2, 4, 5}, 1},
      {{TenkaiSyurui::Box}, {1, 2, 3, 4, 9}, 1},
      {{TenkaiSyurui::Screw}, {1, 2, 3, 4}, 1},
      {{TenkaiSyurui::Gear}, {1, 2, 3, 4, 5, 6, 7}, 1},
      {{TenkaiSyurui::EccentricCone}, {1, 2, 3, 5, 8, 9}, 1},
      {{TenkaiSyurui::LobsterBack}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
      {{TenkaiSyurui::DishedHeadFilm}, {1, 2, 3}, 1},
  };
  return k;
}

// What the key filter needs of a dialog box.
void key_press(Form1& f, Form2& d, int n, int& key) {
  TextBox* box = d.w->box[n];
  if (!value_keys::enter_pressed(box, key)) return;
  if (n == kBoxU1) d.w->Lblstatus->SetCaption("");
  if (d.HyoujiSyurui == TenkaiSyurui::Gear)
    return GearEnter(f, d, n);  // the gear's steps move the focus
  const int next = TenkaiEnterNext(d.HyoujiSyurui, n);
  if (next != 0) d.w->form.SetFocus(*d.w->box[next]);
}

bool numeric_or_empty(const FormulaValue& v) {
  if (std::holds_alternative<std::monostate>(v)) return true;
  if (const auto* s = std::get_if<std::string>(&v); s && s->empty()) return true;
  return IsNumericValue(v);
}

}  // namespace

int TenkaiEnterNext(int hyouji_syurui, int n) {
  for (const EnterCycle& c : cycles()) {
    bool ours = false;
    for (int k : c.kinds) ours = ours || k == hyouji_syurui;
    if (!ours) continue;
    for (size_t i = 0; i < c.boxes.size(); ++i) {
      if (c.boxes[i] != n) continue;
      return i + 1 < c.boxes.size() ? c.boxes[i + 1] : c.wrap;
    }
    return 0;
  }
  return 0;
}

void BoxFocusSet(Form2& d, int n) {
  if (n < 1 || n > kBoxCount) return;
  TextBox* box = d.w->box[n];
  if (box->Visible()) {
    d.w->form.SetFocus(*box);
    box->SelectAll();
  }
  d.BoxFocusNo = static_cast<std::uint8_t>(n);
}

void BoxFocusIdou(Form2& d) { BoxFocusSet(d, d.BoxFocusNo); }

void TenkaiBoxLeave(Form1& f, Form2& d, int n) {
  TextBox* box = d.w->box[n];
  // The whole formula is evaluated in every box, the thickness and division boxes included.
  d.BoxSuusikiKekka = box->Text();
  SuusikiKeisan(d.BoxSuusikiKekka);
  if (!numeric_or_empty(d.BoxSuusikiKekka)) {
    if (f.ui) f.ui->MsgBox("数値を入力してください", kMbOkOnly | kMbCritical, "数値入力");
    d.w->form.SetFocus(*box);
    box->SelectAll();
    return;  // the box keeps what was typed, for correcting
  }
  box->SetText(FormulaValueText(d.BoxSuusikiKekka));
}

bool DivisionCountFits(double typed, DivisionRange r) {
  return typed >= r.fewest && typed <= r.most && typed == std::floor(typed) &&
         std::fmod(typed, 2) == 0;
}

void RefuseDivisionCount(Form1& f, Form2& d, DivisionRange r) {
  TextBox* box = d.w->TXTBUN;
  // The box's own caption names the count ("分割数", "罫書き数", ...); the range is given by its
  // even ends.
  std::string name = d.w->lbl[kBoxBun]->Caption();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  if (name.empty()) name = "分割数";
  const double fewest = std::ceil(r.fewest / 2) * 2, most = std::floor(r.most / 2) * 2;
  if (f.ui)
    f.ui->MsgBox(name + "は" + FormatGeneral(fewest) + "から" + FormatGeneral(most) +
                     "までの偶数を入力してください",
                 kMbOkOnly | kMbExclamation, name);
  d.w->form.SetFocus(*box);
  box->SelectAll();
}

std::string remembered_text(const TenkaiValue& v) {
  return v.IsEmpty() ? std::string() : FormatGeneral(v.Number());
}

TenkaiValue TenkaiBunkatuOf(const TextBox& box) {
  return TenkaiValue::Long(IntDiv(RoundHalfEven(LeadingNumber(box.Text())), 2) * 2);
}

void WireTenkaiBoxes(Form1& f, Form2& d) {
  for (int n = 1; n <= kBoxCount; ++n) {
    TextBox* box = d.w->box[n];
    box->KeyPress = [&f, &d, n](int& key) { key_press(f, d, n, key); };
    box->GotFocus = [&d, n] {
      d.w->box[n]->SelectAll();
      d.BoxFocusNo = static_cast<std::uint8_t>(n);
    };
    box->LostFocus = [&f, &d, n] { TenkaiBoxLeave(f, d, n); };
  }
}

}  // namespace vn
