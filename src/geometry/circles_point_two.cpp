// Circles through the marked point that touch two picked lines, or a picked line and a picked
// circle.
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "geometry/circles.h"
#include "geometry/circles_internal.h"
#include "kernel/tangency.h"
#include "model/geometry.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"

namespace vn {

namespace {

double reduced(double a) { return a > 180 ? a - 180 : a; }

// Circles centred on the ray from i in direction phi that touch both lines (half angle alpha)
// and pass through p.
void TenNisenKeisan(Form1& f, Vec2 p, Vec2 i, double phi, double alpha) {
  const double sa = std::sin(alpha);
  if (sa == 1) return;
  const double t = along_line(i, phi, p);
  const double s = offset_from_line(i, phi, p);
  const double k = 1 - sa * sa;
  const double D = t * t - k * (t * t + s * s);
  auto stock = [&](double q) {
    const double r = q * sa;
    if (r > 0) circles::add_circle(f, {i.x + q * std::cos(phi), i.y + q * std::sin(phi)}, r);
  };
  if (D < 0) return;
  if (D > 0) {
    stock((t + std::sqrt(D)) / k);
    stock((t - std::sqrt(D)) / k);
  } else {
    stock(t / k);
  }
}

}  // namespace

void SetsuEnTenNisen(Form1& f) {
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  const Vec2 p = marker(f, 0);
  const std::int32_t l1 = f.Senhozon[0], l2 = f.Senhozon[1];
  double a1 = reduced(f.SenKakudoArr[l1]), a2 = reduced(f.SenKakudoArr[l2]);
  if (a1 > a2) std::swap(a1, a2);
  // Lines that meet nowhere near (parallel, or too nearly so for the intersection routine) give
  // the circles between two parallel lines: centred on the middle line, the half gap wide.
  // False when the point is not between the lines: the picks and the marker then stay.
  auto between_parallels = [&] {
    const auto f1 = circles::foot_on(f, l1, p), f2 = circles::foot_on(f, l2, p);
    const double d1 = Atn2(f1.p.y - p.y, f1.p.x - p.x), d2 = Atn2(f2.p.y - p.y, f2.p.x - p.x);
    // Both feet in one direction: the point is not between the lines.
    if (Degrees(std::fabs(d1 - d2)) < 1e-6) return false;
    const double r = circles::dist(f1.p, f2.p) / 2;
    if (!(r > 0)) return false;
    const Vec2 m{(f1.p.x + f2.p.x) / 2, (f1.p.y + f2.p.y) / 2};
    const double g = Radians(f.SenKakudoArr[l1]);
    const double s = offset_from_line(m, g, p);
    const double h = std::sqrt(std::fabs(r * r - s * s));
    circles::add_circle(f, {m.x - h * std::cos(g), m.y - h * std::sin(g)}, r);
    circles::add_circle(f, {m.x + h * std::cos(g), m.y + h * std::sin(g)}, r);
    return true;
  };
  const Vec2 a_1{f.SenX1[l1], f.SenY1[l1]}, a_2{f.SenX1[l2], f.SenY1[l2]};
  const double phi1 = Radians(f.SenKakudoArr[l1]), phi2 = Radians(f.SenKakudoArr[l2]);
  const bool off_both = circles::foot_on(f, l1, p).d != 0 && circles::foot_on(f, l2, p).d != 0;
  if (a1 == a2) {
    if (!between_parallels()) return;
  } else if (off_both) {
    // Solved from the point's distances to the lines: exact however nearly parallel they are.
    for (const TouchingCircle& c :
         circles_through_point_touching_two_lines(p, a_1, phi1, a_2, phi2))
      circles::add_circle(f, c.centre, c.r);
  } else {
    SensenKoutenKeisan(f, l2, l1);
    if (f.TenKensakuSu == 0) {
      if (!between_parallels()) return;
    } else {
      const Vec2 i{f.PenCX, f.PenCY};
      const double beta = Radians((a1 + a2) / 2);
      const double narrow = Radians((a2 - a1) / 2);
      const double wide = Radians((180 - (a2 - a1)) / 2);
      TenNisenKeisan(f, p, i, beta, narrow);
      TenNisenKeisan(f, p, i, beta + kHalfPi, wide);
      TenNisenKeisan(f, p, i, beta + kPi, narrow);
      TenNisenKeisan(f, p, i, beta + kThreeHalfPi, wide);
    }
  }
  SetsuEnKouhoHyouji(f);
  SenhozonClear(f);
  BatuTenClear(f);
}

void SetsuEnTenSenEn(Form1& f) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  const Vec2 p = marker(f, 0);
  const std::int32_t l = f.Senhozon[0], c = f.Enhozon[0];
  const Vec2 o = circles::centre_of(f, c);
  const double R = f.EnR[c];
  const auto ft = circles::foot_on(f, l, o);
  const double d = circles::dist(ft.p, o);
  double th = Radians(reduce_to_half_turn(f.SenKakudoArr[l]));
  if ((ft.p.x - o.x) * -std::sin(th) + (ft.p.y - o.y) * std::cos(th) < 0) th += kPi;
  const Vec2 u{std::cos(th), std::sin(th)}, v{-std::sin(th), std::cos(th)};
  const double uP = (p.x - o.x) * u.x + (p.y - o.y) * u.y;
  const double vP = (p.x - o.x) * v.x + (p.y - o.y) * v.y;
  const double S = 2 * d * vP - R * R - uP * uP - vP * vP;
  struct Case {
    double A, q;
    int across;  // -1: centre at d - r, +1: at d + r
  };
  const Case cases[4] = {
      {R + vP, R + d, -1}, {R - vP, R - d, +1}, {vP - R, d - R, -1}, {-vP - R, -(R + d), +1}};
  const int last = d == R ? 1 : 4;
  for (int k = 0; k < last; ++k) {
    const Case& cs = cases[k];
    const double B = 2 * uP * cs.q;
    const double C = cs.A * (R * R - d * d) + cs.q * S;
    auto stock = [&](double U) {
      if (cs.q == 0) return;
      const double r = (U * U + d * d - R * R) / (2 * cs.q);
      if (!(r > 0 && r < 100000)) return;
      const double V = d + cs.across * r;
      circles::add_circle(f, {o.x + U * u.x + V * v.x, o.y + U * u.y + V * v.y}, r);
    };
    if (cs.A == 0) {
      if (B != 0) stock(-C / B);
      continue;
    }
    const double D = B * B + 4 * cs.A * C;
    if (D < 0) continue;
    stock((B + std::sqrt(D)) / (2 * cs.A));
    stock((B - std::sqrt(D)) / (2 * cs.A));
  }
  SetsuEnKouhoHyouji(f);
  EnhozonClear(f);
  SenhozonClear(f);
  BatuTenClear(f);
}

}  // namespace vn
