#include "solid/pipes/strip_join.h"

#include <cstdint>

#include "base/numeric.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/pipes/pipe_scratch.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "solid/thickness/pipe_offsets.h"
#include "solid/thickness/slot_points.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kFirstRingCopy = 105, kSecondRingCopy = 106;
// Ring 2 ends below the two centre slots; the offset rows of a plate hold at most 255 vertices.
constexpr int kMaxRing = 998;
constexpr int kMaxThickRing = 255;

// The figure's centre: a chain's slot 1999, a pipe's ring centre (slot 1999 or 2000) when it
// keeps a centre line; false when it keeps none.
bool centre_of(const Block3DRecord& b, bool ring2, Vec3& c) {
  if (b.ChuusinFlag != BlockFlag::Yes) return false;
  c = slot_point(b.Chouten[b.Kata == BlockKata::Pipe && ring2 ? kAxisSecondSlot : kAxisFirstSlot]);
  return true;
}

// Figure n as a point chain: a chain as it is, a pipe's picked ring copied into work block w.
int as_chain(Form1& f, int n, int picked, int w) {
  const Block3DRecord& b = f.Block3DTable[n];
  if (b.Kata != BlockKata::Pipe) return n;
  Block3DRecord& r = f.Block3DTable[w];
  r = f.Block3DTable[kBlankBlock];
  const int from = picked <= kRing2Offset ? 0 : kRing2Offset;
  for (int v = 1; v <= b.ChoutenKazu; ++v) r.Chouten[v] = b.Chouten[from + v];
  r.ChoutenKazu = b.ChoutenKazu;
  r.Kata = BlockKata::Polyline;
  r.TojiFlag = b.TojiFlag;
  return w;
}

// Work block w: chain src stretched to m + 1 vertices, each of its vertices repeated r times
// and its last vertex last.
void stretch(Form1& f, int w, int src, int r, int m) {
  const Block3DRecord& s = f.Block3DTable[src];
  Block3DRecord& d = f.Block3DTable[w];
  const int segments = s.ChoutenKazu - 1;
  for (int i = 1; i <= segments; ++i)
    for (int j = 1; j <= r; ++j) d.Chouten[r * (i - 1) + j] = s.Chouten[i];
  d.Chouten[m + 1] = s.Chouten[segments + 1];
  d.ChoutenKazu = static_cast<std::int16_t>(m + 1);
}

}  // namespace

bool Block3DRenketuSakusei(Form1& f, int n, int a, int c) {
  double t = BoxNumber(f.Texty);
  PipeScratchOf(f).Renketu3DItaatu = t;
  Block3DRecord& b = f.Block3DTable[n];
  const Block3DRecord& second = f.Block3DTable[c];
  b = f.Block3DTable[a];
  b.Iro = f.GenzaiIro;
  const int m = b.ChoutenKazu;
  for (int v = 1; v <= m; ++v) {
    Block3DPoint& p = SlotAt(b, kRing2Offset + v);
    p.X = second.Chouten[v].X;
    p.Y = second.Chouten[v].Y;
    p.Z = second.Chouten[v].Z;
    p.Tag = b.Chouten[v].Tag;
  }
  b.ChuusinFlag = second.ChuusinFlag;
  set_slot(b.Chouten[kAxisSecondSlot], slot_point(second.Chouten[kAxisFirstSlot]));
  if (t == 0) {
    b.Kata = BlockKata::Pipe;
    b.Hankei = 0;
    return true;
  }
  b.Kata = BlockKata::ThickPipe;
  b.Hankei = t;
  for (int v = 1; v <= m; ++v) {
    SlotAt(b, 300 + v).Tag = b.Chouten[v].Tag;
    SlotAt(b, 1300 + v).Tag = b.Chouten[v].Tag;
  }
  if (const OffsetFault fault = Block3DItaatuMen(f, n, t); fault != OffsetFault::None) {
    f.Text1->SetText(OffsetFaultMessage(fault));
    return false;
  }
  PipeScratchOf(f).Renketu3DItaatu = t;
  // A closed ring's last face meets its first again.
  if (b.TojiFlag == BlockFlag::Yes) {
    SetSlotPoint(b, 300 + 2 * m, SlotPoint(b, 302));
    SetSlotPoint(b, 1300 + 2 * m, SlotPoint(b, 1302));
  }
  return true;
}

void Block3DRenketu(Form1& f, int a, int b) {
  const int ma = f.Block3DTable[a].ChoutenKazu - 1, mb = f.Block3DTable[b].ChoutenKazu - 1;
  if (ma <= 0 || mb <= 0) return;
  const int ka = Krick2Dto3DPointNoPP(f, 0), kb = Krick2Dto3DPointNoPP(f, 1);
  // The centre line is kept only when both figures have one, from the figures themselves.
  Vec3 ca, cb;
  const bool centred = centre_of(f.Block3DTable[a], ka > kRing2Offset, ca) &&
                       centre_of(f.Block3DTable[b], kb > kRing2Offset, cb);
  const int fa = as_chain(f, a, ka, kFirstRingCopy), fb = as_chain(f, b, kb, kSecondRingCopy);
  f.Block3DTable[kFirstScratchBlock] = f.Block3DTable[fa];
  f.Block3DTable[kSecondScratchBlock] = f.Block3DTable[fb];
  if (f.Block3DTable[fa].Kata != BlockKata::Polyline ||
      f.Block3DTable[fb].Kata != BlockKata::Polyline) {
    f.Text1->SetText("立体図形の型が違います");
    return;
  }
  if (ma != mb) {
    const int more = ma > mb ? ma : mb, fewer = ma > mb ? mb : ma;
    if (more % fewer != 0) {
      f.Text1->SetText("頂点が違います");
      return;
    }
    if (ma > mb) stretch(f, kSecondScratchBlock, fb, ma / mb, ma);
    else stretch(f, kFirstScratchBlock, fa, mb / ma, mb);
  }
  const int count = (ma > mb ? ma : mb) + 1;
  const bool thick = BoxNumber(f.Texty) != 0;
  if (count > kMaxRing) {
    f.Text1->SetText("連結するパイプ形は頂点が998個までとせよ");
    return;
  }
  if (thick && count > kMaxThickRing) {
    f.Text1->SetText("板厚を付けるパイプ形は頂点が255個までとせよ");
    return;
  }
  for (int w : {kFirstScratchBlock, kSecondScratchBlock}) {
    Block3DRecord& r = f.Block3DTable[w];
    r.ChuusinFlag = centred ? -1 : 0;
    set_slot(r.Chouten[kAxisFirstSlot], centred ? (w == kFirstScratchBlock ? ca : cb) : Vec3{});
  }

  const int n = Block3DAkiBangou(f);
  if (n == 0) {
    f.Text1->SetText("ブロックの数が１００を越えました。");
    return;
  }
  const BusyCursor hourglass(f.ui);
  bool built = Block3DRenketuSakusei(f, n, kFirstScratchBlock, kSecondScratchBlock);
  if (built && thick) {
    if (const OffsetFault fault = Block3DMenSet(f, n); fault != OffsetFault::None) {
      f.Text1->SetText(OffsetFaultMessage(fault));
      built = false;
    } else {
      Block3DHenChuuten(f, n);
    }
  }
  if (!built) {
    f.Block3DTable[n] = f.Block3DTable[kBlankBlock];
    return;
  }
  // The joined figures are replaced by the strip solid: a chain is consumed, a pipe only has
  // its ring blanked through the work copy.
  f.Block3DTable[n].Joutai = Block3DJoutai::Free;
  f.Block3DTable[fa].Joutai = Block3DJoutai::Selected;
  f.Block3DTable[fb].Joutai = Block3DJoutai::Selected;
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  Senstock3D200(f);
  f.Block3DTable[n].Joutai = Block3DJoutai::New;
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
}

}  // namespace vn
