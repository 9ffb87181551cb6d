// The arc division of a crossed ring quad: both rings' chords replaced by their true arcs, so
// that a crossing found on the flat quad can be placed on the round surface.
#include "base/runtime_error.h"
#include "kernel/ring_arc.h"
#include "platform/error_trap.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "state/form1.h"

namespace vn {

std::int16_t BLOCkLoopbunkatu(Form1& f, int n, std::int32_t j) {
  std::int16_t result = 1;
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("  BLOCkLoopbunkatu  "), [&] {
    Block3DRecord& blk = f.Block3DTable[n];
    const long long s = j;
    Vec3 a[3], b[3];
    for (int i = 0; i < 3; ++i) {
      a[i] = slot_point(SlotAt(blk, s + i));
      b[i] = slot_point(SlotAt(blk, s + 1000 + i));
    }
    bool overflow = false;
    const RingArc ra = fit_ring_arc(a[0], a[1], a[2], 0, &overflow);
    if (overflow) RaiseError(kErrOverflow);
    if (!ra.fitted) return;
    const int N = ra.divisions;
    const RingArc rb = fit_ring_arc(b[0], b[1], b[2], N);
    SolidKernelScratch& k = SolidKernelOf(f);
    if (!rb.fitted) {
      // Without the second ring's arc the quads would have no far corners: the plain quad.
      k.Men3DTen[1] = a[0];
      k.Men3DTen[2] = a[1];
      k.Men3DTen[3] = b[1];
      k.Men3DTen[4] = b[0];
      return;
    }
    k.Men3DTen[1] = a[0];
    k.Men3DTen[4] = b[0];
    for (int p = 2; p <= N; ++p) {
      k.Men3DTen[4 * p - 6] = k.Men3DTen[4 * p - 3] = ra.points[p - 1];
      k.Men3DTen[4 * p - 5] = k.Men3DTen[4 * p] = rb.points[p - 1];
    }
    k.Men3DTen[4 * N - 2] = a[1];
    k.Men3DTen[4 * N - 1] = b[1];
    result = static_cast<std::int16_t>(N);
  });
  return result;
}

}  // namespace vn
