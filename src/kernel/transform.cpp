#include "kernel/transform.h"

#include <cmath>

#include "base/numeric.h"

namespace vn {

Vec2 moved(Vec2 p, Vec2 d) { return p + d; }

Vec2 rotated_offset(Vec2 c, Vec2 d, double degrees) {
  const double r = Radians(degrees);
  return {c.x + d.x * std::cos(r) - d.y * std::sin(r), c.y + d.y * std::cos(r) + d.x * std::sin(r)};
}

Vec2 rotated(Vec2 p, Vec2 c, double degrees) { return rotated_offset(c, p - c, degrees); }

Vec2 mirrored(Vec2 p, Vec2 o, double degrees) {
  const double t = 2 * Radians(degrees);
  const Vec2 v = p - o;
  const double c = std::cos(t), s = std::sin(t);
  return {o.x + v.x * c + v.y * s, o.y + v.x * s - v.y * c};
}

Vec2 scaled(Vec2 p, Vec2 c, double k) { return c + (p - c) * k; }

bool carried_by_triangles(Vec2 p, const Vec2 (&from)[3], const Vec2 (&to)[3], Vec2& out) {
  const Vec2 u = from[1] - from[0], v = from[2] - from[0], w = p - from[0];
  const double det = cross(u, v);
  // Relative to the triangle's size, so that a sliver is refused at any scale.
  if (!(std::fabs(det) > 1e-9 * (dot(u, u) + dot(v, v)))) return false;
  const double a = cross(w, v) / det, b = cross(u, w) / det;
  out = to[0] + (to[1] - to[0]) * a + (to[2] - to[0]) * b;
  return true;
}

Segment moved(const Segment& s, Vec2 d) { return {moved(s.a, d), moved(s.b, d)}; }
Segment rotated(const Segment& s, Vec2 c, double degrees) {
  return {rotated(s.a, c, degrees), rotated(s.b, c, degrees)};
}
Segment mirrored(const Segment& s, Vec2 o, double degrees) {
  return {mirrored(s.a, o, degrees), mirrored(s.b, o, degrees)};
}
Segment scaled(const Segment& s, Vec2 c, double k) {
  return {scaled(s.a, c, k), scaled(s.b, c, k)};
}

Arc moved(const Arc& a, Vec2 d) { return {moved(a.centre, d), a.r, a.start, a.end}; }

Arc rotated(const Arc& a, Vec2 c, double degrees) {
  if (is_full_circle(a)) return {rotated(a.centre, c, degrees), a.r, 0, 360};
  return normalized({rotated(a.centre, c, degrees), a.r, a.start + degrees, a.end + degrees});
}

Arc mirrored(const Arc& a, Vec2 o, double degrees) {
  // A mirror turns the sweep round: the image of the end is where the mirrored arc starts.
  if (is_full_circle(a)) return {mirrored(a.centre, o, degrees), a.r, 0, 360};
  const Vec2 c = mirrored(a.centre, o, degrees);
  return normalized({c, a.r, 2 * degrees - a.end, 2 * degrees - a.start});
}

Arc scaled(const Arc& a, Vec2 c, double k) {
  const Vec2 centre = scaled(a.centre, c, k);
  if (is_full_circle(a)) return {centre, a.r * std::fabs(k), 0, 360};
  if (k >= 0) return {centre, a.r * k, a.start, a.end};
  return normalized({centre, -a.r * k, a.start + 180, a.end + 180});
}

}  // namespace vn
