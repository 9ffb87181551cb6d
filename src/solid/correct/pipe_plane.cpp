// A pipe's clicked end trimmed or lengthened onto a plane: the face of a plate, or the cutting
// square through the clicked vertex. Every vertex of the clicked ring, of its row of edge
// midpoints and the centre line's end at that ring moves along its own generator onto the
// plane; the far end stays.
#include "solid/correct/correction_family.h"
#include "platform/ui.h"
#include "solid/correct/corrections.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

// The line from `from` through `to` against the loaded face: true with the crossing when it
// lies on the face, or merely on the plane when `plane_only`.
bool cross(SolidKernelScratch& k, Form1& f, Vec3 from, Vec3 to, bool plane_only, Vec3& out) {
  k.Kouten3DVec[1] = from;
  k.Kouten3DVec[2] = to;
  k.KoutenFlag = CrossingFlag::No;
  k.MenNaiFlag = CrossingFlag::No;
  MenSen3DKouten(f);
  if (k.KoutenFlag != CrossingFlag::Yes) return false;
  if (!plane_only && k.MenNaiFlag != CrossingFlag::Yes) return false;
  out = k.Kouten3DVec[0];
  return true;
}

}  // namespace

void Block3DMenCut(Form1& f) {
  const int c = f.Senhozon3D[0], a = f.Senhozon3D[1];
  const std::int32_t line1 = f.KrickSen[1];
  const int v = clicked_vertex(f);
  if (v == 0) return;
  int face = 0;
  if (a == kPointTargetBlock) {
    Setsudan3DMenSet(f, v > 1000 ? v - 1000 : v + 1000, v, c);
  } else {
    const int h = Sen2DtoBlockTenNo(f, line1, a);
    if (h == 0) {
      correction_prompt(f, "2" + std::string(kNoEdge));
      return;
    }
    if (h >= 1000) face = 1000;
  }
  release_picks(f);

  const Block3DRecord& target = f.Block3DTable[a];
  const int e = target.ChoutenKazu;
  SetBusyCursor(f.ui, true);
  const Block3DRecord& pipe = f.Block3DTable[c];
  Block3DRecord& work = f.Block3DTable[kFirstScratchBlock];
  work = pipe;

  SolidKernelScratch& k = SolidKernelOf(f);
  k.Men3DTenKazu = static_cast<std::int16_t>(e - 1);
  for (int i = 1; i <= e - 1; ++i) k.Men3DTen[i] = slot_point(target.Chouten[face + i]);

  // Slots from 1000 up (the second ring, either end of the centre line) name the second end.
  const int near = v < 1000 ? 0 : 1000, far = 1000 - near;
  Vec3 p;
  for (int i = 1; i <= pipe.ChoutenKazu; ++i) {
    for (int row : {0, 300}) {
      if (cross(k, f, slot_point(pipe.Chouten[row + far + i]), slot_point(pipe.Chouten[row + near + i]),
                false, p))
        set_slot(work.Chouten[row + near + i], p);
    }
  }
  // The centre line follows the plane even beyond the face, so the axis that holes and
  // unfoldings read stays whole.
  const int axis_near = near == 0 ? 1999 : 2000, axis_far = near == 0 ? 2000 : 1999;
  if (cross(k, f, slot_point(pipe.Chouten[axis_far]), slot_point(pipe.Chouten[axis_near]), true, p))
    set_slot(work.Chouten[axis_near], p);

  SetBusyCursor(f.ui, false);
  commit_correction(f, kFirstScratchBlock, c, pipe.ChoutenKazu, false);
}

}  // namespace vn
