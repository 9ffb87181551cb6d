// The candidate solids of a construction with two answers: Shift moves the red highlight from
// one to the other, a full redraw keeps it, Esc takes it off.
#include <gtest/gtest.h>

#include <vector>

#include "app/keyboard.h"
#include "model/redraw.h"
#include "platform/controls.h"
#include "solid/solid_display.h"
#include "solid_fixture.h"

namespace vn::test::candidates_test {
namespace {

constexpr std::int32_t kRed = 0xFF;

class Candidates : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    WireKeyboard(f);
    f.RittaiMode = RittaiMode::On;
    // Two answers: candidate 0 along x, candidate 1 along y, both dashed.
    LineBlock(110, 10, 10, 10, 60, 10, 10).SenShu = 2;
    LineBlock(111, 10, 10, 10, 10, 60, 10).SenShu = 2;
    f.PatQKouhoKazu = 2;
    f.PatQKouhoNo = 0;
    PatQKaku(f, 0);
  }
  // The colour of the last line drawn over candidate k (-1 when none): candidate 0 runs along
  // x and shows as level lines, candidate 1 along y as upright lines; both drawn solid.
  std::int32_t LastColourOf(int k) const {
    std::int32_t colour = -1;
    for (const SurfaceCall& c : canvas.CallsOf("LineTo")) {
      const bool level = c.args[1] == c.args[3] && c.args[0] != c.args[2];
      const bool upright = c.args[0] == c.args[2] && c.args[1] != c.args[3];
      if ((k == 0 && level) || (k == 1 && upright)) {
        EXPECT_EQ(c.draw_style, 0);
        colour = c.color;
      }
    }
    return colour;
  }
};

TEST_F(Candidates, ShiftMovesTheRedHighlightAndARedrawKeepsIt) {
  EXPECT_EQ(LastColourOf(0), kRed);
  EXPECT_EQ(f.Block3DTable[110].SenShu, 2);  // drawn solid, its own style kept
  const int expected[] = {1, 0, 1};
  for (int step : expected) {
    s.key(kKeyShift);
    EXPECT_EQ(f.PatQKouhoNo, step);
    EXPECT_EQ(LastColourOf(step), kRed);
    EXPECT_EQ(LastColourOf(1 - step), f.HaikeiIroL);
  }
  canvas.ClearCalls();
  SaigaZen(f);
  EXPECT_EQ(LastColourOf(1), kRed);
  EXPECT_EQ(LastColourOf(0), -1);
}

TEST_F(Candidates, EscTakesTheHighlightOffAndShiftNoLongerMovesIt) {
  s.key(kKeyShift);
  s.key(kKeyEscape);
  EXPECT_EQ(f.PatQKouhoKazu, 0);
  EXPECT_EQ(LastColourOf(1), f.HaikeiIroL);
  canvas.ClearCalls();
  s.key(kKeyShift);
  EXPECT_EQ(f.PatQKouhoNo, 1);
  EXPECT_EQ(LastColourOf(0), -1);
  EXPECT_EQ(LastColourOf(1), -1);
}

}  // namespace
}  // namespace vn::test::candidates_test
