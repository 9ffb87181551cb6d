#include <gtest/gtest.h>

#include "base/assert.h"

namespace vn::assert_test {
namespace {

int checked_calls = 0;
bool counted(bool value) {
  ++checked_calls;
  return value;
}

// The check is on in every build the program ships (the release build keeps its checks), it
// evaluates its condition once, and a failure stops the process naming the condition and place.
TEST(InternalCheck, PassesQuietlyAndStopsWithTheConditionAndPlaceWhenItFails) {
  checked_calls = 0;
  VN_ASSERT(counted(true));
  EXPECT_EQ(checked_calls, 1);
  EXPECT_DEATH(VN_ASSERT(1 + 1 == 3),
               "internal check failed: 1 \\+ 1 == 3 \\(.*assert_test\\.cpp:[0-9]+\\)");
}

}  // namespace
}  // namespace vn::assert_test
