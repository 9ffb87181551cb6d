/*
 * Checks diameter and radius dimensions by calling their set routines directly, without canvas
 * clicks. Each test stores a circle or arc, places the dimension from a point outside it, then
 * reads the provisional record 0 of kind 6 or 7; the drawn lines carry 200 times the kind as their
 * code.
 */
#include <cmath>

#include "annotate/dimension_harness.h"
#include "base/numeric.h"

namespace vn::test::circle_dimension_test {
namespace {

class CircleDimension : public DimensionHarness {};

TEST_F(CircleDimension, DiameterAndRadiusOfACircle) {
  const std::int32_t c = Circle(0, 0, 25);
  f.SunpouKigouCode = 97;  // a held key has no effect on these kinds
  ChokkeiSunpouSet(f, 50, 0, c);
  const SunpouRecord& d = f.SunpouHyou(6, 0);
  EXPECT_DOUBLE_EQ(d.P1.X, 25);
  EXPECT_DOUBLE_EQ(d.P5.X, -25);
  EXPECT_DOUBLE_EQ(d.P6.X, 50);
  EXPECT_TRUE(HasLine(1200, 25, 0, 50, 0));
  EXPECT_TRUE(HasLine(1200, 25, 0, -25, 0));
  EXPECT_EQ(f.MojiText, "φ50.0");

  ChokkeiSunpouHyouji(f, 6, 0, f.PenIro);  // drawn again: same text
  EXPECT_EQ(f.MojiText, "φ50.0");

  HankeiSunpouSet(f, 50, 0, c);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(7, 0).P5.X, 25);
  EXPECT_TRUE(HasLine(1400, 25, 0, 50, 0));
  EXPECT_EQ(f.MojiText, "R25.0");
  EXPECT_EQ(f.SunpouHyou(7, 0).Moji, "");

  SetUp();
  const std::int32_t c2 = Circle(0, 0, 25);
  // With this flag at 1 a radius line also runs from the rim at 25 to the centre.
  f.SunpouMigiKrick = 1;
  HankeiSunpouSet(f, 50, 0, c2);
  EXPECT_TRUE(HasLine(1400, 25, 0, 0, 0));
}

TEST_F(CircleDimension, RadiusLineEndsOnTheArcSide) {
  // A placement direction off the arc is turned by 180 degrees: 200 misses 0..90, so the line ends
  // at 20. The arc 300..30 passes through 0 and so holds 10.
  struct Case {
    double s, e, dir, end_dir;
  } cases[] = {{0, 90, 200, 20}, {300, 30, 10, 10}, {300, 30, 200, 20}, {0, 360, 200, 200}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dir);
    SetUp();
    const std::int32_t c = Circle(0, 0, 10, k.s, k.e);
    const double a = k.dir * kPi / 180;
    HankeiSunpouSet(f, 40 * std::cos(a), 40 * std::sin(a), c);
    const double b = k.end_dir * kPi / 180;
    EXPECT_NEAR(f.SunpouHyou(7, 0).P5.X, 10 * std::cos(b), 1e-9);
    EXPECT_NEAR(f.SunpouHyou(7, 0).P5.Y, 10 * std::sin(b), 1e-9);
  }
}

}  // namespace
}  // namespace vn::test::circle_dimension_test
