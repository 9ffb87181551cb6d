// The three corners of a polygon in space that fix the frame of its plane: an origin, the corner
// the frame's x axis points to and the corner on its y side. Corners 1, 2 and the last serve
// whenever they span the polygon; when they coincide or line up (the pole triangles of a sphere,
// a cone's apex, a plate outline that starts in the middle of a straight side) the first corner
// apart from corner 1 and the corner farthest off their line take their place.
#pragma once

#include <cmath>

#include "kernel/vec.h"

namespace vn {

struct SpanningCorners {
  int origin = 1, x = 2, y = 0;
  bool flat = true;  // false: every corner on one line or one point; the polygon has no plane
};

// Corners at(1) .. at(n).
template <class At>
[[nodiscard]] SpanningCorners spanning_corners(int n, At at) {
  SpanningCorners c;
  c.y = n;
  if (n < 3) return c;
  const Vec3 v1 = at(1);
  double size = 0;
  for (int j = 2; j <= n; ++j) size = std::fmax(size, length(at(j) - v1));
  // Corners closer than this to one another, or to the line of two others, count as on it.
  const double near = 1e-9 * size;
  auto off_line = [&](int b, int j) {
    const Vec3 e = at(b) - v1;
    const double l = length(e);
    return l > near ? length(cross(e, at(j) - v1)) / l : 0.0;
  };
  // The usual corners unless they nearly line up: a degree off the line is plenty.
  const double e12 = length(at(2) - v1), e1n = length(at(n) - v1);
  if (e12 > near && e1n > near && off_line(2, n) > 0.0175 * e1n) return c;
  c.x = 0;
  for (int j = 2; j <= n && c.x == 0; ++j)
    if (length(at(j) - v1) > near) c.x = j;
  if (c.x == 0) {
    c.flat = false;
    return c;
  }
  double best = near;
  c.y = 0;
  for (int j = n; j >= 2; --j) {
    const double d = off_line(c.x, j);
    if (d > best) {
      best = d;
      c.y = j;
    }
  }
  c.flat = c.y != 0;
  return c;
}

}  // namespace vn
