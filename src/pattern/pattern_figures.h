// The dialog's input boxes, the two shims, the length totals of the dialog's part, and the
// Mitsubishi program the dialog writes for it with its save.
#pragma once

#include <string>
#include <vector>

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

namespace vn {

// The NC number text of a value in mm: thousandths, halves up, three decimals, "-" before a
// negative one ("-0.500"; a value that rounds to 0 is "0.000").
std::string PatNcSuuchi(double v);
// The cut, rapid and marking lengths, the pierces and the minutes of the dialog's part, into the
// totals the main window's estimate also fills.
void PatNcNagasaKeisan(Form1& f, Form3& d);
// Adds the outline of the sub-figure placed at the jump PatYousoNo to the cut length.
void PatSubNagasaKeisan(Form1& f, Form3& d);
// The hole-size code of sub-figure row `row` under the cutting-condition call.
std::string PatAnaMCode(const Form3& d, int row, const std::string& jouken);
// The Mitsubishi program of the dialog's part, line by line (after the length totals).
std::vector<std::string> PatNcProgram(Form1& f, Form3& d);
// Writes the program to PatNcFileMei through a temporary file: an error leaves the old file
// whole and shows the error box; success puts the path and "保存した" into the caption.
void PatNcKakikomi(Form1& f, Form3& d);
// Enter in the file-name box: the save dialog, the name test, then the writer.
void PatNcHozon(Form1& f, Form3& d);

}  // namespace vn
