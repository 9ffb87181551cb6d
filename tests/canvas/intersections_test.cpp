// Intersections of lines and circles, and the cuts of the edit lines built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "canvas/canvas_harness.h"
#include "select/intersections.h"
#include "platform/controls.h"

namespace vn::test::intersections_test {
namespace {

class Intersections : public CanvasHarness {
 protected:
  void ExpectSlot(int slot, double x, double y, double tol = 1e-9) {
    EXPECT_NEAR(f.TenKensakuX[slot], x, tol);
    EXPECT_NEAR(f.TenKensakuY[slot], y, tol);
  }
  // Lines in state 3 other than the given ones, as (x1, y1, x2, y2).
  std::vector<std::array<double, 4>> NewLinesAfter(std::int32_t last_old) {
    std::vector<std::array<double, 4>> out;
    for (std::int32_t i = last_old + 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kJoutaiNew)
        out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
    return out;
  }
  void ListForCut(std::initializer_list<std::int32_t> lines) {
    f.Senhozon2.Redim(10);
    f.Senhozon2Kazu = 0;
    for (std::int32_t g : lines) f.Senhozon2[f.Senhozon2Kazu++] = g;
  }
};

TEST_F(Intersections, LineLine) {
  const std::int32_t h = Line(-10, 0, 10, 0);
  const std::int32_t v = Line(0, -10, 0, 10);
  const std::int32_t far = Line(30, 30, 40, 50);
  const std::int32_t par = Line(-10, 5, 10, 5);
  SenSenKouten(f, h, v);
  EXPECT_EQ(f.TenKensakuSu, 1);
  ExpectSlot(0, 0, 0);
  SenSenKouten(f, h, far);  // the infinite lines meet outside both segments
  EXPECT_EQ(f.TenKensakuSu, 1);
  ExpectSlot(0, 15, 0);
  SenSenKouten(f, h, par);
  EXPECT_EQ(f.TenKensakuSu, 0);
  SenSenKouten(f, h, h);
  EXPECT_EQ(f.TenKensakuSu, 0);
  // 0.0005 rad apart: reported parallel although they would meet 20,000 away.
  const std::int32_t almost = Line(-10, 1, 10, 1 + 20 * std::tan(0.0005));
  SenSenKouten(f, h, almost);
  EXPECT_EQ(f.TenKensakuSu, 0);
}

// Two steep lines 0.000367 rad apart: parallel in either order of the arguments, whichever
// way round the frame of the first one sees the second.
TEST_F(Intersections, NearlyParallelSteepLinesMeetInNeitherOrder) {
  const std::int32_t a = Line(10, 0, 12.1, 3000);
  const std::int32_t b = Line(0, 0, 1, 3000);
  for (const auto& [i, j] : {std::pair{a, b}, std::pair{b, a}}) {
    SenSenKouten(f, i, j);
    EXPECT_EQ(f.TenKensakuSu, 0) << i << " then " << j;
  }
}

TEST_F(Intersections, LineLineSegmentFlagsIn3DWork) {
  const std::int32_t base = Line(0, 0, 10, 0);
  const std::int32_t above = Line(5, 1, 8, 4);  // both ends above the first line
  const std::int32_t across = Line(4, -3, 4, 3);
  const std::int32_t onto = Line(2, 0.0005, 20, 0.0009);  // nearly on it, not parallel enough
  f.Sakusei3DMode = Sakusei3DMode::FromFigures;
  SenSenKouten(f, base, above);
  EXPECT_EQ(f.TenKensakuSu, 1);
  EXPECT_FALSE(f.KoutenSenjouFlag);
  EXPECT_EQ(f.KoutenNaibuFlag, 0);
  SenSenKouten(f, base, across);
  EXPECT_TRUE(f.KoutenSenjouFlag);
  EXPECT_EQ(f.KoutenNaibuFlag, -1);
  ExpectSlot(0, 4, 0);
  const std::int32_t at_first = Line(0.0008, -3, 0.0008, 3);
  const std::int32_t at_second = Line(10 - 0.0008, -3, 10 - 0.0008, 3);
  SenSenKouten(f, base, at_first);  // exactly 0.0008 past the first end: not inside (strict)
  EXPECT_TRUE(f.KoutenSenjouFlag);
  EXPECT_EQ(f.KoutenNaibuFlag, 0);
  SenSenKouten(f, base, at_second);  // exactly 0.0008 before the second end: inside
  EXPECT_EQ(f.KoutenNaibuFlag, -1);
  SenSenKouten(f, base, onto);  // both ends within 0.001 of the first line: none
  EXPECT_EQ(f.TenKensakuSu, 0);
  f.Sakusei3DMode = Sakusei3DMode::None;
  SenSenKouten(f, base, above);  // plain 2D work leaves the flags reset
  EXPECT_FALSE(f.KoutenSenjouFlag);
  EXPECT_EQ(f.KoutenNaibuFlag, 0);
}

TEST_F(Intersections, LineCircle) {
  const std::int32_t c = Circle(0, 0, 10);
  const std::int32_t through = Line(-20, 3, 20, 3);
  const std::int32_t near_tangent = Line(-20, 10 + 4e-6, 20, 10 + 4e-6);
  const std::int32_t off = Line(-20, 10 + 6e-6, 20, 10 + 6e-6);
  SenEnKouten(f, through, c);
  EXPECT_EQ(f.TenKensakuSu, 2);
  ExpectSlot(0, -std::sqrt(91.0), 3);
  ExpectSlot(1, std::sqrt(91.0), 3);
  SenEnKouten(f, near_tangent, c);
  EXPECT_EQ(f.TenKensakuSu, 1);
  ExpectSlot(0, 0, 10 + 4e-6);
  SenEnKouten(f, off, c);
  EXPECT_EQ(f.TenKensakuSu, 0);
}

TEST_F(Intersections, CircleCircle) {
  const std::int32_t a = Circle(0, 0, 1);
  const std::int32_t touching = Circle(2, 0, 1);
  const std::int32_t crossing = Circle(0, 10, 10);  // meets a where y = 0.05
  const std::int32_t concentric = Circle(0, 0, 5);
  const std::int32_t apart = Circle(50, 0, 1);
  const std::int32_t inside = Circle(0.1, 0, 0.2);
  EnEnKoutenSet(f, a, touching);
  EXPECT_EQ(f.TenKensakuSu, 2);
  ExpectSlot(0, 1, 0, 1e-12);
  ExpectSlot(1, 1, 0, 1e-12);
  EnEnKoutenSet(f, a, crossing);
  ASSERT_EQ(f.TenKensakuSu, 2);
  for (int k = 0; k < 2; ++k) {  // on both circles
    EXPECT_NEAR(std::hypot(f.TenKensakuX[k], f.TenKensakuY[k]), 1, 1e-12);
    EXPECT_NEAR(std::hypot(f.TenKensakuX[k], f.TenKensakuY[k] - 10), 10, 1e-12);
  }
  EXPECT_LT(f.TenKensakuX[0], 0);  // slot 0 on the left, seen from the first centre
  f.TenKensakuSu = 2;
  EnEnKoutenSet(f, a, concentric);
  EXPECT_EQ(f.TenKensakuSu, 0);
  EnEnKoutenSet(f, a, apart);
  EXPECT_EQ(f.TenKensakuSu, 0);
  EnEnKoutenSet(f, a, inside);
  EXPECT_EQ(f.TenKensakuSu, 0);
  f.TenKensakuSu = 2;
  EnEnKoutenSet(f, a, a);
  EXPECT_EQ(f.TenKensakuSu, 0);
}

TEST_F(Intersections, ClickWithTwoLinesAndACircleTriesOnlyLineCirclePairs) {
  Line(-20, 10, 20, 10);
  Line(0, -20, 0, 20);
  Circle(0, 0, 10);  // tangent to the first line at (0, 10), where the second line crosses too
  KoutenSentaku(f, 0.3, 10.3);
  EXPECT_EQ(f.SenKouhoKazu, 2);
  EXPECT_EQ(f.EnKouhoKazu, 1);
  EXPECT_EQ(f.TenKensakuSu, 1);  // the tangent pair stops the search
  ExpectSlot(0, 0, 10, 1e-9);
}

TEST_F(Intersections, PointCutKeepsColourAndLineTypeOfTheLine) {
  f.GenzaiIro = 0x0000FF;
  const std::int32_t k = Line(0, 0, 10, 0);
  f.SenIro[k] = 0x00FF00;
  f.SenSenshu[k] = 2;
  canvas.SetDrawStyle(0);
  SenTenSetsudan(f, 4, 3, k);
  const auto pieces = NewLinesAfter(k);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], (std::array<double, 4>{0, 0, 4, 0}));
  EXPECT_EQ(pieces[1], (std::array<double, 4>{4, 0, 10, 0}));
  for (std::int32_t i = k + 1; i <= f.SenSaigo; ++i) {
    EXPECT_EQ(f.SenIro[i], 0x00FF00);
    EXPECT_EQ(f.SenSenshu[i], 2);
  }
  EXPECT_EQ(f.GenzaiIro, 0x0000FF);  // the current colour and line type are back
  EXPECT_EQ(canvas.DrawStyle(), 0);
  EXPECT_EQ(f.SenJoutai[k], kJoutaiNew);  // the line itself is left to the caller
}

TEST_F(Intersections, LineCutOnlyWhereTheCrossingLiesOnTheListedLine) {
  const std::int32_t cutter = Line(5, -1, 5, 1);  // short: the crossings use its extension
  const std::int32_t long_one = Line(0, 10, 20, 10);
  const std::int32_t short_one = Line(0, 20, 3, 20);  // its extension would meet at x = 5
  const std::int32_t parallel = Line(8, 0, 8, 30);
  const std::int32_t last_old = f.SenSaigo;
  ListForCut({long_one, short_one, parallel});
  f.SenKouho[0] = cutter;
  SenSenSetsudan(f);
  const auto pieces = NewLinesAfter(last_old);
  ASSERT_EQ(pieces.size(), 2u);  // only the long line is split
  EXPECT_EQ(pieces[0], (std::array<double, 4>{0, 10, 5, 10}));
  EXPECT_EQ(pieces[1], (std::array<double, 4>{5, 10, 20, 10}));
  EXPECT_EQ(f.SenKesuMode, 1);  // the cut line goes with the next clearing of the picked lines
  EXPECT_EQ(f.SenKouho[0], 0);  // the edit list is forgotten with its candidates
}

TEST_F(Intersections, CircleCutAtTheCrossingNearerThePick) {
  const std::int32_t circle = Circle(0, 0, 10);
  const std::int32_t through = Line(-20, 0, 20, 0);
  const std::int32_t stub = Line(8, 3, 20, 3);  // meets the circle at (±9.54, 3): only +9.54 on it
  const std::int32_t last_old = f.SenSaigo;
  ListForCut({through, stub});
  f.EnKouho[0] = circle;
  f.EnhozonX.Redim(5);
  f.EnhozonY.Redim(5);
  f.EnhozonX[0] = -9;  // picked on the left
  f.EnhozonY[0] = 1;
  EnSenSetsudan(f);
  const auto pieces = NewLinesAfter(last_old);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0], (std::array<double, 4>{-20, 0, -10, 0}));
  EXPECT_EQ(pieces[1], (std::array<double, 4>{-10, 0, 20, 0}));
  const double x = std::sqrt(91.0);
  EXPECT_NEAR(pieces[2][2], x, 1e-9);
  EXPECT_NEAR(pieces[3][0], x, 1e-9);  // from the far end (20, 3) to the cut
  EXPECT_EQ(f.Text1->Text(), "円で線を切った");
}

}  // namespace
}  // namespace vn::test::intersections_test
