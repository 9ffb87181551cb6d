// The eleven parameter boxes of the development dialog: the formula key filter, the Enter key
// walking each kind's boxes, the whole text selected on focus, the box position the arrow keys
// move, and the formula evaluated when a box is left, with the division box's adjustments.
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
      {{1, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
      {{2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
      {{4, 13}, {1, 2, 3, 4, 5, 8, 9}, 1},
      {{5}, {2, 3, 5, 6, 7, 8, 9, 10}, 2},
      {{6}, {2, 3, 6, 7, 8, 9}, 2},
      {{8}, {1, 2, 3, 5, 6, 7, 8, 9}, 2},
      {{10, 12, 16}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
      {{11}, {1, 2, 3, 6, 7, 8, 9, 11}, 1},
      {{15}, {1, 2, 3, 4, 6, 7, 8, 9}, 1},
      {{17}, {1, 2, 4, 5}, 1},
      {{18}, {1, 2, 3, 4, 9}, 1},
      {{19}, {1, 2, 3, 4}, 1},
      {{20}, {1, 2, 3, 4, 5, 6, 7}, 1},
      {{25}, {1, 2, 3, 5, 8, 9}, 1},
      {{26}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
      {{27}, {1, 2, 3}, 1},
  };
  return k;
}

// What the key filter needs of a dialog box.
void key_press(Form1& f, Form2& d, int n, int& key) {
  TextBox* box = d.w->box[n];
  if (!value_keys::enter_pressed(box, key)) return;
  if (n == kBoxU1) d.w->Lblstatus->SetCaption("");
  const int next = TenkaiEnterNext(d.HyoujiSyurui, n);
  if (next != 0) d.w->form.SetFocus(*d.w->box[next]);
  (void)f;
}

bool numeric_or_empty(const FormulaValue& v) {
  if (std::holds_alternative<std::monostate>(v)) return true;
  if (const auto* s = std::get_if<std::string>(&v); s && s->empty()) return true;
  return IsNumericValue(v);
}

double held_number(const FormulaValue& v) {
  if (const auto* x = std::get_if<double>(&v)) return *x;
  if (const auto* i = std::get_if<std::int16_t>(&v)) return *i;
  if (const auto* s = std::get_if<std::string>(&v)) return WholeNumber(*s).value_or(0);
  return 0;
}

// v Mod m on the whole number nearest v (halves to even), with the sign of v, as the division
// box's tests take it; never fails on a large value.
double whole_mod(double v, double m) { return std::fmod(RoundHalfEven(v), m); }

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
  if (n != kBoxBun) return;
  double v = held_number(d.BoxSuusikiKekka);
  if (v < 4) box->SetText("96");
  if (whole_mod(v, 2) == 1) {
    box->SetText(FormatGeneral(v + 1));
    v = LeadingNumber(box->Text());
  }
  if (whole_mod(v, 4) != 0) box->SetText(FormatGeneral(v + 2));
  if (v > 250) box->SetText("248");
}

std::string remembered_box_text(const TenkaiValue& v) {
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
