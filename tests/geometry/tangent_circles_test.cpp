// The tangent-circle constructions against geometry worked here: every candidate is measured
// against the lines and circles it should touch, and where the construction offers every
// circle the candidates are counted against the solutions found by a different route (the
// centre as a function of the radius, in long double). Nearly degenerate data (centres almost
// on one line, lines a degree apart, lines that just touch, lines through one point) is where
// the constructions went wrong, so the seeded cases lean on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <random>
#include <vector>

#include "circles_harness.h"
#include "geometry/circles.h"
#include "model/line_intersections.h"

namespace vn::test::tangent_circles_test {
namespace {

using LD = long double;

constexpr double kRel = 1e-9;

double Scale(std::initializer_list<double> v) {
  double s = 1;
  for (double x : v) s = std::max(s, std::fabs(x));
  return s;
}

// How far the candidate misses a circle it should touch (either contact), relative.
double CircleMiss(const C& k, double cx, double cy, double R) {
  const double d = std::hypot(k.x - cx, k.y - cy);
  const double miss = std::min(std::fabs(d - (R + k.r)), std::fabs(d - std::fabs(R - k.r)));
  return miss / Scale({k.r, R, d});
}
double LineMiss(const C& k, double x1, double y1, double x2, double y2) {
  const double d =
      std::fabs((x2 - x1) * (y1 - k.y) - (x1 - k.x) * (y2 - y1)) / std::hypot(x2 - x1, y2 - y1);
  return std::fabs(d - k.r) / Scale({k.r, d});
}

// Real roots of a t^2 + b t + c in long double; `clear` is false when the roots are so near a
// double root that their count is a matter of rounding.
int Roots(LD a, LD b, LD c, LD (&t)[2], bool& clear) {
  const LD size = b * b + 4 * std::fabs(a * c);
  if (a == 0) {
    if (b == 0) return 0;
    t[0] = -c / b;
    return 1;
  }
  const LD d = b * b - 4 * a * c;
  if (std::fabs(d) < 1e-9L * size) clear = false;
  if (d < 0) return 0;
  const LD q = -(b + (b >= 0 ? 1 : -1) * std::sqrt(d)) / 2;
  t[0] = q / a;
  t[1] = c / q;
  return 2;
}

class TangentCircles : public Circles {
 protected:
  std::mt19937 rng{27};
  double U(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
};

// ---- three circles

// Circles touching three circles with signed radii a_i: |X - C_i| = r + a_i. The centre is
// eliminated by Cramer's rule on the two differences, which needs the centres off one line.
int ThreeCircleCount(const C (&c)[3], bool& clear) {
  int n = 0;
  for (int combo = 0; combo < 8; ++combo) {
    LD a[3];
    for (int i = 0; i < 3; ++i) a[i] = (combo & (4 >> i) ? -1 : 1) * static_cast<LD>(c[i].r);
    // 2 (Ck - C0) . X = |Ck|^2 - |C0|^2 - (ak^2 - a0^2) - 2 r (ak - a0), k = 1, 2.
    LD m[2][2], g[2], h[2];
    for (int k = 1; k <= 2; ++k) {
      m[k - 1][0] = 2 * (static_cast<LD>(c[k].x) - c[0].x);
      m[k - 1][1] = 2 * (static_cast<LD>(c[k].y) - c[0].y);
      g[k - 1] = (LD(c[k].x) * c[k].x + LD(c[k].y) * c[k].y) -
                 (LD(c[0].x) * c[0].x + LD(c[0].y) * c[0].y) - (a[k] * a[k] - a[0] * a[0]);
      h[k - 1] = -2 * (a[k] - a[0]);
    }
    const LD det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const LD x0 = (g[0] * m[1][1] - g[1] * m[0][1]) / det,
             xr = (h[0] * m[1][1] - h[1] * m[0][1]) / det;
    const LD y0 = (m[0][0] * g[1] - m[1][0] * g[0]) / det,
             yr = (m[0][0] * h[1] - m[1][0] * h[0]) / det;
    const LD dx = x0 - c[0].x, dy = y0 - c[0].y;
    LD t[2];
    const int k = Roots(xr * xr + yr * yr - 1, 2 * (dx * xr + dy * yr - a[0]),
                        dx * dx + dy * dy - a[0] * a[0], t, clear);
    for (int i = 0; i < k; ++i) {
      if (std::fabs(t[i]) < 1e-9L || std::fabs(t[i] - 100000) < 1e-3L) clear = false;
      if (t[i] > 0 && t[i] < 100000) ++n;
    }
  }
  return n;
}

// Three circles with centres on the line y = 0: per contact the radius is fixed by the two
// differences, and the centre lies above and below the line.
int CollinearCount(const C (&c)[3], bool& clear) {
  int n = 0;
  for (int combo = 0; combo < 8; ++combo) {
    LD a[3];
    for (int i = 0; i < 3; ++i) a[i] = (combo & (4 >> i) ? -1 : 1) * static_cast<LD>(c[i].r);
    // 2 (xk - x0) x + 2 (ak - a0) r = xk^2 - x0^2 - ak^2 + a0^2
    const LD p1 = 2 * (LD(c[1].x) - c[0].x), q1 = 2 * (a[1] - a[0]);
    const LD p2 = 2 * (LD(c[2].x) - c[0].x), q2 = 2 * (a[2] - a[0]);
    const LD s1 = LD(c[1].x) * c[1].x - LD(c[0].x) * c[0].x - a[1] * a[1] + a[0] * a[0];
    const LD s2 = LD(c[2].x) * c[2].x - LD(c[0].x) * c[0].x - a[2] * a[2] + a[0] * a[0];
    const LD det = p1 * q2 - p2 * q1;
    if (std::fabs(det) < 1e-9L) {
      clear = false;
      continue;
    }
    const LD x = (s1 * q2 - s2 * q1) / det, r = (p1 * s2 - p2 * s1) / det;
    const LD y2 = (r + a[0]) * (r + a[0]) - (x - c[0].x) * (x - c[0].x);
    if (std::fabs(y2) < 1e-9L * (r * r + 1) || std::fabs(r) < 1e-9L) clear = false;
    if (r > 0 && r < 100000 && y2 > 0) n += 2;
  }
  return n;
}

TEST_F(TangentCircles, ThreeCirclesWithCentresOnOneLine) {
  // The centres on one line: eight circles, mirror pairs about the line of centres.
  PickCircle(0, -25, 0, 3, -20, 3);
  PickCircle(1, 0, 0, 2, 0, 2);
  PickCircle(2, 25, 0, 4, 20, 3);
  SetsuEnSanen(f);
  const auto k = Candidates();
  ASSERT_EQ(k.size(), 8u);
  for (std::size_t i = 0; i < k.size(); ++i) {
    EXPECT_LT(CircleMiss(k[i], -25, 0, 3), kRel);
    EXPECT_LT(CircleMiss(k[i], 0, 0, 2), kRel);
    EXPECT_LT(CircleMiss(k[i], 25, 0, 4), kRel);
    if (i % 2 == 1) {  // each contact's pair: the same radius, mirrored, the upper one first
      EXPECT_DOUBLE_EQ(k[i].r, k[i - 1].r);
      EXPECT_NEAR(k[i].y, -k[i - 1].y, 1e-9);
      EXPECT_GT(k[i - 1].y, 0);
    }
  }
}

TEST_F(TangentCircles, ThreeCirclesRandomlyPlacedTouchAllThreeAndAreAllFound) {
  int counted = 0;
  for (int n = 0; n < 300; ++n) {
    SCOPED_TRACE(n);
    C c[3];
    const int family = n % 3;
    // 0: anywhere; 1: centres nearly on one line; 2: centres exactly on the x axis.
    for (int i = 0; i < 3; ++i) {
      const double x = U(-60, 60);
      double y = U(-60, 60);
      if (family == 1) y = x * 0.3 + U(-1, 1) * std::pow(10.0, -U(2, 9));
      if (family == 2) y = 0;
      c[i] = {x, y, U(0.5, 20)};
    }
    for (int i = 0; i < 3; ++i) PickCircle(i, c[i].x, c[i].y, c[i].r);
    SetsuEnSanen(f);
    const auto k = Candidates();
    for (const C& got : k) {
      for (int i = 0; i < 3; ++i) EXPECT_LT(CircleMiss(got, c[i].x, c[i].y, c[i].r), kRel);
      EXPECT_GT(got.r, 0);
      EXPECT_LT(got.r, 100000);
    }
    bool clear = true;
    int want = -1;
    if (family == 0) {
      const double det =
          (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
      if (std::fabs(det) > 100) want = ThreeCircleCount(c, clear);
    } else if (family == 2) {
      want = CollinearCount(c, clear);
    }
    if (want >= 0 && clear) {
      EXPECT_EQ(static_cast<int>(k.size()), want);
      ++counted;
    }
  }
  EXPECT_GT(counted, 150);
}

// ---- a line and two circles

// Circles touching the x axis (centre at (x, s r)) and two circles with signed radii:
// (x - xi)^2 + yi^2 - ai^2 = 2 r (s yi + ai), the radius eliminated.
int LineTwoCircleCount(const C (&c)[2], bool& clear) {
  int n = 0;
  for (int combo = 0; combo < 8; ++combo) {
    const LD s = combo & 4 ? -1 : 1;
    const LD a1 = (combo & 2 ? -1 : 1) * LD(c[0].r), a2 = (combo & 1 ? -1 : 1) * LD(c[1].r);
    const LD d1 = 2 * (s * c[0].y + a1), d2 = 2 * (s * c[1].y + a2);
    if (std::fabs(d1) < 1e-6L || std::fabs(d2) < 1e-6L) {
      clear = false;
      continue;
    }
    const LD k1 = LD(c[0].x) * c[0].x + LD(c[0].y) * c[0].y - a1 * a1;
    const LD k2 = LD(c[1].x) * c[1].x + LD(c[1].y) * c[1].y - a2 * a2;
    // (x^2 - 2 x1 x + k1) d2 = (x^2 - 2 x2 x + k2) d1
    LD t[2];
    const int k = Roots(d2 - d1, -2 * c[0].x * d2 + 2 * c[1].x * d1, k1 * d2 - k2 * d1, t, clear);
    for (int i = 0; i < k; ++i) {
      const LD x = t[i];
      const LD r = (x * x - 2 * c[0].x * x + k1) / d1;
      if (std::fabs(r) < 1e-9L || std::fabs(r - 1000000) < 1) clear = false;
      if (r > 0 && r < 1000000) ++n;
    }
  }
  return n;
}

TEST_F(TangentCircles, ALineAndTwoCirclesOfferTheCirclesAroundThemToo) {
  PickLine(0, -100, 0, 100, 0);
  PickCircle(0, 0, 5, 1);
  PickCircle(1, 10, 5, 2);
  SetsuEnSenNien(f);
  const auto k = Candidates();
  ASSERT_EQ(k.size(), 8u);
  bool enclosing = false;
  for (const C& got : k) {
    EXPECT_LT(LineMiss(got, -100, 0, 100, 0), kRel);
    EXPECT_LT(CircleMiss(got, 0, 5, 1), kRel);
    EXPECT_LT(CircleMiss(got, 10, 5, 2), kRel);
    enclosing |= std::fabs(got.x - 3.492573) < 1e-6 && std::fabs(got.y - 4.524758) < 1e-6 &&
                 std::fabs(got.r - 4.524758) < 1e-6;
  }
  EXPECT_TRUE(enclosing);
}

TEST_F(TangentCircles, ALineAndTwoCirclesRandomlyPlaced) {
  int counted = 0;
  for (int n = 0; n < 300; ++n) {
    SCOPED_TRACE(n);
    // In the frame of the line (the x axis), then turned and moved into the drawing.
    C c[2] = {{U(-40, 40), U(-30, 30), U(0.5, 15)}, {U(-40, 40), U(-30, 30), U(0.5, 15)}};
    const double th = U(0, 2 * M_PI), ox = U(-50, 50), oy = U(-50, 50);
    auto to = [&](double x, double y) {
      return C{ox + x * std::cos(th) - y * std::sin(th), oy + x * std::sin(th) + y * std::cos(th),
               0};
    };
    const C a = to(-200, 0), b = to(200, 0), p = to(c[0].x, c[0].y), q = to(c[1].x, c[1].y);
    PickLine(0, a.x, a.y, b.x, b.y);
    PickCircle(0, p.x, p.y, c[0].r);
    PickCircle(1, q.x, q.y, c[1].r);
    const double x1 = f.SenX1[f.Senhozon[0]], y1 = f.SenY1[f.Senhozon[0]];
    const double x2 = f.SenX2[f.Senhozon[0]], y2 = f.SenY2[f.Senhozon[0]];
    SetsuEnSenNien(f);
    const auto k = Candidates();
    for (const C& got : k) {
      EXPECT_LT(LineMiss(got, x1, y1, x2, y2), kRel);
      EXPECT_LT(CircleMiss(got, p.x, p.y, c[0].r), kRel);
      EXPECT_LT(CircleMiss(got, q.x, q.y, c[1].r), kRel);
    }
    bool clear = true;
    const int want = LineTwoCircleCount(c, clear);
    if (clear && want <= 11) {
      EXPECT_EQ(static_cast<int>(k.size()), want);
      ++counted;
    }
  }
  EXPECT_GT(counted, 200);
}

// ---- two lines and a circle

// Circles at signed distances s1 r, s2 r from two lines n_i . X = c_i and at r + e R from the
// circle: the centre is linear in r, then one quadratic in r.
struct LineEq {
  LD nx, ny, c;
};
LineEq EqOf(double x1, double y1, double x2, double y2) {
  const LD dx = LD(x2) - x1, dy = LD(y2) - y1, l = std::sqrt(dx * dx + dy * dy);
  return {-dy / l, dx / l, (-dy * x1 + dx * y1) / l};
}
int TwoLinesCircleCount(const LineEq& l1, const LineEq& l2, const C& c, bool& clear) {
  int n = 0;
  const LD det = l1.nx * l2.ny - l1.ny * l2.nx;
  for (int combo = 0; combo < 8; ++combo) {
    const LD s1 = combo & 4 ? -1 : 1, s2 = combo & 2 ? -1 : 1, e = combo & 1 ? -1 : 1;
    // n1.X = c1 + s1 r, n2.X = c2 + s2 r
    const LD x0 = (l1.c * l2.ny - l2.c * l1.ny) / det, xr = (s1 * l2.ny - s2 * l1.ny) / det;
    const LD y0 = (l1.nx * l2.c - l2.nx * l1.c) / det, yr = (l1.nx * s2 - l2.nx * s1) / det;
    const LD dx = x0 - c.x, dy = y0 - c.y, a = e * LD(c.r);
    LD t[2];
    const int k = Roots(xr * xr + yr * yr - 1, 2 * (dx * xr + dy * yr - a),
                        dx * dx + dy * dy - a * a, t, clear);
    for (int i = 0; i < k; ++i) {
      const LD r = t[i];
      const LD x = x0 + r * xr, y = y0 + r * yr;
      if (std::fabs(r - 0.01L) < 1e-6L || std::fabs(r - 100000) < 1e-2L) clear = false;
      if (0.01L < r && r < 100000 && (std::fabs(x) < 100000 || std::fabs(y) < 100000)) ++n;
    }
  }
  return n;
}

TEST_F(TangentCircles, TwoLinesADegreeApartAndACircle) {
  struct Case {
    double degrees_apart;
  } cases[] = {{0.6}, {0.8}, {1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees_apart);
    // Directions with more digits than a millionth of a degree.
    const double t = 13.379135791 * M_PI / 180, u = (13.379135791 + c.degrees_apart) * M_PI / 180;
    const double l1[4] = {-300 * std::cos(t), -300 * std::sin(t), 300 * std::cos(t),
                          300 * std::sin(t)};
    const double l2[4] = {-300 * std::cos(u), 40 - 300 * std::sin(u), 300 * std::cos(u),
                          40 + 300 * std::sin(u)};
    const C circle{20, 25, 6};
    PickLine(0, l1[0], l1[1], l1[2], l1[3]);
    PickLine(1, l2[0], l2[1], l2[2], l2[3]);
    PickCircle(0, circle.x, circle.y, circle.r);
    const std::int32_t a = f.Senhozon[0], b = f.Senhozon[1];
    const LineEq e1 = EqOf(f.SenX1[a], f.SenY1[a], f.SenX2[a], f.SenY2[a]);
    const LineEq e2 = EqOf(f.SenX1[b], f.SenY1[b], f.SenX2[b], f.SenY2[b]);
    const double s[8] = {f.SenX1[a], f.SenY1[a], f.SenX2[a], f.SenY2[a],
                         f.SenX1[b], f.SenY1[b], f.SenX2[b], f.SenY2[b]};
    SetsuEnNisenEn(f);
    const auto k = Candidates();
    for (const C& got : k) {
      EXPECT_LT(LineMiss(got, s[0], s[1], s[2], s[3]), kRel);
      EXPECT_LT(LineMiss(got, s[4], s[5], s[6], s[7]), kRel);
      EXPECT_LT(CircleMiss(got, circle.x, circle.y, circle.r), kRel);
    }
    bool clear = true;
    const int want = TwoLinesCircleCount(e1, e2, circle, clear);
    ASSERT_TRUE(clear);
    EXPECT_EQ(static_cast<int>(k.size()), want);
  }
}

TEST_F(TangentCircles, TwoLinesAndACircleRandomlyPlaced) {
  int counted = 0;
  for (int n = 0; n < 300; ++n) {
    SCOPED_TRACE(n);
    const double t = U(0, 2 * M_PI);
    // Every third pair of lines lies within two degrees of parallel.
    const double u = n % 3 == 0 ? t + U(0.3, 2) * M_PI / 180 * (n % 2 ? 1 : -1) : U(0, 2 * M_PI);
    const double px = U(-30, 30), py = U(-30, 30), qx = U(-30, 30), qy = U(-30, 30);
    const double l1[4] = {px - 200 * std::cos(t), py - 200 * std::sin(t), px + 200 * std::cos(t),
                          py + 200 * std::sin(t)};
    const double l2[4] = {qx - 200 * std::cos(u), qy - 200 * std::sin(u), qx + 200 * std::cos(u),
                          qy + 200 * std::sin(u)};
    const C circle{U(-40, 40), U(-40, 40), U(0.5, 15)};
    PickLine(0, l1[0], l1[1], l1[2], l1[3]);
    PickLine(1, l2[0], l2[1], l2[2], l2[3]);
    PickCircle(0, circle.x, circle.y, circle.r);
    const std::int32_t a = f.Senhozon[0], b = f.Senhozon[1];
    const double s[8] = {f.SenX1[a], f.SenY1[a], f.SenX2[a], f.SenY2[a],
                         f.SenX1[b], f.SenY1[b], f.SenX2[b], f.SenY2[b]};
    const bool parallel =
        reduce_to_half_turn(f.SenKakudoArr[a]) == reduce_to_half_turn(f.SenKakudoArr[b]);
    SetsuEnNisenEn(f);
    const auto k = Candidates();
    for (const C& got : k) {
      EXPECT_LT(LineMiss(got, s[0], s[1], s[2], s[3]), kRel);
      EXPECT_LT(LineMiss(got, s[4], s[5], s[6], s[7]), kRel);
      EXPECT_LT(CircleMiss(got, circle.x, circle.y, circle.r), kRel);
    }
    if (parallel || std::fabs(std::sin(u - t)) < 1e-3) continue;
    bool clear = true;
    const int want = TwoLinesCircleCount(EqOf(s[0], s[1], s[2], s[3]), EqOf(s[4], s[5], s[6], s[7]),
                                         circle, clear);
    if (clear && want <= 11) {
      EXPECT_EQ(static_cast<int>(k.size()), want);
      ++counted;
    }
  }
  EXPECT_GT(counted, 200);
}

// ---- a point and two lines

// The circles through p touching two lines, worked independently in long double along the
// bisecting rays from the lines' intersection: centre I + q (cos phi, sin phi), radius
// q sin alpha, through p when cos^2 alpha q^2 - 2 t q + (t^2 + s^2) = 0. The discriminant is
// taken as t^2 sin^2 alpha - cos^2 alpha s^2, so that an intersection a million lengths away
// costs no digits. Only radii above 0; the larger first on each ray.
struct LC {
  LD x, y, r;
};
std::vector<LC> PointTwoLinesExact(LD px, LD py, const double (&l1)[4], const double (&l2)[4]) {
  const LD d1x = LD(l1[2]) - l1[0], d1y = LD(l1[3]) - l1[1];
  const LD d2x = LD(l2[2]) - l2[0], d2y = LD(l2[3]) - l2[1];
  const LD det = d1x * d2y - d1y * d2x;
  const LD w = ((LD(l2[0]) - l1[0]) * d2y - (LD(l2[1]) - l1[1]) * d2x) / det;
  const LD ix = l1[0] + w * d1x, iy = l1[1] + w * d1y;
  const LD t1 = std::atan2(d1y, d1x), t2 = std::atan2(d2y, d2x);
  // The angle from line 1 to line 2 in [0, pi): the four rays halve it and its supplement.
  LD between = t2 - t1;
  const LD pi = 3.141592653589793238462643383279502884L;
  while (between < 0) between += pi;
  while (between >= pi) between -= pi;
  std::vector<LC> out;
  for (int ray = 0; ray < 4; ++ray) {
    const LD phi = t1 + (ray % 2 == 0 ? between / 2 : between / 2 + pi / 2) + (ray / 2) * pi;
    const LD alpha = ray % 2 == 0 ? between / 2 : (pi - between) / 2;
    const LD sa = std::sin(alpha), ca = std::cos(alpha);
    const LD t = (px - ix) * std::cos(phi) + (py - iy) * std::sin(phi);
    const LD s = (py - iy) * std::cos(phi) - (px - ix) * std::sin(phi);
    const LD D = t * t * sa * sa - ca * ca * s * s;
    if (D < 0) continue;
    // Roots of ca^2 q^2 - 2 t q + (t^2 + s^2), the far one by the quotient of the near.
    const LD big = t + (t >= 0 ? 1 : -1) * std::sqrt(D);
    for (const LD q : {big / (ca * ca), (t * t + s * s) / big}) {
      const LD r = q * sa;
      if (r > 0) out.push_back({ix + q * std::cos(phi), iy + q * std::sin(phi), r});
    }
  }
  std::sort(out.begin(), out.end(), [](const LC& a, const LC& b) { return a.r > b.r; });
  return out;
}

// Lines from a ten-thousandth of a degree to a tenth apart, and exactly parallel, with the point
// between them anywhere along a stretch of 60: both circles touch both lines and pass through
// the point, and they are the circles the long double construction finds.
TEST_F(TangentCircles, APointBetweenNearlyParallelLines) {
  const double apart[] = {0, 0.0001, 0.0003, 0.0005, 0.0007, 0.001, 0.002, 0.003, 0.01, 0.1};
  for (int n = 0; n < 200; ++n) {
    const double degrees = apart[n % 10] * (n % 4 < 2 ? 1 : -1);
    SCOPED_TRACE(testing::Message() << "case " << n << ", " << degrees << " degrees");
    const double t = U(0, 2 * M_PI), u = t + degrees * M_PI / 180;
    const double gap = U(2, 20), ox = U(-30, 30), oy = U(-30, 30);
    // Line 2 crosses the normal of line 1 through (ox, oy) at gap from it.
    const double qx = ox - gap * std::sin(t), qy = oy + gap * std::cos(t);
    const double l1[4] = {ox - 200 * std::cos(t), oy - 200 * std::sin(t), ox + 200 * std::cos(t),
                          oy + 200 * std::sin(t)};
    const double l2[4] = {qx - 200 * std::cos(u), qy - 200 * std::sin(u), qx + 200 * std::cos(u),
                          qy + 200 * std::sin(u)};
    const double along = U(-30, 30), across = U(0.05, 0.95) * gap;
    const double px = ox + along * std::cos(t) - across * std::sin(t);
    const double py = oy + along * std::sin(t) + across * std::cos(t);
    SetsuEnKouhoClear(f);
    PickLine(0, l1[0], l1[1], l1[2], l1[3]);
    PickLine(1, l2[0], l2[1], l2[2], l2[3]);
    const std::int32_t a = f.Senhozon[0], b = f.Senhozon[1];
    const double s1[4] = {f.SenX1[a], f.SenY1[a], f.SenX2[a], f.SenY2[a]};
    const double s2[4] = {f.SenX1[b], f.SenY1[b], f.SenX2[b], f.SenY2[b]};
    const bool parallel =
        reduce_to_half_turn(f.SenKakudoArr[a]) == reduce_to_half_turn(f.SenKakudoArr[b]);
    Mark(0, px, py);
    SetsuEnTenNisen(f);
    const auto k = Candidates();
    ASSERT_EQ(k.size(), 2u);
    for (const C& got : k) {
      EXPECT_LT(LineMiss(got, s1[0], s1[1], s1[2], s1[3]), kRel);
      EXPECT_LT(LineMiss(got, s2[0], s2[1], s2[2], s2[3]), kRel);
      EXPECT_LT(std::fabs(std::hypot(got.x - px, got.y - py) - got.r) / Scale({got.r}), kRel);
    }
    if (parallel) continue;  // no intersection to work from
    const auto want = PointTwoLinesExact(px, py, s1, s2);
    ASSERT_EQ(want.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(k[i].x, static_cast<double>(want[i].x), 1e-7) << "slot " << i;
      EXPECT_NEAR(k[i].y, static_cast<double>(want[i].y), 1e-7) << "slot " << i;
      EXPECT_NEAR(k[i].r, static_cast<double>(want[i].r), 1e-7) << "slot " << i;
    }
  }
}

// Lines that touch the circle: the circle and such a line meet in one point, and a circle
// touching both on their common tangent point's two sides is a double root of its contact,
// one circle. The long double count is taken with the circle's radius made the exact distance
// from its centre to the touching line, so that rounding of the data cannot split a double
// root in two or take it away.
int TouchingCount(const LineEq& l1, const LineEq& l2, LD cx, LD cy, LD R) {
  int n = 0;
  const LD det = l1.nx * l2.ny - l1.ny * l2.nx;
  for (int combo = 0; combo < 8; ++combo) {
    const LD s1 = combo & 4 ? -1 : 1, s2 = combo & 2 ? -1 : 1, e = combo & 1 ? -1 : 1;
    const LD x0 = (l1.c * l2.ny - l2.c * l1.ny) / det, xr = (s1 * l2.ny - s2 * l1.ny) / det;
    const LD y0 = (l1.nx * l2.c - l2.nx * l1.c) / det, yr = (l1.nx * s2 - l2.nx * s1) / det;
    const LD dx = x0 - cx, dy = y0 - cy, a = e * R;
    const LD qa = xr * xr + yr * yr - 1, qb = 2 * (dx * xr + dy * yr - a),
             qc = dx * dx + dy * dy - a * a;
    const LD size = qb * qb + 4 * std::fabs(qa * qc), d = qb * qb - 4 * qa * qc;
    LD t[2];
    int k = 0;
    if (std::fabs(d) <= 1e-12L * size) {
      t[k++] = -qb / (2 * qa);
    } else if (d > 0) {
      const LD q = -(qb + (qb >= 0 ? 1 : -1) * std::sqrt(d)) / 2;
      t[k++] = q / qa;
      t[k++] = qc / q;
    }
    for (int i = 0; i < k; ++i) {
      const LD r = t[i], x = x0 + r * xr, y = y0 + r * yr;
      if (0.01L < r && r < 100000 && (std::fabs(x) < 100000 || std::fabs(y) < 100000)) ++n;
    }
  }
  return n;
}

TEST_F(TangentCircles, TwoLinesOneTouchingTheCircle) {
  for (int n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    const C circle{U(-40, 40), U(-40, 40), U(0.5, 15)};
    // The first line touches the circle at the angle th from its centre; half the cases store
    // it as the second pick.
    const double th = U(0, 2 * M_PI);
    const double tx = circle.x + circle.r * std::cos(th), ty = circle.y + circle.r * std::sin(th);
    const double t = th + M_PI / 2, u = U(0, 2 * M_PI), qx = U(-30, 30), qy = U(-30, 30);
    const double touching[4] = {tx - 200 * std::cos(t), ty - 200 * std::sin(t),
                                tx + 200 * std::cos(t), ty + 200 * std::sin(t)};
    const double other[4] = {qx - 200 * std::cos(u), qy - 200 * std::sin(u),
                             qx + 200 * std::cos(u), qy + 200 * std::sin(u)};
    const bool first = n % 2 == 0;
    const double(&l1)[4] = first ? touching : other;
    const double(&l2)[4] = first ? other : touching;
    PickLine(0, l1[0], l1[1], l1[2], l1[3]);
    PickLine(1, l2[0], l2[1], l2[2], l2[3]);
    PickCircle(0, circle.x, circle.y, circle.r);
    const std::int32_t a = f.Senhozon[0], b = f.Senhozon[1];
    const double s[8] = {f.SenX1[a], f.SenY1[a], f.SenX2[a], f.SenY2[a],
                         f.SenX1[b], f.SenY1[b], f.SenX2[b], f.SenY2[b]};
    if (std::fabs(std::sin(u - t)) < 1e-3) continue;  // nearly parallel: another test's
    SetsuEnNisenEn(f);
    const auto k = Candidates();
    for (const C& got : k) {
      EXPECT_LT(LineMiss(got, s[0], s[1], s[2], s[3]), kRel);
      EXPECT_LT(LineMiss(got, s[4], s[5], s[6], s[7]), kRel);
      EXPECT_LT(CircleMiss(got, circle.x, circle.y, circle.r), kRel);
    }
    for (std::size_t i = 0; i < k.size(); ++i)
      for (std::size_t j = i + 1; j < k.size(); ++j)
        EXPECT_GT(std::hypot(k[i].x - k[j].x, k[i].y - k[j].y) + std::fabs(k[i].r - k[j].r),
                  1e-6)
            << "slots " << i << " and " << j << " are one circle";
    const LineEq e1 = EqOf(s[0], s[1], s[2], s[3]), e2 = EqOf(s[4], s[5], s[6], s[7]);
    const LineEq& et = first ? e1 : e2;
    const LD R = std::fabs(et.nx * circle.x + et.ny * circle.y - et.c);
    EXPECT_EQ(static_cast<int>(k.size()), TouchingCount(e1, e2, circle.x, circle.y, R));
  }
}

// Two parallel lines and a circle: the centres lie on the middle line, half the gap from
// each, at r0 + R or |r0 - R| from the circle's centre. Lines of every slope, the upright ones
// included, and circles that touch a line.
TEST_F(TangentCircles, TwoParallelLinesAndACircle) {
  for (int n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    // Every fourth pair within a tenth of a degree of upright.
    const double t = n % 4 == 0 ? M_PI / 2 + U(-0.1, 0.1) * M_PI / 180 : U(0, M_PI);
    const double gap = U(2, 40), ox = U(-30, 30), oy = U(-30, 30);
    const double nx = -std::sin(t), ny = std::cos(t);
    const double l1[4] = {ox - 200 * std::cos(t), oy - 200 * std::sin(t), ox + 200 * std::cos(t),
                          oy + 200 * std::sin(t)};
    const double l2[4] = {l1[0] + gap * nx, l1[1] + gap * ny, l1[2] + gap * nx, l1[3] + gap * ny};
    // The circle's centre across the strip from -R to gap + R; every fifth touches line 1.
    const double R = U(0.5, 15);
    const double across = n % 5 == 0 ? -R : U(-R - 5, gap + R + 5), along = U(-30, 30);
    const C circle{ox + along * std::cos(t) + across * nx, oy + along * std::sin(t) + across * ny,
                   R};
    PickLine(0, l1[0], l1[1], l1[2], l1[3]);
    PickLine(1, l2[0], l2[1], l2[2], l2[3]);
    PickCircle(0, circle.x, circle.y, circle.r);
    const std::int32_t a = f.Senhozon[0], b = f.Senhozon[1];
    if (reduce_to_half_turn(f.SenKakudoArr[a]) != reduce_to_half_turn(f.SenKakudoArr[b])) {
      continue;  // rounding made them not parallel
    }
    const double s[8] = {f.SenX1[a], f.SenY1[a], f.SenX2[a], f.SenY2[a],
                         f.SenX1[b], f.SenY1[b], f.SenX2[b], f.SenY2[b]};
    SetsuEnNisenEn(f);
    const auto k = Candidates();
    for (const C& got : k) {
      EXPECT_LT(LineMiss(got, s[0], s[1], s[2], s[3]), kRel);
      EXPECT_LT(LineMiss(got, s[4], s[5], s[6], s[7]), kRel);
      EXPECT_LT(CircleMiss(got, circle.x, circle.y, circle.r), kRel);
    }
    // The count in long double: on the middle line the centre's offset from the circle's foot
    // is +-sqrt(rho^2 - h^2), h the circle's distance from the middle line, rho = r0 + R
    // (outer contact) or |r0 - R| (inner: inside the circle or around it); a touch is one.
    const LineEq e1 = EqOf(s[0], s[1], s[2], s[3]);
    const LD d1 = e1.nx * circle.x + e1.ny * circle.y - e1.c;
    const LD d2 = e1.nx * LD(s[4]) + e1.ny * LD(s[5]) - e1.c;  // line 2's offset
    const LD r0 = std::fabs(d2) / 2, h = std::fabs(d1 - d2 / 2);
    int want = 0;
    for (const LD rho : {r0 + LD(R), std::fabs(r0 - LD(R))}) {
      const LD D = rho * rho - h * h;
      if (std::fabs(rho - h) <= 1e-12L * (rho + h)) want += 1;
      else if (D > 0) want += 2;
    }
    EXPECT_EQ(static_cast<int>(k.size()), want);
  }
}

// ---- three lines

TEST_F(TangentCircles, ThreeLinesThroughOnePointOfferNothing) {
  PickLine(0, -50, 0, 50, 0);
  PickLine(1, -50, -50, 50, 50);
  PickLine(2, -30, 50, 30, -50);
  SetsuEnSansen(f);
  EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
}

TEST_F(TangentCircles, ThreeLinesRandomlyPlacedGiveTheFourCirclesOfTheirTriangle) {
  for (int n = 0; n < 300; ++n) {
    SCOPED_TRACE(n);
    double s[3][4];
    for (auto& l : s) {
      const double t = U(0, 2 * M_PI), px = U(-30, 30), py = U(-30, 30);
      l[0] = px - 200 * std::cos(t);
      l[1] = py - 200 * std::sin(t);
      l[2] = px + 200 * std::cos(t);
      l[3] = py + 200 * std::sin(t);
    }
    for (int i = 0; i < 3; ++i) PickLine(i, s[i][0], s[i][1], s[i][2], s[i][3]);
    std::int32_t idx[3] = {f.Senhozon[0], f.Senhozon[1], f.Senhozon[2]};
    bool parallel = false;
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j)
        parallel |= reduce_to_half_turn(f.SenKakudoArr[idx[i]]) ==
                    reduce_to_half_turn(f.SenKakudoArr[idx[j]]);
    double e[3][4];
    for (int i = 0; i < 3; ++i) {
      e[i][0] = f.SenX1[idx[i]];
      e[i][1] = f.SenY1[idx[i]];
      e[i][2] = f.SenX2[idx[i]];
      e[i][3] = f.SenY2[idx[i]];
    }
    SetsuEnSansen(f);
    if (parallel) continue;
    const auto k = Candidates();
    EXPECT_EQ(k.size(), 4u);
    for (const C& got : k)
      for (auto& l : e) EXPECT_LT(LineMiss(got, l[0], l[1], l[2], l[3]), kRel);
  }
}

// Three lines through one point, at any angles and through any point: there is no triangle,
// and no circle.
TEST_F(TangentCircles, ThreeLinesThroughOnePointAtRandom) {
  for (int n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    const double px = U(-60, 60), py = U(-60, 60);
    for (int i = 0; i < 3; ++i) {
      const double t = U(0, M_PI), l = U(50, 300);
      PickLine(i, px - l * std::cos(t), py - l * std::sin(t), px + l * std::cos(t),
               py + l * std::sin(t));
    }
    SetsuEnSansen(f);
    EXPECT_EQ(f.SetsuEnKouhoKazu, 0);
    for (const C& got : Candidates()) ADD_FAILURE() << got.x << ", " << got.y << " r " << got.r;
    SetsuEnKouhoClear(f);
  }
}

// ---- a given radius touching a line and a circle, or two circles

TEST_F(TangentCircles, RadiusTouchingALineThatTouchesTheCircle) {
  // The line at 37 degrees touching the circle (0, 0, 10) at 127 degrees.
  const double a = 37 * M_PI / 180, n = 127 * M_PI / 180;
  const double tx = 10 * std::cos(n), ty = 10 * std::sin(n);
  PickLine(0, tx - 100 * std::cos(a), ty - 100 * std::sin(a), tx + 100 * std::cos(a),
           ty + 100 * std::sin(a));
  PickCircle(0, 0, 0, 10);
  REnSenEn(f, 3);
  const auto k = Candidates();
  ASSERT_EQ(k.size(), 4u);
  for (const C& want : {C{-7.8236, 10.38226, 3}, C{-4.21271, 5.59045, 3}}) {
    EXPECT_TRUE(std::any_of(k.begin(), k.end(), [&](const C& got) {
      return std::fabs(got.x - want.x) < 1e-4 && std::fabs(got.y - want.y) < 1e-4;
    }));
  }
}

// A coordinate as a file or a box that keeps 12 significant digits gives it back.
double twelve_digits(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.12g", v);
  return std::strtod(text, nullptr);
}

// A line that touches the circle (centre C, radius R) at T, with n the unit normal from C to T
// and d the line's direction: the circles of radius r touching both are, built here, the one
// beyond the line, T + r n (outside the circle), the one on the circle's side at T, T - r n
// (inside it, or around it when r > R), and the two on the circle's side whose centres lie
// R + r from C, C + (R - r) n +- 2 sqrt(R r) d. Four for every r other than R, at any place, any
// angle and any size of the drawing, also when the data has come through 12 significant digits:
// the rounding never turns a touch into two candidates or none. A line a millionth of the
// drawing's size off the touch is a miss or a cut as exactly counted here.
TEST_F(TangentCircles, RadiusTouchingALineThatTouchesTheCircleGivesFourCircles) {
  int runs = 0;
  for (const bool rounded : {false, true}) {
    for (const double size : {1.0, 1000.0}) {
      for (int n = 0; n < 200; ++n) {
        SCOPED_TRACE(testing::Message() << (rounded ? "12 digits, " : "") << "size " << size
                                        << ", case " << n);
        const double R = U(0.5, 20) * size, r = U(0.5, 20) * size;
        if (std::fabs(R - r) < 1e-3 * size) continue;
        const double cx = U(-40, 40) * size, cy = U(-40, 40) * size;
        const double at = U(0, 2 * M_PI), l1 = U(20, 300) * size, l2 = U(20, 300) * size;
        const double nx = std::cos(at), ny = std::sin(at), dx = -ny, dy = nx;
        const double tx = cx + R * nx, ty = cy + R * ny;
        auto q = [&](double v) { return rounded ? twelve_digits(v) : v; };
        PickLine(0, q(tx - l1 * dx), q(ty - l1 * dy), q(tx + l2 * dx), q(ty + l2 * dy));
        PickCircle(0, q(cx), q(cy), q(R));
        REnSenEn(f, r);
        const double h = 2 * std::sqrt(R * r);
        const C want[] = {
            {tx + r * nx, ty + r * ny, r},
            {tx - r * nx, ty - r * ny, r},
            {cx + (R - r) * nx + h * dx, cy + (R - r) * ny + h * dy, r},
            {cx + (R - r) * nx - h * dx, cy + (R - r) * ny - h * dy, r},
        };
        const auto got = Candidates();
        EXPECT_EQ(got.size(), 4u);
        for (const C& w : want) {
          EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const C& g) {
            return std::hypot(g.x - w.x, g.y - w.y) < 1e-5 * size;
          })) << "no candidate at " << w.x << ", " << w.y;
        }
        SetsuEnKouhoClear(f);

        // The line moved off the touch by a millionth of the size, away or into the circle:
        // centres on the parallels at h -+ r from C, at R + r or |R - r| from C.
        for (const double off : {1e-6, -1e-6}) {
          const double sh = off * 40 * size;
          PickLine(0, tx + sh * nx - l1 * dx, ty + sh * ny - l1 * dy, tx + sh * nx + l2 * dx,
                   ty + sh * ny + l2 * dy);
          PickCircle(0, cx, cy, R);
          REnSenEn(f, r);
          int count = 0;
          for (const double v : {R + sh - r, R + sh + r})
            for (const double rho : {R + r, std::fabs(R - r)}) count += std::fabs(v) < rho ? 2 : 0;
          EXPECT_EQ(f.SetsuEnKouhoKazu, count) << "off by " << sh;
          SetsuEnKouhoClear(f);
        }
        ++runs;
      }
    }
  }
  EXPECT_GT(runs, 700);
}

TEST_F(TangentCircles, RadiusTouchingTwoCirclesKeepsNearlyTouchingCandidatesApart) {
  struct Case {
    double r;
    std::vector<C> first;
  } cases[] = {
      {5.00002, {{10, 0.02, 5.00002}, {10, -0.02, 5.00002}}},
      {5, {{10, 0, 5}}},  // the gap filled exactly: one circle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    PickCircle(0, 0, 0, 5);
    PickCircle(1, 20, 0, 5);
    REnNien(f, c.r);
    const auto k = Candidates();
    ASSERT_GE(k.size(), c.first.size());
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_NEAR(k[i].x, c.first[i].x, 1e-6);
      EXPECT_NEAR(k[i].y, c.first[i].y, 1e-6);
    }
    EXPECT_EQ(k.size(), c.first.size());
  }
}

// Centres at distance rho1 from (0, 0) and rho2 from (D, 0): 0, 1 (touching) or 2.
int MeetCount(LD D, LD rho1, LD rho2, bool& clear) {
  const LD lo = std::fabs(rho1 - rho2), hi = rho1 + rho2;
  if (std::fabs(D - lo) < 1e-9L || std::fabs(D - hi) < 1e-9L) clear = false;
  return D > lo && D < hi ? 2 : 0;
}

TEST_F(TangentCircles, RadiusCirclesRandomlyPlaced) {
  int counted = 0;
  for (int n = 0; n < 300; ++n) {
    SCOPED_TRACE(n);
    const double r = U(0.5, 20);
    const bool with_line = n % 2 == 0;
    const C c{U(-40, 40), U(-40, 40), U(0.5, 20)};
    bool clear = true;
    int want = 0;
    if (with_line) {
      const double t = U(0, 2 * M_PI), px = U(-40, 40), py = U(-40, 40);
      PickLine(0, px - 200 * std::cos(t), py - 200 * std::sin(t), px + 200 * std::cos(t),
               py + 200 * std::sin(t));
      PickCircle(0, c.x, c.y, c.r);
      const std::int32_t l = f.Senhozon[0];
      const double s[4] = {f.SenX1[l], f.SenY1[l], f.SenX2[l], f.SenY2[l]};
      // Centres on the two parallels at r, at R + r or |R - r| from the centre.
      const LD h =
          std::fabs((LD(s[2]) - s[0]) * (LD(s[1]) - c.y) - (LD(s[0]) - c.x) * (LD(s[3]) - s[1])) /
          std::hypot(LD(s[2]) - s[0], LD(s[3]) - s[1]);
      for (const LD v : {h - r, h + r})
        for (const LD rho : {LD(c.r) + r, std::fabs(LD(c.r) - r)}) {
          if (std::fabs(std::fabs(v) - rho) < 1e-9L) clear = false;
          want += std::fabs(v) < rho ? 2 : 0;
        }
      REnSenEn(f, r);
      for (const C& got : Candidates()) {
        EXPECT_LT(LineMiss(got, s[0], s[1], s[2], s[3]), kRel);
        EXPECT_LT(CircleMiss(got, c.x, c.y, c.r), kRel);
      }
    } else {
      const C d{U(-40, 40), U(-40, 40), U(0.5, 20)};
      PickCircle(0, c.x, c.y, c.r);
      PickCircle(1, d.x, d.y, d.r);
      const LD D = std::hypot(LD(d.x) - c.x, LD(d.y) - c.y);
      for (const LD rho1 : {LD(c.r) + r, std::fabs(LD(c.r) - r)})
        for (const LD rho2 : {LD(d.r) + r, std::fabs(LD(d.r) - r)})
          want += MeetCount(D, rho1, rho2, clear);
      REnNien(f, r);
      for (const C& got : Candidates()) {
        EXPECT_LT(CircleMiss(got, c.x, c.y, c.r), kRel);
        EXPECT_LT(CircleMiss(got, d.x, d.y, d.r), kRel);
      }
    }
    if (clear) {
      EXPECT_EQ(f.SetsuEnKouhoKazu, want);
      ++counted;
    }
  }
  EXPECT_GT(counted, 250);
}

}  // namespace
}  // namespace vn::test::tangent_circles_test
