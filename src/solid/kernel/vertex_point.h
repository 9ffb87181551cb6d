// A block's vertex as the solid operations compute with it: its coordinates as a double point,
// a double point stored back into a vertex in single precision, and one vertex's coordinates
// copied into another.
#pragma once

#include "kernel/vec.h"
#include "state/block_array.h"

namespace vn {

inline Vec3 slot_point(const Block3DPoint& p) { return {p.X, p.Y, p.Z}; }
inline void set_slot(Block3DPoint& p, Vec3 v) {
  p.X = static_cast<float>(v.x);
  p.Y = static_cast<float>(v.y);
  p.Z = static_cast<float>(v.z);
}
// p takes q's coordinates and keeps its own tag, code and link.
inline void copy_coordinates(Block3DPoint& p, const Block3DPoint& q) {
  p.X = q.X;
  p.Y = q.Y;
  p.Z = q.Z;
}

}  // namespace vn
