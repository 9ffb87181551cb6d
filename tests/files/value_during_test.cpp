/*
 * Runs a step under RunWithValue once normally and once throwing: the step must see "during", the
 * variable must end at "after" rather than "before", and the exception must still reach the
 * caller.
 */
#include "files/value_during.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vn::value_during_test {
namespace {

TEST(RunWithValue, TheStepSeesThePassingValueAndTheVariableEndsAtItsAfterValue) {
  for (bool fails : {false, true}) {
    std::string var = "before";
    std::string seen;
    const auto run = [&] {
      RunWithValue(var, "during", "after", [&] {
        seen = var;
        if (fails) throw std::runtime_error("step failed");
      });
    };
    if (fails) EXPECT_THROW(run(), std::runtime_error);
    else EXPECT_NO_THROW(run());
    EXPECT_EQ(seen, "during") << fails;
    EXPECT_EQ(var, "after") << fails;
  }
}

}  // namespace
}  // namespace vn::value_during_test
