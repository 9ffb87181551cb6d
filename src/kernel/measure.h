// Directions, distances, feet and on-curve tests, and the signed area and centroid of a closed
// chain of segments and arcs.
#pragma once

#include <vector>

#include "kernel/shapes.h"

namespace vn {

// Quadrant-correct direction of v in radians, -pi < a <= pi, 0 for the zero vector, with pi as
// 4 * atan(1): the program's Atn2 (its own quadrant rule, not std::atan2, whose last bits and
// signed zeros differ).
[[nodiscard]] double angle_of(Vec2 v);

// How far p lies along the infinite line through `origin` at `direction_rad`, measured
// from the origin: the length of its projection, negative behind the origin.
[[nodiscard]] double along_line(Vec2 origin, double direction_rad, Vec2 p);
// Signed distance of p from the infinite line through `origin` at `direction_rad`,
// positive on the left of the direction.
[[nodiscard]] double offset_from_line(Vec2 origin, double direction_rad, Vec2 p);

// The foot of the perpendicular from p on that line, and p's offset as above.
struct Foot {
  Vec2 point;
  double offset = 0;
};
[[nodiscard]] Foot perpendicular_foot(Vec2 origin, double direction_rad, Vec2 p);
// The same on the line through a segment (direction angle_of(b - a)).
[[nodiscard]] Foot perpendicular_foot(const Segment& s, Vec2 p);

// Distance from p to the segment (to its nearer end beyond the ends) and to the arc (to its
// nearer end off the sweep).
[[nodiscard]] double distance_to(const Segment& s, Vec2 p);
[[nodiscard]] double distance_to(const Arc& a, Vec2 p);

// How much longer the way a -> p -> b is than the segment: 0 exactly on it, growing off it. The
// pick and trace tests compare it with their tolerance (std::hypot, as they measure).
[[nodiscard]] double detour(const Segment& s, Vec2 p);
// Whether p lies within tol of the segment, of the arc.
[[nodiscard]] bool on_segment(const Segment& s, Vec2 p, double tol);
[[nodiscard]] bool on_arc(const Arc& a, Vec2 p, double tol);

// Whether the direction of p seen from the arc's centre lies strictly inside the arc's sweep
// (its ends excluded); every direction for a whole circle.
[[nodiscard]] bool inside_sweep(const Arc& a, Vec2 p);

// One piece of a closed chain: a segment from a to b, or an arc traversed counter-clockwise
// (as stored) or clockwise (`reversed`: from its end point back to its start point).
struct ChainPiece {
  bool is_arc = false;
  Segment seg;
  Arc arc;
  bool reversed = false;
};
[[nodiscard]] ChainPiece piece(const Segment& s);
[[nodiscard]] ChainPiece piece(const Arc& a, bool reversed = false);

// Signed area enclosed by the pieces (positive counter-clockwise), by Green's theorem; several
// closed loops may be given together (a ring is its outer circle and its inner circle reversed).
[[nodiscard]] double signed_area(const std::vector<ChainPiece>& chain);
// Centroid of that area; false (c untouched) when the area is 0.
[[nodiscard]] bool centroid(const std::vector<ChainPiece>& chain, Vec2& c);
// Second moment of that area about the horizontal line y = y0, the integral of (y - y0)^2,
// exact (Green's theorem in closed form); signed like the area.
[[nodiscard]] double second_moment(const std::vector<ChainPiece>& chain, double y0);

}  // namespace vn
