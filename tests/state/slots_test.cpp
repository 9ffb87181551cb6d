#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "state/slots.h"

namespace vn::test::slots_test {

// Room reserved is room only: the bound and the entries stay, and growing into the room moves
// nothing.
TEST(Slots, ReservedRoomKeepsTheEntriesAndTheBoundAndIsGrownIntoInPlace) {
  vn::Slots<double> column;
  column.Redim(2);
  column[1] = 1.5;
  column[2] = -2.25;
  column.Reserve(100000);
  EXPECT_EQ(column.Upper(), 2);
  EXPECT_EQ(column[1], 1.5);
  EXPECT_EQ(column[2], -2.25);
  const double* at = column.vec().data();
  column.Redim(100000);
  EXPECT_EQ(column.vec().data(), at);
  EXPECT_EQ(column[2], -2.25);
  EXPECT_EQ(column[100000], 0.0);
  // Less room than there is changes nothing.
  column.Reserve(10);
  EXPECT_EQ(column.Upper(), 100000);
  EXPECT_EQ(column.vec().data(), at);
}

// Columns large enough for large pages grow by moving their entries into the new room: numbers
// and texts alike arrive whole, and the fresh entries are zero or empty.
TEST(Slots, ALargeColumnGrowsWithEveryEntryItHeld) {
  vn::Slots<std::int32_t> numbers;
  vn::Slots<std::string> texts;
  for (long long upper : {10LL, 700000LL, 3000000LL}) {
    const long long before = numbers.Upper();
    numbers.Redim(upper);
    texts.Redim(upper / 1000);
    for (long long i = before + 1; i <= upper; ++i) numbers[i] = static_cast<std::int32_t>(i * 7);
    for (long long i = (before + 1) / 1000; i <= upper / 1000; ++i)
      texts[i] = "row " + std::to_string(i) + std::string(40, 'x');
  }
  for (long long i = 0; i <= 3000000; i += 999) ASSERT_EQ(numbers[i], i * 7) << i;
  for (long long i = 0; i <= 3000; ++i)
    ASSERT_EQ(texts[i], "row " + std::to_string(i) + std::string(40, 'x')) << i;
  numbers.Redim(3500000);
  EXPECT_EQ(numbers[3000000], 21000000);
  EXPECT_EQ(numbers[3500000], 0);
}

// The kernel's own account of a large column's memory (/proc/self/smaps): where large pages are
// given on advice, a column of 64 MB filled after its growth lies on them.
TEST(Slots, ALargeColumnLiesOnLargePagesWhereTheSystemGivesThemOnAdvice) {
  std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(mode, modes);
  if (modes.find("[madvise]") == std::string::npos && modes.find("[always]") == std::string::npos)
    GTEST_SKIP() << "the system gives no large pages on advice: " << modes;
  vn::Slots<double> column;
  column.Redim(8 << 20);
  for (long long i = 0; i <= column.Upper(); ++i) column[i] = static_cast<double>(i);
  const auto start = reinterpret_cast<std::uintptr_t>(column.vec().data());
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  long long huge_kb = -1;
  while (std::getline(smaps, line)) {
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> from >> dash >> to && dash == '-') {
      inside = from <= start && start < to;
      continue;
    }
    if (inside && line.rfind("AnonHugePages:", 0) == 0) {
      huge_kb = std::stoll(line.substr(14));
      break;
    }
  }
  ASSERT_GE(huge_kb, 0) << "the column's memory is not in /proc/self/smaps";
  // 64 MB of entries: all but the partial large pages at the two ends.
  EXPECT_GE(huge_kb, 60 * 1024);
}

}  // namespace vn::test::slots_test
