// Degree and radian conversions beside Radians and Degrees (base/numeric.h), in the other orders
// and with the other pis the routines were written with.
#pragma once

#include "base/numeric.h"

namespace vn {

// The same conversions in the other orders and with the other pis the routines were written with.
// Each order rounds differently in the last bit ((a / 180) * pi is not (a * pi) / 180, nor is
// a * (pi / 180)), and these angles end up in stored drawings, compared picks and pixels, so a
// routine keeps the order it always had and says which by the name it calls.
[[nodiscard]] constexpr double RadiansWith(double deg, double pi) { return deg * pi / 180; }
[[nodiscard]] constexpr double DegreesWith(double rad, double pi) { return rad * 180 / pi; }
// Dividing by 180 (or by pi) first.
[[nodiscard]] constexpr double RadiansDividedFirstWith(double deg, double pi) {
  return deg / 180 * pi;
}
[[nodiscard]] constexpr double RadiansDividedFirst(double deg) { return deg / 180 * kPi; }
[[nodiscard]] constexpr double DegreesDividedFirst(double rad) { return rad / kPi * 180; }
// Through the size of one degree (pi / 180, or 180 / pi, rounded once), the way step tables and
// sketches multiply many angles by one factor.
[[nodiscard]] constexpr double RadiansByDegreeOf(double deg, double pi) { return deg * (pi / 180); }
[[nodiscard]] constexpr double DegreesByDegreeOf(double rad, double pi) { return rad / (pi / 180); }
[[nodiscard]] constexpr double DegreesByRadianOf(double rad, double pi) { return rad * (180 / pi); }
// An arc's length from its sweep in degrees and its radius (the sweep taking pi before the
// radius), and the sweep in degrees of an arc of a given length.
[[nodiscard]] constexpr double ArcLengthOfDegrees(double deg, double r) {
  return deg * kPi * r / 180;
}
[[nodiscard]] constexpr double DegreesOfArcLength(double length, double r, double pi) {
  return length * 180 / (pi * r);
}

}  // namespace vn
