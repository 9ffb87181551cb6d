// Whether two closed outlines overlap: the inside of one meets the inside of the other. Touching
// along an edge or at a corner is no overlap; lying inside the other, or the two being the same,
// is. Each outline is its corners in order (either sense of travel, the last joining the first,
// not repeated) and must not cross itself.
#pragma once

#include <vector>

#include "kernel/vec.h"

namespace vn {

// A box of an outline's corners.
struct OutlineBox {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
[[nodiscard]] OutlineBox outline_box(const std::vector<Vec2>& outline);

// Where p lies against the closed outline: 1 inside, 0 on it (within `tol`), -1 outside.
[[nodiscard]] int outline_side(const std::vector<Vec2>& outline, Vec2 p, double tol);

// Whether the insides of a and b share a point. A point within `tol` of an outline counts as on
// it, so an overlap thinner than `tol` is not seen.
[[nodiscard]] bool outline_insides_meet(const std::vector<Vec2>& a, const std::vector<Vec2>& b,
                                        double tol);

}  // namespace vn
