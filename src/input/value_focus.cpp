#include "input/value_focus.h"

#include "app/form1.h"

namespace vn {

namespace {

void focus_box(Form1& f, TextBox* box, std::int16_t number) {
  if (box == nullptr) return;
  box->SelectAll();
  f.form.SetFocus(*box);
  f.TextFocusNo = number;
}

}  // namespace

void TextxSet(Form1& f) { focus_box(f, f.Textx, 1); }
void TextySet(Form1& f) { focus_box(f, f.Texty, 2); }
void TextrSet(Form1& f) { focus_box(f, f.Textr, 3); }
void TextkSet(Form1& f) { focus_box(f, f.textk, 4); }
void TextbunSet(Form1& f) { focus_box(f, f.Textbun, 5); }

}  // namespace vn
