#include "geometry/tangents.h"

#include <cmath>

#include "state/form1.h"
#include "state/command_queries.h"
#include "kernel/intersect.h"
#include "kernel/measure.h"
#include "model/geometry.h"
#include "select/intersections.h"
#include "select/pick_list_ops.h"
#include "state/pen_set.h"

namespace vn {

bool PointCircleTangents(double px, double py, double cx, double cy, double r,
                         std::array<TangentPoint, 2>& t) {
  std::array<Vec2, 2> k;
  if (!tangent_points({px, py}, {{cx, cy}, r}, k)) return false;
  for (int n = 0; n < 2; ++n) t[n] = {k[n].x, k[n].y};
  return true;
}

bool PointCircleTangent(double px, double py, double cx, double cy, double r, double qx, double qy,
                        TangentPoint& t) {
  std::array<TangentPoint, 2> both;
  if (!PointCircleTangents(px, py, cx, cy, r, both)) return false;
  const double d0 = std::hypot(both[0].x - qx, both[0].y - qy);
  const double d1 = std::hypot(both[1].x - qx, both[1].y - qy);
  t = d0 > d1 ? both[1] : both[0];
  return true;
}

std::array<CommonTangent, 4> EnEnSessenKeisan(double x1, double y1, double r1, double x2, double y2,
                                              double r2) {
  const std::array<TangentLine, 4> k = common_tangents({{x1, y1}, r1}, {{x2, y2}, r2});
  std::array<CommonTangent, 4> out{};
  for (std::size_t n = 0; n < out.size(); ++n) {
    if (!k[n].exists) continue;
    out[n].exists = true;
    out[n].p1 = {k[n].p1.x, k[n].p1.y};
    out[n].p2 = {k[n].p2.x, k[n].p2.y};
  }
  return out;
}

CommonTangent ChooseCommonTangent(double x1, double y1, double r1, double q1x, double q1y,
                                  double x2, double y2, double r2, double q2x, double q2y) {
  const auto all = EnEnSessenKeisan(x1, y1, r1, x2, y2, r2);
  const double th = std::atan2(y2 - y1, x2 - x1);
  const double s1 = offset_from_line({x1, y1}, th, {q1x, q1y});
  const double s2 = offset_from_line({x1, y1}, th, {q2x, q2y});
  int n = -1;
  if (s1 > 0 && s2 > 0) n = 0;
  else if (s1 < 0 && s2 < 0) n = 1;
  else if (s1 > 0 && s2 < 0) n = 2;
  else if (s1 < 0 && s2 > 0) n = 3;
  if (n < 0) return {};
  return all[static_cast<std::size_t>(n)];
}

void TenEnSessen(Form1& f) {
  const std::int32_t c = f.Enhozon[0];
  if (c <= 0 || c > f.EnSaigo) return;
  f.PenCX = f.EnCX[c];
  f.PenCY = f.EnCY[c];
  f.PenR = f.EnR[c];
  TangentPoint t;
  if (!PointCircleTangent(f.PenX1, f.PenY1, f.PenCX, f.PenCY, f.PenR, f.EnhozonX[0], f.EnhozonY[0],
                          t)) {
    if (!ChainingSegments(f)) EnhozonClear(f);
    return;
  }
  f.PenX2 = t.x;
  f.PenY2 = t.y;
}

void EnEnSessen(Form1& f) {
  const std::int32_t a = f.Enhozon[0];
  const std::int32_t b = f.Enhozon[1];
  if (a <= 0 || b <= 0 || a > f.EnSaigo || b > f.EnSaigo) return;
  load_pen_circles(f, a, b);
  const CommonTangent t =
      ChooseCommonTangent(f.PenX1, f.PenY1, f.PenR1, f.EnhozonX[0], f.EnhozonY[0], f.PenX2, f.PenY2,
                          f.PenR2, f.EnhozonX[1], f.EnhozonY[1]);
  if (!t.exists) {
    EnhozonClear(f);
    return;
  }
  set_pen_line(f, t.p1.x, t.p1.y, t.p2.x, t.p2.y);
}

}  // namespace vn
