#include "kernel/flat_outline.h"

#include <cmath>

#include "base/numeric.h"

namespace vn {

namespace {

double orientation(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - a); }

bool within_box(Vec2 a, Vec2 b, Vec2 p) {
  return std::fmin(a.x, b.x) <= p.x && p.x <= std::fmax(a.x, b.x) && std::fmin(a.y, b.y) <= p.y &&
         p.y <= std::fmax(a.y, b.y);
}

}  // namespace

PlaneFrame plane_frame(const std::vector<Vec3>& outline) {
  PlaneFrame fr{{}, {1, 0, 0}, {0, 1, 0}};
  const std::size_t n = outline.size();
  if (n < 2) return fr;
  Vec3 normal;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 a = outline[i], b = outline[(i + 1) % n];
    normal.x += (a.y - b.y) * (a.z + b.z);
    normal.y += (a.z - b.z) * (a.x + b.x);
    normal.z += (a.x - b.x) * (a.y + b.y);
  }
  fr.origin = outline[0];
  const double ln = length(normal);
  if (ln == 0) return fr;
  normal = normal * (1 / ln);
  Vec3 u = outline[1] - outline[0];
  u = u - normal * dot(u, normal);
  if (length(u) == 0) return fr;
  fr.u = u * (1 / length(u));
  fr.v = cross(normal, fr.u);
  return fr;
}

bool inside_outline(const std::vector<Vec2>& outline, Vec2 p) {
  bool in = false;
  const std::size_t n = outline.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool segments_meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const double o1 = orientation(a, b, c), o2 = orientation(a, b, d);
  const double o3 = orientation(c, d, a), o4 = orientation(c, d, b);
  if (Sign(o1) * Sign(o2) < 0 && Sign(o3) * Sign(o4) < 0) return true;
  return (o1 == 0 && within_box(a, b, c)) || (o2 == 0 && within_box(a, b, d)) ||
         (o3 == 0 && within_box(c, d, a)) || (o4 == 0 && within_box(c, d, b));
}

}  // namespace vn
