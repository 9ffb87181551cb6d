#include "geometry/tangents.h"

#include <cmath>

#include "app/form1.h"
#include "model/geometry.h"
#include "select/pick_list_ops.h"

namespace vn {

bool PointCircleTangents(double px, double py, double cx, double cy, double r,
                         std::array<TangentPoint, 2>& t) {
  const double dx = px - cx;
  const double dy = py - cy;
  const double d = std::hypot(dx, dy);
  if (!(d > r)) return false;
  // Seen from the centre, the touch points lie at +-acos(r / d) about the direction to the point.
  const double a = std::atan2(dy, dx);
  const double b = std::acos(r / d);
  t[0] = {cx + r * std::cos(a - b), cy + r * std::sin(a - b)};
  t[1] = {cx + r * std::cos(a + b), cy + r * std::sin(a + b)};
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
  std::array<CommonTangent, 4> out{};
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double D = std::hypot(dx, dy);
  const double th = std::atan2(dy, dx);
  const double c = std::cos(th);
  const double s = std::sin(th);
  auto place = [&](CommonTangent& t, double u1, double v1, double u2, double v2) {
    t.exists = true;
    t.p1 = {x1 + u1 * c - v1 * s, y1 + u1 * s + v1 * c};
    t.p2 = {x1 + u2 * c - v2 * s, y1 + u2 * s + v2 * c};
  };
  const double outer = D * D - (r1 - r2) * (r1 - r2);
  if (!(outer > 0)) return out;
  const double phi = std::atan((r1 - r2) / std::sqrt(outer));
  place(out[0], r1 * std::sin(phi), r1 * std::cos(phi), D + r2 * std::sin(phi), r2 * std::cos(phi));
  place(out[1], r1 * std::sin(phi), -r1 * std::cos(phi), D + r2 * std::sin(phi), -r2 * std::cos(phi));
  const double inner = D * D - (r1 + r2) * (r1 + r2);
  if (!(inner > 0)) return out;
  const double psi = std::atan((r1 + r2) / std::sqrt(inner));
  place(out[2], r1 * std::sin(psi), r1 * std::cos(psi), D - r2 * std::sin(psi), -r2 * std::cos(psi));
  place(out[3], r1 * std::sin(psi), -r1 * std::cos(psi), D - r2 * std::sin(psi), r2 * std::cos(psi));
  return out;
}

CommonTangent ChooseCommonTangent(double x1, double y1, double r1, double q1x, double q1y,
                                  double x2, double y2, double r2, double q2x, double q2y) {
  const auto all = EnEnSessenKeisan(x1, y1, r1, x2, y2, r2);
  const double th = std::atan2(y2 - y1, x2 - x1);
  const double s1 = (q1y - y1) * std::cos(th) - (q1x - x1) * std::sin(th);
  const double s2 = (q2y - y1) * std::cos(th) - (q2x - x1) * std::sin(th);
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
  if (!PointCircleTangent(f.PenX1, f.PenY1, f.PenCX, f.PenCY, f.PenR, f.EnhozonX[0], f.EnhozonY[0], t)) {
    if (f.ZukeiShurui != ZukeiShurui::Segment) EnhozonClear(f);
    return;
  }
  f.PenX2 = t.x;
  f.PenY2 = t.y;
}

void EnEnSessen(Form1& f) {
  const std::int32_t a = f.Enhozon[0];
  const std::int32_t b = f.Enhozon[1];
  if (a <= 0 || b <= 0 || a > f.EnSaigo || b > f.EnSaigo) return;
  f.PenX1 = f.EnCX[a];
  f.PenY1 = f.EnCY[a];
  f.PenR1 = f.EnR[a];
  f.PenX2 = f.EnCX[b];
  f.PenY2 = f.EnCY[b];
  f.PenR2 = f.EnR[b];
  const CommonTangent t = ChooseCommonTangent(f.PenX1, f.PenY1, f.PenR1, f.EnhozonX[0], f.EnhozonY[0],
                                              f.PenX2, f.PenY2, f.PenR2, f.EnhozonX[1], f.EnhozonY[1]);
  if (!t.exists) {
    EnhozonClear(f);
    return;
  }
  f.PenX1 = t.p1.x;
  f.PenY1 = t.p1.y;
  f.PenX2 = t.p2.x;
  f.PenY2 = t.p2.y;
}

}  // namespace vn
