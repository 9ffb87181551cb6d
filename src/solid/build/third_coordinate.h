// The coordinate a loop point's own view does not show, read from the two other views: the same
// part is drawn there in the same colour and line type, and a projection line through the point
// meets those figures at the missing value. Each solver collects up to ten values from each of
// its two views and keeps the one both agree on; 0 when none is found (solids lie in the
// positive octant, so 0 is never a real answer).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// z of a lower-left point (a = X, b = Y).
double ZZahyouKeisan(Form1& f, double a, double b, std::int32_t colour, std::uint8_t line_type);
// -y of an upper-left point (a = X, b = Y, which is z).
double YZahyouKeisan(Form1& f, double a, double b, std::int32_t colour, std::uint8_t line_type);
// -x of a lower-right point (a = Y, b = X, which is z).
double XZahyouKeisan(Form1& f, double a, double b, std::int32_t colour, std::uint8_t line_type);

}  // namespace vn
