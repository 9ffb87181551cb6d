// The outline contour of the one-sheet development: the records the builder writes for each
// kind of element and point mark, the depth taken from the plan view, and the command's checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "nc/nc_path.h"
#include "nest/nesting.h"
#include "outline/loop_trace.h"
#include "outline/outline_contour.h"
#include "outline_harness.h"

namespace vn::contour_test {
namespace {

using test::OutlineHarness;

constexpr std::int32_t kYellow_ = 0x00FFFF;
constexpr std::int32_t kGreen_ = 0x00FF00;
constexpr std::int32_t kMagenta_ = 0xFF00FF;

// The steps the F10 key hands the contour command.
const ContourSteps kSteps{&NcPathClear, &LoopStock, &ImtoMinMaxZ};

class Contour : public OutlineHarness {
 protected:
  using El = TracedElement;
  // The traced outline as the builder reads it, the loop store left empty.
  void Loop(const std::vector<El>& els) {
    NcPathClear(f);
    SetTracedLoop(els);
    f.ImtoKazu = f.LoopKazu;
  }
  El LineEl(std::int32_t i, bool reversed = false) {
    if (reversed) return {kLoopLine, i, f.SenX2[i], f.SenY2[i], f.SenX1[i], f.SenY1[i]};
    return {kLoopLine, i, f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]};
  }
  El ArcEl(std::int32_t i, bool reversed = false) {
    if (reversed) return {kLoopArc, i, f.EnEX[i], f.EnEY[i], f.EnSX[i], f.EnSY[i]};
    return {kLoopArc, i, f.EnSX[i], f.EnSY[i], f.EnEX[i], f.EnEY[i]};
  }
  // A plain line from (x1, y1) to (x2, y2) as drawn; the element runs the way it was drawn.
  El Edge(double x1, double y1, double x2, double y2, std::uint8_t type = 0,
          std::int32_t colour = kYellow_) {
    const std::int32_t i = PlainLine(x1, y1, x2, y2, colour, type);
    return {kLoopLine, i, x1, y1, x2, y2};
  }
  std::int32_t Arc(double cx, double cy, double r, double s, double e, std::uint8_t type,
                   std::int32_t colour = kYellow_) {
    const std::int32_t i = PlainArc(cx, cy, r, s, e, colour);
    f.EnSenshu[i] = type;
    return i;
  }
  std::int32_t Mark(double x, double y, std::int32_t colour) {
    const std::int32_t p = Point(x, y);
    f.TenJoutai[p] = kJoutaiPlain;
    f.TenIro[p] = colour;
    return p;
  }
  const GaikeiRecord& R(std::int32_t i) const { return f.ImtoTen[i]; }
  std::int32_t Numbered() const {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i <= f.ImtoKazu; ++i) n += R(i).SenBangou != 0;
    return n;
  }
  // A square (-100, -100)..(-50, -50) of solid lines, counter-clockwise from the lower left.
  void Square() {
    Loop({Edge(-100, -100, -50, -100), Edge(-50, -100, -50, -50), Edge(-50, -50, -100, -50),
          Edge(-100, -50, -100, -100)});
  }
  // A point record with the given leaving and arriving pairs.
  static GaikeiRecord Attributes(std::uint8_t leave_type, std::int32_t leave_colour,
                                 std::uint8_t arrive_type, std::int32_t arrive_colour) {
    GaikeiRecord p;
    p.TsugiSenshu = leave_type;
    p.TsugiIro = leave_colour;
    p.MaeSenshu = arrive_type;
    p.MaeIro = arrive_colour;
    return p;
  }
  std::size_t Messages() const { return ui.messages.size(); }
  std::string LastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().prompt; }
};

TEST_F(Contour, PlainSquareGivesFiveRecordsClosedOnTheFirst) {
  f.IMTBunkatuSuu = 48;
  Square();
  ASSERT_TRUE(GaikeiTenSet(f));
  EXPECT_EQ(f.ImtoKazu, 4);
  EXPECT_EQ(f.GaikeiSenBangou, 0);
  EXPECT_EQ(Numbered(), 0);
  const double xs[] = {-100, -50, -50, -100, -100}, ys[] = {-100, -100, -50, -50, -100};
  for (std::int32_t i = 0; i <= 4; ++i) {
    EXPECT_EQ(R(i).X, xs[i]) << i;
    EXPECT_EQ(R(i).Y, ys[i]) << i;
    EXPECT_EQ(R(i).Z, 0) << i;
  }
  EXPECT_EQ(R(4).TsugiIro, R(0).TsugiIro);
  EXPECT_EQ(R(4).MaeIro, R(0).MaeIro);
  EXPECT_EQ(R(4).TsugiSenshu, R(0).TsugiSenshu);
  EXPECT_EQ(R(4).MaeSenshu, R(0).MaeSenshu);
}

// A dashed quarter arc with 48 divisions between two solid lines: 48 records after its first
// point, every one numbered, each 1.875 degrees on from the last about the arc's centre.
TEST_F(Contour, DashedArcAddsOneNumberedRecordPerDivision) {
  f.IMTBunkatuSuu = 48;
  const El a = Edge(-100, -100, -50, -100);
  const std::int32_t arc = Arc(-100, -100, 50, 0, 90, 1);
  Loop({a, ArcEl(arc), Edge(-100, -50, -100, -100)});
  ASSERT_TRUE(GaikeiTenSet(f));
  EXPECT_EQ(f.ImtoKazu, 1 + 48 + 1);
  EXPECT_EQ(f.GaikeiSenBangou, 49);
  for (std::int32_t t = 0; t <= 48; ++t) {
    const GaikeiRecord& p = R(1 + t);
    EXPECT_EQ(p.SenBangou, t + 1) << t;
    EXPECT_NEAR(std::hypot(p.X + 100, p.Y + 100), 50, 1e-9) << t;
    EXPECT_NEAR(std::atan2(p.Y + 100, p.X + 100) * 180 / M_PI, 1.875 * t, 1e-9) << t;
  }
  EXPECT_EQ(R(0).SenBangou, 0);
  EXPECT_EQ(R(50).SenBangou, 0);
}

TEST_F(Contour, ArcRunBackwardsStartsAtItsEnd) {
  f.IMTBunkatuSuu = 4;
  // The arc from 300 to 60 degrees, crossing 0, walked from its end back to its start.
  const std::int32_t arc = Arc(-100, -100, 20, 300, 60, 1);
  const double ex = f.EnEX[arc], ey = f.EnEY[arc], sx = f.EnSX[arc], sy = f.EnSY[arc];
  Loop({ArcEl(arc, true), Edge(sx, sy, ex, ey)});
  ASSERT_TRUE(GaikeiTenSet(f));
  ASSERT_EQ(f.ImtoKazu, 5);
  EXPECT_NEAR(R(0).X, ex, 1e-9);
  EXPECT_NEAR(R(0).Y, ey, 1e-9);
  const double degrees[] = {60, 30, 0, -30, -60};
  for (std::int32_t t = 0; t <= 4; ++t) {
    EXPECT_NEAR(R(t).X, -100 + 20 * std::cos(degrees[t] * M_PI / 180), 1e-9) << t;
    EXPECT_NEAR(R(t).Y, -100 + 20 * std::sin(degrees[t] * M_PI / 180), 1e-9) << t;
  }
}

TEST_F(Contour, DashedLineIsAHalfCircleSeenEdgeOn) {
  f.IMTBunkatuSuu = 4;
  Loop({Edge(-100, -50, -60, -50, 1), Edge(-60, -50, -60, -90), Edge(-60, -90, -100, -90),
        Edge(-100, -90, -100, -50)});
  ASSERT_TRUE(GaikeiTenSet(f));
  const double xs[] = {-100, -80 - 20 * std::sqrt(0.5), -80, -80 + 20 * std::sqrt(0.5), -60};
  for (std::int32_t i = 0; i <= 4; ++i) {
    EXPECT_NEAR(R(i).X, xs[i], 1e-9) << i;
    EXPECT_NEAR(R(i).Y, -50, 1e-9) << i;
    EXPECT_EQ(R(i).SenBangou, i + 1) << i;
  }
  EXPECT_EQ(f.ImtoKazu, 7);
}

// A dotted arc: its x from the dotted plan arc of its colour, its height on the front arc.
TEST_F(Contour, DottedArcTakesItsXFromThePlanArc) {
  f.IMTBunkatuSuu = 4;
  const std::int32_t front = Arc(-100, -100, 40, 0, 180, 2);
  // The plan arc: a quarter circle above, from the right end of the front arc to x = -100.
  Arc(-140, 20, 80, 0, 90, 2);
  Loop({ArcEl(front), Edge(-140, -100, -60, -100)});
  ASSERT_TRUE(GaikeiTenSet(f));
  ASSERT_EQ(f.ImtoKazu, 5);
  for (std::int32_t t = 1; t <= 3; ++t) {
    const double x = -140 + 80 * std::cos(t * M_PI / 8);
    EXPECT_NEAR(R(t).X, x, 1e-9) << t;
    EXPECT_NEAR(R(t).Y, -100 + std::sqrt(1600 - (x + 100) * (x + 100)), 1e-9) << t;
    EXPECT_NE(R(t).SenBangou, 0) << t;
  }
}

TEST_F(Contour, DottedElementWithoutAPlanArcAddsNothing) {
  f.IMTBunkatuSuu = 4;
  const std::int32_t front = Arc(-100, -100, 40, 0, 180, 2);
  Arc(-140, 20, 80, 0, 90, 1);  // dashed: not the plan arc of a dotted one
  Loop({ArcEl(front), Edge(-140, -100, -60, -100)});
  ASSERT_TRUE(GaikeiTenSet(f));
  EXPECT_EQ(f.ImtoKazu, 1);
  EXPECT_EQ(R(0).X, -140);
  EXPECT_EQ(R(1).X, -60);
}

// Drawings the contour cannot follow are refused with a message and leave no contour.
TEST_F(Contour, DrawingsWithoutARealPointAreRefused) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    const char* says;
  };
  const Case cases[] = {
      {"plan arc wider than the front arc",
       [this] {
         f.IMTBunkatuSuu = 4;
         const std::int32_t front = Arc(-100, -100, 40, 0, 180, 2);
         Arc(-140, 20, 120, 0, 60, 2);  // from x = -20: beyond the front arc's right end
         Loop({ArcEl(front), Edge(-140, -100, -60, -100)});
       },
       "越えている"},
      {"vertical dotted line",
       [this] {
         f.IMTBunkatuSuu = 4;
         Arc(-80, 20, 20, 0, 180, 2);
         Loop({Edge(-100, -100, -100, -50, 2), Edge(-100, -50, -60, -50),
               Edge(-60, -50, -100, -100)});
       },
       "垂直"},
      {"no division count before the first arc",
       [this] {
         f.IMTBunkatuSuu = 0;
         Loop({Edge(-100, -50, -60, -50, 1), Edge(-60, -50, -60, -90), Edge(-60, -90, -100, -50)});
       },
       "分割数"},
  };
  for (const Case& c : cases) {
    Empty();
    ui.messages.clear();
    c.draw();
    EXPECT_FALSE(GaikeiTenSet(f)) << c.name;
    EXPECT_EQ(f.ImtoKazu, 0) << c.name;
    EXPECT_EQ(f.GaikeiSenBangou, 0) << c.name;
    ASSERT_EQ(Messages(), 1u) << c.name;
    EXPECT_NE(LastMessage().find(c.says), std::string::npos) << c.name << ": " << LastMessage();
  }
}

TEST_F(Contour, FirstArcSetsAMissingDivisionCount) {
  const struct { double sweep, count; } cases[] = {{90, 12}, {10, 1}, {5, 2}, {120, 16}};
  for (const auto& c : cases) {
    Empty();
    f.IMTBunkatuSuu = 0;
    const std::int32_t arc = Arc(-200, -200, 100, 0, c.sweep, 0);
    Loop({ArcEl(arc), Edge(f.EnEX[arc], f.EnEY[arc], f.EnSX[arc], f.EnSY[arc])});
    ASSERT_TRUE(GaikeiTenSet(f)) << c.sweep;
    EXPECT_EQ(f.IMTBunkatuSuu, c.count) << c.sweep;
    EXPECT_EQ(f.ImtoKazu, c.count + 1) << c.sweep;
  }
}

// Point marks at the corner where the square's first edge ends and its second begins: the
// repeats added, how many of them are numbered, and how many plain (unnumbered) repeats.
TEST_F(Contour, PointMarksRepeatTheCornerForItsBendLines) {
  const struct {
    const char* name;
    std::int32_t colour;
    std::int32_t added, numbered;
  } cases[] = {
      {"red", 255, 1, 1},
      {"white", 16777215, 5, 5},
      {"yellow: n + 1 at the line's end, one plain at the next start", 65535, 6, 5},
      {"cyan: plain and n + 1 numbered at the start", 16776960, 6, 5},
      {"green", 0x00FF00, 0, 0},
  };
  for (const auto& c : cases) {
    Empty();
    f.IMTBunkatuSuu = 4;
    Mark(-50, -100, c.colour);
    Square();
    ASSERT_TRUE(GaikeiTenSet(f)) << c.name;
    EXPECT_EQ(f.ImtoKazu, 4 + c.added) << c.name;
    EXPECT_EQ(Numbered(), c.numbered) << c.name;
    EXPECT_EQ(f.GaikeiSenBangou, c.numbered) << c.name;
    for (std::int32_t i = 1; i <= 1 + c.added; ++i) {
      EXPECT_EQ(R(i).X, -50) << c.name << " " << i;
      EXPECT_EQ(R(i).Y, -100) << c.name << " " << i;
    }
  }
}

TEST_F(Contour, AtTheStartOfASolidLineTheFirstPointThereDecides) {
  f.IMTBunkatuSuu = 4;
  Mark(-50, -100, kGreen_);
  Mark(-50, -100, 16776960);  // cyan, hidden behind the green point
  Square();
  ASSERT_TRUE(GaikeiTenSet(f));
  EXPECT_EQ(f.ImtoKazu, 4);
}

TEST_F(Contour, MarksAtAnArcsEndAreRedOrWhiteOnly) {
  const struct {
    std::int32_t colour, added;
  } cases[] = {{255, 1}, {16777215, 5}, {65535, 0}, {16776960, 0}};
  for (const auto& c : cases) {
    Empty();
    f.IMTBunkatuSuu = 4;
    const El a = Edge(-100, -100, -50, -100);
    const std::int32_t arc = Arc(-100, -100, 50, 0, 90, 1);
    Mark(-100, -50, c.colour);
    Loop({a, ArcEl(arc), Edge(-100, -50, -100, -100, 1)});
    ASSERT_TRUE(GaikeiTenSet(f)) << c.colour;
    EXPECT_EQ(f.ImtoKazu, 1 + 4 + c.added + 4) << c.colour;
  }
}

TEST_F(Contour, BendLineEndsNumberTheSolidLinesThatMeetThem) {
  f.IMTBunkatuSuu = 4;
  // A bend line from the bottom edge's middle to the top edge's middle.
  PlainLine(-75, -100, -75, -50, kMagenta_);
  Loop({Edge(-100, -100, -75, -100), Edge(-75, -100, -50, -100), Edge(-50, -100, -50, -50),
        Edge(-50, -50, -75, -50), Edge(-75, -50, -100, -50), Edge(-100, -50, -100, -100)});
  ASSERT_TRUE(GaikeiTenSet(f));
  EXPECT_EQ(f.GaikeiSenBangou, 2);
  EXPECT_EQ(R(1).SenBangou, 1);
  EXPECT_EQ(R(4).SenBangou, 2);
  // Partly outside the front view it is no bend line.
  Empty();
  PlainLine(-75, -100, -75, 10, kMagenta_);
  Loop({Edge(-100, -100, -75, -100), Edge(-75, -100, -50, -100), Edge(-50, -100, -50, -50),
        Edge(-50, -50, -100, -50), Edge(-100, -50, -100, -100)});
  ASSERT_TRUE(GaikeiTenSet(f));
  EXPECT_EQ(f.GaikeiSenBangou, 0);
}

// ---- Depth from the plan view

TEST_F(Contour, DepthFromTheMatchingPlanEdges) {
  const GaikeiRecord yellow_solid = Attributes(0, kYellow_, 0, kYellow_);
  struct Case {
    const char* name;
    std::function<void()> draw;
    double depth;
  };
  const Case cases[] = {
      {"one matching edge", [this] { PlainLine(-120, 30, -40, 30); }, 30},
      {"another colour does not count", [this] { PlainLine(-120, 30, -40, 30, kGreen_); }, 0},
      {"another line type does not count", [this] { PlainLine(-120, 30, -40, 30, kYellow_, 1); },
       0},
      {"crossings 0.0005 apart are one",
       [this] {
         PlainLine(-120, 30, -40, 30);
         PlainLine(-120, 30.0005, -40, 30.0005);
       },
       30},
      {"crossings 0.001 apart leave it open",
       [this] {
         PlainLine(-120, 30, -40, 30);
         PlainLine(-120, 30.001, -40, 30.001);
       },
       0},
      {"an edge ending on the x axis gives none", [this] { PlainLine(-120, 0, -40, 40); }, 0},
      {"an edge in the front view gives none", [this] { PlainLine(-120, -30, -40, -30); }, 0},
      {"an arc met once", [this] { Arc(-100, 100, 20, 180, 360, 0); }, 80},
      {"an arc met twice gives none", [this] { Arc(-90, 100, 20, 100, 80, 0); }, 0},
      {"twelve crossings: the list grows and the depth stays open",
       [this] {
         for (int i = 0; i < 12; ++i) PlainLine(-120, 10 + 5 * i, -40, 10 + 5 * i);
       },
       0},
  };
  for (const Case& c : cases) {
    Empty();
    c.draw();
    GaikeiZKensaku(f, -100, yellow_solid);
    EXPECT_NEAR(f.GaikeiZKekka, c.depth, 1e-9) << c.name;
  }
  EXPECT_EQ(f.ZKouhoKazu, 12);
  EXPECT_EQ(f.Henshu3DKind, Henshu3DKind::None);
}

// At a vertex the plan edges of its leaving and arriving edges meet at one depth: that depth is
// taken though other matching edges cross the same vertical.
TEST_F(Contour, VertexTakesTheDepthWhereItsTwoPlanEdgesMeet) {
  PlainLine(-120, 30, -40, 30);           // the leaving edge's plan, yellow
  PlainLine(-100, 30, -60, 70, kGreen_);  // the arriving edge's plan, green
  PlainLine(-120, 60, -80, 60);           // another yellow edge above
  GaikeiZKensaku(f, -100, Attributes(0, kYellow_, 0, kGreen_));
  EXPECT_EQ(f.GaikeiZKekka, 30);
  // Without the arriving edge's plan the two yellow depths leave it open.
  Empty();
  PlainLine(-120, 30, -40, 30);
  PlainLine(-120, 60, -80, 60);
  GaikeiZKensaku(f, -100, Attributes(0, kYellow_, 0, kGreen_));
  EXPECT_EQ(f.GaikeiZKekka, 0);
}

TEST_F(Contour, UndeterminedDepthsAreReportedOnceAfterTheWalk) {
  f.IMTBunkatuSuu = 4;
  Square();
  ASSERT_TRUE(GaikeiTenSet(f));
  PlainLine(-120, 30, -70, 30);  // covers the left corners only
  GaikeiZSet(f);
  EXPECT_EQ(R(0).Z, 30);
  EXPECT_EQ(R(1).Z, 0);
  EXPECT_EQ(R(3).Z, 30);
  ASSERT_EQ(Messages(), 1u);
  EXPECT_EQ(LastMessage(), "外形線のZ座標が定まりません");
}

// ---- The outline check

TEST_F(Contour, OutlineStartsInTheFrontViewAwayFromTheAxesAndLeavesBendLinesOut) {
  const std::int32_t on_axis = PlainLine(0, -50, 0, -10);
  PlainLine(0, -10, -40, -10);
  PlainLine(-40, -10, -40, -50);
  PlainLine(-40, -50, 0, -50);
  const std::int32_t bend = PlainLine(-40, -50, 0, -10, kMagenta_);
  PlainLine(-40, 20, 0, 20);  // the plan view is never traced from
  GaikeiSenTansaku(f);
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  EXPECT_EQ(f.LoopKazu, 4);
  EXPECT_EQ(f.LoopGenzai[0].Bangou, 3);
  bool axis_edge = false;
  for (std::int32_t e = 0; e < f.LoopKazu; ++e) {
    EXPECT_NE(f.LoopGenzai[e].Bangou, bend);
    axis_edge |= f.LoopGenzai[e].Bangou == on_axis;
  }
  EXPECT_TRUE(axis_edge);
  LoopJoutaiClear(f);
  ASSERT_TRUE(GaikeiSenCheck(f, kSteps));
  EXPECT_EQ(Prompt(), "外形線がループ。");
  EXPECT_EQ(f.ImtoKazu, 4);
  EXPECT_EQ(f.LoopStore.Jouhou[0].YousoKazu, 4);
}

TEST_F(Contour, CommandStopsWithoutAClosedOutline) {
  const struct {
    const char* name;
    bool open_outline;
    const char* says;
  } cases[] = {{"no outline", false, "外形線の図形が無い。線の数＝0"},
               {"open outline", true, "外形線がループで無い"}};
  for (const auto& c : cases) {
    Empty();
    ui.messages.clear();
    PlainLine(-40, 20, 0, 20);
    if (c.open_outline) {
      PlainLine(-100, -100, -50, -100);
      PlainLine(-50, -100, -50, -50);
    }
    // What an earlier build left must not be taken for this one.
    f.ImtoKazu = 4;
    f.ImtoTen.Fresh(5);
    EXPECT_FALSE(GaikeiSakusei(f, kSteps)) << c.name;
    ASSERT_EQ(Messages(), 1u) << c.name;
    EXPECT_EQ(LastMessage(), c.says) << c.name;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << c.name << i;
  }
}

}  // namespace
}  // namespace vn::contour_test

namespace vn::contour_test {
namespace {

// The flat pattern drawn from a contour laid out by hand: a strip 5 long and 10 high whose bottom
// points are numbered 1..4 left to right and whose top points 5..8 right to left.
class PatternDrawing : public test::OutlineHarness {
 protected:
  void Strip() {
    const double xs[] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
    const double ys[] = {0, 0, 0, 0, 0, 5, 10, 10, 10, 10, 0};
    const std::int32_t numbers[] = {0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0};
    f.ImtoTen.Fresh(10);
    for (std::int32_t i = 0; i <= 10; ++i) {
      f.ImtoTen[i].X = xs[i];
      f.ImtoTen[i].Y = ys[i];
      f.ImtoTen[i].SenBangou = numbers[i];
    }
    f.ImtoKazu = 10;
    f.GaikeiSenBangou = 8;
  }
  std::vector<std::int32_t> Stored(std::int32_t colour) const {
    std::vector<std::int32_t> v;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenIro[i] == colour) v.push_back(i);
    return v;
  }
};

TEST_F(PatternDrawing, WithoutNumbersOnlyTheOutlineIsStored) {
  Strip();
  f.GaikeiSenBangou = 0;
  f.IMTBunkatuSuu = 12;
  f.IMTKegakiSuu = 20;
  GaikeiPrint(f);
  EXPECT_EQ(Stored(0x00FFFF).size(), 10u);
  EXPECT_TRUE(Stored(0xFF00FF).empty());
  EXPECT_EQ(f.IMTKegakiSuu, 12);  // never more marking lines than divisions
  EXPECT_EQ(f.GaikeiPrintChuu, 0);
}

// As many numbers as two fans of divisions: marking lines every second division, no angles.
TEST_F(PatternDrawing, MarkingLinesJoinTheNumberedPointsOfAFan) {
  Strip();
  f.IMTBunkatuSuu = 4;
  f.IMTKegakiSuu = 2;
  f.MageKakudoMoji = {"", "90", "90", "90", "90"};
  GaikeiPrint(f);
  const std::vector<std::int32_t> marks = Stored(0xFF00FF);
  ASSERT_EQ(marks.size(), 3u);
  const double xs[] = {1, 3, 4};
  for (std::size_t m = 0; m < 3; ++m) {
    EXPECT_EQ(f.SenX1[marks[m]], xs[m]) << m;
    EXPECT_EQ(f.SenX2[marks[m]], xs[m]) << m;
    EXPECT_EQ(std::fabs(f.SenY1[marks[m]] - f.SenY2[marks[m]]), 10) << m;
  }
  EXPECT_EQ(f.JMojiKazu, 0);
}

// Fewer numbers: each bend line joins number n and number c - n + 1; only listed angles are
// written.
TEST_F(PatternDrawing, BendLinesCarryTheListedAngles) {
  Strip();
  f.IMTBunkatuSuu = 48;
  f.IMTKegakiSuu = 12;
  f.MageKakudoMoji = {"", "45.5", "", "0", "120"};
  GaikeiPrint(f);
  const std::vector<std::int32_t> bends = Stored(0xFF00FF);
  ASSERT_EQ(bends.size(), 4u);
  for (std::size_t n = 0; n < 4; ++n) {
    EXPECT_EQ(f.SenX1[bends[n]], 1.0 + static_cast<double>(n)) << n;
    EXPECT_EQ(f.SenX2[bends[n]], 1.0 + static_cast<double>(n)) << n;
  }
  ASSERT_EQ(f.JMojiKazu, 2);
  EXPECT_EQ(f.JMojiTable[1].Text, "45.5度");
  EXPECT_EQ(f.JMojiTable[1].X, 1);
  EXPECT_EQ(f.JMojiTable[1].Y, 5);
  EXPECT_EQ(f.JMojiTable[2].Text, "120度");
  EXPECT_EQ(f.JMojiTable[2].X, 4);
}

}  // namespace
}  // namespace vn::contour_test
