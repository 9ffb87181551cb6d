#include "kernel/arc_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vn::arc_angles_test {
namespace {

TEST(ArcAngles, StartIntoOneTurnEndNeverZero) {
  struct Case {
    double start, end, want_start, want_end;
  };
  const Case cases[] = {
      {0, 90, 0, 90},          {-30, 400, 330, 40},         {360, 0, 0, 360},
      {720.5, -360, 0.5, 360}, {-0.5, 359.7, 359.5, 359.7}, {-720, 720, 0, 360},
  };
  for (const Case& c : cases) {
    double s = c.start, e = c.end;
    wrap_arc_angles(s, e);
    EXPECT_DOUBLE_EQ(s, c.want_start) << c.start << " " << c.end;
    EXPECT_DOUBLE_EQ(e, c.want_end) << c.start << " " << c.end;
  }
}

TEST(ArcAngles, ReductionRoundsHalvesToEvenAndRaisesBeyondTheWholeNumberRange) {
  // a - 360 * (round(a) \ 360) with round() to the even neighbour and \ cut towards zero, here
  // in whole-number arithmetic of its own.
  auto want = [](double a) {
    const long long below = static_cast<long long>(std::floor(a));
    const double frac = a - static_cast<double>(below);
    const long long r = frac > 0.5 || (frac == 0.5 && below % 2 != 0) ? below + 1 : below;
    return a - 360.0 * static_cast<double>(r / 360);
  };
  for (double a : {0.0,          0.5,           1.5,        2.5,        -0.5,         -1.5,
                   179.5,        359.5,         360.5,      719.5,      720.0,        -359.5,
                   -360.5,       -719.5,        1e6 + 0.5,  -1e6 - 0.5, 1999999999.5, -1999999999.5,
                   2147483646.5, -2147483647.5, 123456.789, -98765.4321})
    EXPECT_EQ(reduce360(a), want(a)) << a;
  // Angles of every size up to the limit, and exact halves of both signs.
  std::mt19937_64 rng(360);
  std::uniform_real_distribution<double> exponent(-3, 9.3);
  std::uniform_int_distribution<long long> whole(-1999999999, 1999999999);
  for (int i = 0; i < 200000; ++i) {
    const double a = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(rng));
    ASSERT_EQ(reduce360(a), want(a)) << a;
    const double half = static_cast<double>(whole(rng)) + 0.5;
    ASSERT_EQ(reduce360(half), want(half)) << half;
  }
  // Past the 32-bit range the division has no whole number to work with.
  for (double a : {2147483648.0, -2147483649.0, 1e12}) EXPECT_ANY_THROW((void)reduce360(a)) << a;
}

}  // namespace
}  // namespace vn::arc_angles_test
