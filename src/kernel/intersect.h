// Where lines and circles meet, and the tangents of circles, with the program's rules for
// near-parallel lines and for tangency.
#pragma once

#include <array>

#include "kernel/shapes.h"

namespace vn {

// Up to two points where two curves meet.
struct Hits {
  int count = 0;
  std::array<Vec2, 2> p{};
};

// The infinite lines through segments i and j, worked in the frame of i (origin i.a, direction
// angle_of(i.b - i.a)): j's ends sit at (p1, q1) and (p2, q2) in it, along i and across it.
// The lines are taken as parallel when j's direction in that frame lies within 0.0008 rad of
// 0 or of pi (either way round), or q1 and q2 differ by less than 1e-6.
struct LineCrossing {
  bool meets = false;
  Vec2 point;         // where they meet, when they do
  double t = 0;       // the point's distance along i from i.a
  double length = 0;  // i's length in its frame
  double q1 = 0, q2 = 0;
  // j lies on i's line: both its ends within 0.001 of it.
  [[nodiscard]] bool collinear() const;
  // j's ends lie strictly on one side of i (beyond 0.0008).
  [[nodiscard]] bool apart() const;
};
[[nodiscard]] LineCrossing intersect_lines(const Segment& i, const Segment& j);

// The line through `origin` at `direction_rad` with circle c: none when the centre is
// farther than r + 5e-6 from the line, the foot alone when it is within 5e-6 of r (tangent),
// else two points, the first behind the foot along the direction.
[[nodiscard]] Hits intersect_line_circle(Vec2 origin, double direction_rad, const Circle& c);
// The same from the foot of the centre on the line and the centre's distance from it.
[[nodiscard]] Hits line_circle_from_foot(Vec2 foot, double distance, double direction_rad,
                                         double r);
// The vertical line X = at (running up) or the horizontal Y = at (running right) with circle c,
// by the same rules, worked along the axis exactly: no cosine of a rounded right angle moves
// the points off the line.
[[nodiscard]] Hits intersect_axis_line_circle(bool vertical, double at, const Circle& c);

// Two circles with different centres, worked along the centre line at `direction_rad`
// (from a's centre towards b's): none when they lie apart or one inside the other by more than
// 1e-6, else two points, the first on the left of the centre line. Touching circles give the
// same point twice.
[[nodiscard]] Hits intersect_circles(const Circle& a, const Circle& b, double direction_rad);
// direction_rad = angle_of(b - a)
[[nodiscard]] Hits intersect_circles(const Circle& a, const Circle& b);

// One meeting point of two circles, on the left of the centre line a -> b when `left`, else on
// its right, from the circles' equations (its own rounding, which the stored constructions
// keep). Circles that do not meet still give a point; false (out untouched) when a radius is 0
// or the centres coincide.
[[nodiscard]] bool circle_meet_on_side(const Circle& a, const Circle& b, bool left, Vec2& out);

// The centre of the circle through a, b and c; false (z untouched) when they lie on one line.
[[nodiscard]] bool circumcentre(Vec2 a, Vec2 b, Vec2 c, Vec2& z);

// The two points where lines from p touch circle c, the one at the smaller angle seen from the
// centre first; false (t untouched) when p lies on or inside the circle.
[[nodiscard]] bool tangent_points(Vec2 p, const Circle& c, std::array<Vec2, 2>& t);

// One common tangent of two circles: its touch point on the first and on the second.
struct TangentLine {
  bool exists = false;
  Vec2 p1, p2;
};
// The four common tangents: 0 and 1 outer (touching both circles on the left, then on the right
// of the line of centres a -> b), 2 and 3 inner (left on a and right on b, and the reverse).
// The outer ones need neither circle inside the other, the inner ones the circles apart.
[[nodiscard]] std::array<TangentLine, 4> common_tangents(const Circle& a, const Circle& b);

}  // namespace vn
