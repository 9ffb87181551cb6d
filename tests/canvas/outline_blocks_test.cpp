#include <gtest/gtest.h>

#include <string>

#include "outline/outline_harness.h"

namespace vn::test::outline_blocks_test {
namespace {

class OutlineBlocks : public OutlineHarness {};

TEST_F(OutlineBlocks, HatchingPicksTheLoopThenARightClickHatchesIt) {
  Rectangle(0, 0, 100, 50);
  f.HachinguMode = HachinguMode::On;
  f.Textx->SetText("10");
  f.Texty->SetText("0");
  Press(1, 50, 0.3f);
  EXPECT_EQ(Prompt(), "ループ図形だ！八チングの数を打て。");
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  EXPECT_EQ(f.LoopSentakFlag, LoopSentakFlag::Shown);  // kept and highlighted
  const auto before = f.SenSaigo;
  Press(2, 300, 300);
  // Ten horizontal lines 11.18 apart from y = 0: four fall inside the rectangle.
  EXPECT_EQ(f.SenSaigo - before, 4);
}

TEST_F(OutlineBlocks, HatchingNeedsAClosedLoop) {
  PlainLine(0, 0, 100, 0);
  f.HachinguMode = HachinguMode::On;
  f.Textx->SetText("10");
  f.Texty->SetText("0");
  Press(1, 50, 0.3f);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Open);
  const auto before = f.SenSaigo;
  Press(2, 300, 300);
  EXPECT_EQ(f.SenSaigo, before);
}

TEST_F(OutlineBlocks, AreaClickReportsAndGivesTheThicknessBoxTheFocus) {
  Rectangle(0, 0, 100, 50);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  f.Texty->SetText("7.85");
  f.Textx->SetText("6");
  Press(1, 50, 0.3f);
  EXPECT_EQ(Prompt().rfind("図形の面積＝50 ", 0), 0u) << Prompt();
  EXPECT_EQ(f.JMojiTable[f.MojiKazu - 1].Text, "W0.2355");
  for (int i = 1; i <= 4; ++i) EXPECT_NE(f.SenJoutai[i], kJoutaiSetAside);
}

TEST_F(OutlineBlocks, AttributeClickAndTotalLengthWithCtrl) {
  Rectangle(0, 0, 100, 50);
  f.ZokuseiMode = ZokuseiMode::Attributes;
  Press(1, 50, 0.3f);
  EXPECT_EQ(Prompt().rfind("1=1線の端座標 (0 , 0 )- (100 , 0)", 0), 0u) << Prompt();
  f.CtrlFlag = CtrlFlag::Held;
  Press(1, 50, 0.3f);
  EXPECT_EQ(Prompt(), "300 mm");
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Up);
}

TEST_F(OutlineBlocks, CentreLineBetweenTwoClickedLines) {
  f.CyusenMode = true;
  PlainLine(0, 0, 100, 0);
  PlainLine(0, 20, 100, 20);
  Press(1, 50, 0.3f);  // an open line: remembered
  EXPECT_EQ(f.SenKouho[1], 1);
  Press(1, 50, 20.3f);
  const int n = f.SenSaigo;
  EXPECT_EQ(n, 3);
  EXPECT_EQ(f.SenY1[n], 10);
  EXPECT_EQ(f.SenKouho[1], 0);
}

}  // namespace
}  // namespace vn::test::outline_blocks_test
