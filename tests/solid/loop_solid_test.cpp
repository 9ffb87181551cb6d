// Solids from loop figures drawn in the view regions: the third coordinate read from the other
// views, the vertex walk of a traced loop with its division counts and limits, and the line
// solids of a chain.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/build/line_split.h"
#include "solid/build/loop_solid.h"
#include "solid/build/third_coordinate.h"
#include "solid_fixture.h"

namespace vn::test::loop_solid_test {
namespace {

using LoopSolidTest = SolidTest;

constexpr std::int32_t kColour = 0x00FFFF;

// The traced loop as the loop routines leave it: elements in traversal order.
struct Element {
  std::uint8_t kind;  // 1 line, 2 arc
  std::int32_t index;
  double sx, sy, ex, ey;
};

void SetLoop(Form1& f, const std::vector<Element>& elements, std::uint8_t closed = 1) {
  f.LoopGenzai.Fresh(static_cast<long long>(elements.size()) + 1);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    LoopElement& e = f.LoopGenzai[static_cast<long long>(i)];
    e.Shurui = elements[i].kind;
    e.Bangou = elements[i].index;
    e.HajimeX = elements[i].sx, e.HajimeY = elements[i].sy;
    e.OwariX = elements[i].ex, e.OwariY = elements[i].ey;
  }
  f.LoopKazu = static_cast<std::int32_t>(elements.size());
  f.LoopTojiFlag = closed;
}

// A closed polygon of lines through the points, as a loop.
std::vector<Element> LinePolygon(Form1& f, const std::vector<Vec2>& p) {
  std::vector<Element> e;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    e.push_back({1, AddLine(f, a.x, a.y, b.x, b.y), a.x, a.y, b.x, b.y});
  }
  return e;
}

// The level of a front-view plate: one line across the plan view at height h.
void PlanLevel(Form1& f, double h) { AddLine(f, -200, h, -1, h); }

void SetBoxes(Form1& f, const std::string& kata, const std::string& arcs,
              const std::string& lines) {
  f.Textx->SetText(kata);
  f.Texty->SetText(arcs);
  f.Textr->SetText(lines);
  f.Kataban3D = static_cast<std::uint8_t>(std::stoi(kata));
}

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double DistanceToLines(const Form1& f, Vec2 p, const std::vector<std::int32_t>& lines) {
  double d = 1e9;
  for (std::int32_t i : lines)
    d = std::fmin(d, DistanceToSegment(p, {f.SenX1[i], f.SenY1[i]}, {f.SenX2[i], f.SenY2[i]}));
  return d;
}

TEST_F(LoopSolidTest, SolversReadTheMissingCoordinateFromTheOtherViews) {
  const struct {
    const char* name;
    std::vector<std::array<double, 4>> plan, side;  // lines of the upper left and lower right
    std::int32_t colour;
    double want;
  } cases[] = {
      {"other colour", {{-100, 25, -1, 25}}, {}, 0x0000FF, 0},
      {"level plate, side ignored", {{-100, 25, -1, 25}}, {{40, -5, 40, -50}}, kColour, 25},
      {"two parts, side decides",
       {{-100, 25, -1, 25}, {-100, 60, -1, 60}},
       {{60, -5, 60, -50}},
       kColour,
       60},
      {"two parts, side confirms the first",
       {{-100, 25, -1, 25}, {-100, 60, -1, 60}},
       {{25.0005, -5, 25.0005, -50}, {70, -5, 70, -50}},
       kColour,
       25},
      {"two parts, no agreement",
       {{-100, 25, -1, 25}, {-100, 60, -1, 60}},
       {{30, -5, 30, -50}, {70, -5, 70, -50}},
       kColour,
       0},
      {"vertical line on the projection line",
       {{-20, 10, -20, 40}},
       {{10, -5, 10, -50}},
       kColour,
       10},
      {"vertical line 0.0009 off", {{-20.0009, 10, -20.0009, 40}}, {}, kColour, 0},
      {"upper-right figures never count", {{5, 25, 100, 25}}, {}, kColour, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyTables(f);
    for (const auto& l : c.plan) AddLine(f, l[0], l[1], l[2], l[3]);
    for (const auto& l : c.side) AddLine(f, l[0], l[1], l[2], l[3]);
    // The point (x 20, y 30) of the front view.
    EXPECT_NEAR(ZZahyouKeisan(f, -20, -30, c.colour, 0), c.want, 1e-9);
  }
}

TEST_F(LoopSolidTest, SolversOfThePlanAndSideViewsGiveNegatedCoordinates) {
  // A block x 10..50, y 10..30, z 5..45 drawn in the front and side views.
  AddLine(f, -10, -10, -50, -10);
  AddLine(f, -10, -30, -50, -30);
  AddLine(f, 5, -20, 45, -20);  // side view: one level line at y = 20
  // y of the plan point (x 30, z 15): the front view has two values, the side view one.
  EXPECT_NEAR(YZahyouKeisan(f, -30, 15, kColour, 0), -20, 1e-9);
  // x of the side point (z 15, y 10): the front view's horizontal at y = 10 gives its ends.
  EmptyTables(f);
  AddLine(f, -10, -10, -50, -10);
  AddLine(f, -35, 40, -35, 5);  // plan view: one vertical at x = 35
  EXPECT_NEAR(XZahyouKeisan(f, -10, 15, kColour, 0), -35, 1e-9);
  // Only the first ten values of a view are candidates.
  EmptyTables(f);
  for (int k = 1; k <= 12; ++k) AddLine(f, -100, k * 5.0, -1, k * 5.0);
  AddLine(f, 55, -1, 55, -100);
  AddLine(f, 60, -1, 60, -100);
  EXPECT_EQ(ZZahyouKeisan(f, -20, -30, kColour, 0), 0);  // 55 and 60 are the 11th and 12th
}

TEST_F(LoopSolidTest, AProjectionLineMeetsAQuarterArcAtItsAxisEnds) {
  // Quarter arcs r 10 about (-20, 50) in the plan view; the vertical projection line through
  // the centre meets each at its 90 or 270 degree end, the circle's top or bottom.
  const struct {
    double s, e, want;
  } arcs[] = {{0, 90, 60}, {90, 180, 60}, {180, 270, 40}, {270, 360, 40}};
  for (const auto& a : arcs) {
    SCOPED_TRACE(a.s);
    EmptyTables(f);
    AddCircle(f, -20, 50, 10, a.s, a.e);
    EXPECT_EQ(ZZahyouKeisan(f, -20, -10, kColour, 0), a.want);
  }
  // The horizontal line through the centre meets the arc stored from 270 to 360 at its end,
  // the angle 0: the x of a side-view point at height z 50 is 10.
  EmptyTables(f);
  AddCircle(f, -20, 50, 10, 270, 360);
  EXPECT_EQ(XZahyouKeisan(f, -30, 50, kColour, 0), -10);
}

TEST_F(LoopSolidTest, APlateUnderAQuarterArcTakesItsHeightsFromTheArc) {
  // The plan view shows the quarter arc about (-20, 50), r 10, from 90 to 180 degrees; the side
  // view the rectangle z 50..60, y 10..40; the front loop is the rectangle x 20..30, y 10..40.
  AddCircle(f, -20, 50, 10, 90, 180);
  for (const auto& l : std::vector<std::array<double, 4>>{
           {50, -10, 60, -10}, {60, -10, 60, -40}, {60, -40, 50, -40}, {50, -40, 50, -10}})
    AddLine(f, l[0], l[1], l[2], l[3]);
  SetLoop(f, LinePolygon(f, {{-20, -10}, {-30, -10}, {-30, -40}, {-20, -40}}));
  EXPECT_EQ(ZZahyouKeisan(f, -20, -10, kColour, 0), 60);
  SetBoxes(f, "1", "0", "1");
  LoopRittaiSakusei(f);
  EXPECT_TRUE(s.ui.messages.empty());
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.Joutai, 1);
  ASSERT_EQ(b.ChoutenKazu, 5);
  for (int v = 1; v <= b.ChoutenKazu; ++v) {
    // Every vertex lies on the arc's cylinder: (x - 20)^2 + (z - 50)^2 = 10^2, z in 50..60.
    const Block3DPoint& p = b.Chouten[v];
    EXPECT_NEAR(std::hypot(p.X - 20.0, p.Z - 50.0), 10, 1e-4) << v;
    EXPECT_GE(p.Z, 50) << v;
  }
  EXPECT_EQ(b.Chouten[1].Z, 60);  // x 20: the arc's 90 degree end
  EXPECT_EQ(b.Chouten[2].Z, 50);  // x 30: its 180 degree end, where the line touches
}

TEST_F(LoopSolidTest, LoopInTwoViewsGivesVerticesOnEveryDrawnView) {
  // A plate leaning in the plan view: z = x + 10 over the front rectangle x 10..50, y 10..30;
  // the side view shows its extent z 20..60.
  const std::vector<Element> loop =
      LinePolygon(f, {{-10, -10}, {-50, -10}, {-50, -30}, {-10, -30}});
  const std::int32_t plan = AddLine(f, -10, 20, -50, 60);
  const std::vector<std::int32_t> side = {
      AddLine(f, 20, -10, 60, -10), AddLine(f, 60, -10, 60, -30), AddLine(f, 60, -30, 20, -30),
      AddLine(f, 20, -30, 20, -10)};
  std::vector<std::int32_t> front;
  for (const Element& e : loop) front.push_back(e.index);
  SetLoop(f, loop);
  SetBoxes(f, "1", "0", "3");
  LoopRittaiSakusei(f);
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.Joutai, 1);
  ASSERT_EQ(b.ChoutenKazu, 13);  // 4 lines of 3 points, and the closing vertex
  for (int v = 1; v <= b.ChoutenKazu; ++v) {
    const Block3DPoint& p = b.Chouten[v];
    EXPECT_LT(DistanceToLines(f, {-p.X, -p.Y}, front), 1e-3) << v;
    EXPECT_LT(DistanceToLines(f, {-p.X, p.Z}, {plan}), 1e-3) << v;
    EXPECT_LT(DistanceToLines(f, {p.Z, -p.Y}, side), 1e-3) << v;
  }
  EXPECT_EQ(b.Kata, BlockKata::Plate);
  EXPECT_EQ(b.TojiFlag, BlockFlag::Yes);
  EXPECT_NE(b.Chouten[1].Link, 0);  // the face is divided
  // The source views are blanked: new and white, waiting for the command reset.
  for (std::int32_t i : front) EXPECT_EQ(f.SenJoutai[i], kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[plan], kJoutaiNew);
  EXPECT_EQ(f.SenWhiteFlag[plan], WhiteFlag::Blanked);
}

TEST_F(LoopSolidTest, LoopOutsideOneViewRegionIsRefused) {
  const struct {
    const char* name;
    std::vector<Vec2> p;
    bool accepted;
  } cases[] = {
      {"upper right", {{10, 10}, {40, 10}, {40, 40}}, false},
      {"across the y axis", {{-10, -10}, {20, -10}, {20, -40}}, false},
      {"upper left touching the x axis", {{-10, 0}, {-40, 0}, {-40, 30}}, true},
      {"lower right touching the y axis", {{0, -10}, {30, -10}, {30, -40}}, true},
      {"lower left touching the y axis", {{0, -10}, {-30, -10}, {-30, -40}}, false},
      {"lower left touching the x axis", {{-10, 0}, {-30, -10}, {-30, -40}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyTables(f);
    f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
    s.ui.messages.clear();
    SetLoop(f, LinePolygon(f, c.p));
    EXPECT_EQ(LoopRyouikiHantei(f) != 0, c.accepted);
    if (c.accepted) continue;
    SetBoxes(f, "1", "0", "1");
    LoopRittaiSakusei(f);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].prompt, "ループ図形が平面、正面、側面領域以外の場所にある");
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  }
}

// A D-shaped front-view loop: a line from (-10, -20) to (-10, -60), then the half circle about
// (-10, -40) back through x = -30.
std::vector<Element> DShape(Form1& f) {
  const std::int32_t l = AddLine(f, -10, -20, -10, -60);
  const std::int32_t a = AddCircle(f, -10, -40, 20, 90, 270);
  return {{1, l, -10, -20, -10, -60}, {2, a, -10, -60, -10, -20}};
}

TEST_F(LoopSolidTest, ArcDivisionCountsAndTheirBox) {
  const struct {
    const char* typed;
    int steps;
    const char* shown;
  } cases[] = {{"0", 96, "96"}, {"250", 198, "198"}, {"12", 12, "12"}, {"0.5", 2, "0.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EmptyTables(f);
    PlanLevel(f, 15);
    SetLoop(f, DShape(f));
    SetBoxes(f, "1", c.typed, "1");
    LoopRittaiSakusei(f);
    // The line's start, the arc's start and steps - 1 division points, the closing vertex.
    EXPECT_EQ(f.Block3DTable[0].ChoutenKazu, c.steps + 2);
    EXPECT_EQ(f.Texty->Text(), c.shown);
    EXPECT_EQ(s.status(), "頂点" + std::to_string(c.steps + 2));
  }
}

TEST_F(LoopSolidTest, ArcDivisionPointsFollowTheTraversal) {
  PlanLevel(f, 15);
  std::vector<Element> d = DShape(f);
  SetLoop(f, d);
  SetBoxes(f, "1", "4", "1");
  LoopRittaiSakusei(f);
  // Forward through the arc from 90 to 270 degrees: the second division point is (-30, -40).
  const Block3DPoint& p = f.Block3DTable[0].Chouten[4];
  EXPECT_NEAR(p.X, 30, 1e-4);
  EXPECT_NEAR(p.Y, 40, 1e-4);
  EXPECT_NEAR(p.Z, 15, 1e-4);
}

TEST_F(LoopSolidTest, LineDivisionAndElementNumbers) {
  PlanLevel(f, 15);
  SetLoop(f, DShape(f));
  SetBoxes(f, "1", "4", "0");
  LoopRittaiSakusei(f);
  EXPECT_EQ(f.Textr->Text(), "1");
  const Block3DRecord& b = f.Block3DTable[0];
  EXPECT_EQ(b.Chouten[1].Tag, 0);                                    // the line, undivided
  for (int v = 2; v <= 6; ++v) EXPECT_EQ(b.Chouten[v].Tag, 1) << v;  // the arc is element 1

  f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
  EmptyTables(f);
  PlanLevel(f, 15);
  SetLoop(f, DShape(f));
  SetBoxes(f, "1", "4", "3");
  LoopRittaiSakusei(f);
  const Block3DRecord& c = f.Block3DTable[0];
  ASSERT_EQ(c.ChoutenKazu, 3 + 4 + 1);
  const int tags[] = {1, 1, 1, 2, 2, 2, 2, 2};
  for (int v = 1; v <= 8; ++v) EXPECT_EQ(c.Chouten[v].Tag, tags[v - 1]) << v;
  EXPECT_NEAR(c.Chouten[2].Y, 20 + 40.0 / 3, 1e-4);
}

TEST_F(LoopSolidTest, VertexLimits) {
  const struct {
    const char* name;
    const char* kata;
    const char* lines;
    const char* arcs;
    bool d_shape;
    const char* message;  // "" when built
  } cases[] = {
      {"300 before the close", "1", "75", "1", false, "角の数が300を越えました"},
      {"301 inside the walk", "1", "76", "1", false, "頂点の数が300を越えました"},
      {"section of 200", "2", "1", "198", true, "頂点の数が200を越えました"},
      {"section of 199", "2", "1", "197", true, ""},
      {"plate of 200", "1", "1", "198", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyTables(f);
    f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
    s.ui.messages.clear();
    PlanLevel(f, 15);
    if (c.d_shape) SetLoop(f, DShape(f));
    else SetLoop(f, LinePolygon(f, {{-10, -10}, {-50, -10}, {-50, -50}, {-10, -50}}));
    SetBoxes(f, c.kata, c.arcs, c.lines);
    LoopRittaiSakusei(f);
    if (*c.message == 0) {
      EXPECT_TRUE(s.ui.messages.empty());
      EXPECT_EQ(f.Block3DTable[0].Joutai, 1);
      continue;
    }
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].prompt, c.message);
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
    EXPECT_EQ(f.SenJoutai[1], kJoutaiPlain);  // nothing blanked
  }
}

TEST_F(LoopSolidTest, SectionFromAFullCircleKeepsItsCentre) {
  PlanLevel(f, 15);
  const std::int32_t c = AddCircle(f, -40, -30, 10);
  SetLoop(f, {{2, c, -30, -30, -30, -30}});
  SetBoxes(f, "2", "0", "1");
  LoopRittaiSakusei(f);
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.ChoutenKazu, 97);
  EXPECT_EQ(b.Kata, BlockKata::Polyline);
  EXPECT_EQ(b.ChuusinFlag, BlockFlag::Yes);
  EXPECT_NEAR(b.Chouten[1999].X, 40, 1e-4);
  EXPECT_NEAR(b.Chouten[1999].Y, 30, 1e-4);
  EXPECT_NEAR(b.Chouten[1999].Z, 15, 1e-4);
  EXPECT_EQ(b.Chouten[97].X, b.Chouten[1].X);
  EXPECT_EQ(b.Chouten[97].Y, b.Chouten[1].Y);
}

TEST_F(LoopSolidTest, TheSectionCentreIsTheCircleCentreForEveryDivisionCount) {
  // A plan circle about the 3D centre (60, 30, 50), r 20; the front view shows the section as
  // a line: level at y 30, or leaning (y = 30 + (x - 60) / 2) so that the hidden y varies
  // round the ring and only its value at the centre is 30.
  const struct {
    const char* name;
    std::array<double, 4> front;
  } views[] = {{"level", {-40, -30, -80, -30}}, {"leaning", {-40, -20, -80, -40}}};
  for (const auto& w : views) {
    for (int n : {3, 4, 5, 6, 7, 8, 9, 12, 33, 96}) {
      SCOPED_TRACE(std::string(w.name) + " " + std::to_string(n));
      EmptyTables(f);
      f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
      AddLine(f, w.front[0], w.front[1], w.front[2], w.front[3]);
      const std::int32_t c = AddCircle(f, -60, 50, 20);
      SetLoop(f, {{2, c, -40, 50, -40, 50}});
      SetBoxes(f, "2", std::to_string(n), "1");
      LoopRittaiSakusei(f);
      const Block3DRecord& b = f.Block3DTable[0];
      ASSERT_EQ(b.ChoutenKazu, n + 1);
      ASSERT_EQ(b.ChuusinFlag, -1);
      EXPECT_NEAR(b.Chouten[1999].X, 60, 1e-4);
      EXPECT_NEAR(b.Chouten[1999].Y, 30, 1e-4);
      EXPECT_NEAR(b.Chouten[1999].Z, 50, 1e-4);
    }
  }
}

TEST_F(LoopSolidTest, OpenChainIsNoPlateButASection) {
  PlanLevel(f, 15);
  const std::int32_t l1 = AddLine(f, -10, -10, -40, -10);
  const std::int32_t l2 = AddLine(f, -40, -10, -40, -40);
  const std::vector<Element> chain = {{1, l1, -10, -10, -40, -10}, {1, l2, -40, -10, -40, -40}};
  SetLoop(f, chain, 2);
  SetBoxes(f, "1", "0", "1");
  LoopRittaiSakusei(f);
  EXPECT_EQ(s.status(), "ループで無い");
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);

  SetBoxes(f, "2", "0", "1");
  LoopRittaiSakusei(f);
  EXPECT_EQ(f.Block3DTable[0].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[0].Kata, 3);
  EXPECT_EQ(f.Block3DTable[0].TojiFlag, 0);
  EXPECT_EQ(f.Block3DTable[0].ChoutenKazu, 3);
}

TEST_F(LoopSolidTest, UndeterminedCoordinateNamesItsAxis) {
  // No plan or side figures: every solver fails, with the text of its region and vertex kind.
  const struct {
    std::vector<Vec2> p;
    const char* message;
  } cases[] = {
      {{{-10, -10}, {-40, -10}, {-40, -40}},
       "z座標が未定です。寸法チェックをして､線種と色を変えてみよ。"},
      {{{10, -10}, {40, -10}, {40, -40}},
       "x座標が未定です。寸法チェックをして､線種と色を変えてみよ。"},
      {{{-10, 10}, {-40, 10}, {-40, 40}},
       "ｙ座標が未定です。寸法チェックをして､線種と色を変えてみよ。"},
  };
  for (const auto& c : cases) {
    EmptyTables(f);
    s.ui.messages.clear();
    SetLoop(f, LinePolygon(f, c.p));
    SetBoxes(f, "1", "0", "1");
    LoopRittaiSakusei(f);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].prompt, c.message);
  }
}

TEST_F(LoopSolidTest, NegativeDivisionCountsAreRefused) {
  PlanLevel(f, 15);
  SetLoop(f, DShape(f));
  for (const auto& boxes : {std::array<const char*, 2>{"-4", "1"}, {"4", "-2"}}) {
    s.ui.messages.clear();
    SetBoxes(f, "1", boxes[0], boxes[1]);
    LoopRittaiSakusei(f);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  }
}

TEST_F(LoopSolidTest, ChainOfLinesBecomesLineSolids) {
  PlanLevel(f, 15);
  const std::int32_t l1 = AddLine(f, -10, -10, -40, -10);
  const std::int32_t l2 = AddLine(f, -40, -10, -40, -40);
  SetLoop(f, {{1, l1, -10, -10, -40, -10}, {1, l2, -40, -10, -40, -40}}, 2);
  SetBoxes(f, "4", "0", "1");
  LoopRittaiSakusei(f);
  EXPECT_EQ(f.Block3DTable[1].Kata, 11);
  EXPECT_EQ(f.Block3DTable[2].Kata, 11);
  EXPECT_EQ(f.Block3DTable[2].Chouten[1001].Y, 40);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 0);
  // Block 0 held only the points: nothing is left there to become a solid of no type.
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
}

TEST_F(LoopSolidTest, LineSolidsTakeFreeBlocksOnly) {
  Block3DRecord& w = f.Block3DTable[0];
  for (int k = 1; k <= 6; ++k) w.Chouten[k] = {static_cast<float>(k), 1, 1};
  w.Iro = 0xFF;
  const struct {
    int first_free, points;
    bool built;
  } cases[] = {{95, 5, true}, {95, 6, false}, {1, 2, true}, {1, 1, false}};
  for (const auto& c : cases) {
    for (int k = 1; k <= kLastUserBlock; ++k) f.Block3DTable[k].Joutai = k < c.first_free ? 1 : 0;
    f.Text1->SetText("");
    EXPECT_EQ(Block0SenBunkai(f, c.points), c.built);
    const int made = c.built ? c.points - 1 : 0;
    for (int k = 0; k < made; ++k) {
      const Block3DRecord& b = f.Block3DTable[c.first_free + k];
      EXPECT_EQ(b.Kata, BlockKata::Line);
      EXPECT_EQ(b.Joutai, Block3DJoutai::New);
      EXPECT_EQ(b.Chouten[1].X, k + 1);
      EXPECT_EQ(b.Chouten[1001].X, k + 2);
    }
    EXPECT_EQ(f.Block3DTable[c.first_free + made].Joutai, 0);
    EXPECT_EQ(f.Text1->Text(), c.built || c.points < 2 ? "" : "ブロック数が100を越えました");
  }
  // A solid in use above the first free block is stepped over, never overwritten.
  for (int k = 1; k <= kLastUserBlock; ++k) f.Block3DTable[k].Joutai = Block3DJoutai::Free;
  f.Block3DTable[2].Joutai = Block3DJoutai::Shown;
  f.Block3DTable[2].Kata = BlockKata::Sphere;
  EXPECT_TRUE(Block0SenBunkai(f, 4));
  EXPECT_EQ(f.Block3DTable[2].Kata, 9);
  EXPECT_EQ(f.Block3DTable[1].Kata, 11);
  EXPECT_EQ(f.Block3DTable[3].Kata, 11);
  EXPECT_EQ(f.Block3DTable[4].Kata, 11);
  EXPECT_EQ(f.Block3DTable[4].Chouten[1001].X, 4);
}

}  // namespace
}  // namespace vn::test::loop_solid_test
