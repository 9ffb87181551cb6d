// The start and end angles of an arc, in degrees, brought into the range the tables and the
// arc drawing work in.
#pragma once

#include <cmath>
#include <cstdint>

#include "base/numeric.h"

namespace vn {

// a - 360 * (round(a) \ 360): into (-360, 360) for any value of 32-bit range. Well inside that
// range the division of IntDiv is done here (its rounding is half to even, as RoundHalfEven's);
// beyond it IntDiv raises its error.
[[nodiscard]] inline double reduce360(double deg) {
  if (std::fabs(deg) < 2e9) {
    // The whole number nearest deg, as std::nearbyint gives it, without a call: adding
    // 1.5 * 2^52 leaves no fraction below 2^51 in magnitude, and the sum rounds as the
    // processor rounds (to the even neighbour), whatever deg's sign.
    constexpr double kShift = 6755399441055744.0;
    const double whole = (deg + kShift) - kShift;
    return deg - 360.0 * static_cast<double>(static_cast<std::int32_t>(whole) / 360);
  }
  return deg - 360.0 * IntDiv(deg, 360);
}

// Start into [0, 360), end into (0, 360]: an end of 0 is a full turn from the start's side.
inline void wrap_arc_angles(double& start_deg, double& end_deg) {
  start_deg = reduce360(start_deg);
  end_deg = reduce360(end_deg);
  if (start_deg < 0) start_deg += 360;
  if (end_deg < 0) end_deg += 360;
  if (end_deg == 0) end_deg = 360;
}

}  // namespace vn
