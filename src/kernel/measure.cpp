#include "kernel/measure.h"

#include <algorithm>
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"

namespace vn {

namespace {

// Direction of v in degrees, 0 <= a < 360.
double direction_degrees(Vec2 v) {
  double a = DegreesWith(angle_of(v), Pai());
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}
}  // namespace

double angle_of(Vec2 v) {
  const double pi = Pai();
  if (v.x == 0) return v.y == 0 ? 0 : Sign(v.y) * pi / 2;
  if (v.x < 0) return v.y == 0 ? pi : std::atan(v.y / v.x) + Sign(v.y) * pi;
  return std::atan(v.y / v.x);
}

double along_line(Vec2 origin, double direction, Vec2 p) {
  return (p.x - origin.x) * std::cos(direction) + (p.y - origin.y) * std::sin(direction);
}

double offset_from_line(Vec2 origin, double direction, Vec2 p) {
  return (p.y - origin.y) * std::cos(direction) - (p.x - origin.x) * std::sin(direction);
}

Foot perpendicular_foot(Vec2 origin, double direction, Vec2 p) {
  // d is the offset measured to the right; the foot lies d along the left normal from p.
  const double c = std::cos(direction), s = std::sin(direction);
  const double d = (origin.y - p.y) * c - (origin.x - p.x) * s;
  return {{p.x - d * s, p.y + d * c}, -d};
}

Foot perpendicular_foot(const Segment& s, Vec2 p) {
  return perpendicular_foot(s.a, angle_of(s.b - s.a), p);
}

double distance_to(const Segment& s, Vec2 p) {
  const Vec2 d = s.b - s.a;
  const double l2 = dot(d, d);
  if (l2 == 0) return distance(p, s.a);
  const double t = std::clamp(dot(p - s.a, d) / l2, 0.0, 1.0);
  return distance(p, s.a + d * t);
}

double distance_to(const Arc& a, Vec2 p) {
  const Vec2 v = p - a.centre;
  if (v.x == 0 && v.y == 0) return a.r;
  const double u = std::fmod(direction_degrees(v) - a.start + 720, 360.0);
  if (is_full_circle(a) || u <= sweep(a)) return std::fabs(length(v) - a.r);
  return std::min(distance(p, start_point(a)), distance(p, end_point(a)));
}

double detour(const Segment& s, Vec2 p) {
  return std::hypot(p.x - s.a.x, p.y - s.a.y) + std::hypot(s.b.x - p.x, s.b.y - p.y) -
         std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
}

bool on_segment(const Segment& s, Vec2 p, double tol) { return distance_to(s, p) <= tol; }

bool on_arc(const Arc& a, Vec2 p, double tol) { return distance_to(a, p) <= tol; }

bool inside_sweep(const Arc& a, Vec2 p) {
  if (is_full_circle(a)) return true;
  const double u = std::fmod(direction_degrees(p - a.centre) - a.start + 720, 360.0);
  return u > 0 && u < sweep(a);
}

ChainPiece piece(const Segment& s) {
  ChainPiece c;
  c.seg = s;
  return c;
}

ChainPiece piece(const Arc& a, bool reversed) {
  ChainPiece c;
  c.is_arc = true;
  c.arc = a;
  c.reversed = reversed;
  return c;
}

namespace {

// The line integrals of Green's theorem over one piece: x dy - y dx, x^2 dy and y^2 dx.
struct Moments {
  double area2 = 0, x2dy = 0, y2dx = 0;
};

Moments segment_moments(Vec2 a, Vec2 b) {
  Moments m;
  m.area2 = a.x * b.y - b.x * a.y;
  m.x2dy = (b.y - a.y) * (a.x * a.x + a.x * b.x + b.x * b.x) / 3;
  m.y2dx = (b.x - a.x) * (a.y * a.y + a.y * b.y + b.y * b.y) / 3;
  return m;
}

Moments arc_moments(const Arc& a, bool reversed) {
  const double pi = Pai();
  const double sw = RadiansWith(sweep(a), pi);
  const double t1 = RadiansWith(reversed ? a.end : a.start, pi);
  const double t2 = reversed ? t1 - sw : t1 + sw;
  const double cx = a.centre.x, cy = a.centre.y, r = a.r;
  const double s1 = std::sin(t1), s2 = std::sin(t2), c1 = std::cos(t1), c2 = std::cos(t2);
  const double dt = t2 - t1;
  const double ds2 = std::sin(2 * t2) - std::sin(2 * t1);
  Moments m;
  m.area2 = r * r * dt + cx * r * (s2 - s1) - cy * r * (c2 - c1);
  m.x2dy = r * (cx * cx * (s2 - s1) + 2 * cx * r * (dt / 2 + ds2 / 4) +
                r * r * ((s2 - s2 * s2 * s2 / 3) - (s1 - s1 * s1 * s1 / 3)));
  m.y2dx = -r * (cy * cy * -(c2 - c1) + 2 * cy * r * (dt / 2 - ds2 / 4) +
                 r * r * ((-c2 + c2 * c2 * c2 / 3) - (-c1 + c1 * c1 * c1 / 3)));
  return m;
}

Moments total(const std::vector<ChainPiece>& chain) {
  Moments t;
  for (const ChainPiece& p : chain) {
    const Moments m = p.is_arc ? arc_moments(p.arc, p.reversed) : segment_moments(p.seg.a, p.seg.b);
    t.area2 += m.area2;
    t.x2dy += m.x2dy;
    t.y2dx += m.y2dx;
  }
  return t;
}

// -(1/3) of the line integral of (y - y0)^3 dx over one piece: its share of the integral of
// (y - y0)^2 over the area.
double segment_second(Vec2 a, Vec2 b, double y0) {
  const double ya = a.y - y0, yb = b.y - y0;
  return -(b.x - a.x) * (ya * ya * ya + ya * ya * yb + ya * yb * yb + yb * yb * yb) / 12;
}

double arc_second(const Arc& a, bool reversed, double y0) {
  const double pi = Pai();
  const double sw = RadiansWith(sweep(a), pi);
  const double t1 = RadiansWith(reversed ? a.end : a.start, pi);
  const double t2 = reversed ? t1 - sw : t1 + sw;
  const double k = a.centre.y - y0, r = a.r;
  // With y - y0 = k + r sin t and dx = -r sin t dt the share is the integral of
  // (k + r sin t)^3 r sin t / 3: the powers of sin t integrated in closed form.
  auto s1 = [](double t) { return -std::cos(t); };
  auto s2 = [](double t) { return t / 2 - std::sin(2 * t) / 4; };
  auto s3 = [](double t) { return -std::cos(t) + std::pow(std::cos(t), 3) / 3; };
  auto s4 = [](double t) { return 3 * t / 8 - std::sin(2 * t) / 4 + std::sin(4 * t) / 32; };
  const double i1 = s1(t2) - s1(t1), i2 = s2(t2) - s2(t1);
  const double i3 = s3(t2) - s3(t1), i4 = s4(t2) - s4(t1);
  return r / 3 * (k * k * k * i1 + 3 * k * k * r * i2 + 3 * k * r * r * i3 + r * r * r * i4);
}

}  // namespace

double second_moment(const std::vector<ChainPiece>& chain, double y0) {
  double m = 0;
  for (const ChainPiece& p : chain)
    m += p.is_arc ? arc_second(p.arc, p.reversed, y0) : segment_second(p.seg.a, p.seg.b, y0);
  return m;
}

double signed_area(const std::vector<ChainPiece>& chain) { return total(chain).area2 / 2; }

bool centroid(const std::vector<ChainPiece>& chain, Vec2& c) {
  const Moments t = total(chain);
  const double area = t.area2 / 2;
  if (area == 0) return false;
  c = {t.x2dy / 2 / area, -t.y2dx / 2 / area};
  return true;
}

}  // namespace vn
