// The plane turn of the solid levelling: a rotation of (u, v) by -a, so that a direction of
// angle a ends on the first axis.
#pragma once

#include <cmath>

namespace vn {

struct PlaneTurn {
  double u = 0, v = 0;
};

inline PlaneTurn turn_by_minus(double u, double v, double a) {
  const double c = std::cos(a), s = std::sin(a);
  return {c * u + s * v, -s * u + c * v};
}

}  // namespace vn
