// Circles tangent to two lines and a circle, to three circles, to a line and two circles, and
// the circles through a point touching a circle along the ray from its centre.
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "geometry/circles.h"
#include "geometry/circles_internal.h"
#include "kernel/tangency.h"
#include "model/geometry.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

// Accepts a centre when one of its coordinates lies within +-100000.
bool centre_in_range(Vec2 c) {
  return (-100000 < c.x && c.x < 100000) || (-100000 < c.y && c.y < 100000);
}

// A line that touches the circle (c, R) to the rounding of the data: its signed distance from
// the centre (positive on the right of its direction), and its unit normal towards the right.
struct Touch {
  bool touches = false;
  double offset = 0;
  Vec2 normal;
};

// Circles centred on the ray from p (direction phi, half angle alpha between the ray and both
// lines) that touch the circle (c, R). A line that touches the circle makes one contact of the
// ray a double root: outer when the centres lie on the line's far side from the circle, inner
// on its side.
void NisenEnKeisan(Form1& f, Vec2 p, double phi, double alpha, Vec2 c, double R,
                   const Touch (&touch)[2]) {
  // The centres with a radius above 0 lie on the side of p where t sin(alpha) > 0.
  const double way = std::sin(alpha) < 0 ? -1 : 1;
  const Vec2 u{way * std::cos(phi), way * std::sin(phi)};
  int doubles = 0;
  for (const Touch& t : touch) {
    if (!t.touches) continue;
    const bool same_side = (dot(u, t.normal) > 0) == (t.offset > 0);
    doubles |= same_side ? kDoubleInner : kDoubleOuter;
  }
  for (const RayCircle& k : ray_circles_touching(p, phi, alpha, {c, R}, doubles)) {
    const double r = k.circle.r;
    if (0.01 < r && r < 100000 && centre_in_range(k.circle.centre))
      circles::add_circle(f, k.circle.centre, r);
  }
}

// Circles of radius r0 centred on the middle line (m, direction theta) touching (c, R). A
// centre distance rho within `tol` of the circle's distance from the middle line is a touch:
// one circle, at the foot.
void NisenEnHeikouKeisan(Form1& f, Vec2 m, double theta, double r0, Vec2 c, double R,
                         double tol) {
  const double tu = along_line(m, theta, c);
  const double tn = -(c.x - m.x) * std::sin(theta) + (c.y - m.y) * std::cos(theta);
  auto stock = [&](double t) {
    const Vec2 ctr{m.x + t * std::cos(theta), m.y + t * std::sin(theta)};
    if (0.0001 < r0 && r0 < 100000 && centre_in_range(ctr)) circles::add_circle(f, ctr, r0);
  };
  for (const double rho : {R + r0, r0 - R}) {
    if (std::fabs(std::fabs(rho) - std::fabs(tn)) <= tol) {
      stock(tu);
      continue;
    }
    const double D = rho * rho - tn * tn;
    if (D < 0) continue;
    stock(tu + std::sqrt(D));
    stock(tu - std::sqrt(D));
  }
}

// The circles centred on the axis through o (direction (-sin psi, cos psi)) whose diameters
// join the point at axis coordinate yq (distance s) to the two crossings of the axis with the
// circle (o, ri). A point at o itself gives no defined axis: nothing is offered.
void JikuSetsuEnKeisan(Form1& f, Vec2 o, double ri, double psi, double yq, double s) {
  if (s == ri || yq == 0) return;
  const double sg = yq > 0 ? 1 : -1;
  auto stock = [&](double y, double r) {
    circles::add_circle(f, {o.x - y * std::sin(psi), o.y + y * std::cos(psi)}, r);
  };
  stock(sg * (s - ri) / 2, (s + ri) / 2);
  stock(sg * (s + ri) / 2, s > ri ? (s - ri) / 2 : (ri - s) / 2);
}

double frame_angle(Vec2 from, Vec2 to) {
  return Radians(SenKakudoSeppen(from.x, from.y, to.x, to.y).SenKakudo - 270);
}

// Circles touching circle j where the ray from Cj through Ci leaves it, and touching circle i.
void NienChuushinSenKouho(Form1& f, std::int32_t i, std::int32_t j) {
  const Vec2 ci = circles::centre_of(f, i), cj = circles::centre_of(f, j);
  const double psi = frame_angle(ci, cj);
  const double yj = offset_from_line(ci, psi, cj);
  const double yq = yj + f.EnR[j];
  JikuSetsuEnKeisan(f, ci, f.EnR[i], psi, yq, std::fabs(yq));
}

void SanenKeisan(Form1& f) {
  f.SetsuEnKouhoKazu = 0;
  const std::int32_t c1 = f.Enhozon[0], c2 = f.Enhozon[1], c3 = f.Enhozon[2];
  if (c2 == c1) {
    NienChuushinSenKouho(f, c1, c3);
    NienChuushinSenKouho(f, c3, c1);
    return;
  }
  if (c3 == c1) {
    NienChuushinSenKouho(f, c1, c2);
    NienChuushinSenKouho(f, c2, c1);
    return;
  }
  if (c3 == c2) {
    NienChuushinSenKouho(f, c2, c1);
    NienChuushinSenKouho(f, c1, c2);
    return;
  }
  // Centres on one line are solved like any others: the kernel needs no determinant of them.
  const auto circle = [&](std::int32_t c) { return Circle{circles::centre_of(f, c), f.EnR[c]}; };
  for (const TouchingCircle& t : circles_touching_three(circle(c1), circle(c2), circle(c3))) {
    if (t.r < 100000) circles::add_circle(f, t.centre, t.r);
  }
}

// The sixteen contact cases of a line and two distinct circles, in the frame of the first
// circle with its x axis along the line.
struct SenNienFrame {
  Vec2 c1, c2;
  double r1 = 0, r2 = 0, beta = 0, h1 = 0, e1 = 0, h2 = 0, p = 0;
  Vec2 to_drawing(double x, double y) const {
    return {c1.x + x * std::cos(beta) - y * std::sin(beta),
            c1.y + x * std::sin(beta) + y * std::cos(beta)};
  }
};

enum class Contact { kSotoSoto, kSotoUchi, kUchiSoto, kUchiUchi };

void line_two_circles_member(Form1& f, const SenNienFrame& w, double k, double d, double sigma,
                             Contact contact) {
  const double a = k - 1, b = 2 * w.p;
  const double c = w.r2 * w.r2 - w.h2 * w.h2 - w.p * w.p + k * (w.h1 * w.h1 - w.r1 * w.r1);
  auto check = [&](double x) {
    const double r = (w.h1 * w.h1 + x * x - w.r1 * w.r1) / (2 * d);
    if (!(0 < r && r < 1000000)) return;
    const double y = w.e1 >= 0 ? w.e1 - sigma * r : w.e1 + sigma * r;
    const Vec2 ctr = w.to_drawing(x, y);
    const bool out1 = contact == Contact::kSotoSoto || contact == Contact::kSotoUchi;
    const bool out2 = contact == Contact::kSotoSoto || contact == Contact::kUchiSoto;
    // Inner contact is either way round: inside the picked circle or enclosing it.
    const double w1 = out1 ? r + w.r1 : std::fabs(w.r1 - r);
    const double w2 = out2 ? r + w.r2 : std::fabs(w.r2 - r);
    if (std::fabs(circles::dist(ctr, w.c1) - w1) >= 1e-6 ||
        std::fabs(circles::dist(ctr, w.c2) - w2) >= 1e-6)
      return;
    // A second circle centred on the line gives both of its sides the same ratio: the same
    // circle comes twice, and is offered once.
    for (std::int32_t n = 0; n < f.SetsuEnKouhoKazu; ++n) {
      if (circles::slot_centre(f, n) == ctr && f.SetsuEnKouhoR[n] == r) return;
    }
    circles::add_circle(f, ctr, r);
  };
  // The roots without cancellation, a near-linear equation keeping its far root too; the root
  // (-b + sqrt D) / 2a first, which is the larger for a > 0.
  double x[2];
  const int n = real_roots(a, b, c, x);
  if (n == 2 && a < 0) std::swap(x[0], x[1]);
  for (int i = 0; i < n; ++i) check(x[i]);
}

void SenNienKeisan(Form1& f) {
  const std::int32_t l = f.Senhozon[0], n1 = f.Enhozon[0], n2 = f.Enhozon[1];
  SenNienFrame w;
  w.c1 = circles::centre_of(f, n1);
  w.r1 = f.EnR[n1];
  w.beta = Radians(f.SenKakudoArr[l]);
  const auto f1 = circles::foot_on(f, l, w.c1);
  w.h1 = circles::dist(f1.p, w.c1);
  w.e1 = offset_from_line(w.c1, w.beta, f1.p);
  if (n2 == n1) {
    JikuSetsuEnKeisan(f, w.c1, w.r1, w.beta, w.e1, w.h1);
    return;
  }
  w.c2 = circles::centre_of(f, n2);
  w.r2 = f.EnR[n2];
  w.h2 = std::fabs(circles::foot_on(f, l, w.c2).d);
  w.p = along_line(w.c1, w.beta, w.c2);
  const double h1 = w.h1, r1 = w.r1, h2 = w.h2, r2 = w.r2;
  if (std::fabs(h1 + r1) > 1e-6) {
    const double d = h1 + r1;
    line_two_circles_member(f, w, (h2 + r2) / d, r1 + h1, 1, Contact::kSotoSoto);
    line_two_circles_member(f, w, (r2 - h2) / d, r1 + h1, 1, Contact::kSotoSoto);
    line_two_circles_member(f, w, (h2 - r2) / d, r1 + h1, 1, Contact::kSotoUchi);
    line_two_circles_member(f, w, (-r2 - h2) / d, r1 + h1, 1, Contact::kSotoUchi);
  }
  if (std::fabs(r1 - h1) > 1e-6) {
    const double d = r1 - h1;
    line_two_circles_member(f, w, (r2 - h2) / d, r1 - h1, -1, Contact::kSotoSoto);
    line_two_circles_member(f, w, (h2 + r2) / d, r1 - h1, -1, Contact::kSotoSoto);
    line_two_circles_member(f, w, (-r2 - h2) / d, r1 - h1, -1, Contact::kSotoUchi);
    line_two_circles_member(f, w, (h2 - r2) / d, r1 - h1, -1, Contact::kSotoUchi);
  }
  if (std::fabs(h1 - r1) > 1e-6) {
    const double d = h1 - r1;
    line_two_circles_member(f, w, (h2 + r2) / d, h1 - r1, 1, Contact::kUchiSoto);
    line_two_circles_member(f, w, (r2 - h2) / d, h1 - r1, 1, Contact::kUchiSoto);
    line_two_circles_member(f, w, (-r2 - h2) / d, h1 - r1, 1, Contact::kUchiUchi);
    line_two_circles_member(f, w, (h2 - r2) / d, h1 - r1, 1, Contact::kUchiUchi);
  }
  if (std::fabs(h1 + r1) > 1e-6) {
    const double d = -r1 - h1;
    line_two_circles_member(f, w, (r2 - h2) / d, -h1 - r1, -1, Contact::kUchiSoto);
    line_two_circles_member(f, w, (h2 + r2) / d, -h1 - r1, -1, Contact::kUchiSoto);
    line_two_circles_member(f, w, (h2 - r2) / d, -h1 - r1, -1, Contact::kUchiUchi);
    line_two_circles_member(f, w, (-r2 - h2) / d, -h1 - r1, -1, Contact::kUchiUchi);
  }
}

void show_and_clear_picks(Form1& f) {
  SetsuEnKouhoHyouji(f);
  EnhozonClear(f);
  SenhozonClear(f);
}

}  // namespace

void SetsuEnNisenEn(Form1& f) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  const std::int32_t l1 = f.Senhozon[0], l2 = f.Senhozon[1], c = f.Enhozon[0];
  const Vec2 cc = circles::centre_of(f, c);
  const double R = f.EnR[c];
  const double A = reduce_to_half_turn(f.SenKakudoArr[l1]);
  const double B = reduce_to_half_turn(f.SenKakudoArr[l2]);
  // Which line touches the circle, at the scale of the data.
  const double tol = touch_tolerance(data_scale({cc.x, cc.y, R, f.SenX1[l1], f.SenY1[l1],
                                                 f.SenX2[l1], f.SenY2[l1], f.SenX1[l2],
                                                 f.SenY1[l2], f.SenX2[l2], f.SenY2[l2]}));
  Touch touch[2];
  const std::int32_t lines[2] = {l1, l2};
  for (int k = 0; k < 2; ++k) {
    const double g = Radians(f.SenKakudoArr[lines[k]]);
    touch[k].offset = circles::foot_on(f, lines[k], cc).d;
    touch[k].normal = {std::sin(g), -std::cos(g)};
    touch[k].touches = std::fabs(std::fabs(touch[k].offset) - R) <= tol;
  }
  if (A != B) {
    SensenKoutenKeisan(f, l1, l2);
    if (f.TenKensakuSu != 0) {
      const Vec2 p{f.PenCX, f.PenCY};
      // The rays follow the lines' own directions: the millionth-of-a-degree reduction only
      // tells parallel lines apart, and lines a degree apart would turn its rounding into a
      // miss of the far circles.
      const double a = circles::unrounded_near(f.SenKakudoArr[l1], A);
      const double b = circles::unrounded_near(f.SenKakudoArr[l2], B);
      double ray3 = (a + 180 + b) / 2 + 180;
      if (ray3 >= 360) ray3 -= 360;
      const double rays[4][2] = {{(a + b) / 2, (b - a) / 2},
                                 {(a + 180 + b) / 2, (a + 180 - b) / 2},
                                 {(a + b) / 2 + 180, (b - a) / 2},
                                 {ray3, (a + 180 - b) / 2}};
      for (const auto& ray : rays)
        NisenEnKeisan(f, p, Radians(ray[0]), Radians(ray[1]), cc, R, touch);
    }
  } else {
    // The middle line from the lines' own ends, not from their intercepts, which an upright
    // line makes large and imprecise. It runs the way of the reduced direction.
    const Vec2 p1{f.SenX1[l1], f.SenY1[l1]}, q1{f.SenX2[l1], f.SenY2[l1]};
    const Vec2 p2{(f.SenX1[l2] + f.SenX2[l2]) / 2, (f.SenY1[l2] + f.SenY2[l2]) / 2};
    const double th = Radians(A);
    Vec2 u = q1 - p1;
    const double len = length(u);
    u = len > 0 ? Vec2{u.x / len, u.y / len} : Vec2{std::cos(th), std::sin(th)};
    if (u.x * std::cos(th) + u.y * std::sin(th) < 0) u = -u;
    const double gap = cross(u, p2 - p1);
    const Vec2 m{p1.x - u.y * gap / 2, p1.y + u.x * gap / 2};
    NisenEnHeikouKeisan(f, m, std::atan2(u.y, u.x), std::fabs(gap) / 2, cc, R, tol);
  }
  if (f.SetsuEnKouhoKazu > 1) f.SetsuEnKouhoNo = 1;
  show_and_clear_picks(f);
}

void SetsuEnSanen(Form1& f) {
  Joutai3Kakutei(f);
  SanenKeisan(f);
  f.SetsuEnKouhoNo =
      circles::nearest_to_pick_circle(f, circle_pick(f, 0), circle_pick(f, 1), circle_pick(f, 2));
  SetsuEnKouhoHyouji(f);
  EnhozonClear(f);
}

void SetsuEnSenNien(Form1& f) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  SenNienKeisan(f);
  f.SetsuEnKouhoNo =
      circles::nearest_to_pick_circle(f, circle_pick(f, 0), circle_pick(f, 1), line_pick(f, 0));
  show_and_clear_picks(f);
}

void SetsuEnEnTen(Form1& f, double x, double y) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  if (f.Enhozon[0] != f.Enhozon[1]) return;
  const std::int32_t n = f.Enhozon[0];
  const Vec2 c = circles::centre_of(f, n);
  const Vec2 p{x, y};
  const double s = circles::dist(p, c);
  const double psi = frame_angle(c, p);
  const double yp = offset_from_line(c, psi, p);
  JikuSetsuEnKeisan(f, c, f.EnR[n], psi, yp, s);
  f.SetsuEnKouhoNo =
      circles::nearest_to_pick_circle(f, circle_pick(f, 0), circle_pick(f, 1), line_pick(f, 0));
  show_and_clear_picks(f);
}

}  // namespace vn
