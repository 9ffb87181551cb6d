#include "viewer3d/block_slots.h"

#include "state/form1.h"

namespace vn {

const Block3DPoint& BlockSlot(const Form1& f, int b, int v) { return SlotAt(f.Block3DTable[b], v); }

Vec3 BlockPoint(const Form1& f, int b, int v) {
  const Block3DPoint& p = BlockSlot(f, b, v);
  return {p.X, p.Y, p.Z};
}

}  // namespace vn
