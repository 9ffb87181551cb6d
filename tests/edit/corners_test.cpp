// Corners between two picked entities, through the canvas press of the corner kinds.
#include <gtest/gtest.h>
#include <cstdio>

#include "edit/commands/corner.h"
#include "edit/corners.h"
#include "edit/edit_harness.h"
#include "input/value_keys.h"
#include "select/pick_list_ops.h"

namespace vn::test::corners_test {
namespace {

class Corners : public EditHarness {
 protected:
  void Arm(int kind) { f.KadoShurui = static_cast<std::uint8_t>(kind); }
  void Left(double x, double y) { Press(1, static_cast<float>(x), static_cast<float>(y)); }
};

TEST_F(Corners, TwoLinesThatStopShortAreExtendedToTheirCrossing) {
  Arm(1);
  const std::int32_t a = OwnLine(0, 0, 10, 0);
  const std::int32_t b = OwnLine(20, 5, 20, 30);
  Left(5, 0);
  Left(20, 20);
  EXPECT_EQ(NewLines().size(), 2u);
  EXPECT_TRUE(HasLine(0, 0, 20, 0));
  EXPECT_TRUE(HasLine(20, 0, 20, 30));
  for (std::int32_t n : NewLineIds()) {
    EXPECT_EQ(f.SenIro[n], 255);  // the pieces look like the lines they replace
    EXPECT_EQ(f.SenSenshu[n], 1);
  }
  EXPECT_EQ(f.SenWhiteFlag[a], WhiteFlag::Blanked);
  EXPECT_EQ(f.SenKesuMode, 1);
  EXPECT_EQ(f.BatuTenX[9], NewLineIds()[0]);
  EXPECT_EQ(f.BatuTenX[10], NewLineIds()[1]);
  Left(100, 100);  // the next click erases the replaced lines
  EXPECT_EQ(f.SenJoutai[a], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[b], kJoutaiErased);
}

TEST_F(Corners, CrossingLinesKeepThePickedSides) {
  Arm(1);
  OwnLine(-20, 0, 20, 0);
  OwnLine(0, -20, 0, 20);
  Left(-10, 0);
  Left(0, 10);
  EXPECT_TRUE(HasLine(-20, 0, 0, 0));
  EXPECT_TRUE(HasLine(0, 0, 0, 20));
}

TEST_F(Corners, ParallelLinesMakeNothingAndGetTheirColourBack) {
  Arm(1);
  const std::int32_t a = OwnLine(0, 0, 10, 0);
  OwnLine(0, 5, 10, 5);
  Left(5, 0);
  Left(5, 5);
  EXPECT_TRUE(NewLines().empty());
  EXPECT_EQ(f.Senhozon[0], 0);
  EXPECT_EQ(f.SenWhiteFlag[a], WhiteFlag::Shown);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiPlain);
}

TEST_F(Corners, LineAndFullCircleTakeTheCrossingNearTheCirclePick) {
  Arm(1);
  OwnLine(-30, 0, -5, 0);
  const std::int32_t c = OwnCircle(0, 0, 10);
  Left(-20, 0);
  Left(-6, 8);  // on the circle, nearer its crossing (-10, 0)
  EXPECT_TRUE(HasLine(-30, 0, -10, 0));
  ASSERT_EQ(NewArcs().size(), 1u);
  // 350 degrees kept: the gap of 10 degrees lies next to the corner, away from the pick.
  EXPECT_TRUE(HasArc(0, 0, 10, 190, 180));
  EXPECT_EQ(f.EnWhiteFlag[c], WhiteFlag::Blanked);
  EXPECT_EQ(f.EnKesuMode, 1);
}

TEST_F(Corners, CircleFirstThenLineGivesTheSameCorner) {
  Arm(1);
  OwnLine(-30, 0, -5, 0);
  OwnCircle(0, 0, 10);
  Left(-6, 8);
  Left(-20, 0);
  EXPECT_TRUE(HasLine(-30, 0, -10, 0));
  EXPECT_TRUE(HasArc(0, 0, 10, 190, 180));
}

TEST_F(Corners, LineMissingCircleClearsBothLists) {
  Arm(1);
  OwnLine(-30, 50, 30, 50);
  OwnCircle(0, 0, 10);
  Left(0, 50);
  Left(0, -10);
  EXPECT_TRUE(NewLines().empty());
  EXPECT_TRUE(NewArcs().empty());
  EXPECT_EQ(f.Senhozon[0], 0);
  EXPECT_EQ(f.Enhozon[0], 0);
}

TEST_F(Corners, RoundingTwoLinesTable) {
  struct Case {
    const char* r;
    std::vector<LineEnds> lines;
    bool arc;
  };
  const Case cases[] = {
      {"10", {{10, 0, 50, 0}, {0, 50, 0, 10}}, true},
      {"0", {{0, 0, 50, 0}, {0, 50, 0, 0}}, false},
  };
  for (const Case& k : cases) {
    Fresh();
    Arm(2);
    br.SetText(k.r);
    OwnLine(0, 0, 50, 0);
    OwnLine(0, 0, 0, 50);
    Left(30, 0);
    Left(0, 30);
    SCOPED_TRACE(k.r);
    for (const LineEnds& l : k.lines) EXPECT_TRUE(HasLine(l.x1, l.y1, l.x2, l.y2));
    EXPECT_EQ(NewLines().size(), 2u);
    if (k.arc) {
      ASSERT_EQ(NewArcs().size(), 1u);
      EXPECT_TRUE(HasArc(10, 10, 10, 180, 270));
      const std::int32_t arc = NewArcIds()[0];
      EXPECT_EQ(f.EnIro[arc], f.GenzaiIro);  // the arc takes the current colour
    } else {
      EXPECT_TRUE(NewArcs().empty());
    }
    Left(200, 200);
  }
}

TEST_F(Corners, RoundingLinesThatDoNotReachIsExtended) {
  Arm(2);
  br.SetText("5");
  OwnLine(20, 0, 50, 0);
  OwnLine(0, 20, 0, 50);
  Left(30, 0);
  Left(0, 30);
  EXPECT_TRUE(HasLine(5, 0, 50, 0));
  EXPECT_TRUE(HasLine(0, 5, 0, 50));
  EXPECT_TRUE(HasArc(5, 5, 5, 180, 270));
}

TEST_F(Corners, RoundingRefusesLinesParallelByTheWholeDegreeTest) {
  Arm(2);
  br.SetText("5");
  const double a1 = 10.4 * 3.14159265358979 / 180, a2 = 190.2 * 3.14159265358979 / 180;
  OwnLine(0, 0, 40 * std::cos(a1), 40 * std::sin(a1));
  OwnLine(0, 0, 40 * std::cos(a2), 40 * std::sin(a2));
  Left(20 * std::cos(a1), 20 * std::sin(a1));
  Left(20 * std::cos(a2), 20 * std::sin(a2));
  EXPECT_TRUE(NewLines().empty());
  EXPECT_TRUE(NewArcs().empty());
}

TEST_F(Corners, NegativeRadiusRoundsNothing) {
  Arm(2);
  br.SetText("-3");
  OwnLine(0, 0, 50, 0);
  OwnLine(0, 0, 0, 50);
  Left(30, 0);
  Left(0, 30);
  EXPECT_TRUE(NewLines().empty());
  EXPECT_EQ(f.Senhozon[0], 0);
}

TEST_F(Corners, RoundingLineAndCrossingCircleTouchesBoth) {
  Arm(2);
  br.SetText("2");
  OwnLine(-30, 0, 30, 0);
  OwnCircle(0, 0, 10);
  Left(-20, 0);
  Left(-8, 6);
  ASSERT_EQ(NewArcs().size(), 2u);  // the circle's piece and the rounding arc
  // The rounding arc has radius 2, lies 2 above the line and touches the circle from outside.
  bool found = false;
  for (const ArcData& a : NewArcs()) {
    if (std::fabs(a.r - 2) > 1e-9) continue;
    found = true;
    EXPECT_NEAR(a.cy, 2, 1e-9);
    EXPECT_NEAR(std::hypot(a.cx, a.cy), 12, 1e-9);
    EXPECT_LT(a.cx, 0);
  }
  EXPECT_TRUE(found);
}

TEST_F(Corners, ChamferTable) {
  struct Case {
    const char* x;
    const char* y;
    LineEnds first, second;
    bool closing;
  };
  const Case cases[] = {
      {"10", "5", {10, 0, 50, 0}, {0, 5, 0, 50}, true},
      {"0", "5", {0, 0, 50, 0}, {0, 5, 0, 50}, false},
      {"-2", "5", {-2, 0, 50, 0}, {0, 5, 0, 50}, true},
  };
  for (const Case& k : cases) {
    Fresh();
    Arm(3);
    bx.SetText(k.x);
    by.SetText(k.y);
    OwnLine(0, 0, 50, 0);
    OwnLine(0, 0, 0, 50);
    Left(30, 0);
    Left(0, 30);
    SCOPED_TRACE(k.x);
    EXPECT_TRUE(HasLine(k.first.x1, k.first.y1, k.first.x2, k.first.y2));
    EXPECT_TRUE(HasLine(k.second.x1, k.second.y1, k.second.x2, k.second.y2));
    EXPECT_EQ(NewLines().size(), k.closing ? 3u : 2u);
    if (k.closing) {
      EXPECT_TRUE(HasLine(k.first.x1, 0, 0, 5));
    }
    Left(200, 200);
  }
}

TEST_F(Corners, ChamferOfLineAndCircleMeasuresAlongTheArc) {
  Arm(3);
  bx.SetText("0");
  by.SetText("5");
  OwnLine(-30, 0, -5, 0);
  OwnCircle(0, 0, 10);
  Left(-20, 0);
  Left(-6, 8);
  EXPECT_TRUE(HasLine(-30, 0, -10, 0));  // x = 0: the line reaches the corner
  ASSERT_EQ(NewArcs().size(), 1u);
  const double delta = 5 * 180 / (3.14159265358979 * 10);
  EXPECT_TRUE(HasArc(0, 0, 10, 190 - delta, 180 - delta, 1e-9));
  // The chamfer line runs from the corner to the cut point on the circle.
  const double a = (180 - delta) * 3.14159265358979 / 180;
  EXPECT_TRUE(HasLine(-10, 0, 10 * std::cos(a), 10 * std::sin(a), 1e-9));
}

TEST_F(Corners, ChamferOfTwoCirclesLongerThanHalfTheCircumferenceIsRefused) {
  Arm(3);
  bx.SetText("40");
  by.SetText("1");
  OwnCircle(0, 0, 10);
  OwnCircle(15, 0, 10);
  Left(-10, 0);
  Left(15, -10);
  EXPECT_TRUE(NewArcs().empty());
  EXPECT_EQ(f.Enhozon[0], 0);
}

// Two crossing circles through the corner, chamfer and lap kinds: each circle keeps one piece
// whose cut end lies, from the corner, at the chord of the arc length (chamfer), at the chord r
// (lap) or on the corner itself.
TEST_F(Corners, TwoCrossingCirclesAreCutBackFromTheirCornerByKind) {
  struct Case {
    int kind;
    const char *x, *y, *r;
    double chord1, chord2;
  };
  const double R = 10;
  const Case cases[] = {
      {1, "0", "0", "0", 0, 0},
      {3, "3", "4", "0", 2 * R * std::sin(3 / (2 * R)), 2 * R * std::sin(4 / (2 * R))},
      {5, "0", "0", "4", 4, 4},
  };
  const double pi = 3.14159265358979;
  const double corner_x = 6, corner_y = -8;  // the crossing nearer the first pick
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Fresh();
    Arm(c.kind);
    bx.SetText(c.x);
    by.SetText(c.y);
    br.SetText(c.r);
    OwnCircle(0, 0, R);
    OwnCircle(12, 0, R);
    Left(R * std::cos(200 * pi / 180), R * std::sin(200 * pi / 180));
    Left(12 + R * std::cos(-20 * pi / 180), R * std::sin(-20 * pi / 180));
    int pieces = 0;
    for (const ArcData& d : NewArcs()) {
      if (std::fabs(d.r - R) > 1e-9) continue;
      ++pieces;
      const double chord = d.cx == 0 ? c.chord1 : c.chord2;
      auto off = [&](double deg) {
        const double a = deg * pi / 180;
        return std::fabs(
            std::hypot(d.cx + R * std::cos(a) - corner_x, d.cy + R * std::sin(a) - corner_y) -
            chord);
      };
      EXPECT_LT(std::fmin(off(d.start), off(d.end)), 1e-9) << d.cx;
    }
    EXPECT_EQ(pieces, 2);
    Left(200, 200);
  }
}

TEST_F(Corners, NotchOnASquareCorner) {
  Arm(4);
  bx.SetText("10");
  by.SetText("20");
  OwnLine(0, 0, 50, 0);
  OwnLine(0, 0, 0, 50);
  Left(30, 0);
  Left(0, 30);
  EXPECT_TRUE(HasLine(10, 0, 50, 0));
  EXPECT_TRUE(HasLine(0, 20, 0, 50));
  EXPECT_TRUE(HasLine(10, 0, 10, 20));  // 20 long, parallel to the second line
  EXPECT_TRUE(HasLine(0, 20, 10, 20));  // 10 long, parallel to the first
}

TEST_F(Corners, LapCornerShortAndLongArc) {
  for (const char* r : {"5", "-5"}) {
    Fresh();
    Arm(5);
    br.SetText(r);
    OwnLine(-50, 0, 50, 0);
    OwnLine(0, -50, 0, 50);
    Left(30, 0);
    Left(0, 30);
    SCOPED_TRACE(r);
    EXPECT_TRUE(HasLine(5, 0, 50, 0));
    EXPECT_TRUE(HasLine(0, 5, 0, 50));
    if (r[0] == '-') EXPECT_TRUE(HasArc(0, 0, 5, 90, 360));  // the long way round
    else EXPECT_TRUE(HasArc(0, 0, 5, 0, 90));
    EXPECT_EQ(bx.Text(), "5");
    EXPECT_EQ(by.Text(), "5");
    Left(200, 200);
  }
}

TEST_F(Corners, LapCornerOnACircleCutsAtTheChordLength) {
  Arm(5);
  br.SetText("4");
  OwnLine(-30, 0, -5, 0);
  OwnCircle(0, 0, 10);
  Left(-20, 0);
  Left(-6, 8);
  // The circle's piece ends where a chord of 4 from the corner (-10, 0) meets the circle.
  bool ok = false;
  for (const ArcData& a : NewArcs()) {
    if (std::fabs(a.r - 10) > 1e-9) continue;
    const double e = a.end * 3.14159265358979 / 180;
    EXPECT_NEAR(std::hypot(10 * std::cos(e) + 10, 10 * std::sin(e)), 4, 1e-9);
    ok = true;
  }
  EXPECT_TRUE(ok);
  EXPECT_TRUE(HasLine(-30, 0, -14, 0));
}

TEST_F(Corners, LapCornerRadiusAboveTheDiameterIsRefused) {
  Arm(5);
  br.SetText("25");
  OwnLine(-30, 0, -5, 0);
  OwnCircle(0, 0, 10);
  Left(-20, 0);
  Left(-6, 8);
  EXPECT_TRUE(NewLines().empty());
  EXPECT_TRUE(NewArcs().empty());
}

TEST_F(Corners, SquareGroove) {
  struct Case {
    int kind;
    double dir_y;
    std::vector<LineEnds> lines;
  };
  const Case cases[] = {
      {6, 10, {{0, 0, 25, 0}, {25, 0, 25, 5}, {25, 5, 35, 5}, {35, 5, 35, 0}, {35, 0, 100, 0}}},
      {6,
       -10,
       {{0, 0, 25, 0}, {25, 0, 25, -5}, {25, -5, 35, -5}, {35, -5, 35, 0}, {35, 0, 100, 0}}},
      {7, 10, {{0, 0, 25, 0}, {25, 0, 30, 5}, {30, 5, 35, 0}, {35, 0, 100, 0}}},
  };
  for (const Case& k : cases) {
    Fresh();
    Arm(k.kind);
    bx.SetText("30");
    by.SetText("10");
    br.SetText("5");
    OwnLine(0, 0, 100, 0);
    Left(1, 0);
    Press(4, 50, static_cast<float>(k.dir_y));
    Press(2, 0, 0);
    SCOPED_TRACE(k.kind * 100 + k.dir_y);
    EXPECT_EQ(NewLines().size(), k.lines.size());
    for (const LineEnds& l : k.lines) EXPECT_TRUE(HasLine(l.x1, l.y1, l.x2, l.y2, 1e-6));
  }
}

TEST_F(Corners, AGrooveThatDoesNotFitOnItsLineIsRefusedAndTheLineKept) {
  // The line (0, 0)-(100, 0) picked at its first end: distance to the groove's centre, width.
  struct Case {
    const char* a;
    const char* w;
    bool cut;
  };
  const Case cases[] = {{"95", "10", true},  {"96", "10", false}, {"5", "10", true},
                        {"4", "10", false},  {"50", "100", true}, {"50", "101", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.a) + " / " + k.w);
    Fresh();
    ui.messages.clear();
    Arm(6);
    bx.SetText(k.a);
    by.SetText(k.w);
    br.SetText("5");
    const std::int32_t n = OwnLine(0, 0, 100, 0);
    Left(1, 0);
    Press(4, 50, 10);
    Press(2, 0, 0);
    if (k.cut) {
      EXPECT_FALSE(NewLines().empty());
      EXPECT_TRUE(ui.messages.empty());
      continue;
    }
    EXPECT_TRUE(NewLines().empty());
    EXPECT_EQ(f.SenJoutai[n], kJoutaiPlain);
    EXPECT_EQ(f.SenKesuMode, 0);  // the next clear of the pick list does not erase it
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, kGrooveDoesNotFit);
  }
}

// The same groove and rounding from the keyboard: Enter in the radius box cuts or rounds.
TEST_F(Corners, EnterInTheRadiusBoxCutsTheGrooveOrRoundsTheOutline) {
  Arm(6);
  bx.SetText("30");
  by.SetText("10");
  br.SetText("5");
  OwnLine(0, 0, 100, 0);
  Left(1, 0);
  Press(4, 50, 10);
  int key = 13;
  Textr_KeyPress(f, key);
  EXPECT_TRUE(HasLine(25, 5, 35, 5, 1e-6));

  Fresh();
  const std::int32_t e[4] = {OwnLine(0, 0, 40, 0), OwnLine(40, 0, 40, 30), OwnLine(40, 30, 0, 30),
                             OwnLine(0, 30, 0, 0)};
  f.KadoShurui = KadoShurui::Round;
  br.SetText("5");
  f.LoopGenzai.Redim(6);
  f.LoopHozonList.Redim(6);
  for (int i = 0; i < 4; ++i) {
    f.LoopGenzai[i] = {1, e[i]};
    f.LoopHozonList[i] = {1, e[i]};
  }
  f.LoopKazu = 4;
  f.LoopTojiFlag = LoopTojiFlag::Closed;
  key = 13;
  Textr_KeyPress(f, key);
  EXPECT_EQ(NewArcs().size(), 4u);
  EXPECT_TRUE(HasLine(5, 0, 35, 0));
}

TEST_F(Corners, RoundingAWholeRectangle) {
  const std::int32_t e[4] = {OwnLine(0, 0, 40, 0), OwnLine(40, 0, 40, 30), OwnLine(40, 30, 0, 30),
                             OwnLine(0, 30, 0, 0)};
  f.KadoShurui = KadoShurui::Round;
  br.SetText("5");
  f.LoopGenzai.Redim(6);
  f.LoopHozonList.Redim(6);
  for (int i = 0; i < 4; ++i) {
    f.LoopGenzai[i] = {1, e[i]};
    f.LoopHozonList[i] = {1, e[i]};
  }
  f.LoopKazu = 4;
  f.LoopTojiFlag = LoopTojiFlag::Closed;
  LoopMaru(f);
  EXPECT_EQ(NewLines().size(), 4u);
  EXPECT_TRUE(HasLine(5, 0, 35, 0));
  EXPECT_TRUE(HasLine(40, 5, 40, 25));
  EXPECT_TRUE(HasLine(5, 30, 35, 30));
  EXPECT_TRUE(HasLine(0, 5, 0, 25));
  EXPECT_EQ(NewArcs().size(), 4u);
  EXPECT_TRUE(HasArc(5, 5, 5, 180, 270));
  EXPECT_TRUE(HasArc(35, 25, 5, 0, 90));
  // The outline's records now name the new pieces.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.SenJoutai[f.LoopGenzai[i].Bangou], 3);
}

TEST_F(Corners, RoundingAWholeOutlineRoundsOnlyCornersWhereTwoLinesMeet) {
  // Two lines, an arc over the top from (40, 30) to (10, 30), and a slanted line back to the
  // start: the lines on either side of the arc would meet far above it at (40, 120) if they
  // were paired across it.
  const std::int32_t l0 = OwnLine(0, 0, 40, 0), l1 = OwnLine(40, 0, 40, 30);
  const std::int32_t arc = OwnCircle(25, 30, 15, 0, 180);
  const std::int32_t l3 = OwnLine(10, 30, 0, 0);
  f.KadoShurui = KadoShurui::Round;
  br.SetText("5");
  f.LoopGenzai.Redim(6);
  f.LoopHozonList.Redim(6);
  const LoopElement els[4] = {{1, l0}, {1, l1}, {2, arc}, {1, l3}};
  for (int i = 0; i < 4; ++i) {
    f.LoopGenzai[i] = els[i];
    f.LoopHozonList[i] = els[i];
  }
  f.LoopKazu = 4;
  f.LoopTojiFlag = LoopTojiFlag::Closed;
  LoopMaru(f);
  // The corners at (40, 0) and (0, 0) only.
  ASSERT_EQ(NewArcs().size(), 2u);
  bool at_the_first_corner = false;
  for (const ArcData& a : NewArcs())
    at_the_first_corner = at_the_first_corner || (std::fabs(a.cx - 35) < 1e-6 &&
                                                   std::fabs(a.cy - 5) < 1e-6 &&
                                                   std::fabs(a.r - 5) < 1e-6);
  EXPECT_TRUE(at_the_first_corner);
  EXPECT_TRUE(HasLine(40, 5, 40, 30));  // its end at the arc stays
  bool slanted_keeps_its_arc_end = false;
  for (const LineEnds& l : NewLines()) {
    EXPECT_LE(std::max(l.y1, l.y2), 30 + 1e-9);
    if ((std::fabs(l.x1 - 10) < 1e-9 && std::fabs(l.y1 - 30) < 1e-9) ||
        (std::fabs(l.x2 - 10) < 1e-9 && std::fabs(l.y2 - 30) < 1e-9))
      slanted_keeps_its_arc_end = true;
  }
  EXPECT_TRUE(slanted_keeps_its_arc_end);
  EXPECT_EQ(NewLines().size(), 3u);
  EXPECT_EQ(f.EnJoutai[arc], kJoutaiPlain);  // the outline's arc stays in the drawing
  EXPECT_EQ(f.LoopGenzai[2].Bangou, arc);
}

}  // namespace
}  // namespace vn::test::corners_test

namespace vn::test::corners_test {
namespace {

class CornersOfCircles : public EditHarness {};

TEST_F(CornersOfCircles, RoundingTwoCirclesTouchesBothFromOutside) {
  f.KadoShurui = KadoShurui::Round;
  br.SetText("5");
  OwnCircle(0, 0, 10);
  OwnCircle(30, 0, 10);
  const double a = 10 * 3.14159265358979 / 180;
  Press(1, static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a)));
  Press(1, static_cast<float>(30 - 10 * std::cos(a)), static_cast<float>(10 * std::sin(a)));
  bool found = false;
  for (const ArcData& d : NewArcs())
    if (std::fabs(d.r - 5) < 1e-9) {
      found = true;
      EXPECT_NEAR(d.cx, 15, 1e-9);
      EXPECT_NEAR(d.cy, 0, 1e-9);
    }
  EXPECT_TRUE(found);
  EXPECT_EQ(NewArcs().size(), 3u);  // both circles' pieces and the rounding arc
  EXPECT_EQ(f.MouseDownBlocks.back(), 5);
}

// Whether the press goes on to the later blocks after a corner kind's second pick: the corner
// ends it only for two lines, the rounding and the chamfer whenever a line took part, the lapped
// corner never; the first pick never ends it.
TEST_F(Corners, WhichPairingsEndThePress) {
  enum Pairing { Lines, LineAndCircle, Circles };
  struct Case {
    int kind;
    Pairing pairing;
    StepFlow second;
  };
  const Case cases[] = {
      {KadoShurui::Corner, Lines, StepFlow::kEnd},
      {KadoShurui::Corner, LineAndCircle, StepFlow::kGoOn},
      {KadoShurui::Corner, Circles, StepFlow::kGoOn},
      {KadoShurui::Round, Lines, StepFlow::kEnd},
      {KadoShurui::Round, LineAndCircle, StepFlow::kEnd},
      {KadoShurui::Round, Circles, StepFlow::kGoOn},
      {KadoShurui::Chamfer, Lines, StepFlow::kEnd},
      {KadoShurui::Chamfer, LineAndCircle, StepFlow::kEnd},
      {KadoShurui::Chamfer, Circles, StepFlow::kGoOn},
      {KadoShurui::LapCorner, Lines, StepFlow::kGoOn},
      {KadoShurui::LapCorner, LineAndCircle, StepFlow::kGoOn},
      {KadoShurui::LapCorner, Circles, StepFlow::kGoOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", pairing " << c.pairing);
    Fresh();
    Arm(c.kind);
    bx.SetText("2");
    by.SetText("2");
    br.SetText("2");
    MouseDownPress first{kLeftButton, 0, 0, 0}, second = first;
    switch (c.pairing) {
      case Lines:
        OwnLine(0, 0, 10, 0);
        OwnLine(20, 5, 20, 30);
        first.X = 5, second.X = 20, second.Y = 20;
        break;
      case LineAndCircle:
        OwnLine(-30, 0, -5, 0);
        OwnCircle(0, 0, 10);
        first.X = -20, second.X = -6, second.Y = 8;
        break;
      case Circles:
        OwnCircle(0, 0, 10);
        OwnCircle(30, 0, 10);
        first.X = -10, second.X = 40;
        break;
    }
    EXPECT_EQ(corner_block(f, first), StepFlow::kGoOn);
    EXPECT_EQ(corner_block(f, second), c.second);
  }
}

}  // namespace
}  // namespace vn::test::corners_test
