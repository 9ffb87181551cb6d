// The section of the solids by a flat plate without thickness: the plate is laid flat with its
// lower left corner at (50, 50) of the drawing, and every shown solid it meets leaves its
// crossings there in the plate's flat frame, all in one new group.
#include "solid/unfold/solid_section.h"

#include "base/color.h"
#include "base/scoped_set.h"
#include "kernel/transform.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/group_stores.h"
#include "select/groups.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/solid_cutting.h"
#include "solid/unfold/curved_unfold.h"
#include "solid/unfold/unfold_motions.h"
#include "solid/unfold/unfold_support.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kWork = kUnfoldWork;
constexpr int kMovedSlots = 2000;
// A slot of block 110 that no family of crossings takes (nor a plate's corners): the levelling
// turn reads the plate's last corner there.
constexpr int kFrameSlot = 2000;
// The flat figure's lower left corner.
constexpr double kCorner = 50;
// Work block of the curved-pattern marks: one grid cell as a block of four corners.
constexpr int kCellBlock = 200;

struct Counts {
  int kind, p1, p2, p3, p4, p5, p6, q1, q2, r;
};
Counts counts(Form1& f) {
  const SolidKernelScratch& k = SolidKernelOf(f);
  return {k.MenKoutenShurui,   k.MenKoutenKazu1000, k.MenKoutenKazu1200, k.MenKoutenKazu1500,
          k.MenKoutenKazu1700, k.MenKoutenKazu500,  k.MenKoutenKazu,     k.MenKoutenKazu100,
          k.MenKoutenKazuNai,  k.MenKoutenKazu};
}
bool is_other(int kind) {
  return kind == BlockKata::Elbow || kind == BlockKata::Sphere || kind == BlockKata::Line ||
         kind == BlockKata::SurfaceGrid;
}

class Drawer {
 public:
  Drawer(Form1& f, std::int32_t colour) : f_(f), colour_(colour) {}
  void line(int a, int b) {
    const Block3DPoint& p = f_.Block3DTable[kWork].Chouten[a];
    const Block3DPoint& q = f_.Block3DTable[kWork].Chouten[b];
    GroopSenStock(f_, p.X, p.Y, q.X, q.Y, colour_, 0, 0, f_.Groopkk);
  }
  void point(int s, std::int32_t colour) {
    const Block3DPoint& p = f_.Block3DTable[kWork].Chouten[s];
    GroopTenStock(f_, p.X, p.Y, colour, f_.Groopkk);
  }
  // A family of `count` crossings from slot base + 1: one crossing is a purple point, more
  // are joined one after another.
  void chain(int base, int count) {
    if (count == 1) point(base + 1, kMagenta);
    for (int i = 1; i < count; ++i) line(base + i, base + i + 1);
  }
  void points(int base, int count, std::int32_t colour) {
    for (int i = 1; i <= count; ++i) point(base + i, colour);
  }

 private:
  Form1& f_;
  std::int32_t colour_;
};

// Block 110 := plate n levelled about its first corner (first edge along x, the plate in the
// x-y plane with its corner m on the side of +y).
void lay_plate_flat(Form1& f, int n, int m) {
  f.Block3DTable[kWork] = f.Block3DTable[n];
  Block3DKaitenHeimen(f, n, m);
}

Vec2 xy(const Block3DPoint& p) { return {p.X, p.Y}; }

// One grid cell of a curved surface: its corners (r, k), (r + 1, k), (r + 1, k + 1), (r, k + 1)
// in that order.
struct Cell {
  int corner[4];
};

// The cell's corners into the face scratch and into slots 1..4 of work block 200.
void load_cell(Form1& f, const Cell& c, int n) {
  SolidKernelScratch& k = SolidKernelOf(f);
  Block3DRecord& four = f.Block3DTable[kCellBlock];
  for (int i = 0; i < 4; ++i) {
    const Block3DPoint& p = f.Block3DTable[n].Chouten[c.corner[i]];
    k.Men3DTen[i + 1] = {p.X, p.Y, p.Z};
    Block3DPoint& q = four.Chouten[i + 1];
    q.X = p.X, q.Y = p.Y, q.Z = p.Z;
  }
  k.Men3DTenKazu = 4;
}

// Carries slots 1..2000 of block 110, laid flat in the cell's frame, onto the cell's place in
// the pattern and on into the drawing (a developed point (x, y) at (ox + x, oy - y)). The cell
// is carried as its two triangles about the diagonal from (r + 1, k) to (r, k + 1), the two the
// true-length development places, each corner onto its developed corner, so that a crossing
// inside the cell lands inside the developed cell, mirrored with it where it is.
void carry_into_pattern(Form1& f, const Cell& c, double ox, double oy) {
  Block3DRecord& w = f.Block3DTable[kWork];
  const Block3DRecord& pattern = f.Block3DTable[kSurfacePattern];
  Vec2 flat[4], developed[4];
  for (int i = 0; i < 4; ++i) {
    flat[i] = xy(w.Chouten[i + 1]);
    developed[i] = xy(pattern.Chouten[c.corner[i]]);
  }
  const Vec2 near_from[3] = {flat[0], flat[1], flat[3]},
             near_to[3] = {developed[0], developed[1], developed[3]};
  const Vec2 far_from[3] = {flat[2], flat[3], flat[1]},
             far_to[3] = {developed[2], developed[3], developed[1]};
  // Which side of the diagonal corner (r, k) lies on; a point on its side takes the near
  // triangle.
  const Vec2 diagonal = flat[3] - flat[1];
  const double near_side = cross(diagonal, flat[0] - flat[1]);
  for (int s = 1; s <= kMovedSlots; ++s) {
    Block3DPoint& p = w.Chouten[s];
    const Vec2 q = xy(p);
    const bool near = cross(diagonal, q - flat[1]) * near_side >= 0;
    Vec2 to = q;
    // The point's own triangle, else the other one; a point neither can carry (both flat) stays.
    if (!carried_by_triangles(q, near ? near_from : far_from, near ? near_to : far_to, to) &&
        !carried_by_triangles(q, near ? far_from : near_from, near ? far_to : near_to, to))
      to = q;
    p.X = static_cast<float>(ox + to.x);
    p.Y = static_cast<float>(oy - to.y);
  }
}

void busy(Form1& f, const char* status, bool on) {
  if (f.lblStatus != nullptr) f.lblStatus->SetCaption(status);
  if (f.ui != nullptr) f.ui->SetBusyCursor(on);
}

}  // namespace

std::vector<SectionMark> section_marks(Form1& f, int j) {
  const Counts c = counts(f);
  const std::int32_t colour = f.Block3DTable[j].Iro;
  std::vector<SectionMark> r;
  auto add = [&](int base, int count, std::int32_t col) {
    for (int i = 1; i <= count; ++i) r.push_back({base + i, col});
  };
  if (BlockKata::IsPlate(c.kind)) {
    add(SectionSlot::FirstFace, c.p1, colour);
    add(SectionSlot::FirstHoles, c.p2, colour);
    if (c.kind == BlockKata::ThickPlate) {
      add(SectionSlot::SecondFace, c.p3, colour);
      add(SectionSlot::SecondHoles, c.p4, colour);
    }
    if (c.p5 >= 2) add(SectionSlot::PlateHoleDepth, c.p5, colour);
    if (c.p6 >= 2) add(SectionSlot::PlateDepth, c.p6, colour);
  } else if (BlockKata::IsPipe(c.kind)) {
    add(SectionSlot::FirstFace, c.p1, colour);
    add(SectionSlot::FirstHoles, c.p2, colour);
    if (c.kind == BlockKata::ThickPipe) {
      add(SectionSlot::SecondFace, c.p3, colour);
      add(SectionSlot::SecondHoles, c.p4, kMagenta);
    }
    add(SectionSlot::PipeOuterEnds, c.q1, colour);
    add(SectionSlot::PipeInnerEnds, c.q2, colour);
  } else if (is_other(c.kind)) {
    add(SectionSlot::Other, c.r, colour);
  }
  return r;
}

void DanmenTenStock(Form1& f, int j) {
  Drawer d(f, f.Block3DTable[j].Iro);
  for (const SectionMark& m : section_marks(f, j)) d.point(m.slot, m.colour);
}

void DanmenSenStock(Form1& f, int j) {
  const Counts c = counts(f);
  const std::int32_t colour = f.Block3DTable[j].Iro;
  f.PenIro = colour;
  Drawer d(f, colour);
  if (BlockKata::IsPlate(c.kind) || BlockKata::IsPipe(c.kind)) {
    d.chain(SectionSlot::FirstFace, c.p1);
    d.points(SectionSlot::FirstHoles, c.p2, kMagenta);
    if (c.kind == BlockKata::ThickPlate || c.kind == BlockKata::ThickPipe) {
      d.chain(SectionSlot::SecondFace, c.p3);
      d.points(SectionSlot::SecondHoles, c.p4, kMagenta);
    }
  }
  if (BlockKata::IsPlate(c.kind)) {
    // The edges between the two outlines of a plate with thickness.
    if (c.p1 == c.p3)
      for (int i = 1; i <= c.p1; ++i)
        d.line(SectionSlot::FirstFace + i, SectionSlot::SecondFace + i);
    if (c.p5 >= 2)
      for (int i = 1; i < c.p5; ++i)
        d.line(SectionSlot::PlateHoleDepth + i, SectionSlot::PlateHoleDepth + i + 1);
    if (c.p6 >= 2)
      for (int i = 1; i < c.p6; ++i)
        d.line(SectionSlot::PlateDepth + i, SectionSlot::PlateDepth + i + 1);
  } else if (BlockKata::IsPipe(c.kind)) {
    if (c.q1 == c.q2 && c.q1 != 0)
      for (int i = 1; i <= c.q1; ++i)
        d.line(SectionSlot::PipeInnerEnds + i, SectionSlot::PipeOuterEnds + i);
    d.points(SectionSlot::PipeOuterEnds, c.q1, kGreen);
    d.points(SectionSlot::PipeInnerEnds, c.q2, kMagenta);
    if (c.p1 > 3 && c.q1 == 4)
      for (int i = 1; i <= 2; ++i)
        d.line(SectionSlot::PipeOuterEnds + i, SectionSlot::PipeOuterEnds + i + 2);
    if (c.p1 > 3 && c.q2 == 4)
      for (int i = 1; i <= 2; ++i)
        d.line(SectionSlot::PipeInnerEnds + i, SectionSlot::PipeInnerEnds + i + 2);
  } else if (is_other(c.kind)) {
    d.points(SectionSlot::Other, c.r, colour);
  }
}

void Danmen3DSakusei(Form1& f) {
  const int n = f.Senhozon3D[0];
  const Block3DRecord& plate = f.Block3DTable[n];
  if (plate.Hankei != 0) return;  // a plate with thickness cuts nothing
  const int m = plate.ChoutenKazu - 1;
  // A face needs three corners, and no more than the face scratch holds.
  if (m < 3 || m > kMen3DTenKazuMax) return;
  SolidKernelScratch& k = SolidKernelOf(f);
  for (int i = 1; i <= m; ++i) {
    const Block3DPoint& p = plate.Chouten[i];
    k.Men3DTen[i] = {p.X, p.Y, p.Z};
  }
  k.Men3DTenKazu = static_cast<std::int16_t>(m);

  busy(f, "描画中", true);
  const ScopeExit idle([&f] { busy(f, "", false); });
  Groopkk2000PastPending(f);
  // The crossings lie in block 110 over a copy of the plate, from slot 91 on, so on a plate of
  // more corners they cover some of its corners: the levelling turn reads the last corner from
  // a slot no crossing takes, and the shift to (50, 50) comes from the plate alone.
  lay_plate_flat(f, n, m);
  Block3DWaku(f, kWork);
  const double dx = kCorner - f.HaniXmin, dy = kCorner - f.HaniYmin;
  for (int j = 1; j <= kLastUserBlock; ++j) {
    if (j == n || f.Block3DTable[j].Joutai != Block3DJoutai::Shown) continue;
    Block3DMenKouten(f, n, j);
    if (k.MenKoutenShurui == MenKoutenShurui::None) continue;
    f.Block3DTable[kWork].Chouten[kFrameSlot] = plate.Chouten[m];
    Block3DKaitenHeimen(f, n, kFrameSlot);
    shift(f, {{kWork, kMovedSlots}}, dx, dy);
    DanmenSenStock(f, j);
  }

  lay_plate_flat(f, n, m);
  shift(f, {{kWork, kMovedSlots}}, dx, dy);
  f.PenIro = plate.Iro;
  Drawer outline(f, plate.Iro);
  for (int i = 1; i <= m; ++i) outline.line(i, i + 1);
}

void KyokumenDanmenPrint(Form1& f, int n, double ox, double oy) {
  const int M = f.Block3DTable[n].KazuA, N = f.Block3DTable[n].KazuC;
  SolidKernelScratch& k = SolidKernelOf(f);
  for (int sec = 1; sec <= M - 1; ++sec)
    for (int r = 1; r <= N - 1; ++r) {
      const int l = SurfaceSlot(r, sec);
      const Cell c{{l, l + 1, l + kGridRowPitch + 1, l + kGridRowPitch}};
      load_cell(f, c, n);
      for (int j = 1; j <= kLastUserBlock; ++j) {
        if (j == n || f.Block3DTable[j].Joutai != Block3DJoutai::Shown) continue;
        Block3DMenKouten(f, n, j);
        if (k.MenKoutenShurui == MenKoutenShurui::None) continue;
        // Block 110 holds a copy of the whole surface under the crossings; the levelling turn
        // reads its slots 2 and 4 as the cell's, so they must be the cell's corners (no family
        // of crossings starts below slot 91).
        for (int i = 1; i <= 4; ++i) {
          const Block3DPoint& p = f.Block3DTable[kCellBlock].Chouten[i];
          Block3DPoint& q = f.Block3DTable[kWork].Chouten[i];
          q.X = p.X, q.Y = p.Y, q.Z = p.Z;
        }
        Block3DKaitenHeimen(f, kCellBlock, 4);
        carry_into_pattern(f, c, ox, oy);
        DanmenTenStock(f, j);
      }
    }
}

}  // namespace vn
