#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/scoped_set.h"

namespace vn::scoped_set_test {
namespace {

// The ways a scope ends: each must put the value back.
enum class End { Normally, EarlyReturn, Exception };

void run_under(bool& flag, End end, bool& seen_inside) {
  const ScopedSet on(flag, true);
  seen_inside = flag;
  if (end == End::EarlyReturn) return;
  if (end == End::Exception) throw std::runtime_error("failed while set");
  flag = true;  // the scope may write the variable too: the old value still comes back
}

TEST(ScopedSet, PutsTheOldValueBackHoweverTheScopeEnds) {
  for (End end : {End::Normally, End::EarlyReturn, End::Exception}) {
    for (bool start : {false, true}) {
      bool flag = start, inside = !start;
      try {
        run_under(flag, end, inside);
      } catch (const std::runtime_error&) {
        EXPECT_EQ(end, End::Exception);
      }
      EXPECT_TRUE(inside) << static_cast<int>(end);
      EXPECT_EQ(flag, start) << static_cast<int>(end);
    }
  }
}

TEST(ScopedSet, NestedScopesUnwindInTurnAndAKeptValueComesBackWhateverWasWritten) {
  int mode = 3;
  std::string caption = "first";
  {
    const ScopedSet outer(mode, 7);
    {
      const ScopedSet inner(mode, 9);
      EXPECT_EQ(mode, 9);
      const ScopedSet kept(caption);
      caption = "changed inside";
    }
    EXPECT_EQ(mode, 7);  // the inner scope gives back the outer one's value, not the first
    EXPECT_EQ(caption, "first");
    try {
      const ScopedSet failing(mode, 11);
      const ScopedSet caption_set(caption, std::string("failing"));
      throw std::runtime_error("inner failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(caption, "first");
  }
  EXPECT_EQ(mode, 3);
}

// A mode with a fixed resting value ends there, whatever it was before and however the scope
// ends.
TEST(ScopedSet, AnAfterValueIsWhereTheVariableEndsInsteadOfTheOldOne) {
  for (bool fails : {false, true}) {
    int mode = 5, seen = 0;
    try {
      const ScopedSet writing(mode, 1, 0);
      seen = mode;
      if (fails) throw std::runtime_error("write failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(mode, 0) << fails;
  }
}

TEST(ScopedCount, CountsTheOpenScopesThroughNestingAndExceptions) {
  int depth = 0;
  {
    const ScopedCount a(depth);
    EXPECT_EQ(depth, 1);
    try {
      const ScopedCount b(depth);
      const ScopedCount c(depth);
      EXPECT_EQ(depth, 3);
      throw std::runtime_error("deep failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(depth, 1);
  }
  EXPECT_EQ(depth, 0);
}

TEST(ScopeExit, RunsItsUndoOnceOnEveryWayOut) {
  int undone = 0;
  {
    const ScopeExit undo([&] { ++undone; });
  }
  EXPECT_EQ(undone, 1);
  try {
    const ScopeExit undo([&] { ++undone; });
    throw std::runtime_error("failure");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(undone, 2);
}

}  // namespace
}  // namespace vn::scoped_set_test
