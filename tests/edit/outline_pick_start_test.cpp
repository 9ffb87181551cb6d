#include <gtest/gtest.h>

#include "outline/outline_harness.h"
#include "select/pick_list_ops.h"

namespace vn::test::outline_pick_start_test {
namespace {

// Ctrl and a left click on a closed outline in the offsets and the outline rounding: the kept
// outline runs counter-clockwise, and in the offsets it starts with the clicked element, in the
// traced list and in the kept copy alike.
class OutlinePickStart : public OutlineHarness {
 protected:
  bool CounterClockwise(const Slots<LoopRecord>& list) const {
    double twice_area = 0;
    for (std::int32_t i = 0; i < f.LoopKazu; ++i)
      twice_area += list[i].HajimeX * list[i].OwariY - list[i].OwariX * list[i].HajimeY;
    return twice_area > 0;
  }
};

TEST_F(OutlinePickStart, OffsetsKeepTheClickedEdgeFirstOnACounterClockwiseOutline) {
  const struct {
    const char* what;
    double x, y;
    std::int32_t line;  // the edge under the click (drawn bottom, right, top, left)
  } cases[] = {
      {"bottom", 50, 0.3, 1}, {"right", 99.7, 25, 2}, {"top", 50, 49.7, 3}, {"left", 0.3, 25, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SenhozonClear(f);
    EnhozonClear(f);
    Empty();
    Rectangle(0, 0, 100, 50);
    f.OffsetShurui = OffsetShurui::Absolute;
    f.CtrlFlag = CtrlFlag::Held;
    Press(1, static_cast<float>(c.x), static_cast<float>(c.y));
    ASSERT_EQ(f.LoopTojiFlag, 1);
    ASSERT_EQ(f.LoopKazu, 4);
    EXPECT_EQ(f.LoopGenzai[0].Bangou, c.line);
    EXPECT_EQ(f.LoopHozonList[0].Bangou, c.line);
    EXPECT_TRUE(CounterClockwise(f.LoopGenzai));
    EXPECT_TRUE(CounterClockwise(f.LoopHozonList));
    EXPECT_EQ(f.LoopSentakFlag, LoopSentakFlag::Shown);
  }
}

TEST_F(OutlinePickStart, OutlineRoundingKeepsACounterClockwiseOutline) {
  // Traced from the top edge, which the store keeps left to right: clockwise as traced.
  Rectangle(0, 0, 100, 50);
  f.KadoShurui = KadoShurui::Round;
  f.CtrlFlag = CtrlFlag::Held;
  Press(1, 50, 49.7f);
  ASSERT_EQ(f.LoopTojiFlag, 1);
  ASSERT_EQ(f.LoopKazu, 4);
  EXPECT_TRUE(CounterClockwise(f.LoopGenzai));
  EXPECT_TRUE(CounterClockwise(f.LoopHozonList));
  EXPECT_EQ(f.LoopSentakFlag, LoopSentakFlag::Shown);
}

}  // namespace
}  // namespace vn::test::outline_pick_start_test
