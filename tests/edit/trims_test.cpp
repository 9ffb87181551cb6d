// Length change, partial delete, circle cuts, stretch and the fence of the edit commands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "annotate/commands/dimension_value.h"
#include "edit/corner_pieces.h"
#include "edit/edit_harness.h"
#include "edit/trims.h"
#include "input/value_keys.h"
#include "select/point_markers.h"

namespace vn::test::trims_test {
namespace {

constexpr double kPi = 3.14159265358979;

class Trims : public EditHarness {
 protected:
  void Arm(int kind) { f.SyuseiShurui = static_cast<std::int16_t>(kind); }
  void Click(int button, double x, double y) {
    Press(button, static_cast<float>(x), static_cast<float>(y));
  }
  Vec2 On(double r, double deg) const {
    return {r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)};
  }
};

TEST_F(Trims, LengthChangeOfALineToABoundaryLine) {
  struct Case {
    double boundary_x;
    LineEnds result;
  };
  const Case cases[] = {{40, {0, 0, 40, 0}}, {150, {0, 0, 150, 0}}, {-30, {-30, 0, 100, 0}}};
  for (const Case& k : cases) {
    Fresh();
    Arm(3);
    const std::int32_t n = OwnLine(0, 0, 100, 0);
    OwnLine(k.boundary_x, -50, k.boundary_x, 50);
    Click(1, 80, 0);
    Click(1, k.boundary_x, 30);
    SCOPED_TRACE(k.boundary_x);
    ASSERT_EQ(NewLines().size(), 1u);
    EXPECT_TRUE(HasLine(k.result.x1, k.result.y1, k.result.x2, k.result.y2));
    EXPECT_EQ(f.SenIro[NewLineIds()[0]], 255);
    EXPECT_EQ(f.SenWhiteFlag[n], WhiteFlag::Blanked);
    Click(1, 200, 200);  // the next click erases the old line
    EXPECT_EQ(f.SenJoutai[n], kJoutaiErased);
  }
}

TEST_F(Trims, LengthChangeOfALineOrAnArcToEachKindOfBoundaryByTheLeftClick) {
  // The line (0, 0)-(100, 0) picked at 80, or the arc of radius 10 from 0 to 90 degrees picked
  // near 90, changed at its other end up to the line x = -5, the circle of radius 5 about
  // (-10, 4) or the point (-17.32, 10).
  enum Boundary { kLine, kCircle, kPoint };
  struct Case {
    bool arc;
    Boundary boundary;
    double end;  // the line's new start x, or the arc's new end angle
  };
  const Case cases[] = {{false, kLine, -5},          {false, kCircle, -13},
                        {false, kPoint, -17.32},     {true, kLine, 120},
                        {true, kCircle, 130.659456}, {true, kPoint, 149.999272}};
  for (const Case& k : cases) {
    Fresh();
    Arm(3);
    if (k.arc) OwnCircle(0, 0, 10, 0, 90);
    else OwnLine(0, 0, 100, 0);
    OwnLine(-5, -50, -5, 50);
    OwnCircle(-10, 4, 5);
    f.TenJoutai[Point(-17.32, 10)] = kJoutaiPlain;
    const Vec2 pick = k.arc ? On(10, 88) : Vec2{80, 0};
    Click(1, pick.x, pick.y);
    if (k.boundary == kLine) Click(1, -5, -40);
    else if (k.boundary == kCircle) Click(1, -15, 4);
    else Click(1, -17.32, 10);
    SCOPED_TRACE(testing::Message() << k.arc << " " << k.boundary);
    EXPECT_EQ(f.SyuseiDankai, SyuseiDankai::NothingPicked);
    if (k.arc) {
      ASSERT_EQ(NewArcs().size(), 1u);
      EXPECT_TRUE(HasArc(0, 0, 10, 0, k.end, 1e-5));
    } else {
      ASSERT_EQ(NewLines().size(), 1u);
      EXPECT_TRUE(HasLine(k.end, 0, 100, 0));
    }
  }
}

// A boundary circle crosses the line's extension twice, at x = -10 -+ 3 for the circle of
// radius 5 about (-10, 4): the end goes to the crossing nearer where the circle was picked.
TEST_F(Trims, LengthChangeToACircleTakesTheCrossingNearerTheCirclesPick) {
  struct Case {
    double pick_x;  // the circle picked at (pick_x, 4)
    double start;
  };
  const Case cases[] = {{-15, -13}, {-5, -7}};
  for (const Case& k : cases) {
    Fresh();
    Arm(3);
    OwnLine(0, 0, 100, 0);
    OwnCircle(-10, 4, 5);
    Click(1, 80, 0);
    Click(1, k.pick_x, 4);
    SCOPED_TRACE(k.pick_x);
    ASSERT_EQ(NewLines().size(), 1u);
    EXPECT_TRUE(HasLine(k.start, 0, 100, 0));
  }
}

TEST_F(Trims, LengthChangeByTypedAmountAndToAPoint) {
  struct Case {
    double pick_x;
    int button;
    const char* amount;
    double tx, ty;
    bool changed;
    LineEnds result;
  };
  const Case cases[] = {
      {10, 2, "20", 0, 0, true, {-20, 0, 100, 0}},
      {10, 2, "-100", 0, 0, false, {}},
      {10, 2, "-150", 0, 0, false, {}},
      {80, 4, "", 60, 30, true, {0, 0, 60, 0}},
      // Onto the kept end (a line too short to store): the line stays as it was.
      {10, 2, "-99.9999995", 0, 0, false, {}},
      {80, 4, "", 1e-9, 30, false, {}},
  };
  for (const Case& k : cases) {
    Fresh();
    Arm(3);
    const std::int32_t n = OwnLine(0, 0, 100, 0);
    Click(1, k.pick_x, 0);
    EXPECT_EQ(bx.Text(), "100");  // the picked line's length is offered
    bx.SetText(k.amount);
    Click(k.button, k.tx, k.ty);
    SCOPED_TRACE(k.amount);
    if (k.changed) {
      EXPECT_TRUE(HasLine(k.result.x1, k.result.y1, k.result.x2, k.result.y2));
    } else {
      EXPECT_TRUE(NewLines().empty());
      EXPECT_EQ(f.SenWhiteFlag[n], WhiteFlag::Shown);
    }
  }
}

// Enter in the x box changes the picked line by the typed amount, as the right click does.
TEST_F(Trims, EnterInTheXBoxChangesThePickedLine) {
  Arm(3);
  OwnLine(0, 0, 100, 0);
  Click(1, 10, 0);
  bx.SetText("20");
  int key = 13;
  Textx_KeyPress(f, key);
  EXPECT_TRUE(HasLine(-20, 0, 100, 0));
  EXPECT_EQ(f.SyuseiDankai, SyuseiDankai::NothingPicked);
}

TEST_F(Trims, LengthChangeOfAnArc) {
  struct Case {
    double pick_deg;
    int button;
    const char* amount;
    double target_deg;
    bool changed;
    double start, end;
  };
  const Case cases[] = {
      {88, 2, "30", 0, true, 0, 120}, {88, 2, "-100", 0, false, 0, 0},
      {88, 2, "280", 0, false, 0, 0}, {2, 2, "30", 0, true, 330, 90},
      {88, 4, "", 45, true, 0, 45},   {88, 4, "", 135, true, 0, 135},
      {88, 4, "", 300, true, 0, 300}, {2, 4, "", 300, true, 300, 90},
      {2, 4, "", 45, true, 45, 90},
  };
  for (const Case& k : cases) {
    Fresh();
    Arm(3);
    OwnCircle(0, 0, 10, 0, 90);
    const Vec2 p = On(10, k.pick_deg);
    Click(1, p.x, p.y);
    EXPECT_EQ(bx.Text(), "90");
    bx.SetText(k.amount);
    const Vec2 t = On(20, k.target_deg);
    Click(k.button, t.x, t.y);
    SCOPED_TRACE(k.pick_deg * 1000 + k.target_deg);
    if (k.changed) {
      ASSERT_EQ(NewArcs().size(), 1u);
      EXPECT_TRUE(HasArc(0, 0, 10, k.start, k.end, 1e-5));  // clicks are single precision
    } else {
      EXPECT_TRUE(NewArcs().empty());
    }
  }
}

TEST_F(Trims, PartialDeleteOfALineBetweenTwoBoundaries) {
  struct Case {
    double pick_x;
    bool points;
    std::vector<LineEnds> kept;
  };
  const Case cases[] = {
      {0, false, {{-50, 0, -10, 0}, {10, 0, 50, 0}}},
      {40, false, {{-10, 0, 10, 0}}},
      {0, true, {{-50, 0, -10, 0}, {10, 0, 50, 0}}},
  };
  for (const Case& k : cases) {
    Fresh();
    Arm(4);
    const std::int32_t n = OwnLine(-50, 0, 50, 0);
    if (!k.points) {
      OwnLine(-10, 5, -10, 30);  // does not reach the line: its extension cuts
      OwnLine(10, -30, 10, 30);
    }
    Click(1, k.pick_x, 0);
    if (k.points) {
      Click(4, -10, 20);
      Click(4, 10, -20);
    } else {
      Click(1, -10, 20);
      Click(1, 10, 20);
    }
    SCOPED_TRACE(k.pick_x);
    EXPECT_EQ(NewLines().size(), k.kept.size());
    for (const LineEnds& l : k.kept) EXPECT_TRUE(HasLine(l.x1, l.y1, l.x2, l.y2));
    EXPECT_EQ(f.SyuseiDankai, SyuseiDankai::NothingPicked);
    Click(1, 200, 200);
    EXPECT_EQ(f.SenJoutai[n], kJoutaiErased);
  }
}

TEST_F(Trims, PartialDeleteBetweenEachPairOfBoundariesReleasesWhatItUsed) {
  // The line y = 0 or the circle through the origin below it, picked at the origin, cut
  // between two boundaries left and right of it: the lines x = -16 and x = 16, the small
  // circles about (-8, 0) and (8, 0), the points (-20, 20) and (20, -20).
  // Every boundary is released afterwards; the pick counts are as the cuts leave them.
  enum Boundary { kLine, kCircle, kPoint };
  struct Case {
    bool circle;
    Boundary first, second;
    std::size_t pieces;  // what stays of the cut entity
    std::int32_t lines_counted, circles_counted;
  };
  const Case cases[] = {
      {false, kLine, kLine, 2, 0, 0},    {false, kCircle, kCircle, 2, 0, 0},
      {false, kLine, kCircle, 2, 1, 1},  {false, kPoint, kLine, 2, 1, 0},
      {false, kPoint, kCircle, 2, 0, 0}, {false, kPoint, kPoint, 2, 0, 0},
      {true, kLine, kLine, 1, 0, 0},     {true, kCircle, kCircle, 1, 0, 0},
      {true, kLine, kCircle, 1, 0, 0},   {true, kPoint, kLine, 1, 0, 0},
      {true, kPoint, kCircle, 1, 0, 0},  {true, kPoint, kPoint, 1, 0, 0},
  };
  for (const Case& k : cases) {
    Fresh();
    BatuTenClear(f);
    Arm(4);
    if (k.circle) OwnCircle(0, -30, 30);
    else OwnLine(-50, 0, 50, 0);
    OwnLine(-16, -50, -16, 50);
    OwnLine(16, -50, 16, 50);
    OwnCircle(-8, 0, 4);
    OwnCircle(8, 0, 4);
    Click(1, 0, 0);
    const double side[2] = {-1, 1};
    const Boundary which[2] = {k.first, k.second};
    for (int b = 0; b < 2; ++b) {
      const double s = side[b];
      if (which[b] == kLine) Click(1, 16 * s, 40);
      else if (which[b] == kCircle) Click(1, 8 * s + 2 * s, 4 * std::sqrt(3.0) / 2);
      else Click(4, 20 * s, -20 * s);
    }
    SCOPED_TRACE(testing::Message() << k.circle << " " << k.first << " " << k.second);
    EXPECT_EQ(k.circle ? NewArcs().size() : NewLines().size(), k.pieces);
    EXPECT_EQ(f.SyuseiDankai, SyuseiDankai::NothingPicked);
    EXPECT_EQ(f.Senhozon[0], 0);
    EXPECT_EQ(f.Enhozon[0], 0);
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
    EXPECT_EQ(f.SenhozonKazu, k.lines_counted);
    EXPECT_EQ(f.EnhozonKazu, k.circles_counted);
  }
}

TEST_F(Trims, PartialDeleteOfAFullCircleBetweenTwoPoints) {
  Arm(4);
  OwnCircle(0, 0, 10);
  const Vec2 p = On(10, 90);
  Click(1, p.x, p.y);
  const Vec2 a = On(20, 30), b = On(20, 150);
  Click(4, a.x, a.y);
  Click(4, b.x, b.y);
  ASSERT_EQ(NewArcs().size(), 1u);
  EXPECT_TRUE(HasArc(0, 0, 10, 150, 30, 1e-5));
}

TEST_F(Trims, SplittingCirclesTowardsAPoint) {
  const std::int32_t c = OwnCircle(0, 0, 10);
  EnTenCut(f, 0, 20, c);
  ASSERT_EQ(NewArcs().size(), 1u);
  const std::int32_t once = NewArcIds()[0];
  EXPECT_TRUE(HasArc(0, 0, 10, 0, 360));
  EXPECT_DOUBLE_EQ(f.EnZentaiKaku[once], 90);
  f.EnJoutai[once] = kJoutaiPlain;
  EnTenCut(f, 0, -20, once);
  EXPECT_TRUE(HasArc(0, 0, 10, 90, 270));
  EXPECT_TRUE(HasArc(0, 0, 10, 270, 90));

  Fresh();
  const std::int32_t a = OwnCircle(0, 0, 10, 30, 150);
  EnTenCut(f, On(5, 100).x, On(5, 100).y, a);
  EXPECT_TRUE(HasArc(0, 0, 10, 30, 100, 1e-9));
  EXPECT_TRUE(HasArc(0, 0, 10, 100, 150, 1e-9));

  Fresh();
  const std::int32_t w = OwnCircle(0, 0, 10, 300, 60);
  EnTenCut(f, On(5, 10).x, On(5, 10).y, w);
  EXPECT_TRUE(HasArc(0, 0, 10, 300, 10, 1e-9));
  EXPECT_TRUE(HasArc(0, 0, 10, 10, 60, 1e-9));
  for (std::int32_t i : NewArcIds()) EXPECT_EQ(f.EnIro[i], 255);  // the cut circle's colour
  EXPECT_EQ(f.GenzaiIro, 0x00FFFF);                               // the current colour is back
}

TEST_F(Trims, CutAtCrossingsSplitsTheCircleAtTheCrossingNearTheClick) {
  Arm(1);
  OwnCircle(0, 0, 10, 0, 180);
  OwnLine(5, -30, 5, 30);
  Click(1, 0, 10);
  Click(1, 5, 20);
  EXPECT_EQ(f.Text1->Text(), "線で円を切った");
  const double a = std::acos(0.5) * 180 / kPi;  // 60 degrees
  EXPECT_TRUE(HasArc(0, 0, 10, 0, a, 1e-9));
  EXPECT_TRUE(HasArc(0, 0, 10, a, 180, 1e-9));
}

// Enter in the y box takes an arc length for the picked arc.
TEST_F(Trims, EnterInTheYBoxChangesThePickedArcByItsLength) {
  Arm(3);
  OwnCircle(0, 0, 10, 0, 90);
  const Vec2 p = On(10, 88);
  Click(1, p.x, p.y);
  by.SetText("10*30*π/180");  // a 30 degree arc, its length rounded to five decimals
  int key = 13;
  Texty_KeyPress(f, key);
  EXPECT_EQ(bx.Text(), "30.00001");
  ASSERT_EQ(NewArcs().size(), 1u);
  EXPECT_TRUE(HasArc(0, 0, 10, 0, 120, 1e-4));
}

TEST_F(Trims, StretchMovesTheRecordedEnd) {
  const std::int32_t n = OwnLine(0, 0, 10, 0);
  f.Senhozon2.Redim(10);
  f.Senhozon2[0] = n;
  f.Senhozon2X[0] = 10;
  f.Senhozon2Y[0] = 0;
  f.Senhozon2Kazu = 1;
  StrechSen(f, 10, 5);
  EXPECT_TRUE(HasLine(0, 0, 20, 5));
  EXPECT_EQ(f.SenIro[NewLineIds()[0]], 255);
  EXPECT_EQ(f.SenWhiteFlag[n], WhiteFlag::Blanked);
}

TEST_F(Trims, FenceListsTheLinesItCrosses) {
  const std::int32_t a = OwnLine(0, 0, 0, 50), b = OwnLine(10, 0, 10, 50),
                     c = OwnLine(20, 0, 20, 50);
  OwnLine(40, 0, 40, 50);  // beyond the fence's end
  f.WakuKaishiX = -5;
  f.WakuKaishiY = 20;
  KousaZukeiSentaku(f, 25, 20);
  EXPECT_EQ(f.KousaSenKazu, 3);
  EXPECT_EQ(f.Senhozon2[0], a);
  EXPECT_EQ(f.Senhozon2[1], b);
  EXPECT_EQ(f.Senhozon2[2], c);
  EXPECT_NEAR(f.Senhozon2Y[1], 20, 1e-9);
}

TEST_F(Trims, FenceTakesACircleOrArcOnlyWhereItCutsItOnce) {
  // A circle or arc of radius 10 about the origin; a horizontal fence at height 0 or 5.
  struct Case {
    const char* what;
    double start, end;  // the arc's sweep
    double x1, x2, y;   // the fence
    int taken;
  };
  const Case cases[] = {
      {"full circle cut twice", 0, 360, -20, 20, 0, 0},
      {"full circle cut once", 0, 360, 0, 20, 0, 1},
      {"upper arc cut twice", 0, 180, -20, 20, 5, 0},
      {"right arc cut once, its chord's other crossing off the arc", 270, 90, -20, 20, 5, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fresh();
    const std::int32_t c = OwnCircle(0, 0, 10, k.start, k.end);
    f.WakuKaishiX = static_cast<float>(k.x1);
    f.WakuKaishiY = static_cast<float>(k.y);
    KousaZukeiSentaku(f, static_cast<float>(k.x2), static_cast<float>(k.y));
    EXPECT_EQ(f.KousaEnKazu, k.taken);
    if (k.taken == 1) {
      EXPECT_EQ(f.Enhozon2[0], c);
    }
  }
}

TEST_F(Trims, SegmentCrossing) {
  const std::int32_t h = OwnLine(0, 0, 10, 0), v = OwnLine(4, -3, 4, 3),
                     off = OwnLine(20, -3, 20, 3);
  SenbunKoutenKeisan(f, h, v);
  EXPECT_EQ(f.TenKensakuSu, 1);
  EXPECT_EQ(f.PenCX, 4);
  EXPECT_EQ(f.PenCY, 0);
  SenbunKoutenKeisan(f, h, off);  // only the extensions cross
  EXPECT_EQ(f.TenKensakuSu, 0);
}

}  // namespace
}  // namespace vn::test::trims_test
