// Arcs as the circle table stores them: their end points, sweeps, the directions on a sweep and
// the normalisation into the table's ranges, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/shapes.h"

namespace vn::test::shapes_test {
namespace {

TEST(Shapes, EndPointsAndSweepOfAnArcAcrossZero) {
  const Arc a{{10, -5}, 2, 270, 90};  // the right half, passing through 0°
  EXPECT_NEAR(start_point(a).x, 10, 1e-12);
  EXPECT_NEAR(start_point(a).y, -7, 1e-12);
  EXPECT_NEAR(end_point(a).x, 10, 1e-12);
  EXPECT_NEAR(end_point(a).y, -3, 1e-12);
  EXPECT_EQ(sweep(a), 180);
  EXPECT_EQ(sweep(Arc{{0, 0}, 1, 30, 60}), 30);
  EXPECT_EQ(sweep(Arc{{0, 0}, 1, 0, 360}), 360);
  EXPECT_TRUE(is_full_circle(Arc{{0, 0}, 1, 0, 360}));
  EXPECT_FALSE(is_full_circle(Arc{{0, 0}, 1, 10, 370}));
  const Vec2 p = point_at({0, 0}, 2, 60);
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_NEAR(p.y, std::sqrt(3.0), 1e-12);
}

TEST(Shapes, DirectionsOnASweepWithAndWithoutItsEnds) {
  struct Case {
    double a, s, e, tol;
    bool closed, on;
  } cases[] = {
      {45, 30, 60, 0, false, true},  {30, 30, 60, 0, false, false},
      {30, 30, 60, 0, true, true},   {29.5, 30, 60, 1, false, true},
      {90, 30, 60, 0, true, false},  {350, 300, 20, 0, false, true},  // across 0°
      {10, 300, 20, 0, false, true}, {100, 300, 20, 0, false, false},
      {0, 300, 360, 0, true, false},  // 0 does not meet an end of 360
  };
  for (const Case& c : cases)
    EXPECT_EQ(angle_on_sweep(c.a, c.s, c.e, c.tol, c.closed), c.on)
        << c.a << " on " << c.s << ".." << c.e << " tol " << c.tol << " closed " << c.closed;
}

TEST(Shapes, NormalisedIntoTheTablesRanges) {
  struct Case {
    double s, e, want_s, want_e;
  } cases[] = {
      {-90, 90, 270, 90},                    // a start below 0 reduced
      {370, 450, 10, 90}, {30, 0, 30, 360},  // an end of 0 is 360
      {45, 45, 0, 360},                      // start = end: the whole circle
      {-360, 0, 0, 360},  {0, 720, 0, 360},
  };
  for (const Case& c : cases) {
    const Arc n = normalized(Arc{{1, 2}, 3, c.s, c.e});
    EXPECT_EQ(n.start, c.want_s) << c.s << ".." << c.e;
    EXPECT_EQ(n.end, c.want_e) << c.s << ".." << c.e;
    EXPECT_EQ(n.r, 3);
  }
}

}  // namespace
}  // namespace vn::test::shapes_test
