#include "solid/block_store.h"

#include <string>

#include "platform/controls.h"
#include "select/point_markers.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

int Block3DAkiBangou(Form1& f) {
  for (int i = 1; i <= kLastUserBlock; ++i) {
    if (f.Block3DTable[i].Joutai != Block3DJoutai::Free) continue;
    f.Block3DTable[i] = f.Block3DTable[kBlankBlock];
    return i;
  }
  return 0;
}

void Block3DKazuKeisan(Form1& f) {
  int n = 0;
  for (int i = 1; i <= kLastUserBlock; ++i)
    if (f.Block3DTable[i].Joutai == Block3DJoutai::Shown) ++n;
  f.Block3DKazu = static_cast<std::uint8_t>(n);
}

void Block3DTagKae(Form1& f, int a, int b) {
  const std::int32_t from = kBlockCodeBase + a, to = kBlockCodeBase + b;
  if (f.Block3DTable[a].Kata == BlockKata::Point) {
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
      if (f.TenJoutai[i] == from) f.TenJoutai[i] = static_cast<std::int16_t>(to);
  } else {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == from) f.SenJoutai[i] = to;
  }
}

void Block3DTsume(Form1& f) {
  // The solids are renumbered: a moved solid's earlier form no longer names its block.
  f.Idou3DMoto.clear();
  int top = 100;
  bool moved = false;
  f.Block3DKazu = 0;
  for (int b = 1; b <= kLastUserBlock; ++b) {
    if (f.Block3DTable[b].Joutai != Block3DJoutai::Free) {
      f.Block3DKazu = static_cast<std::uint8_t>(b);
      continue;
    }
    while (top > 1 && f.Block3DTable[top].Joutai == Block3DJoutai::Free) --top;
    if (top <= b) break;  // no occupied block above the hole: the count is b - 1
    f.Block3DTable[b] = f.Block3DTable[top];
    f.Block3DTable[top].Joutai = Block3DJoutai::Free;
    Block3DTagKae(f, top, b);
    f.Block3DKazu = static_cast<std::uint8_t>(b);
    moved = true;
  }
  if (moved) ++f.HenkouKaunta;
}

void Block3DZenKesu(Form1& f) {
  for (int i = 0; i <= 250; ++i) {
    if (f.Block3DTable[i].Joutai == Block3DJoutai::Free) continue;
    f.Block3DTable[i].Joutai = Block3DJoutai::New;
    f.Kesu3DFlag = Kesu3DFlag::MarksErasing;
    Block3DIroPrint(f, i, f.HaikeiIroL);
  }
}

void Block3DKesu(Form1& f, int n) {
  if (f.Text1 != nullptr) f.Text1->SetText("立体図形番号" + std::to_string(n) + "を消去した。");
  f.PenIro = f.HaikeiIroL;
  Block3DIroPrint(f, n, f.HaikeiIroL);
  f.Block3DTable[n].Joutai = Block3DJoutai::New;
  f.Kesu3DFlag = Kesu3DFlag::MarksErasing;
  BatuTenClear(f);
}

}  // namespace vn
