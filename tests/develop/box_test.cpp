// The open box: the bend lines, the wall outline with its corner reliefs, and the outline traced
// as one closed loop, for a table of sizes, thicknesses and neutral-plane distances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::box_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;

struct Box {
  double a, b, h, t, k;
};

std::string name(const Box& c) {
  return "A " + FormatGeneral(c.a) + " B " + FormatGeneral(c.b) + " H " + FormatGeneral(c.h) +
         " T " + FormatGeneral(c.t) + " k " + FormatGeneral(c.k);
}

void develop(Scenario& s, const Box& c) {
  RunDevelopKind(s, {"menuBox",
                     {{kBoxSD, FormatGeneral(c.a)},
                      {kBoxD, FormatGeneral(c.b)},
                      {kBoxH, FormatGeneral(c.h)},
                      {kBoxU1, FormatGeneral(c.k)},
                      {kBoxT, FormatGeneral(c.t)}},
                     "CmdBox"});
}

bool has_line(const Pattern& p, double x1, double y1, double x2, double y2) {
  constexpr double tol = 1e-9;
  auto near = [](double a, double b, double c, double d) {
    return std::abs(a - c) <= tol && std::abs(b - d) <= tol;
  };
  for (const PatternLine& l : p.lines)
    if ((near(l.x1, l.y1, x1, y1) && near(l.x2, l.y2, x2, y2)) ||
        (near(l.x1, l.y1, x2, y2) && near(l.x2, l.y2, x1, y1)))
      return true;
  return false;
}

bool has_point(const Pattern& p, double x, double y) {
  for (const PatternLine& l : p.lines)
    if ((std::abs(l.x1 - x) <= 1e-9 && std::abs(l.y1 - y) <= 1e-9) ||
        (std::abs(l.x2 - x) <= 1e-9 && std::abs(l.y2 - y) <= 1e-9))
      return true;
  return false;
}

const Box kBoxes[] = {
    {400, 300, 100, 6, 2},  {400, 300, 100, 0, 0}, {400, 300, 100, 6, 6},
    {500, 500, 80, 3, 1.5}, {300, 200, 50, 4, 0},  {1200, 40, 300, 9, 20},
};

// Each wall adds its neutral height H - T + k beyond its bend line, so that each direction
// takes 4k for its two bends: the straight-line allowance of a square bend, not the quarter
// arcs of the neutral plane, which would give pi k for two bends with no inside radius.
TEST(BoxPattern, TheSizesTakeTheNeutralHeightsOfTheWallsWithFourKForTwoBendsNotPiK) {
  for (const Box& c : kBoxes) {
    SCOPED_TRACE(name(c));
    Scenario s;
    develop(s, c);
    Form1& f = *s.f;
    std::string where;
    EXPECT_TRUE(AllFinite(f, &where)) << where;
    // The bottom on the neutral plane: the inner size and k on each side.
    const double an = (c.a - 2 * c.t) + 2 * c.k, bn = (c.b - 2 * c.t) + 2 * c.k;
    const double wall = c.h - c.t + c.k;
    const double lx = an + 2 * wall, ly = bn + 2 * wall;

    const Pattern marks = PatternOf(f, kMagenta);
    ASSERT_EQ(marks.lines.size(), 6u);
    EXPECT_TRUE(has_line(marks, -lx / 2, 0, lx / 2, 0));
    EXPECT_TRUE(has_line(marks, 0, -ly / 2, 0, ly / 2));
    for (int sx : {-1, 1}) {
      EXPECT_TRUE(has_line(marks, sx * an / 2, -bn / 2, sx * an / 2, bn / 2));
      EXPECT_TRUE(has_line(marks, -an / 2, sx * bn / 2, an / 2, sx * bn / 2));
    }
    if (c.k == c.t) {
      EXPECT_TRUE(has_line(marks, c.a / 2, -c.b / 2, c.a / 2, c.b / 2));
    }

    // The wall ends lie at the pattern's extent.
    const Pattern outline = PatternOf(f, kYellow);
    ASSERT_EQ(outline.lines.size(), 12u);
    double xmax = 0, ymax = 0;
    for (const PatternLine& l : outline.lines) {
      xmax = std::max({xmax, std::abs(l.x1), std::abs(l.x2)});
      ymax = std::max({ymax, std::abs(l.y1), std::abs(l.y2)});
    }
    EXPECT_NEAR(xmax, lx / 2, 1e-9);
    EXPECT_NEAR(ymax, ly / 2, 1e-9);
    for (int sy : {-1, 1}) {
      EXPECT_TRUE(
          has_line(outline, -(c.a - 2 * c.t) / 2, sy * ly / 2, (c.a - 2 * c.t) / 2, sy * ly / 2));
      EXPECT_TRUE(
          has_line(outline, sy * lx / 2, -(c.b - 2 * c.t) / 2, sy * lx / 2, (c.b - 2 * c.t) / 2));
    }
  }
}

TEST(BoxPattern, AReliefAboutEachInnerCornerJoinsTheSidesOfTheTwoWalls) {
  for (const Box& c : kBoxes) {
    SCOPED_TRACE(name(c));
    Scenario s;
    develop(s, c);
    const Pattern outline = PatternOf(*s.f, kYellow);
    const double ai = c.a - 2 * c.t, bi = c.b - 2 * c.t;
    if (c.t == 0) {
      // No reliefs: the wall sides end on the bottom's corners.
      EXPECT_TRUE(outline.arcs.empty());
      for (int sx : {-1, 1})
        for (int sy : {-1, 1}) EXPECT_TRUE(has_point(outline, sx * c.a / 2, sy * c.b / 2));
      continue;
    }
    ASSERT_EQ(outline.arcs.size(), 4u);
    for (const PatternArc& arc : outline.arcs) {
      EXPECT_NEAR(arc.r, c.t, 1e-12);
      EXPECT_NEAR(std::abs(arc.cx), ai / 2, 1e-12);
      EXPECT_NEAR(std::abs(arc.cy), bi / 2, 1e-12);
      double sweep = arc.end - arc.start;
      if (sweep <= 0) sweep += 360;
      EXPECT_NEAR(sweep, 270, 1e-9);
      // One end on the side of the wall across x, the other on the wall across y; the arc's
      // middle lies on the bottom's side of the corner.
      const double sx = arc.cx > 0 ? 1 : -1, sy = arc.cy > 0 ? 1 : -1;
      EXPECT_TRUE(has_point(outline, arc.sx, arc.sy));
      EXPECT_TRUE(has_point(outline, arc.ex, arc.ey));
      const bool x_end_first = std::abs(arc.sy - sy * bi / 2) < 1e-9;
      const double xe = x_end_first ? arc.sx : arc.ex, ye = x_end_first ? arc.ey : arc.sy;
      EXPECT_NEAR(xe, sx * c.a / 2, 1e-9);
      EXPECT_NEAR(ye, sy * c.b / 2, 1e-9);
      const double mid = (arc.start + sweep / 2) * kPiTrue / 180;
      EXPECT_LT(sx * std::cos(mid), 0.0);
      EXPECT_LT(sy * std::sin(mid), 0.0);
    }
  }
}

TEST(BoxPattern, TheOutlineClosesAsOneLoopAroundTheCross) {
  for (const Box& c : kBoxes) {
    SCOPED_TRACE(name(c));
    Scenario s;
    develop(s, c);
    const double ai = c.a - 2 * c.t, bi = c.b - 2 * c.t;
    const double lx = c.a + 2 * c.h - 4 * c.t + 4 * c.k, ly = c.b + 2 * c.h - 4 * c.t + 4 * c.k;
    const TracedOutline loop = TraceOutline(*s.f, kYellow);
    EXPECT_TRUE(loop.closed);
    EXPECT_EQ(loop.elements, c.t > 0 ? 16 : 12);
    // Two crossing strips as wide as the inner bottom, less three quarters of each relief's disc.
    const double area = ai * ly + bi * lx - ai * bi - 4 * 0.75 * kPiTrue * c.t * c.t;
    EXPECT_NEAR(loop.area / area, 1, 1e-9);
  }
}

TEST(BoxPattern, AThicknessOfHalfTheLengthStoresNothingUnsound) {
  Scenario s;
  develop(s, {100, 300, 60, 50, 0});
  std::string where;
  EXPECT_TRUE(AllFinite(*s.f, &where)) << where;
  EXPECT_EQ(PatternOf(*s.f, kYellow).arcs.size(), 4u);
}

}  // namespace
}  // namespace vn::test::box_test
