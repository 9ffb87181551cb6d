#include "solid/transform/region_motion.h"

#include <cmath>

#include "kernel/transform.h"
#include "kernel/measure.h"

namespace vn {

namespace {

float single(double v) { return static_cast<float>(v); }

// (a, b) turned by -t: the convention of the solid store's plane turns.
void turn_back(double t, double a, double b, double& first, double& second) {
  first = std::cos(t) * a + std::sin(t) * b;
  second = -std::sin(t) * a + std::cos(t) * b;
}

}  // namespace

Vec3 RegionMotion(ViewRegion r, Vec3 p, double cx, double cy, double dx, double dy,
                  double degrees) {
  // Each view mirrors one or both of its 3D axes on the canvas: the sense of the turn follows.
  switch (r) {
    case ViewRegion::LowerLeft: {  // plan (-x, -y): two mirrors keep the sense
      const Vec2 t = rotated(Vec2{p.x - dx, p.y - dy}, Vec2{-cx, -cy}, degrees);
      return {t.x, t.y, p.z};
    }
    case ViewRegion::UpperLeft: {  // front (-x, z)
      const Vec2 t = rotated(Vec2{p.x - dx, p.z + dy}, Vec2{-cx, cy}, -degrees);
      return {t.x, p.y, t.y};
    }
    case ViewRegion::LowerRight: {  // side (z, -y)
      const Vec2 t = rotated(Vec2{p.z + dx, p.y - dy}, Vec2{cx, -cy}, -degrees);
      return {p.x, t.y, t.x};
    }
    case ViewRegion::None: break;
  }
  return p;
}

Vec3 RegionMirror(ViewRegion r, Vec3 p, double fx, double fy) {
  const Vec2 s = ViewProjection(r, p);
  const double u = 2 * fx - s.x, v = 2 * fy - s.y;
  switch (r) {
    case ViewRegion::UpperLeft: return {-u, p.y, v};
    case ViewRegion::LowerLeft: return {-u, -v, p.z};
    case ViewRegion::LowerRight: return {p.x, -v, u};
    case ViewRegion::None: break;
  }
  return p;
}

Vec3 ScaledAbout(Vec3 p, Vec3 c, double k) {
  return {c.x + k * (p.x - c.x), c.y + k * (p.y - c.y), c.z + k * (p.z - c.z)};
}

AxisFrame AxisFrameOf(Vec3 p, Vec3 q) {
  AxisFrame a;
  a.p = p;
  a.alpha = angle_of({q.x - p.x, q.y - p.y});
  double x = 0, y = 0;
  turn_back(a.alpha, q.x - p.x, q.y - p.y, x, y);
  a.beta = angle_of({x, q.z - p.z});
  return a;
}

Vec3 AxisTurn(const AxisFrame& frame, Vec3 v, double theta, bool keep_level) {
  // Into the frame: the plan turn by -alpha about P, then the elevation by -beta.
  double x1 = 0, y1 = 0;
  turn_back(frame.alpha, v.x - frame.p.x, v.y - frame.p.y, x1, y1);
  const float ax = single(x1), ay = single(y1), az = single(v.z - frame.p.z);
  double x2 = 0, z2 = 0;
  turn_back(frame.beta, ax, az, x2, z2);
  float bx = single(x2), by = ay, bz = single(z2);
  // The turn about the axis, now +x: (y, z) by +theta.
  double z3 = 0, y3 = 0;
  turn_back(theta, bz, by, z3, y3);
  by = single(y3);
  bz = single(z3);
  const double alpha = keep_level ? 0 : frame.alpha, beta = keep_level ? 0 : frame.beta;
  // Back out: the elevation by +beta, then the plan turn by +alpha about P.
  double x4 = 0, z4 = 0;
  turn_back(-beta, bx, bz, x4, z4);
  const float cx = single(x4), cy = by, cz = single(z4);
  return {frame.p.x + cx * std::cos(alpha) - cy * std::sin(alpha),
          frame.p.y + cx * std::sin(alpha) + cy * std::cos(alpha), cz + frame.p.z};
}

}  // namespace vn
