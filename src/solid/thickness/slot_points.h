// The coordinates of a block's vertex slot as a double point, and a point stored back into a
// slot in single precision; the slot number is checked (error 9).
#pragma once

#include "kernel/vec.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "state/block_array.h"

namespace vn {

inline Vec3 SlotPoint(Block3DRecord& r, long long j) { return slot_point(SlotAt(r, j)); }

inline void SetSlotPoint(Block3DRecord& r, long long j, Vec3 v) { set_slot(SlotAt(r, j), v); }

}  // namespace vn
