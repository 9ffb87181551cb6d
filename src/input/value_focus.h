// Focus into one value box with its whole text selected, remembering which box it is in
// TextFocusNo (1 x, 2 y, 3 r, 4 angle, 5 division count), so that the key handlers know where
// the user types first.
#pragma once

namespace vn {

struct Form1;

void TextxSet(Form1& f);
void TextySet(Form1& f);
void TextrSet(Form1& f);
void TextkSet(Form1& f);
void TextbunSet(Form1& f);

}  // namespace vn
