// The print job: one copy of the drawing as one printer document, fitted to the print-range
// frame or at real size, in colour or in black, with the date stamp and the dimension numbers.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace vn {

struct Form1;

// Prints the drawing once: kuro 0 in its colours, 1 all in black. A printer error or any other
// run-time error ends the job where it occurs and passes on to the caller, which abandons the
// document.
void ZukeiInsatu(Form1& f, std::uint8_t kuro);

// The window of the drawing a fit print puts on the sheet: the smallest rectangle of the sheet's
// shape (`sheet_ratio` = printable width / height) that holds the whole view, about the view's
// centre, so that everything the canvas shows is printed. Drawing units, y upward.
struct PrintWindow {
  double left = 0, top = 0, width = 0, height = 0;
};
PrintWindow InsatuHani(const Form1& f, double sheet_ratio);

// The colour an entity of colour `iro` prints in: black in black printing; in colour, black and
// white print black and yellow a dark orange that shows on white paper.
std::int32_t InsatuIro(std::int32_t iro, std::uint8_t kuro);
// The pen width, device pixels, of a circle or arc and of a line of that type and colour.
int EnInsatuHaba(const Form1& f, std::uint8_t line_type, std::int32_t iro);
int SenInsatuHaba(const Form1& f, std::uint8_t line_type, std::int32_t iro);

// The date stamp's date and time: year/month/day/hour:minute without leading zeros.
std::string HidukeMojiText(const std::tm& t);
// The local time the job stamps; a test may put a fixed clock in its place (empty: the
// system's).
void SetPrintClock(std::function<std::tm()> clock);

}  // namespace vn
