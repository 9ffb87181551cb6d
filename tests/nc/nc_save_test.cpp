// Saving the NC program through the save dialog: the file holds the writer's lines ended by
// CR LF in CP932, saves of the same path agree, and a program that cannot be saved leaves the
// old file and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/runtime_error.h"
#include "files/file_save.h"
#include "nc/nc_program_harness.h"
#include "nc/nc_writers.h"
#include "state/form1.h"

namespace vn::test::nc_save_test {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class NcSave : public NcProgramHarness {
 protected:
  std::string Path(const char* name) const { return (s.home.path() / name).string(); }
  void Save(const std::string& path) {
    ui.AnswerSave(path);
    FileHozon(f, FileHozonKind::Nc);
  }
  // A small sheet: a rectangle cut from a lead-in, a hole and a punch point.
  void SmallSheet() {
    Lay({RapidTo(0, -3), CutTo(0, 0, 1), CutTo(50, 0), CutTo(50, 20), CutTo(0, 20), CutTo(0, 0),
         RapidTo(56, 20), HoleAt(20, 10, 1), RapidTo(40, 10, 3)});
    HoleSize(1, 6, 3);
  }
  // A path whose Mitsubishi program has `lines` lines: 16 lines besides one per cut.
  void PathOfLines(long long lines) {
    std::vector<Step> path = {RapidTo(0, 0)};
    while (static_cast<long long>(path.size()) + 16 < lines)
      path.push_back(CutTo(double(path.size()) / 10, 1));
    Lay(path);
  }
};

TEST_F(NcSave, TheFileIsTheProgramsLinesEndedByCrLfInCp932) {
  const struct {
    std::uint8_t code;
    const char* name;
  } cases[] = {{1, "a.NC"}, {9, "b.nwd"}, {2, "c.DAT"}, {6, "d.nc"}};
  for (const auto& c : cases) {
    SmallSheet();
    f.NcNamae = "部品1";
    f.NcKishu = c.code;
    Save(Path(c.name));
    const auto lines = f.NcGyou.vec();
    std::string want;
    for (const std::string& l : lines) {
      if (l.empty()) break;
      want += Utf8ToCp932(l) + "\r\n";
    }
    ASSERT_FALSE(want.empty()) << c.name;
    EXPECT_EQ(Slurp(Path(c.name)), want) << c.name;
    EXPECT_EQ(Prompt(), Path(c.name) + "を保存しました。NCファイルの名前は" + f.NcNamae + "です。")
        << c.name;
    if (c.code == 1) {
      EXPECT_NE(want.find(Utf8ToCp932("(部品1  maxX")), std::string::npos);
    }
    EXPECT_FALSE(ui.busy);
  }
}

// The drawing has no file after an NC save, and the caption is the start-up caption again.
TEST_F(NcSave, AfterAnNcSaveTheCaptionIsTheStartUpCaption) {
  SmallSheet();
  f.NcKishu = 1;
  f.FileMei = Path("plate.iow");
  f.form.SetCaption("x/plate.iow");
  Save(Path("plate.nc"));
  ASSERT_TRUE(fs::exists(Path("plate.nc")));
  EXPECT_EQ(f.FileMei, "");
  EXPECT_EQ(f.form.Caption(), "VN308");
}

TEST_F(NcSave, SavingTwiceGivesEqualFiles) {
  for (std::uint8_t code : {0, 5, 2}) {
    SmallSheet();
    f.NcKishu = code;
    Save(Path("twice.NC"));
    const std::string first = Slurp(Path("twice.NC"));
    Save(Path("twice.NC"));
    EXPECT_EQ(Slurp(Path("twice.NC")), first) << int(code);
  }
}

TEST_F(NcSave, AProgramTooLongForTheMachineIsNotSaved) {
  PathOfLines(kNcProgramMaxLines);
  Save(Path("longest.NC"));
  const std::string longest = Slurp(Path("longest.NC"));
  EXPECT_EQ(std::count(longest.begin(), longest.end(), '\n'), kNcProgramMaxLines);
  EXPECT_TRUE(ui.messages.empty());

  { std::ofstream(Path("old.NC"), std::ios::binary) << "old program\r\n"; }
  PathOfLines(kNcProgramMaxLines + 1);
  Save(Path("old.NC"));
  EXPECT_EQ(Slurp(Path("old.NC")), "old program\r\n");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].prompt.find("20000行を超える"), std::string::npos)
      << ui.messages[0].prompt;
  EXPECT_EQ(Prompt(), Path("old.NC") + "を保存しませんでした");

  PathOfLines(kNcProgramMaxLines + 1);
  Save(Path("new.NC"));
  EXPECT_FALSE(fs::exists(Path("new.NC")));
  EXPECT_FALSE(ui.busy);
}

TEST_F(NcSave, AReadOnlyTargetKeepsTheOldFile) {
  { std::ofstream(Path("locked.NC"), std::ios::binary) << "kept\r\n"; }
  fs::permissions(Path("locked.NC"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SmallSheet();
  f.NcKishu = NcKishu::Mitsubishi;
  Save(Path("locked.NC"));
  EXPECT_EQ(Slurp(Path("locked.NC")), "kept\r\n");
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Prompt(), Path("locked.NC") + "を保存しませんでした");
  fs::permissions(Path("locked.NC"), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(NcSave, AWriterThatFailsLeavesTheOldFile) {
  { std::ofstream(Path("old.NC"), std::ios::binary) << "old program\r\n"; }
  // A hole code past the end of the hole table: the writer meets an index out of range.
  Lay({RapidTo(0, 0), HoleAt(10, 10, 1001)});
  f.NcKishu = NcKishu::Shibuya;
  Save(Path("old.NC"));
  EXPECT_EQ(Slurp(Path("old.NC")), "old program\r\n");
  ASSERT_EQ(ui.messages.size(), 1u);
  // The box names the file and says the old one stands, without a run-time code.
  EXPECT_EQ(ui.messages[0].prompt, Path("old.NC") + "を保存できませんでした。" +
                                       ErrorDescription(kErrIndexOutOfRange) +
                                       "元のファイルはそのままです。");
  EXPECT_EQ(Prompt(), Path("old.NC") + "を保存しませんでした");
  EXPECT_FALSE(ui.busy);
}

TEST_F(NcSave, AMachineWithoutAWriterSavesNoEmptyFile) {
  for (std::uint8_t code : {10, 255}) {
    SmallSheet();
    f.NcKishu = code;
    ui.messages.clear();
    Save(Path("none.NC"));
    EXPECT_FALSE(fs::exists(Path("none.NC"))) << int(code);
    EXPECT_EQ(ui.messages.size(), 1u) << int(code);
    EXPECT_EQ(Prompt(), Path("none.NC") + "を保存しませんでした") << int(code);
  }
}

}  // namespace
}  // namespace vn::test::nc_save_test
