#include "interaction/value_focus.h"

#include "state/form1.h"

namespace vn {

namespace {

// The value boxes by their number in TextFocusNo; slot 0 is no box.
constexpr TextBox* Form1::*kValueBoxes[kValueBoxCount + 1] = {
    nullptr,        &Form1::Textx,  &Form1::Texty,  &Form1::Textr,  &Form1::textk,   &Form1::Textbun,
    &Form1::Textx2, &Form1::Texty2, &Form1::Textx3, &Form1::Texty3, &Form1::TextMoji};

void focus_box(Form1& f, std::int16_t number) {
  TextSet(f, value_box(f, number));
  f.TextFocusNo = number;
}

}  // namespace

TextBox* value_box(const Form1& f, int n) {
  return n >= 1 && n <= kValueBoxCount ? f.*kValueBoxes[n] : nullptr;
}

void TextSet(Form1& f, TextBox* box) {
  if (box == nullptr || !box->Visible()) return;
  f.form.SetFocus(*box);
  box->SelectAll();
}

void TextxSet(Form1& f) { focus_box(f, 1); }
void TextySet(Form1& f) { focus_box(f, 2); }
void TextrSet(Form1& f) { focus_box(f, 3); }
void TextkSet(Form1& f) { focus_box(f, 4); }
void TextbunSet(Form1& f) { focus_box(f, 5); }
void Textx2Set(Form1& f) { focus_box(f, 6); }
void Texty2Set(Form1& f) { focus_box(f, 7); }
void Textx3Set(Form1& f) { focus_box(f, 8); }
void Texty3Set(Form1& f) { focus_box(f, 9); }
void TextMojiSet(Form1& f) { focus_box(f, 10); }

void TextFocusSet(Form1& f) {
  const int n = static_cast<int>(f.TextFocusNo);
  if (n >= 1 && n <= kValueBoxCount) focus_box(f, static_cast<std::int16_t>(n));
}

}  // namespace vn
