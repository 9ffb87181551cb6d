/*
 * Simulated mouse presses drive the dimension commands here, and the record table, the line table
 * and the prompt box are then read back. A left click (1) collects points or picks lines and
 * circles, and a middle click (4) builds a provisional dimension in record number 0 of its kind. A
 * later left click commits it as number 1. Order matters because the tests share one drawing
 * state, so a wrong mode or a missed pick changes what the next press does.
 */
#include <cmath>
#include <string>

#include "select/dimension_lists.h"
#include "select/dimension_records.h"
#include "canvas/canvas_harness.h"

namespace vn::test::dimension_blocks_test {
namespace {

class DistanceDimensionBlock : public CanvasHarness {
 protected:
  // One test calls this a second time midway to start from a fresh drawing, so it has to work when
  // repeated. The fixture owns the text boxes; the drawing state only gets their addresses.
  void SetUp() override {
    CanvasHarness::SetUp();
    f.TxtBairitu = &bairitu;
    f.Txtketa = &keta;
    f.Text1 = &text1;
    bairitu.SetText("5");
    keta.SetText("1");
    f.SunpouChiBairitu = 1.0f;
  }
  // Line entries start at 1 and SenSaigo is the last one in use, hence the inclusive bound.
  int LinesWithState(std::int32_t s) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == s;
    return n;
  }
  TextBox bairitu{"TxtBairitu"}, keta{"Txtketa"}, text1{"Text1"};
};

TEST_F(DistanceDimensionBlock, PointToPointProvisionalMovedThenCommitted) {
  Line(0, 0, 0, -20);
  Line(40, 0, 40, -20);
  f.SunpouShurui = SunpouShurui::Horizontal;
  Press(1, 0.3f, 0.2f);   // snaps to (0, 0)
  Press(1, 40.2f, 0.1f);  // snaps to (40, 0)
  EXPECT_EQ(f.BatuTenFlag[1], 1.0);
  Press(4, 20, 30);
  EXPECT_EQ(text1.Text(), "点と点の距離");
  const SunpouRecord& d = f.SunpouHyou(1, 0);
  EXPECT_DOUBLE_EQ(d.P6.X, 40);
  EXPECT_DOUBLE_EQ(d.P2.Y, 30);
  EXPECT_EQ(f.SunpouKariHyouji, 1);
  EXPECT_GT(LinesWithState(200), 0);

  // A second middle click moves the dimension line; the measured points stay.
  Press(4, 20, 50);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).P2.Y, 50);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).P1.Y, 50);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).P6.X, 40);
  // Kept so the commit can be checked for moving exactly this many lines from state 200 to 201,
  // with none left behind or doubled.
  const int lines = LinesWithState(200);

  // The next left click commits it under number 1 and starts the next collection.
  Press(1, 100, 100);
  EXPECT_EQ(f.SunpouKariHyouji, 0);
  EXPECT_EQ(f.SunpouHyou(1, 1).Joutai, 1);
  EXPECT_EQ(LinesWithState(201), lines);
  EXPECT_EQ(LinesWithState(200), 0);
}

TEST_F(DistanceDimensionBlock, MiddleClickWithNothingCollectedOnlyClearsTheLineRegisters) {
  f.SunpouShurui = SunpouShurui::Vertical;
  // Zero means no line is picked, as entries count from 1.
  f.SenKouho[100] = 0;
  const std::int32_t lines = f.SenSaigo;
  Press(4, 10, 10);
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.SunpouKariHyouji, 0);
  EXPECT_EQ(f.SunpouHyou(2, 0).Joutai, 0);
}

TEST_F(DistanceDimensionBlock, SlantedLinesFillTwoRegistersAndAThirdIsIgnored) {
  f.KrickShurui = 0;  // no snap: every click picks a line
  const std::int32_t a = Line(0, 0, 30, 30);
  const std::int32_t b = Line(0, 10, 30, 40);
  Line(0, 20, 30, 50);
  f.SunpouShurui = SunpouShurui::Parallel;
  Press(1, 15, 15);
  Press(1, 15, 25);
  Press(1, 15, 35);
  // The third click lies on the third line, yet both registers still hold the first two picks.
  EXPECT_EQ(f.SenKouho[100], a);
  EXPECT_EQ(f.SenKouho[101], b);
  EXPECT_EQ(f.BatuTenFlag[0], 0.0);
}

TEST_F(DistanceDimensionBlock, TwoVerticalLinesMeasureTheirFirstEnds) {
  f.KrickShurui = 0;
  Line(0, 0, 0, 30);
  Line(25, 5, 25, 40);
  f.SunpouShurui = SunpouShurui::Horizontal;
  Press(1, 0, 15);
  Press(1, 25, 15);
  Press(4, 12, 60);
  EXPECT_EQ(text1.Text(), "線と線の距離");
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).P6.X, 25);
  // Placing the dimension lets both picked lines go.
  EXPECT_EQ(f.SenKouho[100], 0);
  EXPECT_EQ(f.SenKouho[101], 0);
}

TEST_F(DistanceDimensionBlock, PointAndCircleMeasureTheSideWhereTheCircleWasPicked) {
  Line(-20, 0, -20, -10);  // its upper end is the point
  f.SunpouShurui = SunpouShurui::Parallel;
  Press(1, -20, 0);
  // Snapping stays on for the first click, which needs a point, and goes off here so that the next
  // one picks the circle.
  f.KrickShurui = 0;
  const std::int32_t c = Circle(30, 0, 10);
  Press(1, 39.9f, 1);  // the far side of the circle
  EXPECT_EQ(f.EnKouho[100], c);
  Press(4, 0, 20);
  EXPECT_EQ(text1.Text(), "点と円周点の距離");
  // The far side is at 30 + 10 = 40, so the distance is 40 - (-20) = 60; the near side at 20 would
  // give 40.
  EXPECT_NEAR(f.SunpouHyou(3, 0).P6.X, 60, 1e-5);
}

TEST_F(DistanceDimensionBlock, ContinuousRelativeChainStaysOnTheDimensionLine) {
  Line(0, 0, 0, -20);
  Line(40, 0, 40, -20);
  Line(70, 0, 70, -20);
  f.SunpouShurui = SunpouShurui::Horizontal;
  f.SunpouRenzokuMode = SunpouRenzokuMode::On;
  Press(1, 0, 0);
  Press(1, 40, 0);
  Press(4, 20, 30);
  // The first placement turns On into Chained, which lets the next left click both commit this
  // dimension and build another without a middle click.
  EXPECT_EQ(f.SunpouRenzokuMode, SunpouRenzokuMode::Chained);
  Press(1, 70, 0);  // chained from the nearer end of the previous dimension
  EXPECT_EQ(f.SunpouHyou(1, 1).Joutai, 1);
  // The chain starts at x = 40, so 70 - 40 = 30.
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).P6.X, 30);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).P2.Y, 30);
  EXPECT_EQ(f.SunpouKariHyouji, 1);

  // The aligned kind does not chain.
  SetUp();
  Line(0, 0, 0, -20);
  f.SunpouShurui = SunpouShurui::Parallel;
  // Chained is forced here, so an empty record below is due to the kind and not to the mode.
  f.SunpouRenzokuMode = SunpouRenzokuMode::Chained;
  Press(1, 0, 0);
  EXPECT_EQ(f.SunpouHyou(3, 0).Joutai, 0);
}

}  // namespace
}  // namespace vn::test::dimension_blocks_test

namespace vn::test::dimension_blocks_test {
namespace {

// Reuses the text boxes and settings under a separate suite name.
class CircleDimensionBlock : public DistanceDimensionBlock {};

TEST_F(CircleDimensionBlock, PickThenPlaceThenMoveThenCommit) {
  f.KrickShurui = 0;
  Circle(0, 0, 25);
  f.SunpouShurui = SunpouShurui::Diameter;
  Press(1, 25, 1);
  Press(4, 50, 0);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(6, 0).P6.X, 50);
  EXPECT_EQ(f.SunpouKariHyouji, 1);
  Press(4, 0, 50);  // moved: the same circle, the new direction
  // Seen from the centre (0, 0), the new click is straight up, hence 90 degrees.
  EXPECT_DOUBLE_EQ(f.SunpouHyou(6, 0).B, 90);
  Press(1, 200, 200);
  EXPECT_EQ(f.SunpouHyou(6, 1).Joutai, 1);
  EXPECT_EQ(f.SunpouKariHyouji, 0);
  // The right button places nothing in the diameter kind; it does in the radius kind.
  Press(2, 50, 0);
  EXPECT_EQ(f.SunpouKariHyouji, 0);
  f.SunpouShurui = SunpouShurui::Radius;
  Press(1, 25, 1);
  Press(2, 50, 0);
  EXPECT_EQ(f.SunpouMigiKrick, 1);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(7, 0).P3.X, 0);
  // The radius kind measures 25 from the centre, where the diameter kind gave 2 x 25 = 50.
  EXPECT_DOUBLE_EQ(f.SunpouHyou(7, 0).P6.X, 25);
}

}  // namespace
}  // namespace vn::test::dimension_blocks_test
