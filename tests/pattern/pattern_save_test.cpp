// Saving the dialog's NC program: Enter in the file-name box asks for the file, the name's
// extension decides what is written, only a figure the dialog built is saved, and a save that
// fails leaves the old file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/pattern_figures.h"
#include "support/scenario.h"

namespace vn::test::pattern_save_test {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PatternSave : public PatternDialogHarness {
 protected:
  void SetUp() override {
    f.NcSetsudanSokudo[0] = 1500;
    f.NcSetsudanSokudo[1] = 6000;
    f.NcKegakiSokudo = 4000;
  }
  std::string path(const std::string& name) const { return (w.home.path() / name).string(); }
  // Shim 2 with a round hole row placed at its first jump, built as its button builds it.
  static void figure(Form3& d) {
    d.w->menu_items["menushim2"]->Click();
    d.w->figure_buttons["cmdshim2"]->Click();
    d.PatSubBangou[1] = 10;
    d.PatSubShurui[1] = 1, d.PatSubXNagasa[1] = 6, d.PatSubYNagasa[1] = 6;
    d.PatSubKazu = 1;
    d.w->Textfile->SetText("S2");
  }
  static void settle(const std::function<void()>& step) { Events::RunModal(step); }
  static void enter(Form3& d) {
    settle([&] { d.w->form.SetFocus(*d.w->Textfile); });
    settle([&] { d.w->form.DispatchKeyPress(kKeyReturn); });
  }
};

TEST_F(PatternSave, EnterSavesAndTabDoesNot) {
  open([&](Form3& d) {
    figure(d);
    settle([&] { d.w->form.SetFocus(*d.w->Textfile); });
    settle([&] { d.w->form.SetFocus(*d.w->CmdReturn); });  // Tab: no save dialog is asked for
    EXPECT_TRUE(w.ui.save_requests.empty());
    w.ui.AnswerSave(path("A1.NC"));
    enter(d);
    ASSERT_EQ(w.ui.save_requests.size(), 1u);
    EXPECT_EQ(w.ui.save_requests[0].title, "ファイルを保存");
    ASSERT_EQ(w.ui.save_requests[0].filters.size(), 1u);
    EXPECT_EQ(w.ui.save_requests[0].filters[0].pattern, "*.NC");
    EXPECT_EQ(d.w->form.Caption(), path("A1.NC") + "保存した");
  });
  const std::string text = slurp(path("A1.NC"));
  EXPECT_EQ(text.rfind("(#_)%(#_)\r\n(S2)\r\n#501=106\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nN10\r\nG91\r\n"), std::string::npos) << text;
}

// The save dialog starts beside the open drawing; with a drawing never saved, in the current
// folder.
TEST_F(PatternSave, TheDialogStartsInTheDrawingsFolder) {
  const std::string drawing = (w.home.path() / "jobs" / "plan.iow").string();
  for (const std::string& name : {drawing, std::string()}) {
    SCOPED_TRACE(name);
    f.FileMei = name;
    w.ui.save_requests.clear();
    open([&](Form3& d) {
      figure(d);
      w.ui.AnswerSave(path("A1.NC"));
      enter(d);
    });
    ASSERT_EQ(w.ui.save_requests.size(), 1u);
    EXPECT_EQ(w.ui.save_requests[0].folder,
              name.empty() ? std::string() : (w.home.path() / "jobs").string());
  }
}

// Saving again writes the same program: the sub-figure rows stay after a save, so the second
// file still holds the sub-programs that its main program calls.
TEST_F(PatternSave, SavingTwiceGivesTheSameFile) {
  open([&](Form3& d) {
    figure(d);
    w.ui.AnswerSave(path("one.NC"));
    enter(d);
    w.ui.AnswerSave(path("two.NC"));
    enter(d);
    EXPECT_EQ(d.PatSubKazu, 1);
  });
  EXPECT_FALSE(slurp(path("one.NC")).empty());
  EXPECT_EQ(slurp(path("one.NC")), slurp(path("two.NC")));
}

struct NameCase {
  const char* chosen;
  const char* written;  // "" nothing
  bool told;
};

TEST_F(PatternSave, TheNamesExtensionDecidesWhatIsWritten) {
  const NameCase cases[] = {
      {"part", "part.NC", false},    {"part.nc", "part.nc", false}, {"Part.Nc", "Part.Nc", false},
      {"part.NC", "part.NC", false}, {"part.txt", "", true},        {"part.nc.bak", "", true},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    const fs::path dir = w.home.path() / (std::string("n") + std::to_string(&c - cases));
    fs::create_directories(dir);
    open([&](Form3& d) {
      figure(d);
      w.ui.messages.clear();
      w.ui.AnswerSave((dir / c.chosen).string());
      enter(d);
      EXPECT_EQ(w.ui.messages.size(), c.told ? 1u : 0u);
    });
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename().string());
    EXPECT_EQ(files,
              c.written[0] ? std::vector<std::string>{c.written} : std::vector<std::string>{});
  }
}

TEST_F(PatternSave, NoFigureBuiltWritesNothingWhateverTheMainWindowsPath) {
  f.NcPathKazu = 5;  // a cutting path of the main window
  open([&](Form3& d) {
    d.w->Textfile->SetText("X");
    w.ui.AnswerSave(path("none.NC"));
    enter(d);
    EXPECT_TRUE(d.w->LblNcNone->Visible());
    EXPECT_EQ(d.w->LblNcNone->Caption(), "NCファイルデータがありません");
    EXPECT_EQ(d.w->form.Caption(), "パターン図形Ｎｃ");
    // The sample of a menu entry is no figure either; the next save that writes clears the text.
    d.w->menu_items["mnushim"]->Click();
    w.ui.AnswerSave(path("none.NC"));
    enter(d);
    EXPECT_TRUE(d.w->LblNcNone->Visible());
    figure(d);
    w.ui.AnswerSave(path("some.NC"));
    enter(d);
    EXPECT_FALSE(d.w->LblNcNone->Visible());
  });
  EXPECT_FALSE(fs::exists(path("none.NC")));
  EXPECT_TRUE(fs::exists(path("some.NC")));
}

TEST_F(PatternSave, AFailedSaveKeepsTheOldFileWhole) {
  { std::ofstream(path("locked.NC"), std::ios::binary) << "kept\r\n"; }
  fs::permissions(path("locked.NC"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  { std::ofstream(path("old.NC"), std::ios::binary) << "old program\r\n"; }
  open([&](Form3& d) {
    figure(d);
    w.ui.messages.clear();
    w.ui.AnswerSave(path("locked.NC"));
    enter(d);
    EXPECT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(d.w->form.Caption(), "パターン図形Ｎｃ");
    // A jump past the rows the sub-figure numbers reach: the writer fails part way.
    d.PatPathKazu = kPatSubMax + 1;
    d.PatIdou[kPatSubMax + 1] = 1;
    w.ui.messages.clear();
    w.ui.AnswerSave(path("old.NC"));
    enter(d);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].prompt.rfind("9  ", 0), 0u) << w.ui.messages[0].prompt;
    EXPECT_EQ(d.PatSubKazu, 1);
  });
  EXPECT_EQ(slurp(path("locked.NC")), "kept\r\n");
  EXPECT_EQ(slurp(path("old.NC")), "old program\r\n");
  fs::permissions(path("locked.NC"), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace vn::test::pattern_save_test
