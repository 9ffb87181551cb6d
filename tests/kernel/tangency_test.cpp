#include "kernel/tangency.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vn::tangency_test {
namespace {

// Roots without cancellation: a tiny root next to a large one keeps its digits, a discriminant
// that rounding left just below zero is a double root, a zero leading term the linear root.
TEST(KernelRoots, CountsAndDigits) {
  const struct {
    double a, b, c;
    int n;
    double t0, t1;
  } cases[] = {
      {1, -3, 2, 2, 2, 1},
      {1, -1e8, 1, 2, 1e8, 1e-8},  // 1e-8 by the naive formula comes out as 7.45e-9
      {1, -2, 1, 1, 1, 0},
      {0.1, -0.2, 0.1 + 1e-18, 1, 1, 0},  // discriminant -4e-19 of rounding size
      {1, 0, 1, 0, 0, 0},
      {0, 2, -4, 1, 2, 0},
      {0, 0, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    double t[2];
    const int n = real_roots(c.a, c.b, c.c, t);
    ASSERT_EQ(n, c.n) << c.a << " " << c.b << " " << c.c;
    if (n > 0) {
      EXPECT_NEAR(t[0], c.t0, 1e-12 * std::fabs(c.t0));
    }
    if (n > 1) {
      EXPECT_NEAR(t[1], c.t1, 1e-12 * std::fabs(c.t1));
    }
  }
}

// The sense of an element along an arc from its nearer ends, also when the ends lie further
// from the arc's points than the fixed window; a whole circle by the window.
TEST(KernelArcSense, NearerEndsDecide) {
  const Vec2 s{10, 0}, e{0, 10};
  EXPECT_FALSE(runs_against_arc(s, e, {10, 0}, {0, 10}, 0.0008));
  EXPECT_TRUE(runs_against_arc(s, e, {0, 10}, {10, 0}, 0.0008));
  EXPECT_TRUE(runs_against_arc(s, e, {0.03, 10.02}, {10, 0}, 0.0008));  // a gap of a trace
  EXPECT_FALSE(runs_against_arc(s, e, {10.03, -0.02}, {0, 10}, 0.0008));
  EXPECT_TRUE(runs_against_arc(s, s, s, s, 0.0008));
}

// Three circles straight from the kernel: centres on one line give mirror pairs, the upper
// one first; the radius order follows the radius quadratic.
TEST(KernelThreeCircles, CentresOnOneLine) {
  const auto k = circles_touching_three({{-25, 0}, 3}, {{0, 0}, 2}, {{25, 0}, 4});
  ASSERT_EQ(k.size(), 8u);
  for (std::size_t i = 0; i < k.size(); i += 2) {
    EXPECT_DOUBLE_EQ(k[i].r, k[i + 1].r);
    EXPECT_GT(k[i].centre.y, 0);
    EXPECT_NEAR(k[i].centre.y, -k[i + 1].centre.y, 1e-9);
  }
  // Concentric picks leave nothing to solve.
  EXPECT_TRUE(circles_touching_three({{0, 0}, 1}, {{0, 0}, 2}, {{0, 0}, 3}).empty());
}

}  // namespace
}  // namespace vn::tangency_test
