#include "select/value_rows.h"

#include <cmath>
#include <string>
#include <variant>

#include "base/numeric.h"
#include "interaction/formula.h"
#include "interaction/value_focus.h"
#include "platform/controls.h"
#include "select/point_markers.h"
#include "state/form1.h"

namespace vn {

namespace {

// The formula key filter works on what a text box shows.
class BoxKeys final : public FormulaKeyBox {
 public:
  explicit BoxKeys(TextBox& box) : box_(box) {}
  std::string Text() const override { return box_.Text(); }
  int SelStart() const override { return box_.SelStart(); }
  int SelLength() const override { return box_.SelLength(); }
  void SetText(const std::string& text) override { box_.SetText(text); }
  void SetSelStart(int position) override { box_.SetSelStart(position); }

 private:
  TextBox& box_;
};

}  // namespace

namespace value_keys {

bool enter_pressed(TextBox* box, int& key) {
  BoxKeys keys(*box);
  key = SuusikiKeyPress(key, keys);
  if (key != kKeyReturn) return false;
  key = 0;
  return true;
}

namespace {

// The evaluator takes a formula whose brackets do not pair up as 0; typed into a box it is no
// number, so the box keeps it for correcting instead of handing 0 on. The letter keys type
// brackets and functions ("abc" becomes "(acos()tan()"), so this is easily met.
bool brackets_pair_up(const std::string& text) {
  int open = 0;
  for (char c : text) {
    if (c == '(') ++open;
    if (c == ')' && --open < 0) return false;
  }
  return open == 0;
}

}  // namespace

bool evaluate(Form1& f, TextBox* box) {
  if (box == nullptr) return false;
  if (!brackets_pair_up(box->Text())) {
    f.SuusikiKekka = box->Text();
    box->SelectAll();
    return false;
  }
  f.SuusikiKekka = box->Text();
  SuusikiKeisan(f.SuusikiKekka);
  if (!IsNumericValue(f.SuusikiKekka)) {
    box->SelectAll();
    return false;
  }
  box->SetText(FormatGeneral(value(f)));
  return true;
}

double value(const Form1& f) {
  const FormulaValue& v = f.SuusikiKekka;
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int16_t>(&v)) return *i;
  if (const auto* s = std::get_if<std::string>(&v)) return WholeNumber(*s).value_or(0);
  return 0;
}

double number(const TextBox* box) { return BoxNumber(box); }

bool empty(const TextBox* box) { return box->Text().empty(); }

void show(TextBox* box, double v) { show(box, BoxNumberText(v)); }

void show(TextBox* box, const std::string& text) {
  box->SetText(text);
}

void prompt(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}

double less_whole_turns(double a, double m) {
  if (std::fabs(a) < 2e9) return a - m * IntDiv(a, m);
  return std::fmod(a, m);
}

double typed_x(const Form1& f) { return number(f.Textx); }
double typed_y(const Form1& f) { return number(f.Texty); }

void set_base_point(Form1& f, double x, double y) {
  f.KijunTenX = x;
  f.KijunTenY = y;
  // The construction lines and the canvas steps read the pending point from here.
  f.BatuTenSaigoX = x;
  f.BatuTenSaigoY = y;
}

void mark_typed_point(Form1& f) {
  f.SagyouTenX = typed_x(f);
  f.SagyouTenY = typed_y(f);
  BatuTenStock(f, f.SagyouTenX, f.SagyouTenY);
}

}  // namespace value_keys

}  // namespace vn
