#include "kernel/intersect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "kernel/measure.h"

namespace vn::intersect_test {
namespace {

// Distances computed here from first principles, not through the kernel.
double off_line(Vec2 p, Vec2 a, Vec2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / std::sqrt(dx * dx + dy * dy);
}
double off_circle(Vec2 p, Vec2 c, double r) {
  return std::fabs(std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y)) - r);
}
// Sine of the angle between two directions.
double sine_between(Vec2 u, Vec2 v) {
  return std::fabs(u.x * v.y - u.y * v.x) /
         (std::sqrt(u.x * u.x + u.y * u.y) * std::sqrt(v.x * v.x + v.y * v.y));
}

struct Random {
  std::mt19937 gen{20261215};
  double operator()(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(gen); }
  Vec2 point(double span) { return {(*this)(-span, span), (*this)(-span, span)}; }
};

TEST(KernelLines, RandomCrossingsLieOnBothLines) {
  Random rnd;
  int met = 0;
  for (int n = 0; n < 2000; ++n) {
    const Segment i{rnd.point(100), rnd.point(100)}, j{rnd.point(100), rnd.point(100)};
    const double s = sine_between(i.b - i.a, j.b - j.a);
    const LineCrossing x = intersect_lines(i, j);
    if (s > 0.01) {
      ASSERT_TRUE(x.meets) << n;
      ++met;
      const double scale = std::max(1.0, std::hypot(x.point.x, x.point.y) / 100);
      EXPECT_LT(off_line(x.point, i.a, i.b), 1e-9 * scale) << n;
      EXPECT_LT(off_line(x.point, j.a, j.b), 1e-9 * scale) << n;
      // t is the distance along i from its first end, signed by the direction.
      const Vec2 u = i.b - i.a;
      const double along = ((x.point.x - i.a.x) * u.x + (x.point.y - i.a.y) * u.y) /
                           std::sqrt(u.x * u.x + u.y * u.y);
      EXPECT_NEAR(x.t, along, 1e-9 * scale) << n;
    } else if (s < 0.0007) {
      EXPECT_FALSE(x.meets) << n;
    }
  }
  EXPECT_GT(met, 1900);
}

// Line i runs along +x from the origin; j is drawn at `deg` degrees (either way along) through
// (5, 3). Near-parallel means within 0.0008 rad of 0 or of pi, whichever way j was drawn.
TEST(KernelLines, NearParallelRuleHoldsForBothDrawingDirections) {
  const struct {
    double rad;
    bool meets;
  } cases[] = {{0, false},
               {0.0007, false},
               {-0.0007, false},
               {0.0009, true},
               {-0.0009, true},
               {0.3, true},
               {3.14159265358979 - 0.0007, false},
               {-3.14159265358979 + 0.0007, false},
               {3.14159265358979 - 0.0009, true},
               {-3.14159265358979 + 0.0009, true}};
  const Segment i{{0, 0}, {10, 0}};
  for (const auto& c : cases) {
    const Vec2 d{100 * std::cos(c.rad), 100 * std::sin(c.rad)};
    const Vec2 m{5, 3};
    for (const Segment& j : {Segment{m, m + d}, Segment{m + d, m}}) {
      const LineCrossing x = intersect_lines(i, j);
      EXPECT_EQ(x.meets, c.meets) << c.rad << " from " << j.a.x << "," << j.a.y;
      if (x.meets) {
        EXPECT_LT(std::fabs(x.point.y), 1e-9);
      }
    }
  }
}

TEST(KernelLines, CollinearApartAndInsideReadings) {
  const Segment i{{0, 0}, {10, 0}};
  const struct {
    Segment j;
    bool collinear, apart;
  } cases[] = {
      {{{5, 0.0009}, {5.5, -0.0009}}, true, false},  // short, across i within 0.001
      {{{2, 1}, {8, 3}}, false, true},               // wholly above
      {{{2, -1}, {8, -3}}, false, true},             // wholly below
      {{{5, -1}, {5, 1}}, false, false},             // across the middle
  };
  for (const auto& c : cases) {
    const LineCrossing x = intersect_lines(i, c.j);
    ASSERT_TRUE(x.meets);
    EXPECT_EQ(x.collinear(), c.collinear);
    EXPECT_EQ(x.apart(), c.apart);
    EXPECT_DOUBLE_EQ(x.length, 10);
  }
  EXPECT_NEAR(intersect_lines(i, {{5, -1}, {5, 1}}).t, 5, 1e-12);
  EXPECT_NEAR(intersect_lines(i, {{2, 1}, {8, 3}}).t, -1, 1e-12);
}

TEST(KernelLineCircle, RandomHitsLieOnTheLineAndTheCircle) {
  Random rnd;
  int two = 0;
  for (int n = 0; n < 2000; ++n) {
    const Vec2 o = rnd.point(100);
    const double dir = rnd(-3.2, 3.2);
    const Circle c{rnd.point(100), rnd(0.1, 120)};
    const Vec2 o2{o.x + std::cos(dir), o.y + std::sin(dir)};
    const double d = off_line(c.centre, o, o2);
    const Hits h = intersect_line_circle(o, dir, c);
    if (d < c.r - 1e-5) {
      ASSERT_EQ(h.count, 2) << n;
      ++two;
    } else if (d > c.r + 1e-5) {
      EXPECT_EQ(h.count, 0) << n;
    }
    for (int k = 0; k < h.count; ++k) {
      EXPECT_LT(off_line(h.p[k], o, o2), 1e-9) << n;
      EXPECT_LT(off_circle(h.p[k], c.centre, c.r), 1e-9) << n;
    }
    // The first point lies behind the second along the direction.
    if (h.count == 2) {
      EXPECT_LT((h.p[0].x - h.p[1].x) * std::cos(dir) + (h.p[0].y - h.p[1].y) * std::sin(dir), 0);
    }
  }
  EXPECT_GT(two, 500);
}

TEST(KernelLineCircle, TangencyWithinFiveMillionths) {
  // The horizontal line y = r + gap past a circle of radius 10 about the origin.
  const struct {
    double gap;
    int count;
  } cases[] = {{-6e-6, 2}, {-4e-6, 1}, {0, 1}, {4e-6, 1}, {6e-6, 0}, {1, 0}, {-10, 2}};
  for (const auto& c : cases) {
    const Hits h = intersect_line_circle({-50, 10 + c.gap}, 0, {{0, 0}, 10});
    EXPECT_EQ(h.count, c.count) << c.gap;
    if (h.count == 1) {
      EXPECT_DOUBLE_EQ(h.p[0].x, 0);  // the foot of the centre
      EXPECT_DOUBLE_EQ(h.p[0].y, 10 + c.gap);
    }
  }
}

TEST(KernelCircles, RandomHitsLieOnBothCircles) {
  Random rnd;
  int two = 0;
  for (int n = 0; n < 2000; ++n) {
    const Circle a{rnd.point(50), rnd(0.5, 60)}, b{rnd.point(50), rnd(0.5, 60)};
    const double d = std::hypot(b.centre.x - a.centre.x, b.centre.y - a.centre.y);
    const Hits h = intersect_circles(a, b);
    const bool meet = d < a.r + b.r - 1e-5 && d > std::fabs(a.r - b.r) + 1e-5;
    const bool miss = d > a.r + b.r + 1e-5 || d < std::fabs(a.r - b.r) - 1e-5;
    if (meet) {
      ASSERT_EQ(h.count, 2) << n;
      ++two;
      // The first point on the left of the centre line a -> b.
      const Vec2 u = b.centre - a.centre, v = h.p[0] - a.centre;
      EXPECT_GT(u.x * v.y - u.y * v.x, 0) << n;
    }
    if (miss) {
      EXPECT_EQ(h.count, 0) << n;
    }
    for (int k = 0; k < h.count; ++k) {
      EXPECT_LT(off_circle(h.p[k], a.centre, a.r), 1e-9) << n;
      EXPECT_LT(off_circle(h.p[k], b.centre, b.r), 1e-9) << n;
    }
  }
  EXPECT_GT(two, 500);
}

TEST(KernelCircles, TouchingGivesThePointTwiceAndTheSlackIsOneMillionth) {
  // Circle a: radius 10 at the origin; b at (d, 0) with radius rb.
  const struct {
    double d, rb;
    int count;
    double x;  // the touch point when the circles touch
  } cases[] = {
      {15, 5, 2, 10},         // outside, touching
      {5, 5, 2, 10},          // inside, touching
      {15 + 5e-7, 5, 2, 10},  // apart within the slack
      {15 + 2e-6, 5, 0, 0},   // apart
      {5 - 2e-6, 5, 0, 0},    // nested
      {3, 5, 0, 0},           // nested, not touching
  };
  for (const auto& c : cases) {
    const Hits h = intersect_circles({{0, 0}, 10}, {{c.d, 0}, c.rb});
    EXPECT_EQ(h.count, c.count) << c.d;
    if (h.count == 2 && c.x != 0) {
      EXPECT_NEAR(h.p[0].x, c.x, 1e-6);
      EXPECT_NEAR(h.p[0].y, 0, 2e-3);  // within sqrt of the slack
      EXPECT_NEAR(h.p[0].y, -h.p[1].y, 1e-12);
    }
  }
}

TEST(KernelTangents, PointAndCommonTangentsTouch) {
  Random rnd;
  for (int n = 0; n < 300; ++n) {
    const Circle a{rnd.point(50), rnd(0.5, 30)}, b{rnd.point(50), rnd(0.5, 30)};
    const Vec2 p = rnd.point(100);
    std::array<Vec2, 2> t;
    if (tangent_points(p, a, t)) {
      for (const Vec2 q : t) {
        EXPECT_LT(off_circle(q, a.centre, a.r), 1e-9);
        // The radius to the touch point is square to the tangent.
        EXPECT_LT(std::fabs(dot(q - a.centre, q - p)), 1e-9 * std::max(1.0, a.r * a.r));
      }
    } else {
      EXPECT_LE(std::hypot(p.x - a.centre.x, p.y - a.centre.y), a.r);
    }
    const auto all = common_tangents(a, b);
    const double d = std::hypot(b.centre.x - a.centre.x, b.centre.y - a.centre.y);
    if (d > std::fabs(a.r - b.r) + 1e-6) {
      EXPECT_TRUE(all[0].exists && all[1].exists);
    }
    if (d < std::fabs(a.r - b.r) - 1e-6) {
      EXPECT_FALSE(all[0].exists || all[1].exists);
    }
    if (d > a.r + b.r + 1e-6) {
      EXPECT_TRUE(all[2].exists && all[3].exists);
    }
    if (d < a.r + b.r - 1e-6) {
      EXPECT_FALSE(all[2].exists || all[3].exists);
    }
    for (int k = 0; k < 4; ++k) {
      if (!all[k].exists) continue;
      const TangentLine& l = all[k];
      if (distance(l.p1, l.p2) < 1e-6) continue;
      EXPECT_LT(off_circle(l.p1, a.centre, a.r), 1e-9);
      EXPECT_LT(off_circle(l.p2, b.centre, b.r), 1e-9);
      EXPECT_NEAR(off_line(a.centre, l.p1, l.p2), a.r, 1e-8);
      EXPECT_NEAR(off_line(b.centre, l.p1, l.p2), b.r, 1e-8);
    }
  }
}

// The side-picking form lands on the point of the two-point form on the same side.
TEST(KernelCircles, MeetingPointOnEitherSideAgreesWithBothPoints) {
  Random rnd;
  int checked = 0;
  for (int n = 0; n < 1000; ++n) {
    const Circle a{rnd.point(50), rnd(0.5, 60)}, b{rnd.point(50), rnd(0.5, 60)};
    const double d = std::hypot(b.centre.x - a.centre.x, b.centre.y - a.centre.y);
    if (!(d < a.r + b.r - 1e-3 && d > std::fabs(a.r - b.r) + 1e-3)) continue;
    ++checked;
    const Hits h = intersect_circles(a, b);
    for (const bool left : {true, false}) {
      Vec2 p;
      ASSERT_TRUE(circle_meet_on_side(a, b, left, p)) << n;
      EXPECT_LT(off_circle(p, a.centre, a.r), 1e-9) << n;
      EXPECT_LT(off_circle(p, b.centre, b.r), 1e-9) << n;
      const Vec2 want = h.p[left ? 0 : 1];
      EXPECT_LT(std::hypot(p.x - want.x, p.y - want.y), 1e-6) << n << (left ? " left" : " right");
    }
  }
  EXPECT_GT(checked, 300);
  Vec2 p{1, 2};
  EXPECT_FALSE(circle_meet_on_side({{0, 0}, 5}, {{0, 0}, 3}, true, p));
  EXPECT_FALSE(circle_meet_on_side({{0, 0}, 0}, {{4, 0}, 3}, true, p));
  EXPECT_EQ(p, (Vec2{1, 2}));
}

TEST(KernelCircumcentre, EquallyFarFromTheThreePoints) {
  Random rnd;
  for (int n = 0; n < 500; ++n) {
    const Vec2 a = rnd.point(100), b = rnd.point(100), c = rnd.point(100);
    Vec2 z;
    ASSERT_TRUE(circumcentre(a, b, c, z)) << n;
    const double r = std::hypot(a.x - z.x, a.y - z.y);
    const double tol = 1e-9 * std::max(1.0, r / 100);
    EXPECT_NEAR(std::hypot(b.x - z.x, b.y - z.y), r, tol) << n;
    EXPECT_NEAR(std::hypot(c.x - z.x, c.y - z.y), r, tol) << n;
  }
  Vec2 z{7, 7};
  EXPECT_FALSE(circumcentre({0, 0}, {1, 1}, {3, 3}, z));
  EXPECT_FALSE(circumcentre({2, 5}, {2, 5}, {3, 1}, z));
  EXPECT_EQ(z, (Vec2{7, 7}));
}

}  // namespace
}  // namespace vn::intersect_test
