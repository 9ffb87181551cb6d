// The plan of a lobster-back elbow at the corner of two lines of the drawing: the centre line
// through the mitre joints, the walls and their inner faces, the bend circle and the corner, in
// work block 201 for the elbow figure to draw.
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "solid/corners/corners.h"
#include "solid/corners/plane_corner.h"
#include "solid/elbow_pieces.h"
#include "solid/temp_points.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kPieceCountRefused = "分割数は3から48までの整数を打て";
constexpr int kArcCentre = 249, kArcStart = 250;
constexpr int kLastPlanVertex = 250;

// (x, y) turned by -s, and back by +s.
Vec2 into(Vec2 p, double s) {
  return {std::cos(s) * p.x + std::sin(s) * p.y, -std::sin(s) * p.x + std::cos(s) * p.y};
}
Vec2 out_of(Vec2 p, double s) {
  return {std::cos(s) * p.x - std::sin(s) * p.y, std::sin(s) * p.x + std::cos(s) * p.y};
}

Vec2 pick(Form1& f, int k) {
  const Vec3 p = Pick3DTenAt(f, k);
  return {p.x, p.y};
}
void put(Form1& f, int k, Vec2 p) {
  Vec3 v = Pick3DTenAt(f, k);
  v.x = p.x;
  v.y = p.y;
  SetPick3DTen(f, k, v);
}

void put_vertex(Block3DRecord& b, int k, Vec2 p) {
  b.Chouten[k].X = static_cast<float>(p.x);
  b.Chouten[k].Y = static_cast<float>(p.y);
}

}  // namespace

bool Ebikan3DSet(Form1& f, float od, double r, double n, float t) {
  if (n > kMostCornerPieces || n < 0) return false;
  // Fewer than three pieces leave no full piece between the ends (and one no joint at all).
  if (!WholeCount(n) || n < 3) {
    f.Text1->SetText(kPieceCountRefused);
    return false;
  }
  const int g = static_cast<int>(n);
  SetPick3DTen(f, 5, Pick3DTenAt(f, 20));
  SetPick3DTen(f, 6, Pick3DTenAt(f, 21));

  // Line A along +x from its first end.
  const Vec2 a1 = pick(f, 1);
  const double s = Atn2(pick(f, 2).y - a1.y, pick(f, 2).x - a1.x);
  Vec2 p[7];
  for (int k = 1; k <= 6; ++k) {
    p[k] = into(pick(f, k) - a1, s);
    put(f, k, p[k]);
  }
  PlaneCornerEnds ends;
  if (!PlaneCornerFind({p[1], p[2], p[3], p[4], p[5].x, p[6].y}, ends)) {
    f.Text1->SetText(kParallelLines);
    Pick3DTenClear(f);
    return false;
  }
  const Vec2 far_a = out_of(ends.far_a, s) + a1, corner = out_of(ends.corner, s) + a1,
             far_b = out_of(ends.far_b, s) + a1;

  // The corner frame: A's far end at the origin, the corner on +x, a bend to the right mirrored
  // into one to the left.
  const double sc = Atn2(corner.y - far_a.y, corner.x - far_a.x);
  const Vec2 c = into(corner - far_a, sc);
  Vec2 b = into(far_b - far_a, sc);
  put(f, 10, {0, 0});
  put(f, 11, c);
  const bool right = b.y < 0;
  if (right) b.y = -b.y;
  put(f, 12, b);
  const double h = Atn2(b.y - c.y, b.x - c.x);
  if (BendIsStraight(h)) {
    f.Text1->SetText(kStraightLines);
    return false;
  }
  f.Text1->SetText(BendAngleText(h));

  Block3DRecord& w = f.Block3DTable[kEbikanBlock];
  put_vertex(w, kArcStart, c);
  put_vertex(w, kArcCentre, {c.x - r * std::tan(h / 2), r});
  const double sd = Degrees(sc), hd = Degrees(h);
  w.Chouten[kArcStart].Z = static_cast<float>(right ? 90 + sd - hd : 270 + sd);
  w.Chouten[kArcCentre].Z = static_cast<float>(right ? 90 + sd : 270 + sd + hd);

  // The centre line, the wall and inner face on the bend centre's side, then those across.
  const double half = od / 2.0, inner = od / 2.0 - t;
  const struct {
    int base;
    double e;
    bool checked;
  } lines[] = {{0, 0, true},
               {50, half, true},
               {100, inner, false},
               {150, -inner, false},
               {200, -half, false}};
  std::vector<Vec2> q;
  for (const auto& line : lines) {
    if (!LobsterPolyline(c.x, r, h, g, line.e, b, q) && line.checked) {
      f.Text1->SetText(kRadiusTooLarge);
      Pick3DTenClear(f);
      return false;
    }
    for (int i = 0; i <= g; ++i) put_vertex(w, line.base + i, q[i]);
  }

  for (int k = 0; k <= kLastPlanVertex; ++k) {
    Vec2 v{w.Chouten[k].X, w.Chouten[k].Y};
    if (right) v.y = -v.y;
    put_vertex(w, k, out_of(v, sc) + far_a);
  }
  Pick3DTenClear(f);
  return true;
}

}  // namespace vn
