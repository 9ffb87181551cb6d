#include <gtest/gtest.h>

#include "base/assert.h"

namespace vn::assert_test {
namespace {

int checked_calls = 0;
bool counted(bool value) {
  ++checked_calls;
  return value;
}

void check_in_a_named_function() { VN_ASSERT(2 < 1, "two is never below one"); }

// The check is on in every build the program ships (the release build keeps its checks), it
// evaluates its condition once, and a failure stops the process naming the condition and place.
TEST(InternalCheck, PassesQuietlyAndStopsWithTheConditionAndPlaceWhenItFails) {
  checked_calls = 0;
  VN_ASSERT(counted(true), "a condition that holds");
  EXPECT_EQ(checked_calls, 1);
  EXPECT_DEATH(VN_ASSERT(1 + 1 == 3, "arithmetic"),
               "internal check failed: 1 \\+ 1 == 3 \\(.*assert_test\\.cpp:[0-9]+\\)");
}

// The report says why the condition had to hold and in which function it failed, so a report
// from a user's machine reads without the source beside it.
TEST(InternalCheck, AFailureNamesItsFunctionAndWhy) {
  EXPECT_DEATH(check_in_a_named_function(),
               "internal check failed: 2 < 1 \\(.*assert_test\\.cpp:[0-9]+\\) in "
               "check_in_a_named_function: two is never below one");
}

}  // namespace
}  // namespace vn::assert_test
