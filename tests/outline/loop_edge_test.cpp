#include <gtest/gtest.h>

#include "outline/loop_orient.h"
#include "outline/loop_tools.h"
#include "outline/loop_trace.h"
#include "outline/part_pick.h"
#include "outline_harness.h"

namespace vn::test::loop_edge_test {
namespace {

class LoopEdges : public OutlineHarness {};

TEST_F(LoopEdges, TypedToleranceBridgesGapsOrTracesOnlyThePick) {
  struct Case {
    const char* typed;
    std::int32_t elements;
    std::uint8_t closed;
  } cases[] = {{"0.5", 4, 1}, {"0", 1, 0}, {"abc", 1, 0}, {"0.05", 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Empty();
    // A rectangle with a 0.1 gap at one corner and 0.01 gaps elsewhere.
    const auto first = PlainLine(0, 0, 100, 0);
    PlainLine(100.01, 0, 100, 50);
    PlainLine(100, 50.01, 0, 50);
    PlainLine(0, 50, 0.1, 0.1);
    f.Textx->SetText(c.typed);
    PickLine(first);
    LoopKrickGosaset(f);
    EXPECT_EQ(f.LoopKazu, c.elements);
    EXPECT_EQ(f.LoopTojiFlag, c.closed);
  }
}

TEST_F(LoopEdges, AnArcAtTheChainEndIsTakenBeforeAnyLine) {
  const auto start = PlainLine(0, 0, 10, 0);
  PlainLine(10, 0, 20, 0);                        // a line at the chain end, lower index
  const auto arc = PlainArc(20, 0, 10, 90, 180);  // ends at (10, 0)
  LoopClear(f);
  LoopSenKaishi(f, start);
  f.PenIro = kYellowC;
  LoopTsuiseki(f, 0.0008f);
  ASSERT_GE(f.LoopKazu, 2);
  EXPECT_EQ(f.LoopGenzai[1].Shurui, 2);
  EXPECT_EQ(f.LoopGenzai[1].Bangou, arc);
}

TEST_F(LoopEdges, ChainPickedOnTheTailOfALoopKeepsTheLoopOnly) {
  Rectangle(0, 0, 10, 10);
  const auto tail = PlainLine(-10, -10, 0, 0, kRedC);  // free end first
  PickLine(tail);
  LoopKrickRenzoku(f);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  EXPECT_EQ(f.LoopKazu, 4);
  for (int i = 0; i < f.LoopKazu; ++i) EXPECT_NE(f.LoopGenzai[i].Bangou, tail);
}

TEST_F(LoopEdges, SingleFreeLineIsReversed) {
  const auto l = PlainLine(0, 0, 10, 5);
  PickLine(l);
  LoopKrickRenzoku(f);
  ASSERT_EQ(f.LoopKazu, 1);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Open);
  EXPECT_EQ(f.LoopGenzai[0].HajimeX, 10);
  EXPECT_EQ(f.LoopGenzai[0].OwariX, 0);
}

TEST_F(LoopEdges, NestingTraceRunsTheOtherWayAndStartsBelowTheAxis) {
  Rectangle(0, 10, 10, 20);  // above the axis: never a start
  Rectangle(0, -20, 10, -10);
  f.PenIro = kYellowC;
  Loopkset(f);
  ASSERT_EQ(f.LoopTojiFlag, 1);
  // The first start of the whole-drawing run is line 1 (above the axis).
  EXPECT_EQ(f.LoopGenzai[0].Bangou, 1);
  LoopJoutaiClear(f);
  loopknestset(f);
  ASSERT_EQ(f.LoopTojiFlag, 1);
  EXPECT_EQ(f.LoopGenzai[0].Bangou, 5);
  // Line 5 reversed, so that the chain goes on from its first end.
  EXPECT_EQ(f.LoopGenzai[0].HajimeX, f.SenX2[5]);
  EXPECT_EQ(f.LoopGenzai[0].OwariX, f.SenX1[5]);
}

TEST_F(LoopEdges, FramedRunStartsOnlyInsideTheWindow) {
  Rectangle(0, 0, 10, 10);
  Rectangle(100, 0, 110, 10);
  f.NcMode = NcMode::Batch;
  f.NcMadoXmin = 50;
  f.NcMadoXmax = 200;
  f.NcMadoYmin = -50;
  f.NcMadoYmax = 50;
  f.PenIro = kYellowC;
  Loopkset(f);
  ASSERT_EQ(f.LoopKazu, 4);
  for (int i = 0; i < 4; ++i) EXPECT_GE(f.LoopGenzai[i].Bangou, 5);
}

TEST_F(LoopEdges, RotationAndTheClickedStartOfTheKeptLoop) {
  for (int i = 0; i < 5; ++i) PlainLine(i, 0, i + 1, 0);
  LoopClear(f);
  f.LoopGenzai.Redim(5);
  for (int i = 0; i < 5; ++i) {
    f.LoopGenzai[i].Shurui = 1;
    f.LoopGenzai[i].Bangou = i + 1;
  }
  f.LoopKazu = 5;
  f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
  f.LoopKaishiYouso = 2;
  LoopYousoOkuri(f);
  EXPECT_EQ(f.LoopGenzai[0].Bangou, 3);
  EXPECT_EQ(f.LoopGenzai[4].Bangou, 2);
  // The kept list begins at the clicked line; the current list stays.
  f.LoopHozonList.Redim(5);
  for (int i = 0; i < 5; ++i) f.LoopHozonList[i] = f.LoopGenzai[i];
  f.Senhozon.Redim(1);
  f.Senhozon[0] = 5;
  LoopKaishiSet(f);
  EXPECT_EQ(f.LoopHozonList[0].Bangou, 5);
  EXPECT_EQ(f.LoopGenzai[0].Bangou, 3);
}

TEST_F(LoopEdges, SmallCornerArcGivesWayToTheLine) {
  // Rectangle 0..100 x 0..50 whose upper right corner is an arc of radius 3.
  const auto bottom = PlainLine(0, 0, 100, 0);
  PlainLine(100, 0, 100, 47);
  const auto corner = PlainArc(97, 47, 3, 0, 90);
  PlainLine(97, 50, 0, 50);
  PlainLine(0, 50, 0, 0);
  PickLine(bottom);
  LoopKrickset(f);
  ASSERT_EQ(f.LoopTojiFlag, 1);
  f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
  LoopHoukouSet(f);
  EXPECT_NE(f.LoopGenzai[0].Bangou, corner);
  // Counter-clockwise: the right side runs upwards somewhere in the list.
  bool up = false;
  for (int i = 0; i < f.LoopKazu; ++i) {
    const auto& e = f.LoopGenzai[i];
    if (e.Shurui == 1 && e.HajimeX == 100 && e.OwariX == 100) up = e.OwariY > e.HajimeY;
  }
  EXPECT_TRUE(up);
}

TEST_F(LoopEdges, CircularPartTakesWhatLiesWithinItsRadius) {
  const auto outer = PlainArc(0, 0, 50, 0, 360, kCyanC);
  const auto half_in = PlainLine(40, 0, 200, 0, kGreenC);
  const auto out = PlainLine(60, 60, 80, 80, kGreenC);
  const auto yellow_in = PlainLine(0, 0, 10, 0, kYellowC);
  const auto text = AddTextAt(5, 5);
  f.GroopMode = GroopMode::Group;
  PickArc(outer);
  PickCirclePart(f, {});
  EXPECT_EQ(f.SenJoutai[half_in], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[out], kJoutaiSetAside);
  EXPECT_EQ(f.SenJoutai[yellow_in], kJoutaiSetAside);
  // Grouping by a circle leaves the texts inside out.
  EXPECT_EQ(f.JMojiTable[text].Joutai, 6);
}

}  // namespace
}  // namespace vn::test::loop_edge_test

namespace vn::test::loop_edge_test {
namespace {

class LoopSmallPasses : public OutlineHarness {};

TEST_F(LoopSmallPasses, StateReplacementTakesTextsOnlyInTheirModes) {
  PlainLine(0, 0, 10, 0);
  const auto t = AddTextAt(0, 0);
  JoutaiOkikae(f, kJoutaiPlain, kJoutaiSetAside);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiSetAside);
  EXPECT_EQ(f.JMojiTable[t].Joutai, 1);
  f.NestMode = NestMode::On;
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
  JoutaiOkikae(f, kJoutaiPlain, kJoutaiSetAside);
  EXPECT_EQ(f.JMojiTable[t].Joutai, 6);
}

TEST_F(LoopSmallPasses, TracedChainBecomesTheSelection) {
  Rectangle(0, 0, 10, 10);
  PickLine(2);
  LoopKrickRenzoku(f);
  LoopJoutaiClear(f);
  LoopSentaku(f);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiSelected);
}

}  // namespace
}  // namespace vn::test::loop_edge_test
