// The number texts of the dimensions on the printer: the value with its decimals, the kind's
// symbol, the arc sign over arc lengths and the tolerances, black, where and as the canvas shows
// them (only their size is the paper's own).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Every used dimension of kinds 1 to 8 whose number stands inside the print window.
void SunpouInsatu(Form1& f);
// One number with its symbol and tolerances; size is scaled by 0.9 and written back.
void SunpouSuujiInsatu(Form1& f, std::int16_t kind, double& size, std::int32_t number,
                       std::int32_t colour);
// The tolerance texts of one dimension after its number, the number's angle in radians.
void SunpouKousaInsatu(Form1& f, std::int16_t kind, std::int32_t number, double angle);
// The current text in the dimension font, full width ratio, black.
void SunpouMojiInsatu(Form1& f);
// True when the point lies strictly inside the print window.
bool InsatuHaniNai(const Form1& f, double x, double y);

}  // namespace vn
