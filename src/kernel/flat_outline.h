// Outlines lying in a plane of space: a frame of that plane, and the inside and crossing tests
// of the outline laid flat in it.
#pragma once

#include <vector>

#include "kernel/vec.h"

namespace vn {

// A plane through `origin` with the unit axes u and v in it.
struct PlaneFrame {
  Vec3 origin, u, v;
  [[nodiscard]] Vec2 at(Vec3 p) const { return {dot(p - origin, u), dot(p - origin, v)}; }
};
// The frame of the plane of a closed outline (its last corner joins the first): the origin at
// the first corner, u along the first edge. Its normal is Newell's, sound for convex and concave
// outlines alike; a degenerate outline gives the x-y axes.
[[nodiscard]] PlaneFrame plane_frame(const std::vector<Vec3>& outline);

// Whether p lies inside the closed outline, by the crossings of a ray from p.
[[nodiscard]] bool inside_outline(const std::vector<Vec2>& outline, Vec2 p);
// Whether the segments a-b and c-d meet, touching included.
[[nodiscard]] bool segments_meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace vn
