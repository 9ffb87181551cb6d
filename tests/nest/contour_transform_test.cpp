// The turn and move of the working contour and the extents they leave behind.
#include <gtest/gtest.h>

#include <cmath>

#include "nest/nesting.h"
#include "nest_contour_kit.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::contour_transform_test {
namespace {

using test::Pt;

void set_base(Form1& f, const std::vector<Pt>& pts) {
  test::set_contour(f, pts);
  f.ImtoMoto = f.ImtoTen;
}

TEST(ContourTurn, EmptyContourKeepsTheStartExtents) {
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  f.ImtoMoto.Fresh(0);
  f.ImtoTen.Fresh(0);
  f.ImtoKazu = 0;
  f.NestCx = 7;
  f.NestCy = -3;
  ImtoKaiten(f, 30);
  EXPECT_EQ(f.HaniXmax, -1000000);
  EXPECT_EQ(f.HaniXmin, 1000000);
  EXPECT_EQ(f.NestHaniX[0], 1000000 - 7);
  EXPECT_EQ(f.NestHaniX[1], -1000000 - 7);
  EXPECT_EQ(f.NestHaniY[0], -1000000 + 3);
  EXPECT_EQ(f.NestHaniY[1], 1000000 + 3);
  EXPECT_TRUE(s.shown_messages().empty());
}

TEST(ContourTurn, TurnsCounterClockwiseAboutTheCentreAndRoundsTheAngleToEven) {
  struct Case {
    double angle;
    std::int32_t cx, cy;
    Pt from, to;
    std::int32_t kakudo;
  };
  const Case cases[] = {
      {90, 0, 0, {10, 0}, {0, 10}, 90},
      {-90, 0, 0, {10, 0}, {0, -10}, -90},
      {180, 5, 5, {10, 5}, {0, 5}, 180},
      {2.5, 0, 0, {10, 0}, {10 * std::cos(2.5 * M_PI / 180), 10 * std::sin(2.5 * M_PI / 180)}, 2},
      {3.5, 0, 0, {10, 0}, {10 * std::cos(3.5 * M_PI / 180), 10 * std::sin(3.5 * M_PI / 180)}, 4},
  };
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    // A triangle whose first point is the one followed.
    set_base(f, {c.from, {c.cx - 1.0, c.cy + 0.0}, {c.cx + 0.0, c.cy - 1.0}});
    f.NestCx = c.cx;
    f.NestCy = c.cy;
    f.NestKakudo = 77;
    ImtoKaiten(f, c.angle);
    EXPECT_NEAR(f.ImtoTen[0].X, c.to.x, 1e-9);
    EXPECT_NEAR(f.ImtoTen[0].Y, c.to.y, 1e-9);
    // The closing point turns with the others.
    EXPECT_NEAR(f.ImtoTen[3].X, c.to.x, 1e-9);
    EXPECT_EQ(f.NestKakudo, c.kakudo);
    EXPECT_EQ(f.NestIchiX, c.cx);
    EXPECT_EQ(f.NestIchiY, c.cy);
    EXPECT_EQ(f.NestHaniX[0], std::lround(f.HaniXmin - c.cx));
    EXPECT_EQ(f.NestHaniX[1], std::lround(f.HaniXmax - c.cx));
    EXPECT_EQ(f.NestHaniY[0], std::lround(f.HaniYmax - c.cy));
    EXPECT_EQ(f.NestHaniY[1], std::lround(f.HaniYmin - c.cy));
    // The base copy is left as it was.
    EXPECT_EQ(f.ImtoMoto[0].X, c.from.x);
  }
}

TEST(ContourMove, MovesEveryPointAndRoundsTheCentreToEven) {
  struct Case {
    float dx, dy;
    std::int32_t ichi_x, ichi_y;
  };
  const Case cases[] = {{0.5f, -0.5f, 10, 10}, {1.5f, -1.5f, 12, 8}, {-3, 4, 7, 14}};
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    test::set_contour(f, {{0, 0}, {4, 0}, {4, 2}});
    f.NestIchiX = 10;
    f.NestIchiY = 10;
    f.NestHaniX[0] = -4;
    f.NestHaniX[1] = 3;
    ImtoIdou(f, c.dx, c.dy);
    EXPECT_EQ(f.NestIchiX, c.ichi_x);
    EXPECT_EQ(f.NestIchiY, c.ichi_y);
    EXPECT_EQ(f.NestHaniX[0], -4);
    EXPECT_EQ(f.NestHaniX[1], 3);
    for (long long i = 0; i <= 3; ++i) {
      const double x0[] = {0, 4, 4, 0}, y0[] = {0, 0, 2, 0};
      EXPECT_DOUBLE_EQ(f.ImtoTen[i].X, x0[i] + c.dx);
      EXPECT_DOUBLE_EQ(f.ImtoTen[i].Y, y0[i] + c.dy);
    }
  }
}

TEST(ContourExtents, TheClosingPointNeverCounts) {
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  test::set_contour(f, {{1, 2}, {5, 2}, {5, 6}});
  // A closing point off the contour (as a move that skipped it would leave) must not widen it.
  f.ImtoTen[3].X = 100;
  f.ImtoTen[3].Y = -100;
  ImtoMinMax(f);
  EXPECT_EQ(f.HaniXmax, 5);
  EXPECT_EQ(f.HaniXmin, 1);
  EXPECT_EQ(f.HaniYmax, 6);
  EXPECT_EQ(f.HaniYmin, 2);
  f.ImtoMoto = f.ImtoTen;
  f.NestCx = f.NestCy = 0;
  ImtoKaiten(f, 0);
  EXPECT_EQ(f.NestHaniX[1], 5);
  EXPECT_EQ(f.NestHaniY[1], 2);
}

TEST(ContourTurn, AnOverflowingCentreShowsTheBoxAndLeavesTheAngle) {
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  set_base(f, {{4e9, 0}, {4e9 + 1, 0}, {4e9, 1}});
  f.NestCx = f.NestCy = 0;
  f.NestKakudo = 5;
  ImtoKaiten(f, 45);
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt.rfind("ImtoKaiten エラーNo6 :   ", 0), 0u);
  EXPECT_EQ(f.NestKakudo, 5);
}

}  // namespace
}  // namespace vn::contour_transform_test
