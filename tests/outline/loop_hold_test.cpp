// The holds the traces ask: nested holds of one kind make one hold with one number, a hold
// begun after the last one ended gets a new number, and the kinds are apart.
#include <gtest/gtest.h>

#include <optional>

#include "outline/loop_search.h"
#include "outline/loop_states.h"

namespace vn::test::loop_hold_test {
namespace {

TEST(LoopHold, NestedHoldsShareOneEpochAndALaterHoldGetsANewOne) {
  ASSERT_FALSE(LoopPlacesHeld::held());
  EXPECT_EQ(LoopPlacesHeld::epoch(), 0u);
  unsigned long long first = 0;
  {
    const LoopPlacesHeld outer;
    first = LoopPlacesHeld::epoch();
    EXPECT_NE(first, 0u);
    {
      const LoopPlacesHeld inner;
      EXPECT_EQ(LoopPlacesHeld::epoch(), first);
    }
    // The inner hold ending leaves the outer one as it was.
    EXPECT_TRUE(LoopPlacesHeld::held());
    EXPECT_EQ(LoopPlacesHeld::epoch(), first);
  }
  EXPECT_FALSE(LoopPlacesHeld::held());
  EXPECT_EQ(LoopPlacesHeld::epoch(), 0u);
  const LoopPlacesHeld again;
  EXPECT_NE(LoopPlacesHeld::epoch(), 0u);
  EXPECT_NE(LoopPlacesHeld::epoch(), first);
}

TEST(LoopHold, EachKindIsHeldOnItsOwn) {
  std::optional<LoopStepScan> scan;
  scan.emplace();
  EXPECT_TRUE(LoopStepScan::held());
  EXPECT_FALSE(LoopStatesWritten::held());
  EXPECT_FALSE(LoopStartsOnward::held());
  EXPECT_FALSE(LoopPlacesHeld::held());
  {
    const LoopStatesWritten written;
    EXPECT_TRUE(LoopStatesWritten::held());
  }
  EXPECT_FALSE(LoopStatesWritten::held());
  scan.reset();
  EXPECT_FALSE(LoopStepScan::held());
}

}  // namespace
}  // namespace vn::test::loop_hold_test
