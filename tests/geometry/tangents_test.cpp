/*
 * Checks tangent points from a point to a circle and between two circles by their geometry instead
 * of stored coordinates. A result passes when it lies on its circle and its tangent line meets the
 * radius there at a right angle, both measured by the two helpers as errors near zero. Further
 * cases check that pick points select the right tangent and that impossible configurations are
 * reported.
 */
#include "geometry/tangents.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vn::tangents_test {
namespace {

double on_circle(const TangentPoint& t, double cx, double cy, double r) {
  return std::abs(std::hypot(t.x - cx, t.y - cy) - r);
}
// The tangent line from a to b is perpendicular to the radius at b.
double perpendicularity(double ax, double ay, const TangentPoint& b, double cx, double cy) {
  return std::abs((b.x - ax) * (b.x - cx) + (b.y - ay) * (b.y - cy));
}

TEST(PointCircleTangent, TouchesTheCircleOnThePickedSide) {
  const struct {
    double px, py, cx, cy, r;
  } cases[] = {{-50, 0, 50, 0, 20}, {3, 4, -7.5, 12.25, 0.5}, {1000, -1000, 0, 0, 999}};
  for (const auto& c : cases) {
    std::array<TangentPoint, 2> t;
    ASSERT_TRUE(PointCircleTangents(c.px, c.py, c.cx, c.cy, c.r, t));
    for (const auto& p : t) {
      EXPECT_LT(on_circle(p, c.cx, c.cy, c.r), 1e-9);
      // The dot product scales with tangent length times radius, so the tolerance grows with r
      // squared: 4e-7 for r = 20.
      EXPECT_LT(perpendicularity(c.px, c.py, p, c.cx, c.cy), 1e-9 * std::max(1.0, c.r * c.r));
    }
  }
  TangentPoint up, down;
  // Picks at the circle's top and bottom select between the tangent points (46, 19.6) and (46,
  // -19.6), approximately.
  ASSERT_TRUE(PointCircleTangent(-50, 0, 50, 0, 20, 50, 20, up));
  ASSERT_TRUE(PointCircleTangent(-50, 0, 50, 0, 20, 50, -20, down));
  EXPECT_GT(up.y, 0);
  EXPECT_LT(down.y, 0);
}

TEST(PointCircleTangent, NoneFromOnOrInsideTheCircle) {
  std::array<TangentPoint, 2> t{};
  // Distance equals the radius here, so the boundary itself counts as having no tangent.
  EXPECT_FALSE(PointCircleTangents(10, 0, 0, 0, 10, t));
  EXPECT_FALSE(PointCircleTangents(1, 1, 0, 0, 10, t));
}

TEST(CommonTangent, PickSidesChooseOuterOrInnerAndEachTouchesBothCircles) {
  const double x1 = 0, y1 = 0, r1 = 10, x2 = 100, y2 = 30, r2 = 25;
  const auto all = EnEnSessenKeisan(x1, y1, r1, x2, y2, r2);
  for (const auto& t : all) {
    ASSERT_TRUE(t.exists);
    EXPECT_LT(on_circle(t.p1, x1, y1, r1), 1e-9);
    EXPECT_LT(on_circle(t.p2, x2, y2, r2), 1e-9);
    EXPECT_LT(perpendicularity(t.p2.x, t.p2.y, t.p1, x1, y1), 1e-7);
    EXPECT_LT(perpendicularity(t.p1.x, t.p1.y, t.p2, x2, y2), 1e-7);
  }
  // Both picked on the left of the line of centres: tangent 1, touching both on the left.
  const auto left = ChooseCommonTangent(x1, y1, r1, -3, 9, x2, y2, r2, 90, 55);
  EXPECT_TRUE(left.exists);
  EXPECT_DOUBLE_EQ(left.p1.x, all[0].p1.x);
  // The second pick is now right of the line of centres (cross product -2800), so the sides differ
  // and the inner tangent at index 2 is expected.
  const auto crossed = ChooseCommonTangent(x1, y1, r1, -3, 9, x2, y2, r2, 110, 5);
  EXPECT_DOUBLE_EQ(crossed.p2.y, all[2].p2.y);
}

TEST(CommonTangent, MissingTangentsAreReported) {
  // Overlapping circles: outer tangents only.
  const auto overlap = EnEnSessenKeisan(0, 0, 10, 15, 0, 10);
  EXPECT_TRUE(overlap[0].exists);
  // Inner tangents need centres at least r1 + r2 apart; here 15 < 20.
  EXPECT_FALSE(overlap[2].exists);
  EXPECT_FALSE(ChooseCommonTangent(0, 0, 10, 0, 10, 15, 0, 10, 15, -10).exists);
  // One circle inside the other: none.
  const auto inside = EnEnSessenKeisan(0, 0, 50, 5, 0, 10);
  for (const auto& t : inside) EXPECT_FALSE(t.exists);
}

}  // namespace
}  // namespace vn::tangents_test
