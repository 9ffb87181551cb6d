// Reading the vertex slots of the pipe builders' blocks as points, for the geometric checks.
#pragma once

#include "kernel/vec.h"
#include "state/block_array.h"

namespace vn::test {

inline Vec3 P(const Block3DRecord& b, int slot) {
  return {b.Chouten[slot].X, b.Chouten[slot].Y, b.Chouten[slot].Z};
}
inline Vec3 unit(Vec3 v) { return v * (1 / length(v)); }

}  // namespace vn::test
