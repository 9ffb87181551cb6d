// The shared angle and intersection routines.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "state/form1.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/geometry.h"

namespace vn::geometry_test {
namespace {

struct LineCase {
  double x1, y1, x2, y2;
  double angle, intercept, length;
};

TEST(SenKakudoSeppen, AnglesInterceptsAndLengths) {
  const LineCase cases[] = {
      {0, 0, 10, 0, 0, 0, 10},
      {0, 0, 0, 10, 90, 0, 10},
      {0, 0, -10, -10, 225, 0, std::sqrt(200.0)},
      {0, 0, 1e6, 1e-3, 0, 1e-3, 1e6},  // leans by 5.7e-8 degrees: horizontal, dy ignored
      {0, 0, -5, 0, 180, 0, 5},
      {0, 0, 0, -3, 270, 0, 3},
      {3, 4, 3, 4, 0, 4, 0},  // zero length: angle 0, intercept y2
      {1, 1, 3, 5, std::atan(2.0) * 180 / kPi, -1, std::sqrt(20.0)},
      {7, 2, 7.0000000001, -50, 270, 7.0000000001, 52},  // 1e-10 off vertical: exactly 270
  };
  for (const LineCase& c : cases) {
    const SenKakudoSeppenResult r = SenKakudoSeppen(c.x1, c.y1, c.x2, c.y2);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
    EXPECT_NEAR(r.SenKakudo, c.angle, 1e-9);
    EXPECT_NEAR(r.SenSeppen, c.intercept, 1e-9);
    EXPECT_NEAR(r.SenNagasa, c.length, 1e-9);
  }
}

TEST(SenKakudoSeppen, SnappedAnglesAreExact) {
  EXPECT_EQ(SenKakudoSeppen(0, 0, 10, 1e-8).SenKakudo, 0.0);
  EXPECT_EQ(SenKakudoSeppen(0, 0, 1e-8, 10).SenKakudo, 90.0);
  EXPECT_EQ(SenKakudoSeppen(0, 0, -10, 1e-8).SenKakudo, 180.0);
  EXPECT_EQ(SenKakudoSeppen(0, 0, 1e-8, -10).SenKakudo, 270.0);
  // Just below 360 (outside the windows): becomes 0 with the slanted intercept.
  const SenKakudoSeppenResult r = SenKakudoSeppen(0, 5, 1e6, 5 - 1e6 * std::tan(5e-7 * kPi / 180));
  EXPECT_EQ(r.SenKakudo, 0.0);
  EXPECT_NEAR(r.SenSeppen, 5.0, 1e-9);
  // Outside the window by a little: kept.
  const double a = SenKakudoSeppen(0, 0, 1, std::tan(2e-6 * kPi / 180)).SenKakudo;
  EXPECT_GT(a, 1e-6);
}

// The direction as it was first written, one branch per quadrant: what the direction must
// still give, bit for bit, now that its turns are worked out and chosen.
double branching_direction(double dx, double dy) {
  double a;
  if (dx == 0) {
    a = dy == 0 ? 0 : Sign(dy) * kPi / 2;
  } else if (dx < 0) {
    a = dy == 0 ? kPi : std::atan(dy / dx) + Sign(dy) * kPi;
  } else {
    a = std::atan(dy / dx);
  }
  double deg = a / kPi * 180;
  if (deg < 0) deg += 360;
  return deg;
}

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

TEST(HoukouKaku, SameBitsAsTheQuadrantByQuadrantFormula) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  const double edges[] = {0.0,  -0.0,  1.0,   -1.0,   0.1,     -1e-7, 3.3e13, -98765.4321,
                          1e-300, -1e-300, kTiny, -kTiny, 1e300, -1e300, 1.7e308, kInf,
                          -kInf, kNaN};
  std::vector<std::array<double, 4>> lines;
  for (double x1 : edges)
    for (double y1 : edges)
      for (double x2 : edges)
        for (double y2 : edges) lines.push_back({x1, y1, x2, y2});
  std::mt19937_64 rnd(5);
  std::uniform_real_distribution<double> at(-1e5, 1e5), len(1e-6, 1e4), turn(0, 360);
  for (int k = 0; k < 200000; ++k) {
    // Every direction, and directions a few units in the last place, or a millionth of a
    // degree, either side of a multiple of 90 degrees (where the angle snaps, or just not).
    const double x = at(rnd), y = at(rnd), l = len(rnd);
    double deg = turn(rnd);
    if (k % 2 == 1) {
      const double axis = 90.0 * static_cast<int>(rnd() % 5);
      const double nudges[] = {0, 1e-6, -1e-6, 1.0000001e-6, -1.0000001e-6, 1e-9};
      deg = axis + nudges[rnd() % 6];
      for (int n = static_cast<int>(rnd() % 7) - 3; n != 0; n += n > 0 ? -1 : 1)
        deg = std::nextafter(deg, n > 0 ? kInf : -kInf);
    }
    const double t = deg * kFullPi / 180;
    lines.push_back({x, y, x + l * std::cos(t), y + l * std::sin(t)});
  }
  for (const auto& [x1, y1, x2, y2] : lines) {
    const double sub = branching_direction(Round15(x2 - x1), Round15(y2 - y1));
    ASSERT_EQ(bits(HoukouKakuSub(x1, y1, x2, y2)), bits(sub))
        << x1 << "," << y1 << " -> " << x2 << "," << y2;
    ASSERT_EQ(bits(HoukouKaku(x1, y1, x2, y2)), bits(branching_direction(x2 - x1, y2 - y1)))
        << x1 << "," << y1 << " -> " << x2 << "," << y2;
  }
}

TEST(SenKakudoSeppen, FormOfTheMainWindowLeavesTheSharedResults) {
  Form1 f;
  SenKakudoSeppen(f, 0, 0, 0, 10);
  EXPECT_EQ(f.SenKakudo, 90.0);
  EXPECT_EQ(f.SenSeppen, 0.0);
  EXPECT_EQ(f.SenNagasa, 10.0);
  EXPECT_NEAR(HoukouKaku(f, 0, 0, -1, -1), 225.0, 1e-9);
  EXPECT_NEAR(f.SenKakudo, 225.0, 1e-9);
}

TEST(HoukouKaku, TinyNegativeAngleGivesExactly360) {
  EXPECT_EQ(HoukouKaku(0, 0, 1, -1e-300), 360.0);
  EXPECT_EQ(HoukouKakuSub(0, 0, 1, -1e-300), 360.0);
}

TEST(Atn2, Quadrants) {
  const double pi = 4 * std::atan(1.0);
  struct {
    double y, x, want;
  } cases[] = {
      {0, -1, pi},         {-1, 0, -pi / 2},      {0, 0, 0},        {1, 0, pi / 2}, {1, 1, pi / 4},
      {1, -1, 3 * pi / 4}, {-1, -1, -3 * pi / 4}, {-1, 1, -pi / 4},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Atn2(c.y, c.x), c.want) << c.y << "," << c.x;
}

TEST(ArcCosArcSin, AtAndBeyondTheEnds) {
  const double pi = 4 * std::atan(1.0);
  EXPECT_EQ(ArcCos(1), 0.0);
  EXPECT_EQ(ArcCos(1.0000001), 0.0);
  EXPECT_EQ(ArcCos(-1), pi);
  EXPECT_NEAR(ArcCos(0), pi / 2, 1e-15);
  EXPECT_NEAR(ArcCos(0.5), pi / 3, 1e-15);
  EXPECT_EQ(ArcSin(1), pi / 2);
  EXPECT_EQ(ArcSin(2), pi / 2);
  EXPECT_EQ(ArcSin(-1), -pi / 2);
  EXPECT_NEAR(ArcSin(0.5), pi / 6, 1e-15);
  // Rounding noise just below -1 counts as -1.
  EXPECT_EQ(ArcCos(-1.0000000000000002), pi);
  EXPECT_EQ(ArcSin(-1.0000000000000002), -pi / 2);
  for (double x : {-1.5, -1.0001}) {
    try {
      ArcCos(x);
      ADD_FAILURE() << "ArcCos " << x;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, kErrInvalidArgument);
    }
    try {
      ArcSin(x);
      ADD_FAILURE() << "ArcSin " << x;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, kErrInvalidArgument);
    }
  }
}

struct CircleCase {
  double x1, y1, x2, y2, r2, r1;
  int side;
  double x, y;
};

TEST(EnEnKouten, PointOnTheChosenSideOfTheCentreLine) {
  const CircleCase cases[] = {
      {0, 0, 6, 0, 5, 5, 1, 3, 4},
      {0, 0, 6, 0, 5, 5, 0, 3, -4},
      {6, 0, 0, 0, 5, 5, 1, 3, -4},  // direction -x: left is -y
      {6, 0, 0, 0, 5, 5, 0, 3, 4},
      {0, 0, 0, 6, 5, 5, 1, -4, 3},  // direction +y: left is -x
      {0, 0, 0, 6, 5, 5, 0, 4, 3},
      {0, 0, 0, -6, 5, 5, 1, 4, -3},
      {0, 0, 0, -6, 5, 5, 0, -4, -3},
      {0, 0, 10, 0, 5, 5, 1, 5, 0},  // tangent: the touching point on either side
      {0, 0, 10, 0, 5, 5, 0, 5, 0},
  };
  for (const CircleCase& c : cases) {
    double x = 99, y = 99;
    ASSERT_TRUE(EnEnKouten(c.x1, c.y1, c.x2, c.y2, c.r2, c.r1, c.side, x, y));
    EXPECT_NEAR(x, c.x, 1e-9) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " " << c.side;
    EXPECT_NEAR(y, c.y, 1e-9) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " " << c.side;
  }
}

TEST(EnEnKouten, SlantedCentreLineAndUnequalRadii) {
  // Circles about (1, 2) r1 = 5 and (4, 6) r2 = sqrt(20): meet at (1 + 4, 2 + 3) and another
  // point; the left one of the direction (3, 4) has the positive cross product.
  double x = 0, y = 0;
  ASSERT_TRUE(EnEnKouten(1, 2, 4, 6, std::sqrt(20.0), 5, 1, x, y));
  EXPECT_NEAR(std::hypot(x - 1, y - 2), 5, 1e-9);
  EXPECT_NEAR(std::hypot(x - 4, y - 6), std::sqrt(20.0), 1e-9);
  EXPECT_GT(3 * (y - 2) - 4 * (x - 1), 0);
  ASSERT_TRUE(EnEnKouten(1, 2, 4, 6, std::sqrt(20.0), 5, 0, x, y));
  EXPECT_NEAR(std::hypot(x - 1, y - 2), 5, 1e-9);
  EXPECT_LT(3 * (y - 2) - 4 * (x - 1), 0);
}

TEST(EnEnKouten, NonMeetingCirclesStillGiveAPointAndDegenerateOnesNone) {
  double x = 7, y = 7;
  EXPECT_TRUE(EnEnKouten(0, 0, 10, 0, 1, 1, 1, x, y));
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  EXPECT_FALSE(x == 7 && y == 7);

  Form1 f;
  f.EnEnKoutenX = 11;
  f.EnEnKoutenY = 12;
  EnEnKouten(f, 0, 0, 6, 0, 5, 0, 1);  // zero radius
  EnEnKouten(f, 2, 2, 2, 2, 5, 5, 1);  // coincident centres
  EXPECT_EQ(f.EnEnKoutenX, 11.0);
  EXPECT_EQ(f.EnEnKoutenY, 12.0);
  EnEnKouten(f, 0, 0, 6, 0, 5, 5, 1);
  EXPECT_NEAR(f.EnEnKoutenX, 3, 1e-12);
  EXPECT_NEAR(f.EnEnKoutenY, 4, 1e-12);
}

TEST(Narabikae, DescendingAndStable) {
  Form1 f;
  f.KousaTenX.Redim(4);
  f.KousaTenY.Redim(4);
  const double xs[] = {3, 7, 1, 5, 99};
  for (int i = 0; i < 5; ++i) {
    f.KousaTenX[i] = xs[i];
    f.KousaTenY[i] = i;
  }
  Narabikae(f, 4);
  EXPECT_EQ(f.KousaTenX[0], 7);
  EXPECT_EQ(f.KousaTenX[1], 5);
  EXPECT_EQ(f.KousaTenX[2], 3);
  EXPECT_EQ(f.KousaTenX[3], 1);
  EXPECT_EQ(f.KousaTenX[4], 99);  // beyond n: untouched
  EXPECT_EQ(f.KousaTenY[0], 1);
  EXPECT_EQ(f.KousaTenY[3], 2);

  Slots<double> x(3), y(3);
  x[0] = 2, x[1] = 2, x[2] = 2;
  y[0] = 10, y[1] = 11, y[2] = 12;
  Narabikae(3, x, y);
  EXPECT_EQ(y[0], 10);
  EXPECT_EQ(y[1], 11);
  EXPECT_EQ(y[2], 12);
}

TEST(Saishou4, DecisionTree) {
  struct {
    float a, b, c, d;
    int want;
  } cases[] = {
      {2, 2, 5, 5, 1}, {5, 2, 2, 9, 3}, {5, 4, 4, 4, 4}, {1, 2, 3, 4, 1}, {4, 3, 2, 1, 4},
      {3, 1, 2, 4, 2}, {3, 4, 1, 2, 3}, {3, 4, 2, 1, 4}, {2, 3, 1, 1, 3}, {5, 1, 3, 1, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Saishou4(c.a, c.b, c.c, c.d), c.want) << c.a << c.b << c.c << c.d;
}

}  // namespace
}  // namespace vn::geometry_test
