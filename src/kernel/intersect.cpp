#include "kernel/intersect.h"

#include <cmath>

#include "base/numeric.h"
#include "kernel/measure.h"

namespace vn {

namespace {
// Lines whose directions differ from 0 or pi by less than this are parallel (radians).
constexpr double kParallel = 0.0008;
// A line this close to the radius touches the circle.
constexpr double kTangent = 5e-6;
// Circles this far apart or nested still count as meeting.
constexpr double kCircleSlack = 1e-6;
}  // namespace

bool LineCrossing::collinear() const { return std::fabs(q1) < 0.001 && std::fabs(q2) < 0.001; }

bool LineCrossing::apart() const {
  return (q1 < -kParallel && q2 < -kParallel) || (q1 > kParallel && q2 > kParallel);
}

LineCrossing intersect_lines(const Segment& i, const Segment& j) {
  LineCrossing r;
  const double x1 = i.a.x, y1 = i.a.y;
  const double th = angle_of(i.b - i.a);
  const double c = std::cos(th), s = std::sin(th);
  auto p_of = [&](Vec2 p) { return (p.x - x1) * c + (p.y - y1) * s; };
  auto q_of = [&](Vec2 p) { return -(p.x - x1) * s + (p.y - y1) * c; };
  r.length = p_of(i.b);
  const double p1 = p_of(j.a), p2 = p_of(j.b);
  r.q1 = q_of(j.a);
  r.q2 = q_of(j.b);
  const double beta = angle_of({p2 - p1, r.q2 - r.q1});
  // beta lies in (-pi, pi]: a line running nearly against i can come out just above -pi.
  if (std::fabs(beta - kPi) < kParallel || std::fabs(beta + kPi) < kParallel ||
      std::fabs(beta) < kParallel || std::fabs(r.q1 - r.q2) < 1e-6)
    return r;
  r.t = p1 - r.q1 * (p2 - p1) / (r.q2 - r.q1);
  r.point = {x1 + r.t * c, y1 + r.t * s};
  r.meets = true;
  return r;
}

namespace {
// The points along the unit direction (ux, uy) from the foot.
Hits circle_points_from_foot(Vec2 foot, double distance, double ux, double uy, double r) {
  Hits h;
  if (distance > r + kTangent) return h;
  if (std::fabs(r - distance) <= kTangent) {
    h.count = 1;
    h.p[0] = foot;
    return h;
  }
  const double w = std::sqrt(std::fabs(r * r - distance * distance));
  h.p[0] = {foot.x - w * ux, foot.y - w * uy};
  h.p[1] = {foot.x + w * ux, foot.y + w * uy};
  h.count = 2;
  return h;
}
}  // namespace

Hits line_circle_from_foot(Vec2 foot, double distance, double direction, double r) {
  return circle_points_from_foot(foot, distance, std::cos(direction), std::sin(direction), r);
}

Hits intersect_axis_line_circle(bool vertical, double at, const Circle& c) {
  if (vertical)
    return circle_points_from_foot({at, c.centre.y}, std::fabs(at - c.centre.x), 0, 1, c.r);
  return circle_points_from_foot({c.centre.x, at}, std::fabs(at - c.centre.y), 1, 0, c.r);
}

Hits intersect_line_circle(Vec2 origin, double direction, const Circle& c) {
  const Foot ft = perpendicular_foot(origin, direction, c.centre);
  return line_circle_from_foot(ft.point, std::fabs(ft.offset), direction, c.r);
}

Hits intersect_circles(const Circle& a, const Circle& b, double direction) {
  Hits h;
  const double ux = std::cos(direction), uy = std::sin(direction);
  const double nx = -uy, ny = ux;
  const double d = (b.centre.x - a.centre.x) * ux + (b.centre.y - a.centre.y) * uy;
  const double r1 = a.r, r2 = b.r;
  if (r1 + r2 < d - kCircleSlack || std::fabs(r1 - r2) > d + kCircleSlack) return h;
  const double m = Divide(d * d + r1 * r1 - r2 * r2, 2 * d);
  const double w = std::sqrt(std::fabs(m * m - r1 * r1));
  h.p[0] = {a.centre.x + m * ux + w * nx, a.centre.y + m * uy + w * ny};
  h.p[1] = {a.centre.x + m * ux - w * nx, a.centre.y + m * uy - w * ny};
  h.count = 2;
  return h;
}

Hits intersect_circles(const Circle& a, const Circle& b) {
  return intersect_circles(a, b, angle_of(b.centre - a.centre));
}

bool circle_meet_on_side(const Circle& a, const Circle& b, bool left, Vec2& out) {
  const double x1 = a.centre.x, y1 = a.centre.y, r1 = a.r;
  const double x2 = b.centre.x, y2 = b.centre.y, r2 = b.r;
  if (r1 == 0 || r2 == 0) return false;
  const double u = x2 - x1;
  const double v = y2 - y1;
  const double d2 = u * u + v * v;
  const double e = r2 * r2 - r1 * r1 - d2;
  if (d2 == 0) return false;
  const double q = std::fabs(4 * v * v * (4 * d2 * r1 * r1 - e * e));
  const double sq = std::sqrt(q);
  const double X1 = (sq - 2 * u * e) / (4 * d2);
  const double X2 = (-sq - 2 * u * e) / (4 * d2);

  // Of the two signs of Y, the one whose point better satisfies the second circle.
  const auto pick_sign = [&](double X) {
    double Y = std::sqrt(std::fabs(X * X - r1 * r1));
    const double ep = r2 * r2 - (X - u) * (X - u) - (Y - v) * (Y - v);
    const double em = r2 * r2 - (X - u) * (X - u) - (-Y - v) * (-Y - v);
    if (ep * ep > em * em) Y = -Y;
    return Y;
  };
  const double Y1 = pick_sign(X1);
  const double Y2 = X2 == X1 ? -Y1 : pick_sign(X2);

  bool first_is_left;
  if (u == 0) {
    first_is_left = v > 0 ? X2 > X1 : X2 < X1;
  } else if (u > 0) {
    first_is_left = Y2 < Y1;
  } else {
    first_is_left = Y2 > Y1;
  }
  const bool take_first = first_is_left ? left : !left;
  out = {x1 + (take_first ? X1 : X2), y1 + (take_first ? Y1 : Y2)};
  return true;
}

bool circumcentre(Vec2 a, Vec2 b, Vec2 c, Vec2& z) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (d == 0) return false;
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  z = {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
       (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
  return true;
}

bool tangent_points(Vec2 p, const Circle& c, std::array<Vec2, 2>& t) {
  const double dx = p.x - c.centre.x;
  const double dy = p.y - c.centre.y;
  const double d = std::hypot(dx, dy);
  if (!(d > c.r)) return false;
  // Seen from the centre, the touch points lie at +-acos(r / d) about the direction to p.
  const double a = std::atan2(dy, dx);
  const double b = std::acos(c.r / d);
  t[0] = {c.centre.x + c.r * std::cos(a - b), c.centre.y + c.r * std::sin(a - b)};
  t[1] = {c.centre.x + c.r * std::cos(a + b), c.centre.y + c.r * std::sin(a + b)};
  return true;
}

std::array<TangentLine, 4> common_tangents(const Circle& a, const Circle& b) {
  std::array<TangentLine, 4> out{};
  const double x1 = a.centre.x, y1 = a.centre.y, r1 = a.r, r2 = b.r;
  const double dx = b.centre.x - x1;
  const double dy = b.centre.y - y1;
  const double D = std::hypot(dx, dy);
  const double th = std::atan2(dy, dx);
  const double c = std::cos(th);
  const double s = std::sin(th);
  // (u, v) along and across the line of centres, from a's centre.
  auto place = [&](TangentLine& t, double u1, double v1, double u2, double v2) {
    t.exists = true;
    t.p1 = {x1 + u1 * c - v1 * s, y1 + u1 * s + v1 * c};
    t.p2 = {x1 + u2 * c - v2 * s, y1 + u2 * s + v2 * c};
  };
  const double outer = D * D - (r1 - r2) * (r1 - r2);
  if (!(outer > 0)) return out;
  const double phi = std::atan((r1 - r2) / std::sqrt(outer));
  const double sp = std::sin(phi), cp = std::cos(phi);
  place(out[0], r1 * sp, r1 * cp, D + r2 * sp, r2 * cp);
  place(out[1], r1 * sp, -r1 * cp, D + r2 * sp, -r2 * cp);
  const double inner = D * D - (r1 + r2) * (r1 + r2);
  if (!(inner > 0)) return out;
  const double psi = std::atan((r1 + r2) / std::sqrt(inner));
  const double ss = std::sin(psi), cs = std::cos(psi);
  place(out[2], r1 * ss, r1 * cs, D - r2 * ss, -r2 * cs);
  place(out[3], r1 * ss, -r1 * cs, D - r2 * ss, r2 * cs);
  return out;
}

}  // namespace vn
