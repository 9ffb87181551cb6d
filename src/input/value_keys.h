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

// Construction lines at an angle through the base point (BatuTenSaigoX/Y, which every marked
// point sets). The angle comes from SuusikiKekka where the routine takes none.
// Parallel to the first picked line; the focus goes to the x box.
void HeikouSenStock(Form1& f);
// Perpendicular to the direction `angle` (degrees); the focus goes to the x box.
void SuisenStock(Form1& f, double angle);
// Tangent to circle EnKouhoBangou at the angle SuusikiKekka, on the side nearer to where the
// circle was picked.
void SessenKakudoSen(Form1& f);
// Parallel to the first picked line and tangent to the first circle candidate.
void HeikouSessenStock(Form1& f);

}  // namespace vn
