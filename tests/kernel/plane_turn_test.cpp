#include "kernel/plane_turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vn::plane_turn_test {
namespace {

constexpr double kPi = std::numbers::pi;

// A direction of angle a turned by -a ends on the first axis with its length kept; other points
// keep their distance and their angle to it.
TEST(KernelPlaneTurn, ADirectionOfTheAngleEndsOnTheFirstAxis) {
  const struct {
    double a;
  } angles[] = {{0}, {kPi / 6}, {kPi / 2}, {2 * kPi / 3}, {kPi}, {-kPi / 4}, {5.5}};
  for (const auto& c : angles) {
    const double r = 37.5;
    const PlaneTurn t = turn_by_minus(r * std::cos(c.a), r * std::sin(c.a), c.a);
    EXPECT_NEAR(t.u, r, 1e-12) << c.a;
    EXPECT_NEAR(t.v, 0, 1e-12) << c.a;
    // The point a quarter turn further on ends on the second axis.
    const PlaneTurn q =
        turn_by_minus(r * std::cos(c.a + kPi / 2), r * std::sin(c.a + kPi / 2), c.a);
    EXPECT_NEAR(q.u, 0, 1e-12) << c.a;
    EXPECT_NEAR(q.v, r, 1e-12) << c.a;
  }
}

TEST(KernelPlaneTurn, TheTurnKeepsLengthsAndUndoesItsOpposite) {
  const PlaneTurn t = turn_by_minus(3, 4, 0.7);
  EXPECT_NEAR(std::hypot(t.u, t.v), 5, 1e-14);
  const PlaneTurn back = turn_by_minus(t.u, t.v, -0.7);
  EXPECT_NEAR(back.u, 3, 1e-14);
  EXPECT_NEAR(back.v, 4, 1e-14);
  // A turn by -90° takes (0, 1) to (1, 0): clockwise, as the name says.
  const PlaneTurn q = turn_by_minus(0, 1, kPi / 2);
  EXPECT_NEAR(q.u, 1, 1e-15);
  EXPECT_NEAR(q.v, 0, 1e-15);
}

}  // namespace
}  // namespace vn::plane_turn_test
