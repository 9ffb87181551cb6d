// Numbers as the DXF writer puts them into a file. Both forms are read by every program that
// reads DXF: no thousands separator, "." as the decimal point, and an exponent only with a
// mantissa that other readers accept.
#pragma once

#include <string>

namespace vn {

// The shortest decimal that reads back to the very same double: 100, 12.5, -0.25, 1E-05,
// 1.5E+16, 0.30000000000000004 (rounding to fewer digits would move the point).
std::string DxfPlain(double v);

// The form of a real-valued group: like DxfPlain but always with a decimal point: 100.0, 12.5,
// -5.0, 1.0E-05, 1.5E+16 (the point goes into the mantissa, never after the exponent).
std::string DxfReal(double v);

// A number of a dimension's graphics or definition points, which the dimension commands work
// out by trigonometry: rounded to 12 significant digits, which drops the noise of the last
// digits (29.2, not 29.1999999999999; 60, not 60.0000000000002) and stays far inside the
// tolerance every reader matches a dimension with.
double DxfDimensionValue(double v);

}  // namespace vn
