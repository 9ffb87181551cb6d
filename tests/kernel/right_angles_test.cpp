#include "kernel/right_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vn::right_angles_test {
namespace {

// The program's own fourteen-digit π, through which a typed angle in degrees arrives.
constexpr double kProgramPi = 3.14159265358979;

double typed_degrees(double deg) { return deg * kProgramPi / 180; }

TEST(KernelRightAngles, TypedRightAnglesGiveExactSinesAndCosines) {
  const struct {
    double deg, sin, cos;
  } cases[] = {{0, 0, 1},    {90, 1, 0},   {180, 0, -1},  {270, -1, 0}, {360, 0, 1},
               {-90, -1, 0}, {-180, 0, -1}, {450, 1, 0},  {-270, 1, 0}, {720, 0, 1},
               {900, 0, -1}};
  for (const auto& c : cases) {
    // Through the short π the plain functions miss the exact values...
    const double a = typed_degrees(c.deg);
    const SinCos sc = exact_sin_cos(a);
    EXPECT_EQ(sc.sin, c.sin) << c.deg;
    EXPECT_EQ(sc.cos, c.cos) << c.deg;
  }
  // ... which is the point: a typed 90° has a cosine that is not 0.
  EXPECT_NE(std::cos(typed_degrees(90)), 0.0);
}

TEST(KernelRightAngles, OtherAnglesKeepTheirOwnSinesAndCosines) {
  const double angles[] = {typed_degrees(30), typed_degrees(45), typed_degrees(89.9999),
                           typed_degrees(90) + 1e-9, 1.0, -2.5};
  for (double a : angles) {
    long long k = 0;
    EXPECT_FALSE(right_angle_multiple(a, k)) << a;
    const SinCos sc = exact_sin_cos(a);
    EXPECT_EQ(sc.sin, std::sin(a)) << a;
    EXPECT_EQ(sc.cos, std::cos(a)) << a;
  }
  // 30°: the closed form.
  EXPECT_NEAR(exact_sin_cos(typed_degrees(30)).sin, 0.5, 1e-14);
}

TEST(KernelRightAngles, TheMultipleIsCountedAndUnreachableAnglesAreNotRightAngles) {
  long long k = 99;
  ASSERT_TRUE(right_angle_multiple(typed_degrees(-450), k));
  EXPECT_EQ(k, -5);
  for (double a : {std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity(), 1e300}) {
    k = 99;
    EXPECT_FALSE(right_angle_multiple(a, k)) << a;
    EXPECT_EQ(k, 99);
  }
}

}  // namespace
}  // namespace vn::right_angles_test
