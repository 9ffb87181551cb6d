#include "platform/os_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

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
  UnmapPages(start, 5);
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

}  // namespace
}  // namespace vn::sys::os_files_test
