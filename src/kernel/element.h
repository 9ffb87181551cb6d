// One element of a corner or a tangent construction: a segment or an arc (a whole circle is the
// arc 0 to 360). The pairings line-line, line-arc and arc-arc work on this one view, so that a
// step is written once for both kinds of curve.
#pragma once

#include <vector>

#include "kernel/shapes.h"

namespace vn {

struct Element {
  bool is_arc = false;
  Segment seg;  // when !is_arc
  Arc arc;      // when is_arc
};

[[nodiscard]] Element element_of(const Segment& s);
[[nodiscard]] Element element_of(const Arc& a);

// A circle of radius r touching two elements: its centre and its touch point on each.
struct Fillet {
  Vec2 centre;
  Vec2 t1, t2;
};

// Every circle of radius r that touches both elements, taken as the infinite line through a
// segment and the whole circle of an arc. The centres are where a parallel of the first element
// meets a parallel of the second: a segment's parallels at r on its left, then on its right; an
// arc's concentric circles of radius R + r, then |R - r| (one of radius 0 left out). The order
// is first element's parallels, then the second's, then the meeting points in the order of
// the meeting. A degenerate segment (both ends one point) touches nothing.
[[nodiscard]] std::vector<Fillet> fillets(const Element& e1, const Element& e2, double r);

// The touch point on the circle (c, big) of a circle of radius r centred at x: the nearer point
// of the circle, or the farther when the touching circle encloses it. x on the centre gives the
// centre.
[[nodiscard]] Vec2 touch_on_circle(Vec2 c, double big, Vec2 x, double r);

// Points of the circle (c, rho) on the line a + t*u (u a unit vector): the one further along u
// first, one point when the line touches.
[[nodiscard]] std::vector<Vec2> circle_line_points(Vec2 c, double rho, Vec2 a, Vec2 u);

// Points of two circles, the one on the left of the centre line c1 -> c2 first, one point when
// they touch (within 1e-9); none for one centre.
[[nodiscard]] std::vector<Vec2> circle_circle_points(Vec2 c1, double r1, Vec2 c2, double r2);

}  // namespace vn
