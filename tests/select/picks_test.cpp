// Picks at a click, the pick lists with their click points, and the temporary point markers, on
// a canvas 300 units wide: pick tolerance 1.5, marker tolerance 2.
#include <gtest/gtest.h>

#include <cmath>

#include "model/canvas_fixture.h"
#include "model/drawing_builders.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"

namespace vn::test::picks_test {
namespace {

class PickTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
  }
};

TEST_F(PickTest, ToleranceIsTheVisibleWidthOver200) {
  AddLine(f, -50, 0, 50, 0);
  SenSentak(f, 0, 1.4);
  EXPECT_FLOAT_EQ(f.SentakHaba, 1.5f);
  EXPECT_EQ(f.SenKouhoKazu, 1);
  SenSentak(f, 0, 1.6);
  EXPECT_EQ(f.SenKouhoKazu, 0);
  EXPECT_EQ(f.SenKouho[0], 0);
  View(0, 0, 600);
  SenSentak(f, 0, 2.9);
  EXPECT_EQ(f.SenKouhoKazu, 1);
}

TEST_F(PickTest, StatesEachPickAccepts) {
  struct {
    std::int32_t state;
    bool line, circle;
  } cases[] = {
      {1, true, true},      {198, true, true},  {199, false, false}, {200, false, false},
      {1999, false, false}, {2000, true, true}, {2015, true, true},  {4999, true, true},
      {5003, false, true},  {0, false, false},
  };
  for (const auto& c : cases) {
    EmptyTables(f);
    AddLine(f, -50, 0, 50, 0, c.state);
    AddCircle(f, 0, 0, 20, 0, 360, c.state);
    SenSentak(f, 10, 0);
    EXPECT_EQ(f.SenKouhoKazu > 0, c.line) << c.state;
    EnSentak(f, 20, 0.5);
    EXPECT_EQ(f.EnKouhoKazu > 0, c.circle) << c.state;
  }
  EmptyTables(f);
  AddText(f, 0, 10, "AB", 199, 10);
  MojiSentak(f, 3, 5);
  EXPECT_EQ(f.SentakNo, 1);  // a text of group 199 is picked
}

TEST_F(PickTest, TheExtensionCountsAboutOneToleranceBeyondTheEnd) {
  AddLine(f, -50, 0, 50, 0);
  SenSentak(f, 50.7, 0);
  EXPECT_EQ(f.SenKouhoKazu, 1);
  SenSentak(f, 52, 0);
  EXPECT_EQ(f.SenKouhoKazu, 0);
}

TEST_F(PickTest, OverlappingLinesAndPickPoints) {
  const auto a = AddLine(f, -50, 0, 50, 0);
  const auto b = AddLine(f, -50, 0.5, 50, 0.5);
  SenSentak(f, 10, 0.2);
  EXPECT_EQ(f.SenKouhoKazu, 2);
  EXPECT_EQ(f.SenKouho[0], a);
  EXPECT_EQ(f.SenKouho[1], b);
  ASSERT_EQ(f.SenhozonKazu, 1);
  EXPECT_EQ(f.Senhozon[0], a);
  EXPECT_EQ(f.SenhozonX[0], 10);
  EXPECT_EQ(f.SenhozonY[0], 0.2);
  // The same line picked again takes a second slot with its own click point.
  SenSentak(f, -20, 0.1);
  ASSERT_EQ(f.SenhozonKazu, 2);
  EXPECT_EQ(f.Senhozon[1], a);
  EXPECT_EQ(f.SenhozonX[1], -20);
}

TEST_F(PickTest, WhereALineMeetsACircleTheLinePickedFirstIsListedAndTheCircleNot) {
  AddLine(f, -50, 20, 50, 20);
  AddCircle(f, 0, 0, 20, 0, 360);
  SenSentak(f, 0, 20);
  EnSentak(f, 0, 20);
  EXPECT_EQ(f.SenKouhoKazu, 1);
  EXPECT_EQ(f.EnKouhoKazu, 1);
  EXPECT_EQ(f.SenhozonKazu, 1);
  EXPECT_EQ(f.EnhozonKazu, 0);  // a line was under the click too
}

// A full circle has no ends: a click at its seam (the direction of its start angle, or within a
// millionth of a degree of it) picks it like any other point of it. An arc's sweep is strict.
TEST_F(PickTest, AFullCircleIsPickedAtItsSeamAndAnArcSweepIsStrict) {
  struct Case {
    double start, end;  // as stored
    double angle;       // direction of the click from the centre, degrees
  } cases[] = {{0, 360, 0},   {0, 360, 1e-7}, {0, 360, -1e-7}, {0, 360, 90},
               {30, 390, 30}, {-90, 270, 270}, {0, 360, 359.9999999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " at " << c.angle);
    EmptyTables(f);
    AddCircle(f, 5, -3, 20, c.start, c.end);
    const double a = c.angle * 3.14159265358979 / 180;
    EnSentak(f, 5 + 20 * std::cos(a), -3 + 20 * std::sin(a));
    EXPECT_EQ(f.EnKouhoKazu, 1);
    EXPECT_EQ(f.EnhozonKazu, 1);
  }
  EmptyTables(f);
  AddCircle(f, 0, 0, 20, 90, 180);
  EnSentak(f, 0, 20);  // the start direction
  EXPECT_EQ(f.EnKouhoKazu, 0);
  EnSentak(f, 0, -20);  // outside the sweep
  EXPECT_EQ(f.EnKouhoKazu, 0);
  EnSentak2(f, 0, -20);
  EXPECT_EQ(f.EnKouhoKazu, 1);
}

// The close picks take the click within 0.0008: of the lines only the first accepted one, of the
// circles every accepted one.
TEST_F(PickTest, ClosePicksTakeTheFirstLineButEveryCircle) {
  AddLine(f, -50, 0, 50, 0, 0);      // a deleted line
  AddLine(f, -50, -50, 50, 50, 199);  // a state no pick accepts
  const std::int32_t first = AddLine(f, 0, -50, 0, 50);
  AddLine(f, -50, 50, 50, -50, 5003);
  AddLine(f, -50, 0.001, 50, 0.001);  // beyond the tolerance
  SenSentak2(f, 0, 0);
  EXPECT_EQ(f.SenKouhoKazu, 1);
  EXPECT_EQ(f.SenKouho[0], first);
  EXPECT_EQ(f.StockNo, first);  // the walk stops at the hit
  EXPECT_EQ(f.SenhozonKazu, 1);
  SenSentak2(f, 0.01, 0);
  EXPECT_EQ(f.SenKouhoKazu, 0);
  EXPECT_EQ(f.SenKouho[0], 0);

  AddCircle(f, 0, 0, 20, 0, 360, 0);
  const std::int32_t c1 = AddCircle(f, 0, 0, 20, 90, 180);  // the click off its sweep
  const std::int32_t c2 = AddCircle(f, 0, 0, 20.0005, 0, 360, 5003);
  AddCircle(f, 0, 0, 20.01);
  EnSentak2(f, 20, 0);
  EXPECT_EQ(f.EnKouhoKazu, 2);
  EXPECT_EQ(f.EnKouho[0], c1);
  EXPECT_EQ(f.EnKouho[1], c2);
  EXPECT_EQ(f.StockNo, f.EnSaigo + 1);
}

TEST_F(PickTest, TextBoxesTurnWithTheRoundedAngle) {
  AddText(f, 0, 0, "ABCD", 1, 10, 30.6);
  // In axes turned by 31 degrees the point (10, -5) of the text's box.
  const double a = 31 * kPi / 180;
  MojiSentak(f, 10 * std::cos(a) + 5 * std::sin(a), 10 * std::sin(a) - 5 * std::cos(a));
  EXPECT_EQ(f.SentakNo, 1);
  MojiSentak(f, 10, 20);
  EXPECT_EQ(f.SentakNo, 0);
}

TEST_F(PickTest, DirectionSearchDoesNotWrapAtTheHalfTurn) {
  const auto i = AddLine(f, -50, 0, 50, 0.1745);  // about 0.1 degrees
  EXPECT_EQ(KakudoSenKensaku(f, 179.8, 0, 0.08), 0);
  EXPECT_EQ(KakudoSenKensaku(f, 0.2, 0, 0.087), i);
  EXPECT_EQ(KakudoSenKensaku(f, 0.1, 80, 0.227), 0);  // on the extension
  EXPECT_EQ(f.SenKouhoKazu, 2);
  EXPECT_EQ(f.TantenX, 50);
}

TEST_F(PickTest, AnAxisLineEndsTheLinePickWhileACornerKindIsArmed) {
  AddLine(f, -50, 0, 50, 0, 1, 16746632);
  f.KadoShurui = KadoShurui::Corner;
  SenSentak(f, 0, 0);
  EXPECT_EQ(f.SenKouhoKazu, 0);
  EXPECT_EQ(f.SenhozonKazu, 0);
}

TEST_F(PickTest, RemovalPunchesHolesThatLaterAppendsFill) {
  const auto a = AddLine(f, -50, 0, 50, 0);
  const auto b = AddLine(f, -50, 20, 50, 20);
  const auto c = AddLine(f, -50, 40, 50, 40);
  SenSentak(f, 0, 0);
  SenSentak(f, 0, 20);
  f.SenKouho[0] = a;  // "除く": the last pick's candidate is a
  f.SenKouhoKazu = 1;
  SenhozonNozoku(f);
  EXPECT_EQ(f.Senhozon[0], 0);
  SenSentak(f, 0, 40);
  EXPECT_EQ(f.Senhozon[0], c);
  EXPECT_EQ(f.Senhozon[1], b);
  EXPECT_EQ(f.SenhozonKazu, 3);
}

TEST_F(PickTest, ClearRedrawsOrErasesTheListedLines) {
  const auto a = AddLine(f, -50, 0, 50, 0);
  SenSentak(f, 0, 0);
  f.SenWhiteFlag[a] = WhiteFlag::Blanked;
  canvas.ClearCalls();
  SenhozonClear(f);
  EXPECT_EQ(f.SenWhiteFlag[a], WhiteFlag::Shown);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 1u);
  EXPECT_EQ(f.SenhozonKazu, 0);
  EXPECT_EQ(f.Senhozon.Upper(), 5);
  SenSentak(f, 0, 0);
  f.SenKesuMode = 1;
  canvas.ClearCalls();
  SenhozonClear(f);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiErased);
  EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
  EXPECT_EQ(f.SenKesuMode, 0);
}

// The circle list goes through the same removal and clear as the line list, on its own
// candidates, erase switch and walked variable.
TEST_F(PickTest, CircleRemovalAndClearWorkOnTheCircleList) {
  const auto a = AddCircle(f, 0, 0, 10);
  const auto b = AddCircle(f, 0, 0, 30);
  EnSentak(f, 0, 10);
  EnSentak(f, 0, 30);
  ASSERT_EQ(f.Enhozon[0], a);
  ASSERT_EQ(f.Enhozon[1], b);
  f.EnKouho[0] = a;
  f.EnKouhoKazu = 1;
  f.SenKouho[0] = b;  // the line candidates are not the circle list's
  f.SenKouhoKazu = 1;
  EnhozonNozoku(f);
  EXPECT_EQ(f.Enhozon[0], 0);
  EXPECT_EQ(f.Enhozon[1], b);
  f.EnKesuMode = 1;
  f.SenKesuMode = 0;
  f.SentakNo = 0;
  EnhozonClear(f);
  EXPECT_EQ(f.EnJoutai[a], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[b], kJoutaiErased);
  EXPECT_EQ(f.GenzaiEn, b);
  EXPECT_EQ(f.SentakNo, 0);
  EXPECT_EQ(f.EnKesuMode, 0);
  EXPECT_EQ(f.EnKouhoKazu, 0);
  EXPECT_EQ(f.SenKouhoKazu, 1);
  EXPECT_EQ(f.EnhozonKazu, 0);
}

TEST_F(PickTest, MarkersTakeTheFirstFreeSlotAndClearResetsThem) {
  for (int k = 0; k < 1001; ++k) BatuTenStock(f, k * 0.1, 1);
  EXPECT_EQ(f.BatuTenBangou, 1000);
  EXPECT_EQ(f.BatuTenX[1000], 100);
  BatuTenStock(f, 5, 5);  // drawn, not stored
  EXPECT_EQ(f.BatuTenBangou, 0);
  EXPECT_EQ(f.BatuTenX[0], 0);
  f.BatuTenFlag[3] = BatuTenFlag::Free;
  BatuTenStock(f, 7, 7);
  EXPECT_EQ(f.BatuTenBangou, 3);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::PointHeld);
  SenSentak(f, 0, 0);
  EXPECT_FLOAT_EQ(f.SentakHaba, 1.5f);
  canvas.ClearCalls();
  BatuTenClear(f);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 2u * 1001);
  for (int k = 0; k <= 1000; ++k) ASSERT_EQ(f.BatuTenFlag[k], 0) << k;
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::Waiting);
  EXPECT_EQ(f.BatuTenBangou, 0);
  EXPECT_FLOAT_EQ(f.SentakHaba, 2.0f);
}

TEST_F(PickTest, SegmentCommandTakesItsSecondPenPointFromTheFirstMarker) {
  f.ZukeiShurui = ZukeiShurui::Segment;
  BatuTenStock(f, 3, 4);
  BatuTenStock(f, 30, 40);
  EXPECT_EQ(f.PenX2, 3);
  EXPECT_EQ(f.PenY2, 4);
  EXPECT_EQ(f.BatuTenSaigoX, 30);
}

TEST_F(PickTest, OriginMarkIsWipedOnlyWhenStrictlyInside) {
  canvas.ClearCalls();
  GentenBatuKesu(f);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 2u);
  View(150, 0, 300);  // the origin on the left edge
  canvas.ClearCalls();
  GentenBatuKesu(f);
  EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
}

}  // namespace
}  // namespace vn::test::picks_test

namespace vn::test::picks_test {
namespace {

TEST_F(PickTest, EdgeOfASolidUnderTheClickIsReportedAndDrawnInMagenta) {
  Label status{"lblStatus"};
  f.lblStatus = &status;
  f.Block3DTable[4].Kata = BlockKata::ThickPlate;
  f.Block3DTable[4].ChoutenKazu = 8;
  AddLine(f, -50, 30, 50, 30);
  const auto edge = AddLine(f, -50, 0, 50, 0, 5004);
  f.SentakHaba = 1.5f;
  canvas.ClearCalls();
  SenJouhouHyouji(f, 30, 0.5);
  EXPECT_EQ(status.Caption(), " 2: 4- 8");
  EXPECT_EQ(f.KrickSen[0], edge);
  EXPECT_EQ(f.Senhozon3D[0], 4);
  EXPECT_EQ(f.KrickX[0], 50);
  ASSERT_EQ(canvas.CallsOf("LineTo").size(), 1u);
  EXPECT_EQ(canvas.CallsOf("LineTo")[0].color, 0xFF00FF);
}

}  // namespace
}  // namespace vn::test::picks_test
