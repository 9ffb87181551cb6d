// Focus into one value box with its whole text selected, remembering which box it is in
// TextFocusNo (1 x, 2 y, 3 r, 4 angle, 5 division count, 6 x2, 7 y2, 8 x3, 9 y3, 10 the text
// box), so that the arrow keys and the zoom commands can give the focus back where the user
// types next.
#pragma once

namespace vn {

struct Form1;
class TextBox;

// The value boxes are numbered 1 to kValueBoxCount.
inline constexpr int kValueBoxCount = 10;

// The value box numbered n, or nullptr for a number that is no box.
TextBox* value_box(const Form1& f, int n);

// Gives a visible box the focus and selects its whole text; a hidden box is left alone.
void TextSet(Form1& f, TextBox* box);

// TextSet on their box, then TextFocusNo := the box's number (also when the box is hidden).
void TextxSet(Form1& f);
void TextySet(Form1& f);
void TextrSet(Form1& f);
void TextkSet(Form1& f);
void TextbunSet(Form1& f);
void Textx2Set(Form1& f);
void Texty2Set(Form1& f);
void Textx3Set(Form1& f);
void Texty3Set(Form1& f);
void TextMojiSet(Form1& f);

// Gives the focus back to the value box numbered TextFocusNo.
void TextFocusSet(Form1& f);

}  // namespace vn
