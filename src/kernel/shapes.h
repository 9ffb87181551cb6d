// The curve values of the drawing plane: a segment between two ends, a whole circle and an arc.
// An arc runs counter-clockwise from its start angle to its end angle, in degrees from the +x
// axis, as the circle table stores it: 0 <= start < 360, 0 < end <= 360, end below start when
// it passes through 0 degrees, and a whole circle is 0 to 360.
#pragma once

#include "kernel/vec.h"

namespace vn {

struct Segment {
  Vec2 a, b;
};

struct Circle {
  Vec2 centre;
  double r = 0;
};

struct Arc {
  Vec2 centre;
  double r = 0;
  double start = 0, end = 360;  // degrees
};

// The point at `degrees` on the circle about `centre` with radius r.
[[nodiscard]] Vec2 point_at(Vec2 centre, double r, double degrees);
[[nodiscard]] Vec2 start_point(const Arc& a);
[[nodiscard]] Vec2 end_point(const Arc& a);

// The arc's sweep in degrees, 0 < sweep <= 360 (end - start, plus 360 when the arc passes 0).
[[nodiscard]] double sweep(const Arc& a);
[[nodiscard]] bool is_full_circle(const Arc& a);  // start 0 and end 360 exactly, as stored

// Whether the direction a_deg (0 <= a_deg < 360) lies on the counter-clockwise sweep from
// start_deg to end_deg (normalised as stored; an end below the start passes 0), with the ends
// widened by tol_deg. The ends count only when `closed`. Angles compare as numbers: a direction
// of exactly 0 does not meet an end of 360 (callers that want it say so), and start = end is
// the whole turn.
[[nodiscard]] bool angle_on_sweep(double a_deg, double start_deg, double end_deg,
                                  double tol_deg = 0, bool closed = false);

// An arc's value stored back into the table's ranges: both angles reduced into [0, 360), an end
// of 0 made 360, and start = end made the whole circle.
[[nodiscard]] Arc normalized(Arc a);

}  // namespace vn
