// The frame files of the moving figure: numbered names that never wrap, and the typed folder and
// picture names kept inside their per-user folders.
#include <gtest/gtest.h>

#include <string>

#include "output/frame_files.h"

namespace vn::test::frame_files_test {
namespace {

// Four digits are a minimum width, not a limit: 7 is padded to 0007, while 10000 keeps its five
// digits instead of starting again at 0000 and overwriting an earlier frame.
TEST(FrameFiles, FrameNamesHaveFourDigitsAndNeverWrap) {
  const struct {
    std::int64_t k;
    const char* name;
  } cases[] = {{0, "0000.bmp"},    {7, "0007.bmp"},      {123, "0123.bmp"},
               {9999, "9999.bmp"}, {10000, "10000.bmp"}, {12345, "12345.bmp"}};
  for (const auto& c : cases) EXPECT_EQ(FrameFileName(c.k), c.name) << c.k;
}

// A backslash separates folders just as a slash does, so run\take2 becomes run/take2. An empty
// name, a rooted one, a drive letter, or a "." or ".." part gives an empty optional, not a
// corrected path.
TEST(FrameFiles, OnlyPlainRelativeNamesStayInsideTheirFolder) {
  const std::filesystem::path root = "/data/frames";
  const struct {
    const char* typed;
    const char* inside;  // nullptr: refused
  } cases[] = {
      {"anim", "/data/frames/anim"},
      {"run\\take2", "/data/frames/run/take2"},
      {"a.jpg", "/data/frames/a.jpg"},
      {"anim/", "/data/frames/anim/"},
      {"", nullptr},
      {"..", nullptr},
      {"../x", nullptr},
      {"..\\x", nullptr},
      {"a/../../x", nullptr},
      {"./x", nullptr},
      {"/tmp/x", nullptr},
      {"\\tmp\\x", nullptr},
      {"C:\\CG", nullptr},
      {"/", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto got = PlainNameInside(root, c.typed);
    if (c.inside == nullptr) {
      EXPECT_FALSE(got.has_value());
    } else {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(got->string(), c.inside);
    }
  }
}

TEST(FrameFiles, TheReplayClockCanBeSetAndPutBack) {
  SetReplayClock([] { return std::int64_t{42}; });
  EXPECT_EQ(ReplayClock(), 42);
  // An empty function brings the default clock back; without this the fixed 42 would carry over
  // into later tests of the same process.
  SetReplayClock({});
  const std::int64_t a = ReplayClock();
  EXPECT_NE(a, 42);
  // Two readings may be equal, but the second must not be earlier.
  EXPECT_GE(ReplayClock(), a);
}

}  // namespace
}  // namespace vn::test::frame_files_test
