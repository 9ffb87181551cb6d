// The block-at-a-time look through a column against the plain loop it stands for: the same
// entries visited in the same order, the loop variable left where the loop leaves it, and the
// same subscript error at the same entry when the bound runs past the column.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "state/slot_scan.h"

namespace vn::test::slot_scan_test {
namespace {

struct Record {
  std::int16_t state = 0;
  double other = 0;
};

std::int32_t state_of(std::int32_t v) { return v; }
std::int32_t state_of(std::int16_t v) { return v; }
std::int32_t state_of(const Record& r) { return r.state; }
void set_state(std::int32_t& v, std::int32_t s) { v = s; }
void set_state(std::int16_t& v, std::int32_t s) { v = static_cast<std::int16_t>(s); }
void set_state(Record& r, std::int32_t s) { r.state = static_cast<std::int16_t>(s); }

constexpr std::int32_t kWanted = 3;

// What one pass did.
struct Outcome {
  std::vector<long long> visited;
  long long end = 0;       // the loop variable afterwards
  int error = 0;           // the run-time error raised, 0 for none
  long long raised_at = -1;  // the loop variable when it was raised
  bool operator==(const Outcome&) const = default;
};

// How a step may change the pass it is in.
enum class Step {
  Look,          // only records the entry
  MarkAhead,     // makes the entry two further on wanted too (a later entry the pass must see)
  LowerBound,    // at the fifth visit, lowers the bound to below the next wanted entries
  SkipFromStep,  // moves the loop variable on by ten, as a step that advances a shared index
};

struct Case {
  const char* name;
  long long size;  // entries 0 .. size - 1
  double density;  // share of entries wanted
  std::vector<long long> wanted_at;  // entries wanted besides
  long long first, last;
  Step step;
};

template <class T>
Slots<T> column_for(const Case& c) {
  Slots<T> column;
  column.Redim(c.size - 1);
  std::mt19937 random(static_cast<unsigned>(c.size * 31 + c.wanted_at.size()));
  std::uniform_real_distribution<double> u(0, 1);
  for (long long i = 0; i < c.size; ++i)
    set_state(column[i], u(random) < c.density ? kWanted : 1 + static_cast<int>(u(random) * 2) * 3);
  for (long long i : c.wanted_at) set_state(column[i], kWanted);
  return column;
}

// The pass with `step`, through the plain loop (`plain`) or through EachSlotWhere.
template <class T>
Outcome run(const Case& c, bool plain) {
  Slots<T> column = column_for<T>(c);
  Outcome out;
  long long last = c.last;
  std::int32_t i = 0;
  const auto wanted = [](const T& e) { return state_of(e) == kWanted; };
  const auto step = [&](std::int32_t k) {
    out.visited.push_back(k);
    switch (c.step) {
      case Step::Look: break;
      case Step::MarkAhead:
        if (k + 2 <= column.Upper()) set_state(column[k + 2], kWanted);
        break;
      case Step::LowerBound:
        if (out.visited.size() == 5) last = k + 1;
        break;
      case Step::SkipFromStep: i += 10; break;
    }
  };
  try {
    if (plain) {
      for (i = static_cast<std::int32_t>(c.first); i <= last; ++i)
        if (wanted(column[i])) step(i);
    } else {
      EachSlotWhere(column, i, c.first, [&] { return last; }, wanted, step);
    }
  } catch (const RuntimeError& e) {
    out.error = e.number;
    out.raised_at = i;
  }
  out.end = i;
  return out;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"no entries, no bound", 0, 0, {}, 1, 0, Step::Look},
      {"only the scratch entry", 1, 0, {0}, 0, 0, Step::Look},
      {"none wanted", 1000, 0, {}, 1, 999, Step::Look},
      {"one wanted at a block's first entry", 1000, 0, {64}, 1, 999, Step::Look},
      {"one wanted at a block's last entry", 1000, 0, {63}, 1, 999, Step::Look},
      {"wanted at both ends", 1000, 0, {1, 999}, 1, 999, Step::Look},
      {"wanted past the bound is left", 1000, 0, {500, 700}, 1, 600, Step::Look},
      {"wanted before the first is left", 1000, 0, {5, 70}, 6, 999, Step::Look},
      {"sparse", 5000, 0.002, {}, 1, 4999, Step::Look},
      {"dense", 5000, 0.3, {}, 1, 4999, Step::Look},
      {"every entry", 300, 1, {}, 1, 299, Step::Look},
      {"a bound below the first", 100, 0.5, {}, 50, 10, Step::Look},
      {"a bound past the end, nothing wanted", 200, 0, {}, 1, 260, Step::Look},
      {"a bound past the end, wanted near it", 200, 0, {150, 199}, 1, 260, Step::Look},
      {"a bound past a short column", 40, 0.2, {}, 1, 45, Step::Look},
      {"steps mark entries ahead", 2000, 0.001, {3}, 1, 1999, Step::MarkAhead},
      {"a step lowers the bound", 2000, 0.05, {}, 1, 1999, Step::LowerBound},
      {"steps move the loop variable", 2000, 0.1, {}, 1, 1999, Step::SkipFromStep},
  };
  return all;
}

template <class T>
void expect_same_as_plain_loop() {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const Outcome plain = run<T>(c, true);
    const Outcome fast = run<T>(c, false);
    EXPECT_EQ(fast.visited, plain.visited);
    EXPECT_EQ(fast.end, plain.end);
    EXPECT_EQ(fast.error, plain.error);
    EXPECT_EQ(fast.raised_at, plain.raised_at);
  }
}

TEST(SlotScan, APassVisitsWhatThePlainLoopVisitsAndEndsAndRaisesWhereItDoes) {
  {
    SCOPED_TRACE("32-bit states");
    expect_same_as_plain_loop<std::int32_t>();
  }
  {
    SCOPED_TRACE("16-bit states");
    expect_same_as_plain_loop<std::int16_t>();
  }
  {
    SCOPED_TRACE("records");
    expect_same_as_plain_loop<Record>();
  }
  // The cases reach what they are for: a bound past the end raises, the others do not.
  EXPECT_EQ(run<std::int32_t>(cases()[12], true).error, kErrIndexOutOfRange);
  EXPECT_EQ(run<std::int32_t>(cases()[12], true).raised_at, 200);
  EXPECT_EQ(run<std::int32_t>(cases()[9], true).error, 0);
}

// The first wanted entry from a start, counted out by hand on a column with a known layout.
TEST(SlotScan, TheNextWantedEntryOrOnePastTheEntriesLookedAt) {
  Slots<std::int32_t> column;
  column.Redim(199);  // entries 0 .. 199
  for (long long i : {0, 64, 130, 199}) column[i] = kWanted;
  const auto wanted = [](std::int32_t s) { return s == kWanted; };
  struct Row {
    long long first, last, expect;
  };
  const Row rows[] = {
      {0, 199, 0},   {1, 199, 64},  {65, 199, 130}, {131, 199, 199}, {131, 198, 199},
      {131, 150, 151}, {200, 199, 200}, {150, 120, 150}, {131, 500, 199}, {1, 63, 64},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.first) + ".." + std::to_string(r.last));
    EXPECT_EQ(NextSlotWhere(column, r.first, r.last, wanted), r.expect);
  }
  // Past the end with nothing wanted there: one past the column's end, not the bound.
  column[199] = 0;
  EXPECT_EQ(NextSlotWhere(column, 131, 500, wanted), 200);
}

}  // namespace
}  // namespace vn::test::slot_scan_test
