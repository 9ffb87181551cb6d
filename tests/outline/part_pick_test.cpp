// The part pick hands the part to the steps its caller supplies: `keep` on the traced outline
// (or the picked circle) before the inside is told apart, `take` with the inside plain and the
// rest of the drawing set aside, and the rest plain again after `take`.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "outline/part_pick.h"
#include "outline_harness.h"

namespace vn::test::part_pick_test {
namespace {

// What each step saw: its name, the states of an entity inside and one outside the part, and
// the element count of the traced outline.
struct Seen {
  std::string step;
  std::int32_t inside = 0, outside = 0, traced = 0;
};
std::vector<Seen> g_seen;
std::int32_t g_inside = 0, g_outside = 0;

void record(Form1& f, const char* step) {
  g_seen.push_back({step, f.SenJoutai[g_inside], f.SenJoutai[g_outside], f.LoopKazu});
}
void keep(Form1& f) { record(f, "keep"); }
void take(Form1& f) { record(f, "take"); }

class PartPick : public OutlineHarness {
 protected:
  void TearDown() override {
    g_seen.clear();
    OutlineHarness::TearDown();
  }
};

TEST_F(PartPick, TheStepsSeeThePartBeforeAndAfterItsInsideIsToldApart) {
  const struct {
    const char* name;
    bool circle;
    std::int32_t traced;  // the element count keep sees
  } cases[] = {{"outline", false, 4}, {"circle", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Empty();
    g_seen.clear();
    f.LoopKazu = 0;
    std::int32_t pick = 0;
    if (c.circle) {
      pick = PlainArc(50, 25, 20, 0, 360, kCyanC);
    } else {
      Rectangle(0, 0, 100, 50);
      pick = 1;
    }
    g_inside = PlainLine(45, 25, 55, 25, kGreenC);
    g_outside = PlainLine(200, 25, 240, 25, kGreenC);
    if (c.circle) {
      PickArc(pick);
      PickCirclePart(f, {&keep, &take});
    } else {
      PickLine(pick);
      PickOutlinePart(f, {&keep, &take});
    }
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].step, "keep");
    EXPECT_EQ(g_seen[0].traced, c.traced);
    EXPECT_EQ(g_seen[0].inside, kJoutaiPlain);
    EXPECT_EQ(g_seen[0].outside, kJoutaiPlain) << "keep runs before the rest is set aside";
    EXPECT_EQ(g_seen[1].step, "take");
    EXPECT_EQ(g_seen[1].inside, kJoutaiPlain);
    EXPECT_EQ(g_seen[1].outside, kJoutaiSetAside);
    EXPECT_EQ(f.SenJoutai[g_outside], kJoutaiPlain) << "plain again after take";
    EXPECT_EQ(f.SenJoutai[g_inside], kJoutaiPlain);
  }
}

// An outline that does not close, or a circle where an outline is looked for, reaches no step.
TEST_F(PartPick, NoPartReachesNoStep) {
  PlainLine(0, 0, 100, 0);
  PlainLine(100, 0, 100, 50);
  PickLine(1);
  PickOutlinePart(f, {&keep, &take});
  EXPECT_TRUE(g_seen.empty());
  EXPECT_EQ(Prompt(), "外形がループで無い。");
  const std::int32_t circle = PlainArc(300, 0, 10, 0, 360);
  PickArc(circle);
  PickOutlinePart(f, {&keep, &take});
  EXPECT_TRUE(g_seen.empty());
}

}  // namespace
}  // namespace vn::test::part_pick_test
