#include "platform/os_files.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_home.h"

namespace vn::sys::os_files_test {
namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

// A file of the given bytes in a folder of its own, open to read (-1 when it could not be).
class OpenFile {
 public:
  OpenFile(const std::string& name, const std::string& bytes) : path_(home_.path() / name) {
    write_file(path_, bytes);
    EXPECT_EQ(OpenToRead(path_, fd_), 0);
  }
  ~OpenFile() { CloseFile(fd_); }
  int fd() const { return fd_; }
  const test::TempHome& home() const { return home_; }

 private:
  test::TempHome home_;
  fs::path path_;
  int fd_ = -1;
};

TEST(OsFiles, UniqueFileKeepsItsEndingAndNeverTakesANameTwice) {
  test::TempHome home;
  const std::string templ = (home.path() / ".plan.iow.XXXXXX.tmp").string();
  std::string first = templ, second = templ;
  int a = -1, b = -1;
  ASSERT_EQ(CreateUniqueFile(first, 4, a), 0);
  ASSERT_EQ(CreateUniqueFile(second, 4, b), 0);
  EXPECT_NE(first, second);
  for (const std::string& name : {first, second}) {
    EXPECT_EQ(name.size(), templ.size());
    EXPECT_TRUE(name.ends_with(".tmp"));
    EXPECT_EQ(name.find("XXXXXX"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(name));
  }
  EXPECT_EQ(WriteAll(a, "abc", 3), 0);
  EXPECT_EQ(CloseFile(a), 0);
  EXPECT_EQ(CloseFile(b), 0);
  EXPECT_EQ(fs::file_size(first), 3u);
  // A folder that is not there: the reason, and no descriptor.
  std::string lost = (home.path() / "no such folder" / "x.XXXXXX").string();
  int c = 0;
  EXPECT_EQ(CreateUniqueFile(lost, 0, c), ENOENT);
  EXPECT_EQ(c, -1);
}

TEST(OsFiles, ReadsFromTheStartAndAtAnOffsetAndSaysWhatAFileIs) {
  const OpenFile ten("ten.txt", "0123456789");
  const int fd = ten.fd();
  FileFacts facts;
  ASSERT_TRUE(FactsOf(fd, facts));
  EXPECT_TRUE(facts.regular);
  EXPECT_FALSE(facts.folder);
  EXPECT_EQ(facts.size, 10);
  char buf[16] = {};
  EXPECT_EQ(ReadSomeAt(fd, buf, 3, 7), 3);
  EXPECT_EQ(std::string(buf, 3), "789");
  // The read at an offset left the position at the start.
  EXPECT_EQ(ReadSome(fd, buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "0123");
  EXPECT_EQ(ReadSomeAt(fd, buf, 4, 10), 0);  // the end

  int folder = -1;
  ASSERT_EQ(OpenToRead(ten.home().path(), folder), 0);
  ASSERT_TRUE(FactsOf(folder, facts));
  EXPECT_TRUE(facts.folder);
  EXPECT_FALSE(facts.regular);
  EXPECT_EQ(CloseFile(folder), 0);
  int missing = 0;
  EXPECT_EQ(OpenToRead(ten.home().path() / "missing.txt", missing), ENOENT);
  EXPECT_EQ(missing, -1);
}

// flock locks belong to an open file, so two opens in one process stand for two programs.
TEST(OsFiles, AHeldLockKeepsOthersOutUntilItsFileIsClosed) {
  test::TempHome home;
  const fs::path p = home.path() / "held.tmp";
  write_file(p, "x");
  const int holder = OpenLocked(p);
  ASSERT_GE(holder, 0);
  EXPECT_EQ(OpenLockedIfFree(p), -1);
  CloseFile(holder);
  const int taker = OpenLockedIfFree(p);
  EXPECT_GE(taker, 0);
  CloseFile(taker);
  // Not through a link: a link to a free file is not taken for it.
  fs::create_symlink(p, home.path() / "link.tmp");
  EXPECT_EQ(OpenLockedIfFree(home.path() / "link.tmp"), -1);
  EXPECT_EQ(OpenLocked(home.path() / "missing.tmp"), -1);
}

TEST(OsFiles, PagesComeAsZerosAndReadAsZerosAgainWhenGivenBack) {
  const std::size_t page = PageSize();
  ASSERT_GT(page, 0u);
  EXPECT_EQ(page & (page - 1), 0u);  // a power of two
  char* p = MapPages(3 * page);
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < 3 * page; i += 97) EXPECT_EQ(p[i], 0);
  for (std::size_t i = 0; i < 3 * page; ++i) p[i] = 'a';
  AdviseLargePages(p, 3 * page);  // advice changes nothing held
  EXPECT_EQ(p[3 * page - 1], 'a');
  GiveBackPages(p, page);
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[page - 1], 0);
  EXPECT_EQ(p[page], 'a');
  UnmapPages(p, 3 * page);
}

TEST(OsFiles, AFileStartIsMappedToRead) {
  const OpenFile dxf("start.dxf", "  0\nSECTION\n");
  const char* start = MapFileStart(dxf.fd(), 5);
  ASSERT_NE(start, nullptr);
  AdviseSequential(start, 5);
  EXPECT_EQ(std::string(start, 5), "  0\nS");
  UnmapFile(start, 5);
}

// Another program cuts a mapped file short: the bytes still in the file read as they were, and
// past its new end the mapping reads as zeros (a whole page past it would otherwise kill the
// program at the first touch) and says it was cut. Each mapping is told apart from the others.
TEST(OsFiles, AMappedFileCutShortReadsAsZerosPastTheCutAndSaysSo) {
  const std::size_t page = PageSize();
  const std::size_t size = 5 * page;
  const OpenFile cut("cut.dxf", std::string(size, 'x'));
  const OpenFile kept("kept.dxf", std::string(size, 'y'));
  const char* a = MapFileStart(cut.fd(), size);
  const char* b = MapFileStart(kept.fd(), size);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a[size - 1], 'x');
  EXPECT_FALSE(MappedFileCut(a));
  fs::resize_file(cut.home().path() / "cut.dxf", page + page / 2);
  EXPECT_EQ(a[0], 'x');
  EXPECT_EQ(a[page + page / 2 - 1], 'x');
  EXPECT_EQ(a[page + page / 2], 0);  // the rest of the page the file now ends in
  EXPECT_FALSE(MappedFileCut(a));    // no page past the end touched yet
  EXPECT_EQ(a[3 * page + 7], 0);
  EXPECT_TRUE(MappedFileCut(a));
  for (std::size_t i = 2 * page; i < size; i += 61) EXPECT_EQ(a[i], 0) << i;
  EXPECT_EQ(a[page], 'x');
  EXPECT_EQ(b[size - 1], 'y');
  EXPECT_FALSE(MappedFileCut(b));
  UnmapFile(a, size);
  UnmapFile(b, size);
  // A mapping made afterwards starts uncut, whichever guard it takes.
  const char* again = MapFileStart(kept.fd(), size);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(MappedFileCut(again));
  EXPECT_EQ(again[3 * page], 'y');
  UnmapFile(again, size);
}

// More files mapped at once than there are guards: the ones past them are not mapped (the
// caller reads them instead), and guards given back are taken again.
TEST(OsFiles, FileMappingsPastTheGuardsAreRefusedUntilOneIsGivenBack) {
  const OpenFile file("many.dxf", std::string(100, 'z'));
  std::vector<const char*> maps;
  for (int i = 0; i < 200; ++i) {
    const char* m = MapFileStart(file.fd(), 100);
    if (!m) break;
    maps.push_back(m);
  }
  EXPECT_GE(maps.size(), 16u);
  EXPECT_LT(maps.size(), 200u);
  for (const char* m : maps) EXPECT_EQ(m[99], 'z');
  UnmapFile(maps.back(), 100);
  maps.back() = MapFileStart(file.fd(), 100);
  EXPECT_NE(maps.back(), nullptr);
  for (const char* m : maps) UnmapFile(m, 100);
}

// The guard answers for its own mappings only: a fault on any other memory still ends the
// program as it did before.
TEST(OsFilesDeathTest, AFaultOutsideTheGuardedMappingsStillEndsTheProgram) {
  const OpenFile guarded("guarded.dxf", std::string(100, 'g'));
  const char* m = MapFileStart(guarded.fd(), 100);  // the guard is in place
  ASSERT_NE(m, nullptr);
  const std::size_t page = PageSize();
  const OpenFile other("other.dxf", std::string(3 * page, 'o'));
  EXPECT_DEATH(
      {
        void* raw = ::mmap(nullptr, 3 * page, PROT_READ, MAP_PRIVATE, other.fd(), 0);
        fs::resize_file(other.home().path() / "other.dxf", 0);
        std::fprintf(stderr, "%d", static_cast<volatile const char*>(raw)[2 * page]);
      },
      "");
  UnmapFile(m, 100);
}

TEST(OsFiles, ModeOfAnOldFileOrTheUsualOnes) {
  test::TempHome home;
  const fs::path old = home.path() / "old.txt";
  write_file(old, "x");
  fs::permissions(old, fs::perms::owner_read | fs::perms::group_read);
  std::string name = (home.path() / "new.XXXXXX").string();
  int fd = -1;
  ASSERT_EQ(CreateUniqueFile(name, 0, fd), 0);
  EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  GiveModeOf(fd, old);
  EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::group_read);
  GiveModeOf(fd, home.path() / "none.txt");
  // Read and write for the owner at least, whatever the mask; never execute.
  const fs::perms usual = fs::status(name).permissions();
  EXPECT_EQ(usual & (fs::perms::owner_read | fs::perms::owner_write),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(usual & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec),
            fs::perms::none);
  CloseFile(fd);
  EXPECT_TRUE(RemoveFile(name));
  EXPECT_FALSE(RemoveFile(name));
  EXPECT_GT(ProcessId(), 0);
}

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
}  // namespace vn::sys::os_files_test
