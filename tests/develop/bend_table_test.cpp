// The bend table "Go.TXT": its writer, what the start-up reads back, writes that fail, and the
// bend-table dialog opened from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/startup.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "develop/bend_table_dialog.h"
#include "develop/compose/bend_table.h"
#include "files/atomic_write.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::bend_table_test {
namespace {

namespace fs = std::filesystem;

// A table with every number form the file knows: below 1, zero, negative, whole, long.
constexpr float kThickness[kBendTableRows] = {0.2f, 0,    1.6f, -0.25f, 12.5f, 1, 1.2f,
                                              2,    2.3f, 3,    100,    0.05f, 9, 1.6f};
constexpr float kDistance[kBendTableRows] = {0,    0.2f, 0.2f, -1.5f, 0.3f, 0.5f, 0.5f,
                                             0.7f, 1,    1,    1,     1,    1,    0.2f};
// The same table as the file holds it, written out by hand.
const char* const kFileLines[] = {
    " .2 ",  " 0 ",  " 0 ",   " .2 ", " 1.6 ", " .2 ", "-.25 ", "-1.5 ", " 12.5 ", " .3 ",
    " 1 ",   " .5 ", " 1.2 ", " .5 ", " 2 ",   " .7 ", " 2.3 ", " 1 ",   " 3 ",    " 1 ",
    " 100 ", " 1 ",  " .05 ", " 1 ",  " 9 ",   " 1 ",  " 1.6 ", " .2 ",  "EOF"};

std::vector<std::string> shop_lines() { return {std::begin(kFileLines), std::end(kFileLines)}; }
std::string file_of(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += line + "\r\n";
  return s;
}
std::string shop_file() { return file_of(shop_lines()); }

class BendTable : public ::testing::Test {
 protected:
  fs::path home() const { return temp.path(); }
  fs::path go() const { return home() / "Go.TXT"; }
  // The main window after its load step in the test's program folder.
  Form1& start() {
    f = std::make_unique<Form1>();
    ui.screen.width = 1920;
    ui.screen.height = 1080;
    f->ui = &ui;
    f->form.ClientResized(1920, 1000);
    WireMainForm(*f);
    Form_Load(*f);
    return *f;
  }
  void set_table(Form1& w) {
    for (int i = 0; i < kBendTableRows; ++i) {
      w.GoItaatu[i] = kThickness[i];
      w.GoKyori[i] = kDistance[i];
    }
  }
  void expect_table(const Form1& w, const std::string& what) {
    for (int i = 0; i < kBendTableRows; ++i) {
      EXPECT_EQ(w.GoItaatu[i], kThickness[i]) << what << " row " << i;
      EXPECT_EQ(w.GoKyori[i], kDistance[i]) << what << " row " << i;
    }
  }
  BendTableDialog& dialog() { return BendTableDialogOf(*f); }
  // Opens the dialog from the menu; `script` acts in it while it is shown.
  void open_dialog(std::function<void(BendTableDialog&)> script) {
    ui.AnswerModal([this, script](Form&) { script(dialog()); });
    Events::Run([this] { f->mnuGouseiSet->Click(); });
    Events::Drain();
  }
  void save(BendTableDialog& d) { d.Command1->Press(); }

  test::TempHome temp;
  test::HeadlessPlatform platform;
  test::ScriptedUi ui;
  std::unique_ptr<Form1> f;
};

TEST_F(BendTable, TheWriterGivesTheFileByteForByteAndTheStartUpReadsItBack) {
  Form1& w = start();
  set_table(w);
  w.GouseiItaatu = 7;
  GoFileHozon(w);
  EXPECT_EQ(w.GoFileMei, (home() / "Go.TXT").string());
  const std::string text = ReadWholeFile(go());
  EXPECT_EQ(text, shop_file());
  // No temporary file is left beside it.
  int files = 0;
  for (const auto& e : fs::directory_iterator(home()))
    files += e.path().filename().string().find("Go.TXT") != std::string::npos;
  EXPECT_EQ(files, 1);

  // The start-up reads the same table from the file, whatever follows the 28 value lines.
  const std::string without_eof = text.substr(0, text.size() - 5);
  struct Case {
    const char* what;
    std::string file;
  };
  for (const Case& c : {Case{"as written", text}, Case{"lines after EOF", text + "1\r\n2\r\nx\r\n"},
                        Case{"no EOF", without_eof}}) {
    AtomicWriteFile(go(), c.file);
    ui.messages.clear();
    Form1& again = start();
    EXPECT_TRUE(ui.messages.empty()) << c.what;
    expect_table(again, c.what);
    EXPECT_EQ(again.GouseiItaatu, kThickness[13]) << c.what;
    EXPECT_EQ(again.GouseiKyori, kDistance[13]) << c.what;
  }
}

// A probe write into what the test made read-only: root is not stopped by the mode bits.
bool read_only_holds(const fs::path& probe) {
  std::ofstream out(probe, std::ios::app);
  bool wrote = static_cast<bool>(out);
  out.close();
  return !wrote;
}

TEST_F(BendTable, AWriteThatCannotReplaceTheFileFailsAndKeepsTheOldOne) {
  Form1& w = start();
  const std::string old = ReadWholeFile(go());
  set_table(w);
  struct Case {
    const char* what;
    fs::path locked;
    fs::perms mode;
  };
  for (const Case& c :
       {Case{"read-only file", go(), fs::perms::owner_read},
        Case{"read-only folder", home(), fs::perms::owner_read | fs::perms::owner_exec}}) {
    fs::permissions(c.locked, c.mode);
    const bool holds = read_only_holds(c.locked == go() ? go() : home() / "probe");
    if (holds) {
      EXPECT_THROW(GoFileHozon(w), RuntimeError) << c.what;
      EXPECT_EQ(ReadWholeFile(go()), old) << c.what;
    }
    fs::permissions(c.locked, fs::perms::owner_all);
    fs::remove(home() / "probe");
    EXPECT_EQ(ReadWholeFile(go()), old) << c.what;
    if (!holds)
      GTEST_SKIP() << "running as root: the mode bits do not stop its writes (" << c.what << ")";
  }
}

TEST_F(BendTable, TheDialogShowsTheTableInMemoryAndItsSavesKeepIt) {
  AtomicWriteFile(go(), shop_file());
  Form1& w = start();
  open_dialog([&](BendTableDialog& d) {
    for (int i = 0; i < kBendTableRows; ++i) {
      EXPECT_EQ(BendValueOfText(d.Text1[i]->Text()), kThickness[i]) << i;
      EXPECT_EQ(BendValueOfText(d.Text2[i]->Text()), kDistance[i]) << i;
    }
    EXPECT_EQ(d.Text1[0]->Text(), "0.2");  // plain text, a zero before the point
    EXPECT_EQ(d.Text2[3]->Text(), "-1.5");
    EXPECT_FALSE(d.Text1[13]->Visible());
    EXPECT_FALSE(d.Text2[13]->Visible());
    d.Text2[5]->SetText("0.8");
    save(d);
  });
  EXPECT_FALSE(dialog().form.Visible());
  EXPECT_EQ(w.GoKyori[5], 0.8f);
  std::string saved = ReadWholeFile(go());
  std::vector<std::string> expected = shop_lines();
  expected[11] = " .8 ";  // the distance of row 5
  EXPECT_EQ(saved, file_of(expected));

  // A composition changed the current pair since: the next save writes that pair, and the
  // changed row 5 stays.
  w.GoItaatu[13] = 3.2f;
  w.GoKyori[13] = 0.5f;
  w.GouseiItaatu = 3.2f;
  w.GouseiKyori = 0.5f;
  open_dialog([&](BendTableDialog& d) {
    EXPECT_EQ(d.Text2[5]->Text(), "0.8");
    EXPECT_EQ(d.Text1[13]->Text(), "3.2");
    EXPECT_EQ(d.Text2[13]->Text(), "0.5");
    save(d);
  });
  expected[26] = " 3.2 ";
  expected[27] = " .5 ";
  EXPECT_EQ(ReadWholeFile(go()), file_of(expected));
  EXPECT_EQ(w.GoKyori[5], 0.8f);
  EXPECT_EQ(w.GouseiItaatu, 3.2f);
  ui.VerifyAllUsed();
}

TEST_F(BendTable, TheDialogTakesTheLeadingNumberOfEachBox) {
  Form1& w = start();
  w.GouseiItaatu = 4;
  w.GouseiKyori = 0.7f;
  struct Case {
    const char* typed;
    float value;
    const char* line;
  };
  const Case cases[] = {{"abc", 0, " 0 "},     {"2.5mm", 2.5f, " 2.5 "}, {" 1 2", 1, " 1 "},
                        {"-3", -3, "-3 "},     {"", 0, " 0 "},           {".25", 0.25f, " .25 "},
                        {"1e2", 100, " 100 "}, {"1.6 ", 1.6f, " 1.6 "}};
  for (const Case& c : cases) {
    open_dialog([&](BendTableDialog& d) {
      d.Text1[0]->SetText(c.typed);
      d.Text2[12]->SetText(c.typed);
      save(d);
    });
    EXPECT_EQ(w.GoItaatu[0], c.value) << c.typed;
    EXPECT_EQ(w.GoKyori[12], c.value) << c.typed;
    std::string text = ReadWholeFile(go());
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.line) << c.typed;
  }
  // The dialog leaves the current pair of composition alone.
  EXPECT_EQ(w.GouseiItaatu, 4.0f);
  EXPECT_EQ(w.GouseiKyori, 0.7f);
}

TEST_F(BendTable, TheCloseBoxSavesNothing) {
  AtomicWriteFile(go(), shop_file());
  Form1& w = start();
  open_dialog([&](BendTableDialog& d) {
    d.Text1[2]->SetText("5");
    d.Text2[13]->SetText("9");
    EXPECT_TRUE(d.form.RequestClose(0));
  });
  EXPECT_EQ(ReadWholeFile(go()), shop_file());
  expect_table(w, "after the close box");
  // Reopened, it shows the table again, not what was typed before the close.
  open_dialog([&](BendTableDialog& d) {
    EXPECT_EQ(d.Text1[2]->Text(), "1.6");
    EXPECT_EQ(d.Text2[13]->Text(), "0.2");
    d.form.RequestClose(0);
  });
}

TEST_F(BendTable, AFailedSaveShowsTheErrorAndClosesTheDialog) {
  Form1& w = start();
  // A folder where the file should be: no rename replaces it, whoever runs the test.
  fs::remove(go());
  fs::create_directory(go());
  AtomicWriteFile(go() / "kept", "x");
  open_dialog([&](BendTableDialog& d) {
    d.Text1[0]->SetText("7");
    d.Text2[13]->SetText("1e39");  // no single-precision number
    save(d);
  });
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt, "6  オーバーフローしました。");
  EXPECT_FALSE(dialog().form.Visible());
  EXPECT_EQ(w.GoItaatu[0], 7.0f);  // the pairs taken before the error stay in the table
  ui.messages.clear();
  open_dialog([&](BendTableDialog& d) {
    d.Text1[1]->SetText("8");
    save(d);
  });
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt.substr(0, 4), "75  ");
  EXPECT_FALSE(dialog().form.Visible());
  EXPECT_EQ(w.GoItaatu[1], 8.0f);
  EXPECT_TRUE(fs::is_directory(go()));
  EXPECT_EQ(ReadWholeFile(go() / "kept"), "x");
  int left = 0;
  for (const auto& e : fs::directory_iterator(home()))
    left += e.path().filename().string().rfind(".Go.TXT", 0) == 0;
  EXPECT_EQ(left, 0);  // no temporary file left behind
}

}  // namespace
}  // namespace vn::bend_table_test
