#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "outline/part_pick.h"
#include "outline_harness.h"

namespace vn::test::loop_trace_test {
namespace {

class LoopTrace : public OutlineHarness {};

// Corners of a rectangle that miss by a gap in x and y: within the tolerance they close.
TEST_F(LoopTrace, RectangleClosesOnlyWithinTheTolerance) {
  struct Case {
    double gap;
    std::uint8_t closed;
  } cases[] = {{0, 1}, {0.0005, 1}, {0.001, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    Empty();
    const auto first = PlainLine(0, 0, 100, 0);
    PlainLine(100, 0, 100, 50);
    PlainLine(100, 50, 0, 50);
    PlainLine(0, 50, c.gap, c.gap);
    PickLine(first);
    LoopKrickset(f);
    EXPECT_EQ(f.LoopKazu, 4);
    EXPECT_EQ(f.LoopTojiFlag, c.closed);
    for (int i = 0; i < f.LoopKazu; ++i) EXPECT_EQ(f.SenJoutai[f.LoopGenzai[i].Bangou], 4);
    // The elements follow one another: each starts where the previous one ended.
    for (int i = 1; i < f.LoopKazu; ++i) {
      EXPECT_EQ(f.LoopGenzai[i].HajimeX, f.LoopGenzai[i - 1].OwariX);
      EXPECT_EQ(f.LoopGenzai[i].HajimeY, f.LoopGenzai[i - 1].OwariY);
    }
    LoopJoutaiClear(f);
    for (int i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
  }
}

TEST_F(LoopTrace, OpenChainPickedInItsMiddleRunsFromDeadEndToDeadEnd) {
  PlainLine(0, 0, 10, 0);
  const auto middle = PlainLine(10, 0, 20, 10);
  PlainLine(20, 10, 30, 10);
  PickLine(middle);
  LoopKrickset(f);
  ASSERT_EQ(f.LoopKazu, 3);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Open);
  const auto& a = f.LoopGenzai[0];
  const auto& z = f.LoopGenzai[2];
  // One end of the list is (0, 0), the other (30, 10).
  const bool forward = a.HajimeX == 0 && z.OwariX == 30;
  const bool backward = a.HajimeX == 30 && z.OwariX == 0;
  EXPECT_TRUE(forward || backward);
}

TEST_F(LoopTrace, ASlotOfLinesAndHalfCirclesTakesTheArcsAndCloses) {
  // A slot: two lines and two half circles of radius 10.
  const auto bottom = PlainLine(0, 0, 50, 0);
  PlainLine(0, 20, 50, 20);
  const auto right = PlainArc(50, 10, 10, 270, 90);
  const auto left = PlainArc(0, 10, 10, 90, 270);
  PickLine(bottom);
  LoopKrickset(f);
  ASSERT_EQ(f.LoopKazu, 4);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  EXPECT_EQ(f.LoopGenzai[1].Shurui, 2);
  EXPECT_EQ(f.LoopGenzai[1].Bangou, right);
  EXPECT_EQ(f.LoopGenzai[3].Bangou, left);
}

TEST_F(LoopTrace, ColourAndLineTypeBindTheLoopButNotTheChain) {
  const auto first = PlainLine(0, 0, 100, 0);
  PlainLine(100, 0, 100, 50, kYellowC, 1);  // dashed
  PlainLine(100, 50, 0, 50, kRedC);
  PlainLine(0, 50, 0, 0);
  PickLine(first);
  LoopKrickset(f);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Open);
  EXPECT_EQ(f.LoopKazu, 2);  // the picked line and the solid yellow left side
  LoopJoutaiClear(f);
  PickLine(first);
  LoopKrickRenzoku(f);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  EXPECT_EQ(f.LoopKazu, 4);
}

TEST_F(LoopTrace, LoneFullCircleIsAClosedLoopOfOneElement) {
  const auto c = PlainArc(0, 0, 10, 0, 360);
  PickArc(c);
  LoopKrickset(f);
  EXPECT_EQ(f.LoopKazu, 1);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  EXPECT_EQ(f.LoopGenzai[0].Shurui, 2);
}

TEST_F(LoopTrace, NothingPickedTracesNothing) {
  PickLine(0);
  LoopKrickset(f);
  EXPECT_EQ(f.LoopKazu, 0);
  LoopKrickRenzoku(f);
  EXPECT_EQ(f.LoopKazu, 0);
}

TEST_F(LoopTrace, WholeDrawingRunFindsEachLoopOnceThenNone) {
  Rectangle(0, 0, 10, 10);
  Rectangle(20, 0, 30, 10);
  PlainLine(50, 0, 60, 0, kGreenC);
  f.PenIro = kYellowC;
  int loops = 0;
  for (int guard = 0; guard < 10; ++guard) {
    Loopkset(f);
    if (f.LoopKazu == 0) break;
    EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
    LoopSumiSet(f);
    ++loops;
  }
  EXPECT_EQ(loops, 2);
  LoopKiiroClear(f);
  for (int i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
}

// An axis-parallel rectangle, traced either way, comes out counter-clockwise starting with its
// right side upwards, or clockwise starting with its left side upwards.
TEST_F(LoopTrace, OrientationForBothCuttingDirections) {
  Rectangle(0, 0, 100, 50);
  for (const std::int16_t dir : {std::int16_t{0}, std::int16_t{-1}}) {
    for (const std::int32_t start : {1, 3}) {
      SCOPED_TRACE(testing::Message() << "direction " << dir << " start " << start);
      LoopJoutaiClear(f);
      PickLine(start);
      LoopKrickset(f);
      ASSERT_EQ(f.LoopTojiFlag, 1);
      f.NcTokeiFlag = dir;
      LoopHoukouSet(f);
      const auto& e0 = f.LoopGenzai[0];
      const double side = dir == 0 ? 100 : 0;
      EXPECT_EQ(e0.HajimeX, side);
      EXPECT_EQ(e0.OwariX, side);
      EXPECT_LT(e0.HajimeY, e0.OwariY);
      // The signed area tells the direction.
      double twice = 0;
      for (int i = 0; i < 4; ++i) {
        const auto& e = f.LoopGenzai[i];
        twice += e.HajimeX * e.OwariY - e.OwariX * e.HajimeY;
      }
      EXPECT_EQ(twice > 0, dir == 0);
    }
  }
}

TEST_F(LoopTrace, OpenChainsAreOrderedLeftToRight) {
  struct Case {
    double x1, y1, x2, y2;
    bool reversed;
  } cases[] = {{10, 0, 0, 0, true}, {0, 10, 10, 0, false}, {0, 0, 10, 10, true}};
  for (const Case& c : cases) {
    Empty();
    LoopClear(f);
    f.LoopGenzai.Redim(1);
    f.LoopGenzai[0].Shurui = 1;
    f.LoopGenzai[0].HajimeX = c.x1;
    f.LoopGenzai[0].HajimeY = c.y1;
    f.LoopGenzai[0].OwariX = c.x2;
    f.LoopGenzai[0].OwariY = c.y2;
    f.LoopKazu = 1;
    f.LoopTojiFlag = LoopTojiFlag::Open;
    LoopHoukouSet(f);
    EXPECT_EQ(f.LoopGenzai[0].HajimeX, c.reversed ? c.x2 : c.x1);
  }
}

TEST_F(LoopTrace, ExtentsTakeTheBulgeOfAnArc) {
  // A rectangle whose right side is a half circle bulging outwards.
  const auto bottom = PlainLine(0, 0, 50, 0);
  PlainLine(0, 20, 50, 20);
  PlainLine(0, 0, 0, 20);
  const auto arc = PlainArc(50, 10, 10, 270, 90);
  PickLine(bottom);
  LoopKrickset(f);
  ASSERT_EQ(f.LoopTojiFlag, 1);
  LoopMinMax(f, 0);
  EXPECT_NEAR(f.HaniXmax, 60, 1e-9);
  EXPECT_EQ(f.LoopXmaxEnFlag, LoopEnFlag::InsideArc);
  EXPECT_EQ(f.LoopGenzai[f.LoopKaishiYouso].Bangou, arc);
  EXPECT_NEAR(f.HaniYmax, 20, 1e-9);
  EXPECT_NEAR(f.HaniXmin, 0, 1e-9);
}

TEST_F(LoopTrace, EnclosingRectangleOfARotatedRectangle) {
  // 50 x 25 turned by 30 degrees about the origin.
  const double a = 30 * kPi / 180;
  auto turn = [&](double x, double y, double& X, double& Y) {
    X = x * std::cos(a) - y * std::sin(a);
    Y = x * std::sin(a) + y * std::cos(a);
  };
  double px[4], py[4];
  const double cx[4] = {0, 50, 50, 0}, cy[4] = {0, 0, 25, 25};
  for (int i = 0; i < 4; ++i) turn(cx[i], cy[i], px[i], py[i]);
  for (int i = 0; i < 4; ++i) PlainLine(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4]);
  PickLine(1);
  LoopKrickset(f);
  ASSERT_EQ(f.LoopTojiFlag, 1);
  f.ZukeiShurui = ZukeiShurui::EncloseRectangle;
  const auto before = f.SenSaigo;
  LoopShikakuKakomi(f);
  EXPECT_EQ(Prompt(), "回転角度30度\r\n面積12.5c㎡");
  ASSERT_EQ(f.SenSaigo, before + 4);
  for (int i = before + 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenSenshu[i], 4);
  // The sides are the rectangle's own: each stored end is one of its corners.
  for (int i = before + 1; i <= f.SenSaigo; ++i) {
    double best = 1e9;
    for (int k = 0; k < 4; ++k)
      best = std::min(best, std::hypot(f.SenX1[i] - px[k], f.SenY1[i] - py[k]));
    EXPECT_LT(best, 1e-6);
  }
}

TEST_F(LoopTrace, PointTestCountsTheDirectionsThatMeetTheOutline) {
  // A U open upwards: outer 0..30 x 0..30, notch 10..20 from y 10 up.
  const double pts[8][2] = {{0, 0},   {30, 0},  {30, 30}, {20, 30},
                            {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  for (int i = 0; i < 8; ++i)
    PlainLine(pts[i][0], pts[i][1], pts[(i + 1) % 8][0], pts[(i + 1) % 8][1]);
  PickLine(1);
  LoopKrickset(f);
  ASSERT_EQ(f.LoopTojiFlag, 1);
  EXPECT_EQ(LoopTenHantei(f, 5, 5), 4);    // inside
  EXPECT_EQ(LoopTenHantei(f, 15, 20), 3);  // in the notch
  EXPECT_EQ(LoopTenHantei(f, 50, 50), 0);
  LoopClear(f);
  EXPECT_EQ(LoopTenHantei(f, 5, 5), 0);
}

TEST_F(LoopTrace, OutlinePickSetsAsideWhatLiesOutside) {
  Rectangle(0, 0, 100, 50);
  const auto inside = PlainLine(20, 20, 40, 20, kGreenC);
  const auto outside = PlainLine(200, 20, 240, 20, kGreenC);
  const auto other_yellow = PlainLine(30, 30, 40, 30, kYellowC);
  f.GroopMode = GroopMode::Group;  // grouping takes the part as it is: no step
  PickLine(1);
  PickOutlinePart(f, {});
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  EXPECT_EQ(Status(), "外形がループ");
  EXPECT_EQ(f.SenJoutai[inside], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[outside], kJoutaiSetAside);
  EXPECT_EQ(f.SenJoutai[other_yellow], kJoutaiSetAside);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiLoop);
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[outside], kJoutaiPlain);
}

TEST_F(LoopTrace, OpenOutlineIsReported) {
  PlainLine(0, 0, 100, 0);
  PlainLine(100, 0, 100, 50);
  PickLine(1);
  PickOutlinePart(f, {});
  EXPECT_EQ(Prompt(), "外形がループで無い。");
}

}  // namespace
}  // namespace vn::test::loop_trace_test
