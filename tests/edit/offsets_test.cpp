// Offsets of one picked line, circle or arc through the canvas press of the offset kinds.
#include <gtest/gtest.h>

#include "edit/chain_offsets.h"
#include "edit/edit_harness.h"

namespace vn::test {
namespace {

class Offsets : public EditHarness {
 protected:
  void Arm(int kind) { f.OffsetShurui = static_cast<std::uint8_t>(kind); }
  void Click(int button, double x, double y) {
    Press(button, static_cast<float>(x), static_cast<float>(y));
  }
  // Pick at (px, py), direction point (hx, hy), distance d, right click.
  void Run(double px, double py, double hx, double hy, const char* d) {
    Click(1, px, py);
    Click(4, hx, hy);
    by.SetText(d);
    Click(2, 0, 0);
  }
  std::vector<double> LineHeights() const {
    std::vector<double> ys;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] != 0 && std::fabs(f.SenX1[i]) < 1e-9)
        ys.push_back(std::round(f.SenY1[i] * 1e6) / 1e6);
    return ys;
  }
};

TEST_F(Offsets, AbsoluteLineOnTheSideOfTheDirectionPoint) {
  struct Case {
    const char* d;
    double y;
  };
  for (const Case& k : {Case{"5", 5}, Case{"-5", -5}}) {
    Fresh();
    Arm(1);
    OwnLine(0, 0, 100, 0);
    Run(50, 0, 50, 10, k.d);
    SCOPED_TRACE(k.d);
    ASSERT_EQ(NewLines().size(), 1u);
    EXPECT_TRUE(HasLine(0, k.y, 100, k.y));
    EXPECT_EQ(f.SenIro[NewLineIds()[0]], f.GenzaiIro);  // the current colour, not the line's
  }
}

TEST_F(Offsets, RelativeLineRepeatsAndContinuesFromTheLastCopy) {
  Arm(2);
  OwnLine(0, 0, 100, 0);
  Click(1, 50, 0);
  Click(4, 50, 10);
  bx.SetText("3");
  by.SetText("2");
  Click(2, 0, 0);
  EXPECT_EQ(LineHeights(), (std::vector<double>{0, 2, 4, 6}));
  Click(2, 0, 0);  // a second run goes on outward from the copy left picked
  EXPECT_EQ(LineHeights(), (std::vector<double>{0, 2, 4, 6, 8, 10, 12}));
}

TEST_F(Offsets, RelativeCountsOfLinesAndCircles) {
  struct Case {
    const char* n;
    bool circle;
    std::size_t copies;
  };
  const Case cases[] = {{"2.5", false, 2}, {"3.5", false, 3}, {"2.5", true, 2},
                        {"3.5", true, 4},  {"0", false, 0},   {"0", true, 0}};
  for (const Case& k : cases) {
    Fresh();
    Arm(2);
    if (k.circle) {
      OwnCircle(0, 0, 10);
      Click(1, 0, 10);
      Click(4, 0, 40);
    } else {
      OwnLine(0, 0, 100, 0);
      Click(1, 50, 0);
      Click(4, 50, 10);
    }
    bx.SetText(k.n);
    by.SetText("1");
    Click(2, 0, 0);
    SCOPED_TRACE(std::string(k.n) + (k.circle ? " circle" : " line"));
    EXPECT_EQ(k.circle ? NewArcs().size() : NewLines().size(), k.copies);
  }
  // The circle copies grew outward from the direction point outside.
  Fresh();
  Arm(2);
  OwnCircle(0, 0, 10);
  Click(1, 0, 10);
  Click(4, 0, 40);
  bx.SetText("2");
  by.SetText("3");
  Click(2, 0, 0);
  EXPECT_TRUE(HasArc(0, 0, 13, 0, 360));
  EXPECT_TRUE(HasArc(0, 0, 16, 0, 360));
}

TEST_F(Offsets, CircleRadiusAtOrBelowZeroIsReported) {
  Arm(1);
  OwnCircle(0, 0, 10);
  ui.AnswerMsgBox(kIdOk, "半径が0以下です");
  Run(0, 10, 0, 2, "12");  // direction point inside: 10 - 12
  EXPECT_TRUE(NewArcs().empty());
  ui.VerifyAllUsed();

  Fresh();
  Arm(3);
  OwnCircle(0, 0, 10, 30, 120);
  ui.AnswerMsgBox(kIdOk, "半径が0以下です");
  Click(1, 10 * std::cos(1.0), 10 * std::sin(1.0));
  by.SetText("10");
  Click(2, 0, 0);
  ASSERT_EQ(NewArcs().size(), 1u);
  EXPECT_TRUE(HasArc(0, 0, 20, 30, 120));  // the arc keeps its angles
  ui.VerifyAllUsed();
}

TEST_F(Offsets, BothSidesOfALine) {
  Arm(3);
  OwnLine(0, 0, 100, 0);
  Click(1, 50, 0);
  by.SetText("4");
  Click(2, 0, 0);
  EXPECT_TRUE(HasLine(0, 4, 100, 4));
  EXPECT_TRUE(HasLine(0, -4, 100, -4));
}

TEST_F(Offsets, ZeroDistanceAsksForOne) {
  Arm(1);
  OwnLine(0, 0, 100, 0);
  Run(50, 0, 50, 10, "");
  EXPECT_EQ(f.Text1->Text(), "オフセット打ち込んでください");
  EXPECT_TRUE(NewLines().empty());
}

}  // namespace
}  // namespace vn::test

namespace vn::test {
namespace {

class ChainOffsets : public EditHarness {
 protected:
  void Rectangle() {
    const std::int32_t e[4] = {OwnLine(0, 0, 40, 0), OwnLine(40, 0, 40, 30), OwnLine(40, 30, 0, 30),
                               OwnLine(0, 30, 0, 0)};
    f.LoopGenzai.Redim(6);
    for (int i = 0; i < 4; ++i) f.LoopGenzai[i] = {1, e[i]};
    f.LoopKazu = 4;
    f.LoopTojiFlag = 1;
  }
};

TEST_F(ChainOffsets, ClosedRectangleOutwardMeetsAtTheOuterCorners) {
  Rectangle();
  f.OffsetShurui = 1;
  f.OffsetHoukouX = 20;
  f.OffsetHoukouY = -10;  // below the first edge: outside
  LoopOffsetGawa(f);
  f.OffsetRyou = 5;
  ASSERT_TRUE(chain_offset_pass(f));
  EXPECT_EQ(NewLines().size(), 4u);
  EXPECT_TRUE(HasLine(-5, -5, 45, -5, 1e-9));
  EXPECT_TRUE(HasLine(45, -5, 45, 35, 1e-9));
  EXPECT_TRUE(HasLine(-5, 35, 45, 35, 1e-9));
  EXPECT_TRUE(HasLine(-5, -5, -5, 35, 1e-9));
}

TEST_F(ChainOffsets, ClosedRectangleInwardCutsTheOverlaps) {
  Rectangle();
  f.OffsetShurui = 1;
  f.OffsetHoukouX = 20;
  f.OffsetHoukouY = 10;
  LoopOffsetGawa(f);
  f.OffsetRyou = 5;
  ASSERT_TRUE(chain_offset_pass(f));
  EXPECT_EQ(NewLines().size(), 4u);
  EXPECT_TRUE(HasLine(5, 5, 35, 5, 1e-9));
  EXPECT_TRUE(HasLine(35, 5, 35, 25, 1e-9));
  EXPECT_TRUE(HasLine(5, 25, 35, 25, 1e-9));
  EXPECT_TRUE(HasLine(5, 5, 5, 25, 1e-9));
}

TEST_F(ChainOffsets, OpenChainKeepsItsFreeEnds) {
  const std::int32_t a = OwnLine(0, 0, 40, 0), b = OwnLine(40, 0, 40, 30);
  f.LoopGenzai.Redim(4);
  f.LoopGenzai[0] = {1, a};
  f.LoopGenzai[1] = {1, b};
  f.LoopKazu = 2;
  f.LoopTojiFlag = 2;
  f.OffsetGawa = 2;  // left of the travel (0,0) -> (40,0) -> (40,30): inside the bend
  f.OffsetRyou = 2;
  ASSERT_TRUE(chain_offset_pass(f));
  EXPECT_EQ(NewLines().size(), 2u);
  EXPECT_TRUE(HasLine(0, 2, 38, 2, 1e-9));
  EXPECT_TRUE(HasLine(38, 2, 38, 30, 1e-9));
}

}  // namespace
}  // namespace vn::test
