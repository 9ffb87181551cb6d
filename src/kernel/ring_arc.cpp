#include "kernel/ring_arc.h"

#include <cmath>

#include "base/numeric.h"
#include "kernel/measure.h"
#include "kernel/plane_turn.h"

namespace vn {

namespace {

double atn2(double y, double x) { return angle_of(Vec2{x, y}); }

}  // namespace

RingArc fit_ring_arc(Vec3 p1, Vec3 p2, Vec3 p3, int divisions, bool* overflow) {
  RingArc out;
  if (overflow) *overflow = false;
  // Into the plane frame: p1 at the origin, p2 on +x, p3 in z = 0 with y >= 0.
  Vec3 q[3] = {{0, 0, 0}, p2 - p1, p3 - p1};
  const double a = atn2(q[1].y, q[1].x);
  for (Vec3& p : q) {
    const PlaneTurn t = turn_by_minus(p.x, p.y, a);
    p.x = t.u, p.y = t.v;
  }
  const double b = atn2(q[1].z, q[1].x);
  for (Vec3& p : q) {
    const PlaneTurn t = turn_by_minus(p.x, p.z, b);
    p.x = t.u, p.z = t.v;
  }
  const double c = atn2(q[2].z, q[2].y);
  for (Vec3& p : q) {
    const PlaneTurn t = turn_by_minus(p.y, p.z, c);
    p.y = t.u, p.z = t.v;
  }
  const double h1 = q[1].x / 2;
  const double h2 = std::hypot(q[2].x - q[1].x, q[2].y - q[1].y) / 2;
  if (h1 == 0 || h2 == 0 || std::fabs(h1 - h2) / h1 > 0.01) return out;
  const double theta = atn2(q[2].y - q[1].y, q[2].x - q[1].x);
  if (theta == 0 || theta > kPi / 4) return out;
  const double k = (h1 + h2 / std::cos(theta)) / std::tan(theta);
  const float r = static_cast<float>(std::sqrt(h1 * h1 + k * k));
  if (r > 1000000) return out;
  const double phi = 2 * atn2(h1, std::fabs(k));
  int n = divisions;
  if (n <= 0) {
    const double steps = std::floor(r * phi / 4);
    if (steps > 32767) {
      if (overflow) *overflow = true;
      return out;
    }
    n = static_cast<int>(steps);
    if (n > 50) n = 50;
    if (n < 1) n = 1;
  }
  auto back = [&](Vec3 p) {
    PlaneTurn t = turn_by_minus(p.y, p.z, -c);
    p.y = t.u, p.z = t.v;
    t = turn_by_minus(p.x, p.z, -b);
    p.x = t.u, p.z = t.v;
    t = turn_by_minus(p.x, p.y, -a);
    p.x = t.u, p.y = t.v;
    return p + p1;
  };
  out.fitted = true;
  out.divisions = n;
  out.radius = r;
  out.centre = back({h1, k, 0});
  out.points.reserve(n);
  for (int i = 1; i <= n; ++i) {
    const double t = -phi / 2 + (i - 1) * phi / n;
    const Vec3 w = back({h1 + r * std::sin(t), k - r * std::cos(t), 0});
    out.points.push_back(
        {static_cast<float>(w.x), static_cast<float>(w.y), static_cast<float>(w.z)});
  }
  return out;
}

}  // namespace vn
