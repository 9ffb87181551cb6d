// The vertex reads of the solid draws: a block's slot, its number checked, as the record the
// builder left and as a double point.
#pragma once

#include "kernel/vec.h"

namespace vn {

struct Form1;
struct Block3DPoint;

// Slot v of block b, both checked (error 9).
const Block3DPoint& BlockSlot(const Form1& f, int b, int v);
// Its coordinates.
Vec3 BlockPoint(const Form1& f, int b, int v);

}  // namespace vn
