#include "kernel/element.h"

#include <cmath>

namespace vn {

Element element_of(const Segment& s) { return {false, s, Arc{}}; }
Element element_of(const Arc& a) { return {true, Segment{}, a}; }

Vec2 touch_on_circle(Vec2 c, double big, Vec2 x, double r) {
  const double d = distance(x, c);
  if (d == 0) return c;
  const Vec2 u{(x.x - c.x) / d, (x.y - c.y) / d};
  if (r > d && r > big) return {c.x - big * u.x, c.y - big * u.y};
  return {c.x + big * u.x, c.y + big * u.y};
}

std::vector<Vec2> circle_line_points(Vec2 c, double rho, Vec2 a, Vec2 u) {
  const Vec2 w{a.x - c.x, a.y - c.y};
  const double b = u.x * w.x + u.y * w.y;
  const double disc = b * b - (w.x * w.x + w.y * w.y - rho * rho);
  std::vector<Vec2> out;
  if (disc < 0) return out;
  const double s = std::sqrt(disc);
  out.push_back({a.x + (-b + s) * u.x, a.y + (-b + s) * u.y});
  if (s > 0) out.push_back({a.x + (-b - s) * u.x, a.y + (-b - s) * u.y});
  return out;
}

std::vector<Vec2> circle_circle_points(Vec2 c1, double r1, Vec2 c2, double r2) {
  std::vector<Vec2> out;
  const double d = distance(c1, c2);
  if (d == 0 || d > r1 + r2 + 1e-9 || d < std::fabs(r1 - r2) - 1e-9) return out;
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const double h = std::sqrt(std::fmax(0.0, r1 * r1 - a * a));
  const Vec2 m{c1.x + a * (c2.x - c1.x) / d, c1.y + a * (c2.y - c1.y) / d};
  out.push_back({m.x - h * (c2.y - c1.y) / d, m.y + h * (c2.x - c1.x) / d});
  if (h > 0) out.push_back({m.x + h * (c2.y - c1.y) / d, m.y - h * (c2.x - c1.x) / d});
  return out;
}

namespace {

// One parallel of an element at the distance of the touching circle.
struct Parallel {
  bool is_circle = false;
  Vec2 origin, u;  // the line origin + t*u
  Vec2 shift;      // from the element's line to the parallel
  Vec2 centre;     // the circle's centre, its radius and the element's radius
  double rho = 0, big = 0;
};

std::vector<Parallel> parallels(const Element& e, double r) {
  std::vector<Parallel> out;
  if (!e.is_arc) {
    const Vec2 a = e.seg.a, b = e.seg.b;
    const double len = distance(a, b);
    if (len == 0) return out;
    const Vec2 u{(b.x - a.x) / len, (b.y - a.y) / len};
    const Vec2 n{-u.y, u.x};
    for (double s : {r, -r}) {
      Parallel p;
      p.shift = {s * n.x, s * n.y};
      p.origin = {a.x + p.shift.x, a.y + p.shift.y};
      p.u = u;
      out.push_back(p);
    }
    return out;
  }
  const double big = e.arc.r;
  for (double rho : {big + r, std::fabs(big - r)}) {
    if (rho <= 0) continue;
    Parallel p;
    p.is_circle = true;
    p.centre = e.arc.centre;
    p.rho = rho;
    p.big = big;
    out.push_back(p);
  }
  return out;
}

std::vector<Vec2> meet(const Parallel& p, const Parallel& q) {
  if (p.is_circle && q.is_circle) return circle_circle_points(p.centre, p.rho, q.centre, q.rho);
  if (q.is_circle) return circle_line_points(q.centre, q.rho, p.origin, p.u);
  if (p.is_circle) return circle_line_points(p.centre, p.rho, q.origin, q.u);
  // Two lines: one point unless they run parallel.
  const double den = cross(p.u, q.u);
  if (den == 0) return {};
  const double t = cross(q.origin - p.origin, q.u) / den;
  return {p.origin + t * p.u};
}

Vec2 touch(const Parallel& p, Vec2 x, double r) {
  if (p.is_circle) return touch_on_circle(p.centre, p.big, x, r);
  return {x.x - p.shift.x, x.y - p.shift.y};
}

}  // namespace

std::vector<Fillet> fillets(const Element& e1, const Element& e2, double r) {
  std::vector<Fillet> out;
  const std::vector<Parallel> p1 = parallels(e1, r), p2 = parallels(e2, r);
  for (const Parallel& a : p1)
    for (const Parallel& b : p2)
      for (Vec2 x : meet(a, b)) out.push_back({x, touch(a, x, r), touch(b, x, r)});
  return out;
}

}  // namespace vn
