// Moves, turns, mirrors and scalings of points and arcs. Angles of turns are in degrees,
// counter-clockwise; an arc keeps its counter-clockwise storage (a mirror swaps its ends).
#pragma once

#include "kernel/shapes.h"

namespace vn {

[[nodiscard]] Vec2 moved(Vec2 p, Vec2 d);
// p turned about c by `degrees`.
[[nodiscard]] Vec2 rotated(Vec2 p, Vec2 c, double degrees);
// The offset d from c turned by `degrees` and added to c.
[[nodiscard]] Vec2 rotated_offset(Vec2 c, Vec2 d, double degrees);
// p mirrored in the line through o at `degrees`.
[[nodiscard]] Vec2 mirrored(Vec2 p, Vec2 o, double degrees);
// p scaled about c by k.
[[nodiscard]] Vec2 scaled(Vec2 p, Vec2 c, double k);

// p carried by the affine map that takes the corners of triangle `from` onto those of triangle
// `to`, one by one (so a triangle laid the other way round comes out mirrored). False, leaving
// `out`, when `from` has no area.
[[nodiscard]] bool carried_by_triangles(Vec2 p, const Vec2 (&from)[3], const Vec2 (&to)[3],
                                        Vec2& out);

[[nodiscard]] Segment moved(const Segment& s, Vec2 d);
[[nodiscard]] Segment rotated(const Segment& s, Vec2 c, double degrees);
[[nodiscard]] Segment mirrored(const Segment& s, Vec2 o, double degrees);
[[nodiscard]] Segment scaled(const Segment& s, Vec2 c, double k);

// Arcs come back normalised into the table's angle ranges. Scaling by a negative k is a half
// turn of the scaling by |k|.
[[nodiscard]] Arc moved(const Arc& a, Vec2 d);
[[nodiscard]] Arc rotated(const Arc& a, Vec2 c, double degrees);
[[nodiscard]] Arc mirrored(const Arc& a, Vec2 o, double degrees);
[[nodiscard]] Arc scaled(const Arc& a, Vec2 c, double k);

}  // namespace vn
