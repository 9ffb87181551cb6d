#include "platform/system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_home.h"

namespace vn::sys::system_test {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

TEST(ProgramFolder, FollowsVornelHome) {
  test::TempHome home;
  EXPECT_EQ(ProgramFolder(), home.path());
  std::string text = ProgramFolderText();
  EXPECT_EQ(text, home.path().string() + "/");
}

TEST(Ini, MissingFileSectionOrKeyGivesTheDefault) {
  test::TempHome home;
  fs::path ini = home.path() / "Vurev.ini";
  EXPECT_EQ(IniGet(ini, "Vurev", "SENTAK", "ERROR"), "ERROR");
  write_file(ini, "[BACKUP]\r\nBACKUPNO=3\r\n");
  EXPECT_EQ(IniGet(ini, "Vurev", "SENTAK", "ERROR"), "ERROR");   // no such section
  EXPECT_EQ(IniGet(ini, "BACKUP", "SENTAK", "ERROR"), "ERROR");  // no such key
  EXPECT_EQ(IniGet(ini, "backup", "backupno", "ERROR"), "3");    // case ignored
  EXPECT_EQ(IniGet(ini, " BACKUP ", "BACKUPNO", "ERROR"), "3");
}

TEST(Ini, SetThenGetRoundTripsAndCreatesFileAndSections) {
  test::TempHome home;
  fs::path ini = home.path() / "Vurev.ini";
  EXPECT_TRUE(IniSet(ini, "Vurev", "SENTAK", "4"));
  EXPECT_TRUE(IniSet(ini, "BACKUP", "BACKUPNO", "17"));
  EXPECT_EQ(IniGet(ini, "Vurev", "SENTAK", "ERROR"), "4");
  EXPECT_EQ(IniGet(ini, "BACKUP", "BACKUPNO", "ERROR"), "17");
  EXPECT_TRUE(IniSet(ini, "vurev", "sentak", "9"));  // replaces, whatever the case
  EXPECT_EQ(IniGet(ini, "Vurev", "SENTAK", "ERROR"), "9");
  EXPECT_EQ(read_file(ini), "[Vurev]\r\nSENTAK=9\r\n[BACKUP]\r\nBACKUPNO=17\r\n");
}

TEST(Ini, OtherSectionsCommentsAndLinesSurviveAWrite) {
  test::TempHome home;
  fs::path ini = home.path() / "Vurev.ini";
  write_file(ini,
             "; settings\n[Other]\nA = 1\n\n[Vurev]\n; machine\nSENTAK=2\nX=y\n\n[Last]\nB=2\n");
  EXPECT_TRUE(IniSet(ini, "Vurev", "SENTAK", "5"));
  EXPECT_TRUE(IniSet(ini, "Vurev", "NEW", "v"));
  EXPECT_TRUE(IniSet(ini, "Other", "A", "one"));
  EXPECT_EQ(
      read_file(ini),
      "; settings\n[Other]\nA=one\n\n[Vurev]\n; machine\nSENTAK=5\nX=y\nNEW=v\n\n[Last]\nB=2\n");
  EXPECT_EQ(IniGet(ini, "Last", "B", ""), "2");
  // No temporary file is left behind.
  EXPECT_EQ(ListFiles(home.path(), "*").size(), 1u);
}

TEST(Ini, AFailedWriteLeavesTheOldFile) {
  test::TempHome home;
  fs::path ini = home.path() / "sub" / "Vurev.ini";  // folder missing: cannot be written
  EXPECT_FALSE(IniSet(ini, "Vurev", "SENTAK", "1"));
  EXPECT_FALSE(FileExists(ini));
}

TEST(Files, WildcardListingIgnoresCaseAndDeleteAndCopyWork) {
  test::TempHome home;
  for (auto n : {"a.IOW", "b.iow", "c.iiw", "UnDo1-1.iiw", "図面.iow"})
    write_file(home.path() / n, n);
  fs::create_directory(home.path() / "dir.iow");
  EXPECT_EQ(ListFiles(home.path(), "*.iow"),
            (std::vector<std::string>{"a.IOW", "b.iow", "図面.iow"}));
  EXPECT_EQ(ListFiles(home.path(), "undo*-?.IIW"), (std::vector<std::string>{"UnDo1-1.iiw"}));
  EXPECT_EQ(ListFiles(home.path(), "*.*").size(), 5u);
  EXPECT_TRUE(WildcardMatch("?面.iow", "図面.iow"));
  EXPECT_FALSE(WildcardMatch("*.iow", "a.iowx"));
  // A name whose bytes are no UTF-8 (Latin-1, from another system) still shows its extension.
  EXPECT_TRUE(WildcardMatch("*.iow", "caf\xE9.iow"));
  EXPECT_TRUE(WildcardMatch("???.iow", "\xE9t\xE9.iow"));
  EXPECT_TRUE(CopyFile(home.path() / "a.IOW", home.path() / "b.iow"));
  EXPECT_EQ(read_file(home.path() / "b.iow"), "a.IOW");
  EXPECT_FALSE(CopyFile(home.path() / "missing", home.path() / "x"));
  EXPECT_EQ(DeleteFiles(home.path(), "*.IIW"), 2);
  EXPECT_FALSE(DeleteFile(home.path() / "c.iiw"));
  EXPECT_TRUE(FolderExists(home.path() / "dir.iow"));
  EXPECT_TRUE(CreateFolder(home.path() / "部品"));
  EXPECT_TRUE(FolderExists(home.path() / "部品"));
}

TEST(Process, AnArgumentWithBlanksQuotesAndSemicolonArrivesWhole) {
  test::TempHome home;
  fs::path out = home.path() / "args.txt";
  const std::string tricky = "C:\\a b\\\"q\" ; rm -rf x; $(echo no) 'z'";
  // The child writes how many arguments it got and the first one.
  auto r = RunProcess(
      {"/bin/sh", "-c", "printf '%s|%s' \"$#\" \"$1\" > \"$2\"", "sh", tricky, out.string()},
      10000);
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read_file(out), "2|" + tricky);
}

TEST(Process, ExitCodeWorkingFolderAndMissingProgram) {
  test::TempHome home;
  auto r = RunProcess({"/bin/sh", "-c", "pwd > here.txt; exit 3"}, 10000, home.path());
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(read_file(home.path() / "here.txt"), fs::canonical(home.path()).string() + "\n");
  auto missing = RunProcess({(home.path() / "dconvertcon").string(), "x"}, 1000);
  EXPECT_FALSE(missing.started);
  EXPECT_FALSE(missing.error.empty());
}

TEST(Process, AChildPastTheTimeOutIsKilledAndReported) {
  auto t0 = MilliClock();
  auto r = RunProcess({"/bin/sleep", "20"}, 300);
  auto elapsed = MilliClock() - t0;
  ASSERT_TRUE(r.started);
  EXPECT_TRUE(r.timed_out);
  EXPECT_GE(elapsed, 290);
  EXPECT_LT(elapsed, 5000);
}

}  // namespace
}  // namespace vn::sys::system_test
