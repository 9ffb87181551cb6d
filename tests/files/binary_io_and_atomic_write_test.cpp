#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "base/runtime_error.h"
#include "files/atomic_write.h"
#include "files/binary_io.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;
namespace vn::binary_io_and_atomic_write_test {

TEST(BinaryIo, FieldsAreLittleEndianAtTheirExactWidths) {
  std::string b;
  ByteWriter w(b);
  w.U8(0xAB);
  w.I16(-2);
  w.U16(0x1234);
  w.I32(0x01020304);
  w.F32(1.0f);
  w.F64(-2.0);
  ASSERT_EQ(b.size(), 1u + 2 + 2 + 4 + 4 + 8);
  const std::string expect(
      "\xAB\xFE\xFF\x34\x12\x04\x03\x02\x01\x00\x00\x80\x3F"
      "\x00\x00\x00\x00\x00\x00\x00\xC0",
      21);
  EXPECT_EQ(b, expect);

  ByteReader r(b);
  EXPECT_EQ(r.U8(), 0xAB);
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.U16(), 0x1234);
  EXPECT_EQ(r.I32(), 0x01020304);
  EXPECT_EQ(r.F32(), 1.0f);
  EXPECT_EQ(r.F64(), -2.0);
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryIo, StringsAreCp932WithAByteCount) {
  std::string b;
  ByteWriter w(b);
  w.Cp932String("寸法A");  // two kanji (2 bytes each) and one ASCII letter
  w.FixedCp932("12.5", 6);
  w.FixedCp932("寸法寸", 5);  // the third kanji does not fit whole: cut, padded with a blank
  ASSERT_EQ(b.size(), 2u + 5 + 6 + 5);
  EXPECT_EQ(static_cast<unsigned char>(b[0]), 5);
  EXPECT_EQ(static_cast<unsigned char>(b[1]), 0);
  EXPECT_EQ(b.substr(7, 6), "12.5  ");
  EXPECT_EQ(b[17], ' ');

  ByteReader r(b);
  EXPECT_EQ(r.Cp932String(), "寸法A");
  EXPECT_EQ(r.FixedCp932(6), "12.5  ");
  EXPECT_EQ(r.FixedCp932(5), "寸法 ");
  EXPECT_TRUE(r.ok());
}

TEST(BinaryIo, ReadingPastTheEndIsReportedAndStaysReported) {
  std::string b;
  ByteWriter w(b);
  w.I16(7);
  w.U16(10);   // claims a 10-byte text ...
  b += "abc";  // ... but only three bytes follow
  ByteReader r(b);
  EXPECT_EQ(r.I16(), 7);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.Cp932String(), "");
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.F64(), 0.0);  // later reads yield zero and keep the flag
  EXPECT_FALSE(r.ok());

  ByteReader half(b.data(), 1);
  EXPECT_EQ(half.I16(), 0);
  EXPECT_FALSE(half.ok());
}

TEST(BinaryIo, OverlongTextIsCutAtAWholeCharacter) {
  std::string text(65534, 'a');
  text += "漢";  // would end at byte 65,536
  std::string b;
  ByteWriter w(b);
  w.Cp932String(text);
  ByteReader r(b);
  EXPECT_EQ(r.U16(), 65534);
  EXPECT_EQ(b.size(), 2u + 65534);
}

class AtomicWrite : public ::testing::Test {
 protected:
  test::TempHome home;
  fs::path file(const char* name) { return home.path() / name; }
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  size_t entries() {
    return static_cast<size_t>(std::distance(fs::directory_iterator(home.path()), {}));
  }
};

TEST_F(AtomicWrite, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  AtomicWriteFile(file("a.iow"), "old");
  AtomicWriteFile(file("a.iow"), std::string("new\0data", 8));
  EXPECT_EQ(slurp(file("a.iow")), std::string("new\0data", 8));
  EXPECT_EQ(entries(), 1u);
  EXPECT_EQ(ReadWholeFile(file("a.iow")), std::string("new\0data", 8));
}

TEST_F(AtomicWrite, LargeWritesPassTheBuffer) {
  std::string big(3 << 20, 'x');
  big[12345] = 'y';
  {
    AtomicFile f(file("big"));
    f.Write(big.substr(0, 10));
    f.Write(big.substr(10));
    f.Commit();
  }
  EXPECT_EQ(ReadWholeFile(file("big")), big);
}

TEST_F(AtomicWrite, AnAbandonedSaveKeepsTheOldFile) {
  AtomicWriteFile(file("a.iow"), "old");
  {
    AtomicFile f(file("a.iow"));
    f.Write("half of the new dr");
    // no Commit: as when the writer fails half-way
  }
  EXPECT_EQ(slurp(file("a.iow")), "old");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicWrite, FailuresAreRaisedAndDestroyNothing) {
  // A folder that does not exist.
  try {
    AtomicWriteFile(file("nowhere/a.iow"), "x");
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrPathNotFound);
  }
  // The target is a folder with something in it: the rename fails, the folder stays.
  fs::create_directory(file("d.iow"));
  AtomicWriteFile(file("d.iow/inner"), "keep");
  try {
    AtomicWriteFile(file("d.iow"), "x");
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.number, 0);
  }
  EXPECT_EQ(slurp(file("d.iow/inner")), "keep");
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(AtomicWrite, ReadingAMissingFileSaysWhatIsMissing) {
  try {
    ReadWholeFile(file("none.iow"));
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrFileNotFound);
  }
  try {
    ReadWholeFile(file("no/none.iow"));
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrPathNotFound);
  }
}

// A file view holds the bytes it read: the file cut short or emptied afterwards changes nothing
// of them, and bytes given back and wanted again read as blanks where the file no longer has
// them (a mapped file would kill the program there instead).
TEST_F(AtomicWrite, AFileViewKeepsItsBytesWhenTheFileIsCutShort) {
  std::string bytes;
  for (int i = 0; bytes.size() < (3u << 20); ++i) bytes += std::to_string(i) + "\r\n";
  const fs::path path = home.path() / "view.dxf";
  AtomicWriteFile(path, bytes);
  for (std::uintmax_t cut_to : {std::uintmax_t{0}, std::uintmax_t{100000}}) {
    FileView view(path);
    ASSERT_EQ(view.data().size(), bytes.size());
    fs::resize_file(path, cut_to);
    EXPECT_TRUE(view.data() == bytes) << cut_to;
    view.Release(2u << 20);
    view.Restore(0);
    const std::string_view d = view.data();
    EXPECT_EQ(d.substr(0, cut_to), std::string_view(bytes).substr(0, cut_to)) << cut_to;
    EXPECT_EQ(d.find_first_not_of(' ', cut_to), std::size_t{2u << 20}) << cut_to;
    EXPECT_EQ(d.substr(2u << 20), std::string_view(bytes).substr(2u << 20)) << cut_to;
    AtomicWriteFile(path, bytes);
  }
}

// A view read into the memory of an earlier one holds the new file's bytes alone, whether the
// earlier room is large enough (taken over) or not (fresh memory); the earlier view is empty.
TEST_F(AtomicWrite, AFileViewReadIntoAnEarlierOnesRoomHoldsTheNewBytes) {
  const auto text = [](char c, std::size_t n) {
    std::string s(n, c);
    s.back() = '!';
    return s;
  };
  const struct {
    std::size_t first, second;
  } cases[] = {{5u << 20, 3u << 20}, {3u << 20, 5u << 20}, {20u << 20, 20u << 20}, {4096, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    AtomicWriteFile(file("one"), text('a', c.first));
    AtomicWriteFile(file("two"), text('b', c.second));
    FileView earlier(file("one"));
    ASSERT_EQ(earlier.data().size(), c.first);
    FileView later(file("two"), std::move(earlier));
    EXPECT_TRUE(later.data() == text('b', c.second));
    EXPECT_TRUE(earlier.data().empty());
  }
}

// A file read again and again into the room of the view before, growing a little each time
// (an undo snapshot after each command), takes the same pages once the room was made anew.
TEST_F(AtomicWrite, AFileViewGrowingByLessThanAnEighthKeepsTheRoomOfTheOneBefore) {
  const std::size_t size = 6u << 20;
  AtomicWriteFile(file("one"), std::string(size, 'a'));
  AtomicWriteFile(file("two"), std::string(size + size / 20, 'b'));
  AtomicWriteFile(file("three"), std::string(size + size / 10, 'c'));
  FileView first(file("one"));
  FileView second(file("two"), std::move(first));  // larger than the room: fresh memory
  const char* pages = second.data().data();
  FileView third(file("three"), std::move(second));
  EXPECT_EQ(third.data().data(), pages);
  EXPECT_TRUE(third.data() == std::string(size + size / 10, 'c'));
}

// A large file is read in two halves at once: the view holds every byte in its place, for
// sizes on and either side of a page boundary at the middle.
TEST_F(AtomicWrite, AFileViewOfALargeFileHoldsEveryByteInItsPlace) {
  std::string bytes;
  for (long long i = 0; bytes.size() < (18u << 20); ++i)
    bytes += std::to_string(i * 7919) + "\n";
  const fs::path path = home.path() / "large.dxf";
  for (std::size_t size : {bytes.size(), std::size_t{(17u << 20) + 8192},
                           std::size_t{(17u << 20) + 8191}, std::size_t{(17u << 20) + 8193}}) {
    const std::string want = bytes.substr(0, std::min(size, bytes.size()));
    AtomicWriteFile(path, want);
    const FileView view(path);
    ASSERT_EQ(view.data().size(), want.size());
    EXPECT_TRUE(view.data() == slurp(path)) << size;
  }
}

}  // namespace vn::binary_io_and_atomic_write_test
