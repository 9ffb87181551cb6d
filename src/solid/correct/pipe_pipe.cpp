// A pipe's clicked end fitted to a second pipe: every generator of the first pipe (both wall
// surfaces of a thick one) is lengthened or cut where it meets the surface of the second, so the
// end ring takes the shape of the crossing curve. A generator meeting the near and the far wall
// asks once which to take; distances count from the end not clicked, so the near wall is the one
// facing the body of the pipe.
#include <vector>

#include "solid/correct/correction_family.h"
#include "platform/ui.h"
#include "solid/correct/corrections.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

// The crossings of the line from `from` through `to` with the quads first..last of pipe b.
ProbeCrossings crossings(Form1& f, Block3DRecord& b, int first, int last, Vec3 from, Vec3 to) {
  SolidKernelScratch& k = SolidKernelOf(f);
  ProbeCrossings found;
  for (int q = first; q <= last; ++q) {
    k.Men3DTenKazu = 4;
    k.Men3DTen[1] = slot_point(SlotAt(b, q));
    k.Men3DTen[2] = slot_point(SlotAt(b, q + 1));
    k.Men3DTen[3] = slot_point(SlotAt(b, q + 1001));
    k.Men3DTen[4] = slot_point(SlotAt(b, q + 1000));
    k.Kouten3DVec[1] = from;
    k.Kouten3DVec[2] = to;
    MenSen3DKouten(f);
    if (k.MenNaiFlag == CrossingFlag::Yes)
      found.add(k.Kouten3DVec[0], length(k.Kouten3DVec[0] - from));
  }
  return found;
}

}  // namespace

void Kouten3DShusei(Form1& f) {
  const int A = f.Senhozon3D[0], B = f.Senhozon3D[1];
  const int p = clicked_vertex(f);
  if (p == 0) return;
  const int q = Krick2Dto3DPointNoPP(f, 1);
  if (q == 0) {
    correction_prompt(f, "2" + std::string(kNoEdge));
    return;
  }
  release_picks(f);
  SetBusyCursor(f.ui, true);

  const Block3DRecord& a = f.Block3DTable[A];
  Block3DRecord& b = f.Block3DTable[B];
  Block3DRecord& work = f.Block3DTable[kFirstScratchBlock];
  work = a;
  const int n = a.ChoutenKazu, m = b.ChoutenKazu;
  // A click on the second wall of a thick target fits to that wall.
  const bool inner = b.Hankei != 0 && ((q >= 300 && q <= 1000) || q >= 1300);
  const int s = inner ? 300 : 0;
  const int near = p < 1000 ? 0 : 1000, far = 1000 - near;

  NearOrFar answer;
  std::vector<int> rows = {0};
  if (a.Hankei != 0) rows.push_back(300);
  Vec3 to;
  for (int i = 1; i <= n; ++i) {
    for (int row : rows) {
      const ProbeCrossings c = crossings(f, b, s + 1, s + m - 1, slot_point(a.Chouten[row + far + i]),
                                         slot_point(a.Chouten[row + near + i]));
      if (choose_crossing(f, answer, c, to)) set_slot(work.Chouten[row + near + i], to);
    }
  }
  // The centre line's clicked end follows the same wall, so the axis that holes and unfoldings
  // read stays on the corrected pipe.
  const int axis_near = near == 0 ? 1999 : 2000, axis_far = near == 0 ? 2000 : 1999;
  const ProbeCrossings c = crossings(f, b, s + 1, s + m - 1, slot_point(a.Chouten[axis_far]),
                                     slot_point(a.Chouten[axis_near]));
  if (choose_crossing(f, answer, c, to)) set_slot(work.Chouten[axis_near], to);

  SetBusyCursor(f.ui, false);
  commit_correction(f, kFirstScratchBlock, A, n, false);
}

}  // namespace vn
