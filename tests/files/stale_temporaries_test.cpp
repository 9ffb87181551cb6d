// The temporaries that saves cut off (the program killed mid-save) leave behind are removed by
// the next save into that folder: only the saves' own, and none a save in progress holds.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "files/atomic_write.h"
#include "support/temp_home.h"

namespace vn::stale_temporaries_test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
  return out;
}

void make_file(const fs::path& p, const std::string& text, bool old) {
  std::ofstream(p, std::ios::binary) << text;
  if (old) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(2));
}

// The temporary a save makes for `target`, found by its name (".<name>.", six characters, the
// saves' ending): the way a user would find the leftover in the folder.
std::string temporary_of(const fs::path& folder, const std::string& target) {
  for (const auto& n : names_in(folder))
    if (n.rfind("." + target + ".", 0) == 0 && n.size() == target.size() + 2 + 6 + 7) return n;
  return "";
}

// A save killed half-way, as a kill leaves it: a separate process that begins the save, writes
// part of it and ends without a word (no destructor, no clean-up runs).
void save_killed_half_way(const fs::path& target) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AtomicFile* f = new AtomicFile(target);
    f->Write(std::string(4096, 'h'));
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
}

TEST(StaleTemporaries, TheNextSaveIntoTheFolderRemovesWhatAKilledSaveLeft) {
  test::TempHome home;
  const fs::path dir = home.path();
  make_file(dir / "plan.iow", "the drawing", false);
  save_killed_half_way(dir / "plan.iow");
  const std::string left = temporary_of(dir, "plan.iow");
  ASSERT_FALSE(left.empty()) << "the killed save leaves its temporary";
  // A save just made in this folder might be another program's, not locked yet: a leftover is
  // taken for one only once it is some seconds old.
  AtomicWriteFile(dir / "other.iow", "x");
  EXPECT_TRUE(fs::exists(dir / left)) << "too young to be taken for a leftover";
  fs::last_write_time(dir / left, fs::file_time_type::clock::now() - std::chrono::minutes(5));

  // Names that are not the saves' own, however like them, and a folder of that name.
  const char* not_ours[] = {
      ".plan.iow.Ab12Cd",         // no ending of ours
      "plan.iow.Ab12Cd.vnsave",   // not hidden
      ".plan.iow.Ab1-Cd.vnsave",  // not six letters or digits
      ".plan.iow.Ab12C.vnsave",   // five
      ".gitconfig.local1",        // a user's own hidden file
      ".plan.iow.Ab12Cd.vnsave.bak",
  };
  for (const char* n : not_ours) make_file(dir / n, "keep", true);
  fs::create_directory(dir / ".dir.iow.Ab12Cd.vnsave");
  make_file(dir / ".old.iow.Zz99zz.vnsave", "another killed save", true);

  // A save in progress in this folder, its temporary as old as the rest.
  AtomicFile running(dir / "running.iow");
  running.Write("in progress");
  fs::last_write_time(running.temp_path(),
                      fs::file_time_type::clock::now() - std::chrono::minutes(5));

  AtomicWriteFile(dir / "plan.iow", "the drawing, saved again");
  const std::set<std::string> now = names_in(dir);
  EXPECT_EQ(now.count(left), 0u) << "the killed save's temporary is removed";
  EXPECT_EQ(now.count(".old.iow.Zz99zz.vnsave"), 0u);
  for (const char* n : not_ours) EXPECT_EQ(now.count(n), 1u) << n;
  EXPECT_TRUE(fs::is_directory(dir / ".dir.iow.Ab12Cd.vnsave"));
  EXPECT_TRUE(fs::exists(running.temp_path())) << "the save in progress keeps its temporary";
  running.Commit();
  EXPECT_EQ(ReadWholeFile(dir / "running.iow"), "in progress");
  EXPECT_EQ(ReadWholeFile(dir / "plan.iow"), "the drawing, saved again");
}

// Only the folder saved into is cleaned: a leftover elsewhere stays until a save goes there.
TEST(StaleTemporaries, OnlyTheFolderSavedIntoIsCleaned) {
  test::TempHome home;
  fs::create_directory(home.path() / "a");
  fs::create_directory(home.path() / "b");
  save_killed_half_way(home.path() / "b" / "plan.iow");
  const std::string left = temporary_of(home.path() / "b", "plan.iow");
  ASSERT_FALSE(left.empty());
  fs::last_write_time(home.path() / "b" / left,
                      fs::file_time_type::clock::now() - std::chrono::minutes(5));
  AtomicWriteFile(home.path() / "a" / "plan.iow", "x");
  EXPECT_TRUE(fs::exists(home.path() / "b" / left));
  AtomicWriteFile(home.path() / "b" / "plan.iow", "x");
  EXPECT_FALSE(fs::exists(home.path() / "b" / left));
}

}  // namespace
}  // namespace vn::stale_temporaries_test
