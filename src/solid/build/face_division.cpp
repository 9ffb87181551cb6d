#include "solid/build/face_division.h"

#include <cmath>
#include <vector>

#include "kernel/intersect.h"
#include "kernel/plane_turn.h"
#include "kernel/spanning_corners.h"
#include "platform/controls.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/vertex_point.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kFlatOutline = 143;  // the flat outline the inside test reads
constexpr int kShifted = 142;      // that outline moved to the tested point
constexpr int kLastLinkSlot = 2000;
constexpr int kListUpper = 300;
constexpr double kTouch = 0.0008;

Vec2 flat(const Form1& f, int slot) {
  const Block3DPoint& p = f.Block3DTable[kFlatOutline].Chouten[slot];
  return {p.X, p.Y};
}

// Lays the outline of block n (slots 1..v) into the x-y plane: vertex 1 to the origin, the first
// edge along +x, corner v - 1 into the plane (or the corners that span it, when those line up). Leaves the three stages in blocks 101..103 and the
// result also in block 143.
void flatten(Form1& f, int n, int v) {
  const Block3DRecord& src = f.Block3DTable[n];
  // The three turns of the flattening.
  Block3DRecord& b1 = f.Block3DTable[kFirstScratchBlock];
  Block3DRecord& b2 = f.Block3DTable[kSecondScratchBlock];
  Block3DRecord& b3 = f.Block3DTable[kThirdScratchBlock];
  // Corners 1, 2 and v - 1 unless they line up; then two others that span the outline.
  const SpanningCorners sc = spanning_corners(v - 1, [&](int j) {
    return Vec3{src.Chouten[j].X, src.Chouten[j].Y, src.Chouten[j].Z};
  });
  const int ax = sc.flat ? sc.x : 2, ay = sc.flat ? sc.y : v - 1;
  const Block3DPoint& o = src.Chouten[1];
  const double a1 = std::atan2(static_cast<double>(src.Chouten[ax].Y) - o.Y,
                               static_cast<double>(src.Chouten[ax].X) - o.X);
  for (int i = 1; i <= v; ++i) {
    const Block3DPoint& p = src.Chouten[i];
    const PlaneTurn t =
        turn_by_minus(static_cast<double>(p.X) - o.X, static_cast<double>(p.Y) - o.Y, a1);
    set_slot(b1.Chouten[i], {t.u, t.v, static_cast<double>(p.Z) - o.Z});
  }
  const double a2 = std::atan2(b1.Chouten[ax].Z, b1.Chouten[ax].X);
  for (int i = 1; i <= v; ++i) {
    const Block3DPoint& p = b1.Chouten[i];
    const PlaneTurn t = turn_by_minus(p.X, p.Z, a2);
    set_slot(b2.Chouten[i], {t.u, p.Y, t.v});
  }
  const double a3 = std::atan2(b2.Chouten[ay].Z, b2.Chouten[ay].Y);
  for (int i = 1; i <= v; ++i) {
    const Block3DPoint& p = b2.Chouten[i];
    const PlaneTurn t = turn_by_minus(p.Y, p.Z, a3);
    set_slot(b3.Chouten[i], {p.X, t.u, t.v});
  }
  f.Block3DTable[kFlatOutline] = b3;
}

// Whether an edge of the flat outline crosses the diagonal a -> b away from its ends: a touch at
// an end, or an edge running along it, leaves the diagonal standing.
bool diagonal_cut(const Form1& f, int c, Vec2 a, Vec2 b) {
  const Segment diagonal{a, b};
  for (int i = 1; i <= c; ++i) {
    const LineCrossing x = intersect_lines(diagonal, Segment{flat(f, i), flat(f, i + 1)});
    if (!x.meets || x.apart()) continue;
    if (x.t > kTouch && x.t <= x.length - kTouch) return true;
  }
  return false;
}

}  // namespace

void MenNaiHantei(Form1& f) {
  SolidKernelScratch& k = SolidKernelOf(f);
  const int c = k.Men3DTenKazu;
  Block3DRecord& outline = f.Block3DTable[kFlatOutline];
  Block3DRecord& shifted = f.Block3DTable[kShifted];
  outline.Chouten[c + 1].X = outline.Chouten[1].X;
  outline.Chouten[c + 1].Y = outline.Chouten[1].Y;
  const double px = k.Kouten3DVec[0].x, py = k.Kouten3DVec[0].y;
  for (int i = 1; i <= c + 1; ++i) {
    shifted.Chouten[i].X = static_cast<float>(outline.Chouten[i].X - px);
    shifted.Chouten[i].Y = static_cast<float>(outline.Chouten[i].Y - py);
  }
  // The winding angle: the signed angles the sides subtend at the point add up to +-2 pi inside
  // a simple outline and to 0 outside.
  double sum = 0;
  for (int i = 1; i <= c; ++i) {
    const Block3DPoint& p = shifted.Chouten[i];
    const Block3DPoint& q = shifted.Chouten[i + 1];
    const PlaneTurn t = turn_by_minus(q.X, q.Y, std::atan2(p.Y, p.X));
    sum += std::atan2(t.v, t.u);
  }
  k.MenNaiFlag = std::fabs(sum) >= kTouch ? -1 : 0;
}

void MenBunkatu(Form1& f, std::uint8_t n) {
  Block3DRecord& block = f.Block3DTable[n];
  const int v = block.ChoutenKazu;
  if (v >= kFaceDivisionMaxVertices || v < 3) return;
  const int c = v - 1;
  // list[k][m]: the m-th corner seen from corner k, 0 ending the list.
  std::vector<std::vector<int>> list(static_cast<std::size_t>(5 * v + 1),
                                     std::vector<int>(kListUpper + 1, 0));
  flatten(f, n, v);
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Men3DTenKazu = static_cast<std::int16_t>(c);

  for (int a = 1; a <= v - 2; ++a) {
    std::vector<int>& seen = list[static_cast<std::size_t>(a)];
    int m = 1;
    seen[1] = a + 1;
    for (int j = a + 2; j <= c; ++j) {
      // The closing edge joins corners c and 1 whatever the tests say.
      if (a == 1 && j == c && m < kListUpper) seen[static_cast<std::size_t>(++m)] = c;
      const Vec2 from = flat(f, a), to = flat(f, j);
      if (diagonal_cut(f, c, from, to)) continue;
      k.Kouten3DVec[0] = {(from.x + to.x) / 2, (from.y + to.y) / 2, 0};
      MenNaiHantei(f);
      if (k.MenNaiFlag == CrossingFlag::Yes && m < kListUpper)
        seen[static_cast<std::size_t>(++m)] = j;
    }
  }

  int s = 0;
  for (int a = 1; a <= v; ++a) {
    for (int m = 1; m < kListUpper; ++m) {
      const int u = list[static_cast<std::size_t>(a)][static_cast<std::size_t>(m)];
      if (u == 0) break;
      const int w = list[static_cast<std::size_t>(a)][static_cast<std::size_t>(m + 1)];
      if (w == 0) break;
      std::vector<int>& of_u = list[static_cast<std::size_t>(u)];
      bool closes = false;
      for (int q = 1; q <= v && q <= kListUpper; ++q)
        if (of_u[static_cast<std::size_t>(q)] == w) closes = true;
      if (!closes) continue;
      if (s + 1 > kLastLinkSlot) {
        f.lblStatus->SetCaption("分割数が大き過ぎます");
        return;
      }
      block.Chouten[s + 1].Link = static_cast<std::int16_t>(a);
      block.Chouten[s + 2].Link = static_cast<std::int16_t>(u);
      block.Chouten[s + 3].Link = static_cast<std::int16_t>(w);
      block.Chouten[s + 4].Link = 0;
      s += 3;
      // Corner u's own fan would repeat the triangle just taken along the outline edge u -> w.
      if (w == u + 1) of_u[1] = of_u[2] = 0;
    }
  }
}

std::uint8_t Block3DBuhinBan(Form1& f, std::uint8_t n) {
  const Block3DRecord& b = f.Block3DTable[n];
  int top = 0;
  for (int j = 1; j <= kLastLinkSlot; ++j)
    if (b.Chouten[j].Tag > top) top = b.Chouten[j].Tag;
  return static_cast<std::uint8_t>(top + 1);
}

}  // namespace vn
