#include "solid/cut/cut_common.h"

#include "base/runtime_error.h"
#include "platform/controls.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_display.h"
#include "state/form1.h"

namespace vn {

namespace {

}  // namespace

void load_cutting_face(Form1& f, int n, int count) {
  SolidKernelScratch& k = SolidKernelOf(f);
  if (count < 0) count = 0;
  CheckIndex(count, kMen3DTenUpper);
  Block3DRecord& b = f.Block3DTable[n];
  for (int j = 1; j <= count; ++j) k.Men3DTen[j] = slot_point(SlotAt(b, j));
  k.Men3DTenKazu = static_cast<std::int16_t>(count);
}

FaceCrossing cross_face(Form1& f, const Block3DPoint& a, const Block3DPoint& b) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Kouten3DVec[1] = slot_point(a);
  k.Kouten3DVec[2] = slot_point(b);
  MenSen3DKouten(f);
  return {k.KoutenFlag == CrossingFlag::Yes, k.MenKoutenFlag == CrossingFlag::Yes,
          k.Kouten3DVec[0]};
}

void clear_cut_scratch(Form1& f) {
  for (int n = kFirstScratchBlock; n <= kWorkCopyBlock; ++n)
    f.Block3DTable[n] = f.Block3DTable[kBlankBlock];
}

bool replace_by_pieces(Form1& f, int old, const int* from, int count, bool drop_centre, int* made) {
  for (int k = 0; k < count; ++k) {
    const int n = Block3DAkiBangou(f);
    if (n == 0) {
      f.Text1->SetText(kTooManyBlocks);
      if (k > 0) {
        Senstock3D00(f);
        Senstock3D200(f);
      }
      return false;
    }
    if (k == 0) {
      IdouSentak3DCancel(f);
      f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
      f.Block3DTable[old].Joutai = Block3DJoutai::Selected;
      Senstock3D200(f);
    }
    Block3DRecord& b = f.Block3DTable[n];
    b = f.Block3DTable[from[k]];
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    b.Joutai = Block3DJoutai::New;
    if (drop_centre) b.ChuusinFlag = BlockFlag::No;
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
    made[k] = n;
  }
  ++f.HenkouKaunta;
  return true;
}

}  // namespace vn
