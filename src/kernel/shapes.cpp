#include "kernel/shapes.h"

#include <cmath>

#include "base/numeric.h"

namespace vn {

double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
double length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double distance(Vec2 a, Vec2 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
double distance(Vec3 a, Vec3 b) { return length(a - b); }

Vec2 point_at(Vec2 centre, double r, double degrees) {
  const double t = Radians(degrees);
  return {centre.x + r * std::cos(t), centre.y + r * std::sin(t)};
}
Vec2 start_point(const Arc& a) { return point_at(a.centre, a.r, a.start); }
Vec2 end_point(const Arc& a) { return point_at(a.centre, a.r, a.end); }

double sweep(const Arc& a) {
  const double s = a.end - a.start;
  return s > 0 ? s : s + 360;
}

bool is_full_circle(const Arc& a) { return a.start == 0 && a.end == 360; }

bool angle_on_sweep(double a, double s, double e, double tol, bool closed) {
  if (closed) {
    if (s < e) return a >= s - tol && a <= e + tol;
    return a >= s - tol || a <= e + tol;
  }
  if (s < e) return a > s - tol && a < e + tol;
  return a > s - tol || a < e + tol;
}

namespace {
double reduce_degrees(double a) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}
}  // namespace

Arc normalized(Arc a) {
  const bool full = std::fabs(a.end - a.start) >= 360;
  a.start = reduce_degrees(a.start);
  a.end = reduce_degrees(a.end);
  if (a.end == 0) a.end = 360;
  if (full || (a.start > a.end - 1e-6 && a.start < a.end + 1e-6) ||
      (a.start == 0 && a.end == 360)) {
    a.start = 0;
    a.end = 360;
  }
  return a;
}

}  // namespace vn
