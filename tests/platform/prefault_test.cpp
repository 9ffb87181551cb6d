#include "platform/prefault.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstddef>
#include <vector>

#include "platform/os_files.h"

namespace vn::sys::prefault_test {
namespace {

// The pages of [p, p + bytes) the system holds in memory now.
std::size_t resident_pages(const char* p, std::size_t bytes) {
  const std::size_t page = PageSize();
  std::vector<unsigned char> in((bytes + page - 1) / page);
  if (::mincore(const_cast<char*>(p), bytes, in.data()) != 0) return 0;
  std::size_t n = 0;
  for (unsigned char c : in) n += c & 1;
  return n;
}

// Pages made ready hold what they held, whatever the block's ends (in the middle of a page or at
// its bounds); fresh pages asked for come in at once, as zeros, and those around the block are
// left alone.
TEST(Prefault, PagesComeInAtOnceAndKeepWhatTheyHold) {
  const std::size_t page = PageSize();
  char* p = MapPages(8 * page);
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < 2 * page; ++i) p[i] = static_cast<char>('a' + i % 23);
  struct Case {
    std::size_t from, bytes;
  };
  for (const Case& c : {Case{0, 2 * page}, Case{page / 2, 3}, Case{page - 1, 2}, Case{7, 0}}) {
    PrefaultForWriting(p + c.from, c.bytes);
    for (std::size_t i = 0; i < 2 * page; ++i)
      ASSERT_EQ(p[i], static_cast<char>('a' + i % 23)) << "from " << c.from << " at " << i;
  }
  PrefaultForWriting(nullptr, page);  // nothing to make ready

  // Pages 2 to 6 untouched: asked for from the middle of page 3 to the middle of page 5.
  const std::size_t before = resident_pages(p + 2 * page, 5 * page);
  PrefaultForWriting(p + 3 * page + 100, 2 * page);
  const std::size_t after = resident_pages(p + 2 * page, 5 * page);
  if (before == 0 && after != 0) {  // where the system makes pages ready on request
    EXPECT_EQ(after, 3u);
    EXPECT_EQ(resident_pages(p + 3 * page, 3 * page), 3u);
  }
  for (std::size_t i = 2 * page; i < 8 * page; i += 61) ASSERT_EQ(p[i], 0) << i;
  UnmapPages(p, 8 * page);
}

}  // namespace
}  // namespace vn::sys::prefault_test
