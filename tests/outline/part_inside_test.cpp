// What goes with a picked part: a closed contour wholly inside its outline, however near the
// edge, and nothing of a contour outside it, however near: the cut-out round a part held in it
// a millimetre or less away stays whole with the part round the cut-out, and a contour between
// an arc of the outline and the arc's chords is still inside.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "outline/part_pick.h"
#include "outline_harness.h"

namespace vn::test::part_inside_test {
namespace {

std::vector<std::int32_t> g_lines;
std::vector<std::int32_t> g_taken;

// The states of the contour's lines while the part's inside is plain and the rest set aside.
void take(Form1& f) {
  g_taken.clear();
  for (const std::int32_t i : g_lines) g_taken.push_back(f.SenJoutai[i]);
}

class PartInside : public OutlineHarness {
 protected:
  void TearDown() override {
    g_lines.clear();
    g_taken.clear();
    OutlineHarness::TearDown();
  }
  // A green closed polygon; its lines are the ones looked at.
  void Polygon(const std::vector<std::pair<double, double>>& corners) {
    g_lines.clear();
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const auto [x1, y1] = corners[k];
      const auto [x2, y2] = corners[(k + 1) % corners.size()];
      g_lines.push_back(PlainLine(x1, y1, x2, y2, kGreenC));
    }
  }
  // Picks the part through its line or arc `pick` and answers how many of the contour's lines
  // went with it.
  int Taken(std::int32_t pick, bool arc) {
    if (arc) PickArc(pick);
    else PickLine(pick);
    PickOutlinePart(f, {nullptr, &take});
    EXPECT_EQ(g_taken.size(), g_lines.size()) << "the part was picked";
    int n = 0;
    for (const std::int32_t s : g_taken) n += s == kJoutaiPlain ? 1 : 0;
    return n;
  }
};

TEST_F(PartInside, ACutOutRoundThePartIsNoneOfItAtAnyDistance) {
  for (const double g : {0.001, 0.3, 0.5, 1.0, 1.4}) {
    SCOPED_TRACE(g);
    // On two sides, and all round.
    Empty();
    Rectangle(20 + g, 20 + g, 120, 70);
    Polygon({{20, 20}, {180, 20}, {180, 100}, {20, 100}});
    EXPECT_EQ(Taken(1, false), 0);
    Empty();
    Rectangle(30 + g, 30 + g, 130 - g, 90 - g);
    Polygon({{30, 30}, {130, 30}, {130, 90}, {30, 90}});
    EXPECT_EQ(Taken(1, false), 0);
  }
}

TEST_F(PartInside, AContourWhollyInsideGoesWithThePartHoweverNearTheEdge) {
  for (const double g : {0.001, 0.3, 1.0}) {
    SCOPED_TRACE(g);
    Empty();
    Rectangle(0, 0, 100, 50);
    Polygon({{g, g}, {30, g}, {30, 20}, {g, 20}});
    EXPECT_EQ(Taken(1, false), 4);
    // A strip 1.5 wide with a slot 0.5 wide along it: no point a unit away lies in the strip.
    Empty();
    Rectangle(0, 0, 100, 1.5);
    Polygon({{10, 0.5}, {90, 0.5}, {90, 1}, {10, 1}});
    EXPECT_EQ(Taken(1, false), 4);
  }
}

// A half disc of radius 50: a contour 0.005 inside its arc, where the arc's chords of a few
// degrees pass inside the contour, is inside; one 0.005 outside the arc is not.
TEST_F(PartInside, TheArcOfTheOutlineIsTakenAsTheArcNotItsChords) {
  const double r = 50;
  const auto at = [&](double radius, double degrees) {
    const double a = degrees * 3.14159265358979 / 180;
    return std::pair{radius * std::cos(a), radius * std::sin(a)};
  };
  for (const double degrees : {31.0, 89.0, 151.0}) {
    SCOPED_TRACE(degrees);
    Empty();
    const std::int32_t arc = PlainArc(0, 0, r, 0, 180, kYellowC);
    PlainLine(-r, 0, r, 0, kYellowC);
    Polygon({at(r - 0.005, degrees - 0.2), at(r - 0.005, degrees + 0.2), at(r - 0.5, degrees)});
    EXPECT_EQ(Taken(arc, true), 3);
    Empty();
    const std::int32_t arc2 = PlainArc(0, 0, r, 0, 180, kYellowC);
    PlainLine(-r, 0, r, 0, kYellowC);
    Polygon({at(r + 0.005, degrees - 0.2), at(r + 0.005, degrees + 0.2), at(r + 0.5, degrees)});
    EXPECT_EQ(Taken(arc2, true), 0);
  }
}

}  // namespace
}  // namespace vn::test::part_inside_test
