// The extents of the drawing, of its shown entities and of a group: which entities count with
// the mark displays on or off, the box an arc spans, and the centre of a group.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_builders.h"
#include "model/extents.h"
#include "state/form1.h"

namespace vn::test::extents_test {
namespace {

struct Box {
  double xmin, xmax, ymin, ymax;
};

void ExpectBox(const Form1& f, const Box& b) {
  EXPECT_NEAR(f.HaniXmin, b.xmin, 1e-9);
  EXPECT_NEAR(f.HaniXmax, b.xmax, 1e-9);
  EXPECT_NEAR(f.HaniYmin, b.ymin, 1e-9);
  EXPECT_NEAR(f.HaniYmax, b.ymax, 1e-9);
  EXPECT_EQ(f.HaniAri, 1);
}

// A plain line, a selected and a new line, a selected and a new circle: the marked ones count
// while their set is shown, in the extents of the whole drawing and of its shown entities alike.
TEST(Extents, MarkedLinesAndCirclesCountWhileTheirSetIsShown) {
  const struct {
    const char* what;
    std::int16_t sen2, sen3, en2, en3;
    Box box;
  } cases[] = {
      {"no set shown", 0, 0, 0, 0, {-10, 10, 0, 0}},
      {"selected lines shown", MarkDisplay::Shown, 0, 0, 0, {-10, 50, 0, 0}},
      {"new lines shown", 0, MarkDisplay::Shown, 0, 0, {-10, 10, 0, 70}},
      {"selected lines blanked", MarkDisplay::Blanked, 0, 0, 0, {-10, 10, 0, 0}},
      {"selected circles shown", 0, 0, MarkDisplay::Shown, 0, {-20, 20, -120, 0}},
      {"new circles shown", 0, 0, 0, MarkDisplay::Shown, {-210, 10, -10, 10}},
  };
  for (void (*extents)(Form1&) : {&ZentaiHani, &SenEnHani}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      Form1 f;
      EmptyTables(f);
      AddLine(f, -10, 0, 10, 0, kJoutaiPlain);
      AddLine(f, 0, 0, 50, 0, kJoutaiSelected);
      AddLine(f, 0, 0, 0, 70, kJoutaiNew);
      AddCircle(f, 0, -100, 20, 0, 360, kJoutaiSelected);
      AddCircle(f, -200, 0, 10, 0, 360, kJoutaiNew);
      f.Sen2Flag = c.sen2, f.Sen3Flag = c.sen3, f.En2Flag = c.en2, f.En3Flag = c.en3;
      extents(f);
      ExpectBox(f, c.box);
    }
  }
}

// Points count in both; a dimension's point and the candidate circles of a tangent command only
// in the extents of the whole drawing.
TEST(Extents, PointsAndCandidateCircles) {
  Form1 f;
  EmptyTables(f);
  AddPoint(f, -30, -40, kJoutaiPlain);
  AddPoint(f, 0, 90, static_cast<std::int16_t>(kSunpouCodeBase + 50));
  f.SetsuEnKouhoKazu = 1;
  f.SetsuEnKouhoX[0] = 200, f.SetsuEnKouhoY[0] = 0, f.SetsuEnKouhoR[0] = 5;
  ZentaiHani(f);
  ExpectBox(f, {-30, 205, -40, 90});
  SenEnHani(f);
  ExpectBox(f, {-30, -30, -40, -40});
}

// A group: an arc from 300 to 60 degrees about the origin (its ends and the 0-degree point of
// the circle), a point and a text's origin; a line of another group is left out.
TEST(Extents, GroupBoxAndCentre) {
  Form1 f;
  EmptyTables(f);
  constexpr std::int32_t g = 7;
  AddCircle(f, 0, 0, 10, 300, 60, g);
  AddPoint(f, 5, -20, g);
  AddText(f, -50, 8, "A", g);
  AddLine(f, 100, 100, 110, 100, g + 1);
  GroopHani(f, g);
  const double h = 10 * std::sin(60 * kPi / 180);
  ExpectBox(f, {-50, 10, -20, h});
  EXPECT_NEAR(f.DaisyouChuusinX, -20, 1e-9);
  EXPECT_NEAR(f.DaisyouChuusinY, (h - 20) / 2, 1e-9);
}

TEST(Extents, NothingCountedLeavesNoExtents) {
  Form1 f;
  EmptyTables(f);
  AddLine(f, 0, 0, 10, 10, kJoutaiErased);
  SenEnHani(f);
  EXPECT_EQ(f.HaniAri, 0);
  GroopHani(f, 7);
  EXPECT_EQ(f.HaniAri, 0);
  EXPECT_EQ(f.DaisyouChuusinX, 0);
}

}  // namespace
}  // namespace vn::test::extents_test
