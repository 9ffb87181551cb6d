// The circle through three successive vertices of a ring of a round solid, and the points that
// divide the arc between the first two into equal angles.
#pragma once

#include <vector>

#include "kernel/vec.h"

namespace vn {

struct RingArc {
  bool fitted = false;  // false: the ring is no fair circle (see fit_ring_arc)
  int divisions = 0;    // arc points, point 1 being the first vertex
  float radius = 0;
  Vec3 centre;               // in world terms
  std::vector<Vec3> points;  // points 1..divisions in entries 0..divisions-1, 32-bit rounded
};

// Fits the circle through p1, p2, p3. Gives up on equal points, on chords that differ by more
// than 1 %, on a turn of 0 or above 45 degrees between the chords, and on a radius above
// 1,000,000. `divisions` 0 takes the arc length of p1-p2 in steps of 4 (1 to 50); a positive
// one is used as given. A quotient beyond 32767 has no 16-bit count: `overflow` is set and
// nothing is divided.
[[nodiscard]] RingArc fit_ring_arc(Vec3 p1, Vec3 p2, Vec3 p3, int divisions,
                                   bool* overflow = nullptr);

}  // namespace vn
