#include "solid/view_regions.h"

#include <cmath>
#include <vector>

#include "base/assert.h"
#include "base/color.h"
#include "base/stored_flag.h"
#include "kernel/view_region.h"
#include "platform/controls.h"
#include "select/point_markers.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_display.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

constexpr int kLastVertex = 2000;
constexpr int kLastPick = 100;
constexpr double kClickTolerance = 0.0008;

bool same_vertex(const Block3DPoint& p, double x, double y, double z) {
  return SameThousandth(p.X, x) && SameThousandth(p.Y, y) && SameThousandth(p.Z, z);
}

std::vector<double>& candidate_list(Form1& f, ViewRegion r) {
  switch (r) {
    case ViewRegion::UpperLeft: return f.Ryouiki3DKouhoY;
    case ViewRegion::LowerLeft: return f.Ryouiki3DKouhoZ;
    default: return f.Ryouiki3DKouhoX;
  }
}

// The dropped coordinate's candidate i into the result point.
void take_candidate(Form1& f, std::int32_t i) {
  const auto at = static_cast<std::size_t>(i);
  switch (f.Ryouiki3DKouhoJiku) {
    case 2: f.Ryouiki3DY = f.Ryouiki3DKouhoY[at]; break;
    case 3: f.Ryouiki3DZ = f.Ryouiki3DKouhoZ[at]; break;
    case 4: f.Ryouiki3DX = f.Ryouiki3DKouhoX[at]; break;
    default: VN_ASSERT(false, "a dropped coordinate other than y, z or x");
  }
}

// Block 0 as a point block of colour `colour` at p.
void point_block(Form1& f, std::int32_t colour, Vec3 p) {
  WorkPointBlockSet(f, p);
  f.Block3DTable[0].Iro = colour;
}

bool within(double a, double b) { return std::fabs(a - b) < kClickTolerance; }

// Whether (x, y) shows in region r: by strict signs, or with `closed` also on the axes that
// bound it, where a vertex with a zero coordinate shows.
bool shows_in(ViewRegion r, double x, double y, bool closed) {
  if (!closed) return ViewRegionOf(x, y) == r;
  switch (r) {
    case ViewRegion::UpperLeft: return x <= 0 && y >= 0;
    case ViewRegion::LowerLeft: return x <= 0 && y <= 0;
    case ViewRegion::LowerRight: return x >= 0 && y <= 0;
    case ViewRegion::None: break;
  }
  return false;
}

}  // namespace

void WorkPointBlockSet(Form1& f, Vec3 p) {
  Block3DRecord& b = f.Block3DTable[0];
  b.Kata = BlockKata::Point;
  b.ChoutenKazu = 1;
  b.Joutai = Block3DJoutai::Shown;
  set_slot(b.Chouten[1], p);
}

Vec3 Pick3DTenAt(Form1& f, int k) {
  const auto at = static_cast<std::size_t>(3 * k);
  if (f.Pick3DTen.size() < at + 3) return {};
  return {f.Pick3DTen[at], f.Pick3DTen[at + 1], f.Pick3DTen[at + 2]};
}

void SetPick3DTen(Form1& f, int k, Vec3 p) {
  const auto at = static_cast<std::size_t>(3 * k);
  if (f.Pick3DTen.size() < at + 3) f.Pick3DTen.resize(at + 3, 0.0);
  f.Pick3DTen[at] = p.x;
  f.Pick3DTen[at + 1] = p.y;
  f.Pick3DTen[at + 2] = p.z;
}

void Ryouiki3DTenKensaku(Form1& f, double u, double v, std::int32_t c, bool on_axes,
                         ViewRegion seen_in) {
  f.Ryouiki3DKouhoX.assign(1, 0.0);
  f.Ryouiki3DKouhoY.assign(1, 0.0);
  f.Ryouiki3DKouhoZ.assign(1, 0.0);
  f.Ryouiki3DX = f.Ryouiki3DY = f.Ryouiki3DZ = 0;
  std::int32_t n = 0;
  // A point on an axis belongs to no region by its signs; picked in a view whose edge it lies
  // on (a vertex with a zero coordinate), it is that view's point.
  ViewRegion region = ViewRegionOf(u, v);
  if (region == ViewRegion::None && on_axes && shows_in(seen_in, u, v, true)) region = seen_in;
  switch (region) {
    case ViewRegion::UpperLeft:
      f.Ryouiki3DKouhoJiku = 2;
      f.Ryouiki3DKouhoZ[0] = v;
      f.Ryouiki3DKouhoX[0] = -u;
      break;
    case ViewRegion::LowerLeft:
      f.Ryouiki3DKouhoJiku = 3;
      f.Ryouiki3DKouhoY[0] = -v;
      f.Ryouiki3DKouhoX[0] = -u;
      break;
    case ViewRegion::LowerRight:
      f.Ryouiki3DKouhoJiku = 4;
      f.Ryouiki3DKouhoZ[0] = u;
      f.Ryouiki3DKouhoY[0] = -v;
      break;
    case ViewRegion::None: break;
  }

  if (region != ViewRegion::None) {
    std::vector<double>& list = candidate_list(f, region);
    const std::int32_t colour = f.SenIro[c];
    for (int pass = 0; pass < 2; ++pass) {
      auto end_x = [&](std::int32_t i) { return pass == 0 ? f.SenX1[i] : f.SenX2[i]; };
      auto end_y = [&](std::int32_t i) { return pass == 0 ? f.SenY1[i] : f.SenY2[i]; };
      for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
        // The work block's own lines (5000 exactly) are not a solid yet.
        if (!(f.SenJoutai[i] > kBlockCodeBase) || f.SenIro[i] != colour) continue;
        const double px = end_x(i), py = end_y(i);
        // The same 3D point in a first other view.
        const bool shown =
            region == ViewRegion::UpperLeft
                ? shows_in(ViewRegion::LowerLeft, px, py, on_axes) && SameThousandth(px, u)
            : region == ViewRegion::LowerLeft
                ? shows_in(ViewRegion::UpperLeft, px, py, on_axes) && SameThousandth(px, u)
                : shows_in(ViewRegion::UpperLeft, px, py, on_axes) && SameThousandth(py, u);
        if (!shown) continue;
        // And in the third view, from any line not of a hidden colour.
        for (std::int32_t j = 1; j <= f.SenSaigo; ++j) {
          const double qx = end_x(j), qy = end_y(j);
          double candidate = 0;
          bool found = false;
          switch (region) {
            case ViewRegion::UpperLeft:
              found = shows_in(ViewRegion::LowerRight, qx, qy, on_axes) && SameThousandth(qx, v) &&
                      SameThousandth(qy, py);
              candidate = -qy;
              break;
            case ViewRegion::LowerLeft:
              found = shows_in(ViewRegion::LowerRight, qx, qy, on_axes) && SameThousandth(qy, v) &&
                      SameThousandth(qx, py);
              candidate = qx;
              break;
            default:
              found = shows_in(ViewRegion::LowerLeft, qx, qy, on_axes) && SameThousandth(qy, v) &&
                      SameThousandth(qx, px);
              candidate = -qx;
              break;
          }
          if (!found) continue;
          std::int16_t hidden = 0;
          Iro3DHihyoujiHantei(f, f.SenIro[j], hidden);
          if (hidden == StoredFlag::On) continue;
          list[static_cast<std::size_t>(n)] = candidate;
          ++n;
          list.push_back(0.0);
        }
      }
    }
  }

  f.Ryouiki3DX = f.Ryouiki3DKouhoX[0];
  f.Ryouiki3DY = f.Ryouiki3DKouhoY[0];
  f.Ryouiki3DZ = f.Ryouiki3DKouhoZ[0];
  f.Ryouiki3DKouhoKazu = n;
}

std::int16_t Krick2Dto3DPointNoPP(Form1& f, std::uint8_t k) {
  const std::int32_t c = f.KrickSen[k];
  const int b = f.Senhozon3D[k];
  const double cx = f.KrickX[k], cy = f.KrickY[k];
  f.PenX1 = f.SenX1[c];
  f.PenY1 = f.SenY1[c];
  f.PenX2 = f.SenX2[c];
  f.PenY2 = f.SenY2[c];
  const double d1 = distance(Vec2{cx, cy}, Vec2{f.PenX1, f.PenY1});
  const double d2 = distance(Vec2{cx, cy}, Vec2{f.PenX2, f.PenY2});
  const Vec2 end = d1 < d2 ? Vec2{f.PenX1, f.PenY1} : Vec2{f.PenX2, f.PenY2};
  const Vec2 other = d1 < d2 ? Vec2{f.PenX2, f.PenY2} : Vec2{f.PenX1, f.PenY1};
  // The vertex is checked against the block below, so a candidate of 0 is a value like any
  // other: a vertex with a zero coordinate shows on an axis in the other views and is found
  // there. Only a point with no candidate at all maps to nothing.
  // An end on an axis that bounds a view belongs to the view of the line it ends: the view the
  // click lies in when it bounds the end, else the one the line's other end or middle lies in,
  // else (a line along the axis, an end ring seen edge on) each view that bounds the line.
  // A click just beside the axis, outside every view, still finds it. The origin is the corner
  // of all three views, where the unused slots of every block lie too: it maps to nothing.
  std::vector<ViewRegion> views;
  const bool corner = end.x == 0 && end.y == 0;
  auto add = [&](ViewRegion r) {
    if (corner || r == ViewRegion::None || !shows_in(r, end.x, end.y, true)) return;
    if (!shows_in(r, other.x, other.y, true)) return;
    for (ViewRegion v : views)
      if (v == r) return;
    views.push_back(r);
  };
  add(ViewRegionOf(cx, cy));
  add(ViewRegionOf(other.x, other.y));
  add(ViewRegionOf((end.x + other.x) / 2, (end.y + other.y) / 2));
  for (ViewRegion r : {ViewRegion::UpperLeft, ViewRegion::LowerLeft, ViewRegion::LowerRight})
    add(r);
  if (views.empty()) views.push_back(ViewRegionOf(cx, cy));
  const Block3DRecord& block = f.Block3DTable[b];
  bool any_candidate = false;
  for (ViewRegion seen_in : views) {
    Ryouiki3DTenKensaku(f, end.x, end.y, c, true, seen_in);
    if (f.Ryouiki3DKouhoKazu == 0) continue;
    any_candidate = true;
    for (std::int32_t i = 0; i < f.Ryouiki3DKouhoKazu; ++i) {
      take_candidate(f, i);
      for (int j = 1; j <= kLastVertex; ++j)
        if (same_vertex(block.Chouten[j], f.Ryouiki3DX, f.Ryouiki3DY, f.Ryouiki3DZ))
          return static_cast<std::int16_t>(j);
    }
  }
  if (!any_candidate) return 0;
  f.Text1->SetText("1の立体点がありません");
  return 0;
}

void Heimenten_RitaiTen(Form1& f, std::int32_t k) {
  f.HeimenRitaiX1 = f.HeimenRitaiY1 = f.HeimenRitaiZ1 = 0;
  f.HeimenRitaiX2 = f.HeimenRitaiY2 = f.HeimenRitaiZ2 = 0;
  auto mapped = [&] { return f.Ryouiki3DX != 0 && f.Ryouiki3DY != 0 && f.Ryouiki3DZ != 0; };
  Ryouiki3DTenKensaku(f, f.SenX1[k], f.SenY1[k], k);
  if (!mapped()) return;
  f.HeimenRitaiX1 = f.Ryouiki3DX;
  f.HeimenRitaiY1 = f.Ryouiki3DY;
  f.HeimenRitaiZ1 = f.Ryouiki3DZ;
  Ryouiki3DTenKensaku(f, f.SenX2[k], f.SenY2[k], k);
  if (!mapped()) return;
  f.HeimenRitaiX2 = f.Ryouiki3DX;
  f.HeimenRitaiY2 = f.Ryouiki3DY;
  f.HeimenRitaiZ2 = f.Ryouiki3DZ;
}

void Ten3DTextPrint(Form1& f) {
  point_block(f, f.GenzaiIro, {BoxNumber(f.Texty), BoxNumber(f.Textr), BoxNumber(f.Textx2)});
  f.PenIro = f.GenzaiIro;
  BLOCK0DRAW(f, 0);
}

void Ten3DKrickPrint(Form1& f) {
  const double x1 = f.BatuTenX[0], y1 = f.BatuTenY[0];
  const double x2 = f.BatuTenX[1], y2 = f.BatuTenY[1];
  const ViewRegion first = ViewRegionOf(x1, y1);
  const ViewRegion second = ViewRegionOf(x2, y2);
  Vec3 p = Pick3DTenAt(f, 0);
  bool ok = false;
  // The two coordinates the first click shows, then the third from the second click when the
  // coordinate both views show agrees: q is the second click's point, taking from p the
  // coordinate the second view drops, and `both` is p with the coordinate the first view drops
  // taken from q, so that the two differ in that shared coordinate alone.
  if (first != ViewRegion::None) {
    p = ViewPoint(first, x1, y1, ViewHidden(first, p));
    if (second != ViewRegion::None && second != first) {
      const Vec3 q = ViewPoint(second, x2, y2, ViewHidden(second, p));
      const Vec3 both = ViewPoint(first, x1, y1, ViewHidden(first, q));
      ok = within(both.x, q.x) && within(both.y, q.y) && within(both.z, q.z);
      if (ok) p = both;
    }
    SetPick3DTen(f, 0, p);
  }
  if (!ok) {
    f.Ten3DKrickFlag = Ten3DKrickFlag::None;
    return;
  }
  f.Ten3DKrickFlag = Ten3DKrickFlag::TwoRegions;
  point_block(f, f.GenzaiIro, p);
  f.PenIro = kMarkRed;
  BLOCK0DRAW(f, 0);
  BatuTenClear(f);
}

bool ChoutenUnderClick(double u, double v, const Block3DPoint& vertex, Vec3& point) {
  const ViewRegion r = ViewRegionOf(u, v);
  if (r == ViewRegion::None) return false;
  const Vec3 p = slot_point(vertex);
  const Vec2 shown = ViewProjection(r, p);
  if (!within(shown.x, u) || !within(shown.y, v)) return false;
  point = ViewPoint(r, u, v, ViewHidden(r, p));
  return true;
}

void Ryouiki3DChouten(Form1& f, double u, double v, int c) {
  const Block3DRecord& b = f.Block3DTable[c];
  Vec3 p;
  for (int j = 1; j <= kLastVertex; ++j) {
    if (ChoutenUnderClick(u, v, b.Chouten[j], p)) {
      SetPick3DTen(f, 0, p);
      return;
    }
  }
  SetPick3DTen(f, 0, {});
}

void Ryouiki3DChoutenZen(Form1& f, double u, double v, int c) {
  const Block3DRecord& b = f.Block3DTable[c];
  Vec3 p;
  for (int j = 1; j <= kLastVertex; ++j) {
    if (!ChoutenUnderClick(u, v, b.Chouten[j], p)) continue;
    if (f.Pick3DTenKazu > kLastPick) return;
    SetPick3DTen(f, f.Pick3DTenKazu, p);
    ++f.Pick3DTenKazu;
  }
}

}  // namespace vn
