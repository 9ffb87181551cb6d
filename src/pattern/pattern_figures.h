// The dialog's input boxes, the two shims, the length totals of the dialog's part, and the
// Mitsubishi program the dialog writes for it with its save.
#pragma once

#include <string>

namespace vn {

struct Form1;
struct Form3;

// Hooks the input boxes' focus and change handlers: select all, the formula check on leaving,
// the notch count's rows, the copy-down of the first boxes and the R rows' test.
void PatternInputsWire(Form1& f, Form3& d);
// Shows the F, R and C rows for the count in textn (the text kept as the count).
void PatKirikomiRetuHyouji(Form1& f, Form3& d);
// The notch-count check: true when the text is a whole number from 0 to 10. Otherwise the user
// is told (an empty text hides every row input and says nothing).
bool KirikomiSuuCheck(Form1& f, Form3& d, const std::string& value);

// The shim: a chamfered plate with up to ten notches from its bottom edge. The builder writes
// the contour list, the dialog's element count and the preview factors; n is 0..10.
void SimZukeiSakusei(Form3& d, double a, double b, double d0, int n, double k, double s);
void mnushim_Click(Form1& f, Form3& d);
void cmdsim_Click(Form1& f, Form3& d);

// Shim 2: a T-shaped plate, its inner corners filleted with radius k.
void Shim2Sakusei(Form3& d, double a, double b, double d0, double k);
void menushim2_Click(Form1& f, Form3& d);
void cmdshim2_Click(Form1& f, Form3& d);

}  // namespace vn
