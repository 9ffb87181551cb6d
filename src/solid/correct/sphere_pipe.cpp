// A cut sphere against a pipe: every meridian of the cap that crosses the pipe's wall ends on
// it, so that the rim follows the pipe. The outer surface is used unless an edge of a thick
// pipe's inner surface was clicked.
#include "solid/block_store.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/correct/sphere_rim.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kPipeCopy = 110, kSphereCopy = 111;

}  // namespace

void KyuuKan3DKouten(Form1& f) {
  const int s = f.Senhozon3D[0], t = f.Senhozon3D[1];
  const int n = f.Block3DTable[t].ChoutenKazu - 1;
  const int v = Krick2Dto3DPointNoPP(f, 1);
  if (v == 0) {
    correction_prompt(f, "2立体交点が定まりません。図形を回転さして再度クリックせよ。");
    return;
  }
  if (f.Block3DTable[s].AnaFlag == BlockFlag::No) {
    correction_prompt(f,
                      "カットされた球で無いので球の修正が出来ません。"
                      "三点で球を作成してから再度挑戦してください。");
    return;
  }
  release_picks(f);
  const Block3DRecord& pipe = f.Block3DTable[kPipeCopy] = f.Block3DTable[t];
  const bool inner = pipe.Hankei != 0 && ((v >= 300 && v <= 1000) || v >= 1300);
  const int o = inner ? 300 : 0;
  SetBusyCursor(f.ui, true);
  correction_prompt(f, kComputing);
  ShowStatus(f.lblStatus, kComputing);
  SolidKernelScratch& k = SolidKernelOf(f);
  const bool found = fit_sphere_rim(f, s, kSphereCopy, n, [&](int face) {
    const int q = o + face;
    k.Men3DTenKazu = 4;
    k.Men3DTen[1] = slot_point(pipe.Chouten[q]);
    k.Men3DTen[2] = slot_point(pipe.Chouten[q + 1]);
    k.Men3DTen[3] = slot_point(pipe.Chouten[q + 1001]);
    k.Men3DTen[4] = slot_point(pipe.Chouten[q + 1000]);
  });
  if (!correction_found(f, found)) return;
  commit_correction(f, kSphereCopy, s, f.Block3DTable[s].ChoutenKazu, false);
}

}  // namespace vn
