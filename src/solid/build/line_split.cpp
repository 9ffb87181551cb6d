#include "solid/build/line_split.h"

#include "platform/controls.h"
#include "solid/block_store.h"
#include "solid/solid_display.h"
#include "state/form1.h"

namespace vn {

namespace {

int free_blocks(const Form1& f) {
  int n = 0;
  for (int i = 1; i <= kLastUserBlock; ++i) n += f.Block3DTable[i].Joutai == Block3DJoutai::Free;
  return n;
}

}  // namespace

bool Block0SenBunkai(Form1& f, int n) {
  const int m = Block3DAkiBangou(f);
  if (n < 2) return false;
  // Every line solid takes its own block from the allocator, so a block in use is never
  // overwritten; the room is checked first so that a refusal leaves no part of the chain.
  if (m == 0 || n + m > kLastUserBlock || free_blocks(f) < n - 1) {
    f.Text1->SetText(kTooManyBlocks);
    return false;
  }
  const Block3DRecord& src = f.Block3DTable[0];
  int made[kLastUserBlock + 1] = {};
  for (int k = 1; k <= n - 1; ++k) {
    const int b = Block3DAkiBangou(f);
    Block3DRecord& line = f.Block3DTable[b];
    line.Kata = BlockKata::Line;
    line.ChoutenKazu = 1;
    line.Iro = src.Iro;
    line.SenShu = src.SenShu;
    line.Chouten[1].X = src.Chouten[k].X;
    line.Chouten[1].Y = src.Chouten[k].Y;
    line.Chouten[1].Z = src.Chouten[k].Z;
    line.Chouten[kLineEndSlot].X = src.Chouten[k + 1].X;
    line.Chouten[kLineEndSlot].Y = src.Chouten[k + 1].Y;
    line.Chouten[kLineEndSlot].Z = src.Chouten[k + 1].Z;
    line.Joutai = Block3DJoutai::New;
    made[k] = b;
  }
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  for (int k = 1; k <= n - 1; ++k) BLOCK0DRAW(f, static_cast<std::uint8_t>(made[k]));
  return true;
}

}  // namespace vn
