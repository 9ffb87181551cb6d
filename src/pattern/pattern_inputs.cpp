// The dialog's input boxes: a box selects its text when it gets the focus, a dimension box
// evaluates its formula when it loses it, the notch count lays out the F, R and C rows, and the
// first box of a column copies its text down the rows.
#include <optional>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "interaction/formula.h"
#include "pattern/form3.h"
#include "pattern/pattern_figures.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kNotNumber = "数値を入力してください";
constexpr const char* kNumberTitle = "数値入力";

void trapped(Form1& f, const std::function<void()>& step) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), step);
}

void tell(Form1& f, const std::string& text, const std::string& title) {
  if (f.ui) f.ui->MsgBox(text, kMbOkOnly + kMbCritical, title);
}

bool numeric_text(const std::string& t) { return WholeNumber(t).has_value(); }

void show(Control* c, bool v = true) {
  if (c) c->SetVisible(v);
}

// The boxes whose formula is evaluated when they lose the focus.
constexpr const char* kFormulaBoxes[] = {"texta", "textb", "textd", "texte",     "textk",
                                         "texts", "Textx", "Texty", "textkakur", "textkegaki"};

void formula_check(Form1& f, Form3& d, TextBox& box) {
  d.PatSuusikiKekka = box.Text();
  SuusikiKeisan(d.PatSuusikiKekka);
  if (!IsNumericValue(d.PatSuusikiKekka)) {
    tell(f, kNotNumber, kNumberTitle);
    box.SetFocus();
    box.SelectAll();
  }
  box.SetText(FormulaValueText(d.PatSuusikiKekka));
}

// The rows the copy-down fills: as many as there are notches, none for one notch or while no
// notch rows are laid out.
int copy_rows(const Form3& d) { return d.PatKirikomiKazu == 1 ? 0 : d.PatKirikomiKazu; }

void copy_down(Form3& d, const TextBox& first, std::array<TextBox*, 10>& column) {
  const int n = copy_rows(d);
  for (int i = 0; i < n; ++i) {
    CheckIndex(i, 9);  // the column has ten rows, as many as notches may be typed
    column[static_cast<std::size_t>(i)]->SetText(first.Text());
  }
}

void select_column(std::array<TextBox*, 10>& column) {
  for (TextBox* b : column) b->SelectAll();
}

}  // namespace

bool KirikomiSuuCheck(Form1& f, Form3& d, const std::string& value) {
  if (const std::optional<double> n = WholeNumber(value)) {
    if (*n > 10) {
      tell(f, "切り込み数は１０以下です", "入力");
      return false;
    }
    // A fraction or a negative count lays out no rows and builds no outline.
    if (*n < 0 || *n != static_cast<double>(static_cast<int>(*n))) {
      tell(f, "切り込み数は０から１０の整数です", "入力");
      return false;
    }
    return true;
  }
  if (value.empty()) {
    RetuHihyouji(d);
    return false;
  }
  tell(f, "数値を入力してね", kNumberTitle);
  return false;
}

void PatKirikomiRetuHyouji(Form1& f, Form3& d) {
  Form3Window& w = *d.w;
  for (int i = 0; i <= 9; ++i) {
    for (Control* c : {static_cast<Control*>(w.lblf[i]), static_cast<Control*>(w.textf[i]),
                       static_cast<Control*>(w.lblr[i]), static_cast<Control*>(w.Textr[i]),
                       static_cast<Control*>(w.lblc[i]), static_cast<Control*>(w.textc[i])})
      show(c, false);
  }
  const std::string text = w.boxes["textn"]->Text();
  const std::optional<double> count = WholeNumber(text);
  d.PatKazu = count.value_or(0);
  d.PatKirikomiKazu = 0;
  if (!KirikomiSuuCheck(f, d, text)) return;
  const int n = static_cast<int>(*count);
  d.PatKirikomiKazu = n;
  w.lblf1->SetCaption("F0の長さ");
  w.lblr1->SetCaption("R0の半径");
  show(w.lblf1), show(w.textf1), show(w.lblr1), show(w.textr1);
  for (int i = 0; i <= n - 2; ++i) {
    const std::string no = std::to_string(i + 1);
    w.lblf[i]->SetCaption("F" + no + "の長さ");
    w.lblr[i]->SetCaption("R" + no + "の半径");
    show(w.lblf[i]), show(w.textf[i]), show(w.lblr[i]), show(w.Textr[i]);
  }
  w.lblc1->SetCaption("C0ピッチ");
  show(w.lblc1, n > 1), show(w.textc1, n > 1);
  for (int i = 0; i <= n - 3; ++i) {
    w.lblc[i]->SetCaption("C" + std::to_string(i + 1) + "ピッチ");
    show(w.lblc[i]), show(w.textc[i]);
  }
}

void PatternInputsWire(Form1& f, Form3& d) {
  Form3Window& w = *d.w;
  for (const char* name : kFormulaBoxes) {
    TextBox* box = w.boxes[name];
    box->GotFocus = [box] { box->SelectAll(); };
    box->LostFocus = [&f, &d, box] { trapped(f, [&] { formula_check(f, d, *box); }); };
  }
  TextBox* m = w.boxes["Textm"];
  m->GotFocus = [m] { m->SelectAll(); };

  TextBox* n = w.boxes["textn"];
  n->GotFocus = [&f, &d, n] {
    trapped(f, [&] {
      n->SelectAll();
      PatKirikomiRetuHyouji(f, d);
    });
  };
  n->Change = [&f, &d] { trapped(f, [&] { PatKirikomiRetuHyouji(f, d); }); };
  n->LostFocus = [&f, n] {
    trapped(f, [&] {
      if (n->Text().empty() || numeric_text(n->Text())) return;
      tell(f, kNotNumber, kNumberTitle);
      n->SetFocus();
      n->SelectAll();
    });
  };

  struct Column {
    TextBox* first;
    std::array<TextBox*, 10>* rows;
  };
  for (const Column& c :
       {Column{w.textc1, &w.textc}, Column{w.textf1, &w.textf}, Column{w.textr1, &w.Textr}}) {
    TextBox* first = c.first;
    std::array<TextBox*, 10>* rows = c.rows;
    first->GotFocus = [first] { first->SelectAll(); };
    first->LostFocus = [&f, &d, first] { trapped(f, [&] { formula_check(f, d, *first); }); };
    first->Change = [&f, &d, first, rows] { trapped(f, [&] { copy_down(d, *first, *rows); }); };
    for (TextBox* row : *rows) row->GotFocus = [rows] { select_column(*rows); };
  }

  for (int k = 0; k <= 9; ++k) {
    TextBox* row = w.Textr[static_cast<std::size_t>(k)];
    // Each copy raises the next row's change, which copies on from there.
    row->Change = [&f, &d, k] {
      trapped(f, [&] {
        const int rows = copy_rows(d);
        for (int i = k; i <= rows - 2; ++i) {
          CheckIndex(i + 1, 9);
          d.w->Textr[static_cast<std::size_t>(i + 1)]->SetText(
              d.w->Textr[static_cast<std::size_t>(i)]->Text());
        }
      });
    };
    row->LostFocus = [&f, &d] {
      trapped(f, [&] {
        for (TextBox* r : d.w->Textr) {
          d.PatSuusikiKekka = r->Text();
          if (!numeric_text(r->Text())) tell(f, kNotNumber, kNumberTitle);
        }
      });
    };
  }
}

}  // namespace vn
