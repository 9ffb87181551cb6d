// The main window's keyboard. The window previews every key before the control with the focus:
// Form_KeyDown tests the key against the armed command in a fixed order (confirm with Enter,
// take back with Esc, pan with F1 to F4, turn previews with the arrow keys, cycle candidates with
// Shift, and record held modifiers for the next click); Form_KeyUp clears the held-key flags.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Sets KeyPreview and connects the window's key events to the handlers below.
void WireKeyboard(Form1& f);

// Key events of the main window; the key code is never changed (the focused control sees it
// next). A run-time error is shown in the window's error box and ends the handling.
void Form_KeyDown(Form1& f, int& key_code, int shift);
void Form_KeyPress(Form1& f, int& key_ascii);
void Form_KeyUp(Form1& f, int& key_code, int shift);

// ---- keyboard move and rotate
// Turns the 3D move preview by `step` degrees.
void Idou3DKeyKaiten(Form1& f, std::int16_t step);

// ---- Esc
// Takes back the automatic nesting placed so far and stops it.
void NestJidouModosu(Form1& f);

}  // namespace vn
