// The branches of the main window's key-down handler, each in the file of its area. A branch
// returns true when it ends the key handling.
#pragma once

namespace vn {

struct Form1;

// Enter and Esc (keyboard_enter_esc.cpp).
bool KeyEnter(Form1& f);
bool KeyEsc(Form1& f);
// The arrow keys inside the commands that use them (keyboard_move.cpp).
void KeyNestArrows(Form1& f, int key);
bool Key3DMove(Form1& f, int key);

}  // namespace vn
