// The three view regions of the canvas in the 3D mode. The axis lines x = 0 and y = 0 split the
// canvas into quadrants; three of them show a solid in the positive octant, each from another
// side, and each drops one coordinate:
//
//   upper left  (u < 0, v > 0): (-x, z), y dropped
//   lower left  (u < 0, v < 0): (-x, -y), z dropped
//   lower right (u > 0, v < 0): (z, -y), x dropped
//
// The upper-right quadrant and the axes themselves (u = 0 or v = 0) show nothing.
#pragma once

#include <cmath>

#include "kernel/vec.h"

namespace vn {

enum class ViewRegion { None, UpperLeft, LowerLeft, LowerRight };

// The region of a canvas point by strict signs.
[[nodiscard]] inline ViewRegion ViewRegionOf(double u, double v) {
  if (u < 0 && v > 0) return ViewRegion::UpperLeft;
  if (u < 0 && v < 0) return ViewRegion::LowerLeft;
  if (u > 0 && v < 0) return ViewRegion::LowerRight;
  return ViewRegion::None;
}

// Where a 3D point shows in a region ((0, 0) for no region).
[[nodiscard]] inline Vec2 ViewProjection(ViewRegion r, Vec3 p) {
  switch (r) {
    case ViewRegion::UpperLeft: return {-p.x, p.z};
    case ViewRegion::LowerLeft: return {-p.x, -p.y};
    case ViewRegion::LowerRight: return {p.z, -p.y};
    case ViewRegion::None: break;
  }
  return {};
}

// The 3D point a canvas point of a region shows, with `hidden` as the dropped coordinate.
[[nodiscard]] inline Vec3 ViewPoint(ViewRegion r, double u, double v, double hidden) {
  switch (r) {
    case ViewRegion::UpperLeft: return {-u, hidden, v};
    case ViewRegion::LowerLeft: return {-u, -v, hidden};
    case ViewRegion::LowerRight: return {hidden, -v, u};
    case ViewRegion::None: break;
  }
  return {};
}

// The dropped coordinate of p in a region (0 for no region).
[[nodiscard]] inline double ViewHidden(ViewRegion r, Vec3 p) {
  switch (r) {
    case ViewRegion::UpperLeft: return p.y;
    case ViewRegion::LowerLeft: return p.z;
    case ViewRegion::LowerRight: return p.x;
    case ViewRegion::None: break;
  }
  return 0;
}

// Thousandths with halves rounded up: two coordinates of a view match when these agree, so
// 2.0004 and 2.0006 differ while 2.0001 and 1.9996 agree.
[[nodiscard]] inline double Thousandths(double w) { return std::floor(w * 1000 + 0.5); }
[[nodiscard]] inline bool SameThousandth(double a, double b) {
  return Thousandths(a) == Thousandths(b);
}

}  // namespace vn
