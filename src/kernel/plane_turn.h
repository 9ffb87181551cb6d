// The plane turn of the solid levelling: a rotation of (u, v) by -a_rad, so that a direction
// of angle a_rad ends on the first axis.
#pragma once

#include <cmath>

namespace vn {

struct PlaneTurn {
  double u = 0, v = 0;
};

[[nodiscard]] inline PlaneTurn turn_by_minus(double u, double v, double a_rad) {
  const double c = std::cos(a_rad), s = std::sin(a_rad);
  return {c * u + s * v, -s * u + c * v};
}

}  // namespace vn
