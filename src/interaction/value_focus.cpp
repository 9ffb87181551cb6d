#include "interaction/value_focus.h"

#include "state/form1.h"

namespace vn {

namespace {

void focus_box(Form1& f, TextBox* box, std::int16_t number) {
  TextSet(f, box);
  f.TextFocusNo = number;
}

}  // namespace

void TextSet(Form1& f, TextBox* box) {
  if (box == nullptr || !box->Visible()) return;
  f.form.SetFocus(*box);
  box->SelectAll();
}

void TextxSet(Form1& f) { focus_box(f, f.Textx, 1); }
void TextySet(Form1& f) { focus_box(f, f.Texty, 2); }
void TextrSet(Form1& f) { focus_box(f, f.Textr, 3); }
void TextkSet(Form1& f) { focus_box(f, f.textk, 4); }
void TextbunSet(Form1& f) { focus_box(f, f.Textbun, 5); }
void Textx2Set(Form1& f) { focus_box(f, f.Textx2, 6); }
void Texty2Set(Form1& f) { focus_box(f, f.Texty2, 7); }
void Textx3Set(Form1& f) { focus_box(f, f.Textx3, 8); }
void Texty3Set(Form1& f) { focus_box(f, f.Texty3, 9); }
void TextMojiSet(Form1& f) { focus_box(f, f.TextMoji, 10); }

void TextFocusSet(Form1& f) {
  switch (static_cast<int>(f.TextFocusNo)) {
    case 1: TextxSet(f); break;
    case 2: TextySet(f); break;
    case 3: TextrSet(f); break;
    case 4: TextkSet(f); break;
    case 5: TextbunSet(f); break;
    case 6: Textx2Set(f); break;
    case 7: Texty2Set(f); break;
    case 8: Textx3Set(f); break;
    case 9: Texty3Set(f); break;
    case 10: TextMojiSet(f); break;
    default: break;
  }
}

}  // namespace vn
