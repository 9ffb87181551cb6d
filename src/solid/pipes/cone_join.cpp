#include "solid/pipes/cone_join.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "model/view.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/pipes/pipe_scratch.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "state/form1.h"

namespace vn {

namespace {

// The offset rows of the side edges stay below the apex ring up to this many vertices.
constexpr int kMaxThickVertices = 255;
// The side of the offset is told by the first section vertex at least this far off the first
// side face.
constexpr double kOffFace = 0.0008;
constexpr int kLastSideProbe = 100;

Vec3 row(const Block3DRecord& b, int j) {
  CheckIndex(j, kChoutenUpper);
  return slot_point(b.Chouten[j]);
}

// Slot j of the apex ring of a thick cone's second surface.
Block3DPoint& inner_apex(Block3DRecord& b, int j) {
  return SlotAt(b, kRing2Offset + kInnerOffset + j);
}

Vec3 middle(Vec3 a, Vec3 b) { return (a + b) * 0.5; }

// The segment `from` -> `to` of block n against the offset face of side i: when the face's plane
// is met on the ray from `from` through `to`, `to` moves there. True when it moved.
bool trim_to_face(Form1& f, int n, int i, int from, int to) {
  Block3DRecord& b = f.Block3DTable[n];
  SolidKernelScratch& k = SolidKernelOf(f);
  const Vec3 first = row(b, kInnerOffset + 2 * i), last = row(b, kInnerOffset + 1 + 2 * i);
  // The offset face is parallel to its side face: its edge, and the edge's start carried
  // along the side towards the apex.
  k.Men3DTen[1] = first;
  k.Men3DTen[2] = first + (row(b, kRing2Offset + 1) - row(b, i));
  k.Men3DTen[3] = last;
  k.Men3DTenKazu = 3;
  k.Kouten3DVec[1] = row(b, from);
  k.Kouten3DVec[2] = row(b, to);
  MenSen3DKouten(f);
  if (k.KoutenFlag != CrossingFlag::Yes) return false;
  set_slot(SlotAt(b, to), k.Kouten3DVec[0]);
  return true;
}

}  // namespace

void Ensui3DSakusei(Form1& f, int n, int s, int p) {
  PipeScratch& ps = PipeScratchOf(f);
  double t = std::fabs(BoxNumber(f.Texty));
  f.Texty->SetText(FormatGeneral(t));
  ps.Renketu3DItaatu = t;
  Block3DRecord& b = f.Block3DTable[n];
  const Vec3 apex = slot_point(f.Block3DTable[p].Chouten[1]);
  b = f.Block3DTable[s];
  b.Iro = f.GenzaiIro;
  b.SenShu = CanvasDrawStyle(f);
  const int m = b.ChoutenKazu;
  for (int i = 1; i <= m; ++i) set_slot(SlotAt(b, kRing2Offset + i), apex);
  set_slot(SlotAt(b, kAxisSecondSlot), apex);
  if (t == 0) {
    b.Kata = BlockKata::Pipe;
    return;
  }
  b.Kata = BlockKata::ThickPipe;
  b.Hankei = t;
  for (int i = 1; i <= m; ++i) SlotAt(b, kInnerOffset + i).Tag = SlotAt(b, i).Tag;

  for (int i = 1; i <= m - 1; ++i) {
    const Vec3 v = row(b, i);
    // The frame of side face i: v at the origin, the apex on +x, the face in the plane z = 0.
    const double a = Atn2(apex.y - v.y, apex.x - v.x);
    const Vec3 apex1 = turn_into_frame(apex - v, a, 0, 0);
    const double d = Atn2(apex1.z, apex1.x);
    const Vec3 next2 = turn_into_frame(row(b, i + 1) - v, a, d, 0);
    const double e = Atn2(next2.z, next2.y);
    auto frame = [&](Vec3 q) { return turn_into_frame(q - v, a, d, e); };
    if (i == 1) {
      // The plate goes to the side of the first face away from the rest of the section.
      for (int j = 3; j <= std::min(m, kLastSideProbe); ++j) {
        const double z = frame(row(b, j)).z;
        if (std::fabs(z) <= kOffFace) continue;
        if (z > 0) t = -t;
        break;
      }
    }
    const Vec3 next = frame(row(b, i + 1));
    set_slot(SlotAt(b, kInnerOffset + 2 * i), turn_out_of_frame({0, 0, t}, a, d, e) + v);
    set_slot(SlotAt(b, kInnerOffset + 1 + 2 * i),
             turn_out_of_frame({next.x, next.y, t}, a, d, e) + v);
  }
  ps.Renketu3DItaatu = t;
  if (b.TojiFlag == BlockFlag::Yes) {
    SlotAt(b, kInnerOffset + 2 * m) = SlotAt(b, kInnerOffset + 2);
    inner_apex(b, 2 * m) = inner_apex(b, 2);
  }
}

void Ensui3DKadoAwase(Form1& f, int n) {
  const Block3DRecord& b = f.Block3DTable[n];
  const int m = b.ChoutenKazu;
  const bool closed = b.TojiFlag == BlockFlag::Yes;
  // A single side face has no corner.
  if (m < 3) return;
  const int e0 = kInnerOffset;  // offset edge i runs from row e0 + 2i to row e0 + 2i + 1
  trim_to_face(f, n, 1, e0 + 5, e0 + 4);
  if (closed) trim_to_face(f, n, 1, e0 - 2 + 2 * m, e0 - 1 + 2 * m);
  for (int i = 2; i <= m - 2; ++i) {
    trim_to_face(f, n, i, e0 - 2 + 2 * i, e0 - 1 + 2 * i);
    trim_to_face(f, n, i, e0 + 3 + 2 * i, e0 + 2 + 2 * i);
  }
  trim_to_face(f, n, m - 1, e0 - 4 + 2 * m, e0 - 3 + 2 * m);
  if (closed && trim_to_face(f, n, m - 1, e0 + 3, e0 + 2))
    f.Block3DTable[n].Chouten[e0 + 2 * m] = f.Block3DTable[n].Chouten[e0 + 2];
}

void Ensui3DItaatuTen(Form1& f, int n) {
  Block3DRecord& b = f.Block3DTable[n];
  const int m = b.ChoutenKazu;
  const bool closed = b.TojiFlag == BlockFlag::Yes;
  const int e0 = kInnerOffset;
  // Each corner takes the middle of the two trimmed edge ends meeting there; rows are written
  // upwards, so every edge row is read before it is overwritten.
  set_slot(SlotAt(b, e0 + 1),
           closed ? middle(row(b, e0 - 1 + 2 * m), row(b, e0 + 2)) : row(b, e0 + 2));
  for (int i = 2; i <= m - 1; ++i)
    set_slot(SlotAt(b, e0 + i), middle(row(b, e0 - 1 + 2 * i), row(b, e0 + 2 * i)));
  set_slot(SlotAt(b, e0 + m), closed ? row(b, e0 + 1) : row(b, e0 - 1 + 2 * m));
}

void Ensui3DKakouTen(Form1& f, int n) {
  Block3DRecord& b = f.Block3DTable[n];
  const int m = b.ChoutenKazu;
  const Vec3 apex = row(b, kRing2Offset + 1);
  for (int i = 1; i <= m; ++i) {
    set_slot(inner_apex(b, i), row(b, kInnerOffset + i) + (apex - row(b, i)));
    inner_apex(b, i).Tag = SlotAt(b, i).Tag;
  }
}

void Ensui3DRenketu(Form1& f) {
  const int s = f.Senhozon3D[0], p = f.Ten3DKensakuBlock;
  if (s == 0 || p == 0) return;
  if (BoxNumber(f.Texty) != 0 && f.Block3DTable[s].ChoutenKazu > kMaxThickVertices) {
    f.Text1->SetText("板厚を付けるパイプ形は頂点が255個までとせよ");
    return;
  }
  const int n = Block3DAkiBangou(f);
  if (n == 0) {
    f.Text1->SetText("ブロックの数が１００を越えました。");
    return;
  }
  ShowStatus(f.lblStatus, "計算中");
  {
    const BusyCursor hourglass(f.ui);
    f.Block3DTable[s].Joutai = Block3DJoutai::Selected;
    f.Block3DTable[p].Joutai = Block3DJoutai::Selected;
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    Senstock3D200(f);
    Ensui3DSakusei(f, n, s, p);
    if (BoxNumber(f.Texty) != 0) {
      Ensui3DKadoAwase(f, n);
      Ensui3DItaatuTen(f, n);
      Ensui3DKakouTen(f, n);
    }
    ShowStatus(f.lblStatus, "");
  }
  SenhozonClear(f);
  f.Block3DTable[n].Joutai = Block3DJoutai::New;
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
}

void PipeKeiTenRenketsu(Form1& f) { Ensui3DRenketu(f); }

}  // namespace vn
