// Sines and cosines that are exact at the right angles. An angle typed in degrees arrives in
// radians through the program's fourteen-digit π, so a typed 90° has a cosine of 1.6e-15 rather
// than 0 and a typed 180° a sine of 3.2e-15: a computation that must refuse or special-case the
// right angles would never see them.
#pragma once

#include <cmath>

#include "base/numeric.h"

namespace vn {

// How far an angle may lie from a multiple of 90° and still count as that multiple.
inline constexpr double kRightAngleTolerance = 1e-12;

struct SinCos {
  double sin = 0, cos = 1;
};

// True when `a_rad` lies within the tolerance of k × 90°; k is then the multiple.
[[nodiscard]] inline bool right_angle_multiple(double a_rad, long long& k) {
  if (!(std::abs(a_rad) < 1e9)) return false;
  const double q = std::nearbyint(a_rad / (kFullPi / 2));
  if (std::abs(a_rad - q * (kFullPi / 2)) > kRightAngleTolerance) return false;
  k = static_cast<long long>(q);
  return true;
}

// The sine and cosine of `a_rad`, each exactly 0 or ±1 at a multiple of 90°.
[[nodiscard]] inline SinCos exact_sin_cos(double a_rad) {
  long long k = 0;
  if (!right_angle_multiple(a_rad, k)) return {std::sin(a_rad), std::cos(a_rad)};
  switch (((k % 4) + 4) % 4) {
    case 0: return {0, 1};
    case 1: return {1, 0};
    case 2: return {0, -1};
    default: return {-1, 0};
  }
}

}  // namespace vn
