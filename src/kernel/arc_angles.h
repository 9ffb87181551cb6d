// The start and end angles of an arc, in degrees, brought into the range the tables and the
// arc drawing work in.
#pragma once

#include "base/numeric.h"

namespace vn {

// a - 360 * (round(a) \ 360): into (-360, 360) for any value of 32-bit range.
inline double reduce360(double a) { return a - 360.0 * IntDiv(a, 360); }

// Start into [0, 360), end into (0, 360]: an end of 0 is a full turn from the start's side.
inline void wrap_arc_angles(double& start, double& end) {
  start = reduce360(start);
  end = reduce360(end);
  if (start < 0) start += 360;
  if (end < 0) end += 360;
  if (end == 0) end = 360;
}

}  // namespace vn
