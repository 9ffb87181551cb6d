#include "files/dxf/dxf_ocs.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/angle_orders.h"
#include "base/numeric.h"

namespace vn {

namespace {

constexpr int kArcDivisions = 96;  // pieces of a whole turn when an arc is drawn as lines

struct V3 {
  double x, y, z;
};
V3 cross(const V3& u, const V3& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
V3 unit(const V3& v) {
  const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / n, v.y / n, v.z / n};
}

}  // namespace

DxfAffine DxfCompose(const DxfAffine& o, const DxfAffine& i) {
  DxfAffine r;
  r.a = o.a * i.a + o.b * i.c;
  r.b = o.a * i.b + o.b * i.d;
  r.c = o.c * i.a + o.d * i.c;
  r.d = o.c * i.b + o.d * i.d;
  r.tx = o.a * i.tx + o.b * i.ty + o.tx;
  r.ty = o.c * i.tx + o.d * i.ty + o.ty;
  return r;
}

bool DxfSimilar(const DxfAffine& m) {
  const double sx = m.a * m.a + m.c * m.c, sy = m.b * m.b + m.d * m.d;
  const double cross = m.a * m.b + m.c * m.d;
  return std::fabs(sx - sy) <= 1e-12 * (sx + sy) && std::fabs(cross) <= 1e-12 * (sx + sy);
}

bool DxfExtrusion::take(const DxfPair& p) {
  double* to = p.code == 210 ? &x : p.code == 220 ? &y : p.code == 230 ? &z : nullptr;
  if (!to) return false;
  *to = DxfValue(p.value);
  return true;
}

bool DxfExtrusion::world() const {
  const double n = x * x + y * y + z * z;
  // No direction at all (or no number) is taken as the drawing's own plane.
  if (!(n > 0) || !std::isfinite(n)) return true;
  return x == 0 && y == 0 && z > 0;
}

DxfAffine DxfExtrusion::map(double elevation) const {
  DxfAffine m;
  if (world()) {
    m.tx = 0;
    m.ty = 0;
    return m;
  }
  const V3 n = unit({x, y, z});
  // The arbitrary-axis rule: the plane's x axis is the world y axis (or, for a direction near
  // the world z axis, the world z axis) crossed with the direction.
  constexpr double kNear = 1.0 / 64;
  const V3 ax = unit(std::fabs(n.x) < kNear && std::fabs(n.y) < kNear ? cross({0, 1, 0}, n)
                                                                      : cross({0, 0, 1}, n));
  const V3 ay = unit(cross(n, ax));
  m.a = ax.x;
  m.b = ay.x;
  m.c = ax.y;
  m.d = ay.y;
  m.tx = elevation * n.x;
  m.ty = elevation * n.y;
  return m;
}

bool DxfArcIsFull(double a0, double a1) {
  double span = std::fmod(a1 - a0, 360.0);
  if (span < 0) span += 360;
  return std::fabs(a1 - a0) > 1e-9 && (span < 1e-9 || span > 360 - 1e-9);
}

DxfArcEnds DxfEndsOf(const DxfArc& arc) {
  return {std::cos(RadiansDividedFirstWith(arc.a0, kFullPi)), std::sin(RadiansDividedFirstWith(arc.a0, kFullPi)),
          std::cos(RadiansDividedFirstWith(arc.a1, kFullPi)), std::sin(RadiansDividedFirstWith(arc.a1, kFullPi))};
}

DxfArc DxfMapArc(const DxfAffine& m, const DxfArc& arc) {
  return DxfMapArc(m, arc, arc.full ? DxfArcEnds{} : DxfEndsOf(arc));
}

std::vector<double> DxfArcPoints(const DxfAffine& m, const DxfArc& arc) {
  const double t0 = RadiansDividedFirstWith(arc.a0, kFullPi);
  double t1 = arc.full ? t0 + 2 * kFullPi : RadiansDividedFirstWith(arc.a1, kFullPi);
  while (t1 <= t0) t1 += 2 * kFullPi;
  const int n = std::max(1, static_cast<int>(std::ceil(kArcDivisions * (t1 - t0) / (2 * kFullPi))));
  std::vector<double> pts;
  pts.reserve(2 * static_cast<std::size_t>(n + 1));
  for (int k = 0; k <= n; ++k) {
    const double t = t0 + (t1 - t0) * k / n;
    double x, y;
    m.apply(arc.cx + arc.r * std::cos(t), arc.cy + arc.r * std::sin(t), x, y);
    pts.push_back(x);
    pts.push_back(y);
  }
  return pts;
}

bool DxfBulgeArc(double x1, double y1, double x2, double y2, double bulge, DxfArc& arc) {
  const double chord = std::hypot(x2 - x1, y2 - y1);
  if (std::fabs(bulge) < 1e-12 || chord < 1e-12) return false;
  // Centre at the chord's middle, off along its left normal by half the chord times
  // (1 - b^2) / (2 b); the arc runs counter-clockwise from the first end when b > 0.
  const double ux = (x2 - x1) / chord, uy = (y2 - y1) / chord;
  const double off = chord / 2 * (1 - bulge * bulge) / (2 * bulge);
  arc.cx = (x1 + x2) / 2 - uy * off;
  arc.cy = (y1 + y2) / 2 + ux * off;
  arc.r = std::hypot(x1 - arc.cx, y1 - arc.cy);
  arc.a0 = DxfDegreesOf(x1 - arc.cx, y1 - arc.cy);
  arc.a1 = DxfDegreesOf(x2 - arc.cx, y2 - arc.cy);
  arc.full = false;
  if (bulge < 0) std::swap(arc.a0, arc.a1);
  return true;
}

}  // namespace vn
