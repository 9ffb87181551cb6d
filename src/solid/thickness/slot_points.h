// The coordinates of a block's vertex slot as a double point, and a point stored back into a
// slot in single precision; the slot number is checked (error 9).
#pragma once

#include "kernel/vec.h"
#include "solid/kernel/solid_kernel.h"
#include "state/block_array.h"

namespace vn {

inline Vec3 SlotPoint(Block3DRecord& r, long long j) {
  const Block3DPoint& p = SlotAt(r, j);
  return {p.X, p.Y, p.Z};
}

inline void SetSlotPoint(Block3DRecord& r, long long j, Vec3 v) {
  Block3DPoint& p = SlotAt(r, j);
  p.X = static_cast<float>(v.x);
  p.Y = static_cast<float>(v.y);
  p.Z = static_cast<float>(v.z);
}

}  // namespace vn
