// The key handlers of the main window's value boxes. Every numeric box filters its keys
// through the formula shortcuts; Enter is swallowed, the box is evaluated as a formula in place
// and the value is handed to the armed command by one fixed chain of tests on the command
// state: the typed point takes the place of a click, a typed angle, length, size or count feeds
// the command's next step, and the focus moves to the box where the next value is expected.
#pragma once

namespace vn {

struct Form1;

// Key-press handlers (the key code by reference: 0 swallows the key).
void Textx_KeyPress(Form1& f, int& key);
void Texty_KeyPress(Form1& f, int& key);
void Textr_KeyPress(Form1& f, int& key);
void Textk_KeyPress(Form1& f, int& key);
void Textbun_KeyPress(Form1& f, int& key);
void Textx2_KeyPress(Form1& f, int& key);
void Texty2_KeyPress(Form1& f, int& key);
void Textx3_KeyPress(Form1& f, int& key);
void Texty3_KeyPress(Form1& f, int& key);
void TxtBairitu_KeyPress(Form1& f, int& key);
void Txtketa_KeyPress(Form1& f, int& key);

// The events of the text box TextMoji. Each traps run-time errors and shows them in a message
// box.
void TextMoji_KeyDown(Form1& f, int& key, int shift);
void TextMoji_KeyPress(Form1& f, int& key);
// Connects TextMoji's key events.
void WireTextMoji(Form1& f);

// Connects the handlers above, the focus events of the two dimension boxes, and turns the input
// method off on the numeric boxes. Called once where the main window is wired.
void WireValueBoxes(Form1& f);

}  // namespace vn
