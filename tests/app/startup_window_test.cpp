// The main window on the headless platform: the load step in a temporary program folder, its
// layout, the settings, the backup offer, the command-line file, and closing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "state/form1.h"
#include "interaction/change_count.h"
#include "app/main_form.h"
#include "app/main_layout.h"
#include "app/machine_menu.h"
#include "interaction/settings.h"
#include "app/shutdown.h"
#include "app/splash.h"
#include "app/startup.h"
#include "app/startup_rules.h"
#include "bom/table_editor.h"
#include "catalog/piping_palette.h"
#include "files/file_save.h"
#include "files/iow_file.h"
#include "select/colour_commands.h"
#include "model/stores.h"
#include "platform/system.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::startup_window_test {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_all(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

class StartupWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.screen.width = 1920;
    ui.screen.height = 1080;
    f = std::make_unique<Form1>();
    f->ui = &ui;
    f->form.ClientResized(1920, 1000);
    WireMainForm(*f);
  }
  fs::path home() const { return temp.path(); }
  void settings(const std::string& sentak, const std::string& backup = "0") {
    write_all(home() / "Vurev.ini",
              "[Vurev]\r\nSENTAK=" + sentak + "\r\n[BACKUP]\r\nBACKUPNO=" + backup + "\r\n");
  }
  std::string ini(const std::string& section, const std::string& key) {
    return sys::IniGet(home() / "Vurev.ini", section, key, "missing");
  }
  // The machine items whose caption carries the mark.
  std::vector<std::string> marked_machines() {
    std::vector<std::string> out;
    for (const auto& item : MachineMenuItems()) {
      auto* m = static_cast<Menu*>(f->form.Find(std::string(item.name)));
      if (m && m->Caption().find("●") != std::string::npos) out.emplace_back(item.name);
    }
    return out;
  }
  void store_lines(int n) {
    for (int i = 0; i < n; ++i) {
      f->PenX1 = 0;
      f->PenY1 = i * 10.0;
      f->PenX2 = 100;
      f->PenY2 = i * 10.0 + 5;
      SenStock(*f);
    }
    f->ZukeiTotal = n;  // what the command reset's tidy-up counts
  }

  test::TempHome temp;
  test::HeadlessPlatform platform;
  test::ScriptedUi ui;
  std::unique_ptr<Form1> f;
};

TEST_F(StartupWindow, NewFolderGetsSettingsAndBendTableAndTheWindowItsLayout) {
  Form_Load(*f);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(f->Form1LoadStage, LoadStage::kComplete);
  EXPECT_EQ(ini("Vurev", "SENTAK"), "1");
  EXPECT_EQ(ini("BACKUP", "BACKUPNO"), "0");
  EXPECT_EQ(read_all(home() / "Go.TXT").substr(0, 10), " 1 \r\n 0 \r\n");
  EXPECT_FLOAT_EQ(f->GoItaatu[12], 9.0f);
  EXPECT_FLOAT_EQ(f->GouseiItaatu, 1.0f);
  EXPECT_EQ(f->Text1->Text(),
            "VORNELです。今日も頑張りましょう。バックファイル数は0ですNCは三菱です");

  // Inner size 1920 x 1000 on a 1920 x 1080 screen.
  EXPECT_EQ(f->form.Caption(), "VN308");
  EXPECT_EQ(f->MojiSize, 10);
  auto near = [](const Control* c, int l, int t, int w, int h) {
    EXPECT_NEAR(c->Left(), l, 1) << c->Name();
    EXPECT_NEAR(c->Top(), t, 1) << c->Name();
    EXPECT_NEAR(c->Width(), w, 1) << c->Name();
    EXPECT_NEAR(c->Height(), h, 1) << c->Name();
  };
  near(f->Picmain, 0, 75, 1705, 925);  // cut at the bottom edge, with square pixels
  EXPECT_NEAR(f->GamenHi, 925.0 / 1705, 1e-3);
  near(f->FramZukei, 1709, 22, 211, 978);
  near(f->Textx, 691, 0, 115, 22);
  near(f->Texty, 691, 22, 115, 22);
  near(f->Textr, 691, 44, 115, 22);
  near(f->Textx2, 509, 0, 115, 22);
  near(f->OptV, 106, 25, 106, 25);  // right palette column, in the frame's own coordinates
  EXPECT_EQ(f->OptV->Container(), f->FramZukei);
  EXPECT_EQ(f->PixelHaba, f->Picmain->Width() - 3);
  EXPECT_EQ(f->Picmain->BackColor(), 0);
  EXPECT_FLOAT_EQ(f->picmain->ScaleWidth(), 360.0f);
  EXPECT_FALSE(f->Opt3dHyouji->Visible());
  EXPECT_FALSE(f->Optback->Enabled());
  EXPECT_FALSE(f->mnuWell->Enabled());
  EXPECT_FALSE(f->mnu3D[6]->Enabled());
  EXPECT_TRUE(f->mnu3D[8]->Enabled());
  EXPECT_TRUE(f->OptNoten->Value());
  EXPECT_EQ(f->InsatuMaisu, 1);
}

TEST_F(StartupWindow, SettingSelectsTheCuttingMachine) {
  settings("7");
  Form_Load(*f);
  EXPECT_EQ(marked_machines(), std::vector<std::string>{"mnuKomatuTokeiSubari"});
  EXPECT_EQ(f->NcKishu, NcKishu::KomatsuClockwiseSub);
  const std::string t = f->Text1->Text();
  EXPECT_EQ(t.substr(t.size() - std::string("NCはコマツTFP3051時計サブ有りです").size()),
            "NCはコマツTFP3051時計サブ有りです");
  EXPECT_EQ(t.rfind("VORNELです。", 0), 0u);
}

TEST_F(StartupWindow, MachineCodesFromTenUpSelectMachineOneWithoutTheGreeting) {
  settings("12");
  Form_Load(*f);
  EXPECT_EQ(f->NcKishu, NcKishu::Mitsubishi);
  EXPECT_EQ(marked_machines(), std::vector<std::string>{"mnuMitubisi"});
  EXPECT_EQ(f->Text1->Text(), "三菱レーザ");
}

// The machine items: which carry the mark, what the prompt box gets, the heads' own captions,
// and what a restart brings back.
TEST_F(StartupWindow, MachineItemsMarkTheirChoiceAndWriteTheirPrompt) {
  Form_Load(*f);
  f->Text1->SetText("before");
  MachineItemClick(*f, "mnuKomatuSubari");
  EXPECT_EQ(f->NcKishu, NcKishu::KomatsuSub);
  EXPECT_EQ(f->Text1->Text(), "before");
  EXPECT_EQ(marked_machines(), (std::vector<std::string>{"mnuKomatu", "mnuKomatuSubari"}));
  MachineItemClick(*f, "mnuKomatuSubNasi");
  EXPECT_EQ(f->NcKishu, NcKishu::KomatsuNoSub);
  EXPECT_EQ(f->Text1->Text(), "コマツTFP3051サブ無");
  MachineItemClick(*f, "mnuSibuyaTokei");
  EXPECT_EQ(f->NcKishu, NcKishu::ShibuyaClockwise);
  EXPECT_EQ(marked_machines(), std::vector<std::string>{"mnuSibuyaTokei"});
  MachineItemClick(*f, "mnuSibuyaHantokei");
  EXPECT_EQ(marked_machines(), (std::vector<std::string>{"mnuSibuya3530", "mnuSibuyaHantokei"}));
  MachineItemClick(*f, "mnuKomatuTokeiSubari");
  EXPECT_EQ(static_cast<Menu*>(f->form.Find("mnuKomatu"))->Caption(), "　コマツTFP3051");
  MachineItemClick(*f, "mnu40CFL");
  EXPECT_EQ(f->NcKishu, NcKishu::MitsubishiHvp);
  EXPECT_EQ(f->NcKishu40CF, 1);
}

TEST_F(StartupWindow, RestartBringsBackTheMachineButNotThe40CF) {
  struct Case {
    const char* sentak;
    int code;
    const char* item;
  } cases[] = {{"40", 1, "mnuMitubisi"}, {"0", 0, "mnuHVP"}};
  for (const Case& c : cases) {
    SetUp();
    settings(c.sentak);
    f->NcKishu40CF = 1;
    Form_Load(*f);
    EXPECT_EQ(f->NcKishu, c.code) << c.sentak;
    if (c.code == 0) {
      EXPECT_EQ(f->NcKishu40CF, 0);
    }
    EXPECT_EQ(marked_machines(), std::vector<std::string>{c.item}) << c.sentak;
  }
}

TEST_F(StartupWindow, CounterClockwiseShibuyaAndARoundedValue) {
  settings("1.6");  // the nearest whole number: 2
  Form_Load(*f);
  EXPECT_EQ(f->NcKishu, NcKishu::Shibuya);
  EXPECT_EQ(marked_machines(), (std::vector<std::string>{"mnuSibuya3530", "mnuSibuyaHantokei"}));
}

TEST_F(StartupWindow, BrokenFilesGetTheirMessageAndTheDefaultsAndTheLoadGoesOn) {
  std::string fourteen;
  for (int i = 0; i < 14; ++i) fourteen += " 7 \r\n";
  write_all(home() / "Go.TXT", fourteen);
  settings("abc", "300");
  Form_Load(*f);
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].prompt.rfind("62  ", 0), 0u);  // Go.TXT ends too soon
  const std::string ini_file = (home() / "Vurev.ini").string();
  EXPECT_EQ(ui.messages[1].prompt,
            "設定ファイル" + ini_file + "の[BACKUP]のBACKUPNO=300は0から255の数ではありません。0を使います。");
  EXPECT_EQ(ui.messages[2].prompt,
            "設定ファイル" + ini_file + "の[Vurev]のSENTAK=abcは数ではありません。1を使います。");
  EXPECT_EQ(ui.messages[0].title, "Vornel");
  EXPECT_EQ(ui.messages[2].title, "Vornel");
  EXPECT_FLOAT_EQ(f->GoItaatu[1], 1.2f);             // the built-in rows, not the broken file's
  EXPECT_EQ(read_all(home() / "Go.TXT"), fourteen);  // and the file is left as it was
  EXPECT_EQ(f->BackupNo, 0);
  EXPECT_EQ(f->NcKishu, NcKishu::Mitsubishi);
  EXPECT_EQ(f->Form1LoadStage, LoadStage::kComplete);
  EXPECT_NE(f->Text1->Text().find("NCは三菱です"), std::string::npos);
}

// Each setting that is missing or no byte is named once, with the file, the section and what it
// holds, and its default is used; the values beside it are read as they are.
TEST_F(StartupWindow, EachBadSettingIsNamedOnceWithItsFileAndDefault) {
  const std::string ini_file = (home() / "Vurev.ini").string();
  const struct {
    std::string file;
    std::vector<std::string> said;
    int machine;
    int backup;
  } cases[] = {
      {"[Vurev]\r\nSENTAK=-1\r\n[BACKUP]\r\nBACKUPNO=7\r\n",
       {"の[Vurev]のSENTAK=-1は0から255の数ではありません。1を使います。"}, 1, 7},
      {"[Vurev]\r\nSENTAK=255.6\r\n[BACKUP]\r\nBACKUPNO=1e999\r\n",
       {"の[BACKUP]のBACKUPNO=1e999は数ではありません。0を使います。",
        "の[Vurev]のSENTAK=255.6は0から255の数ではありません。1を使います。"},
       1, 0},
      {"[Vurev]\r\nSENTAK=6\r\n",
       {"の[BACKUP]のBACKUPNOがありません。0を使います。"}, 6, 0},
      {"[BACKUP]\r\nBACKUPNO=\r\n",
       {"の[BACKUP]のBACKUPNO=は数ではありません。0を使います。",
        "の[Vurev]のSENTAKがありません。1を使います。"},
       1, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    ui.messages.clear();
    write_all(home() / "Vurev.ini", c.file);
    Form_Load(*f);
    ASSERT_EQ(ui.messages.size(), c.said.size()) << c.file;
    for (std::size_t i = 0; i < c.said.size(); ++i)
      EXPECT_EQ(ui.messages[i].prompt, "設定ファイル" + ini_file + c.said[i]) << c.file;
    EXPECT_EQ(f->NcKishu, c.machine) << c.file;
    EXPECT_EQ(f->BackupNo, c.backup) << c.file;
    EXPECT_EQ(f->Form1LoadStage, LoadStage::kComplete) << c.file;
  }
}

// A program folder that takes no file (read-only): one message names the folder and the files
// it would not take, the run starts with the built-in values, and no setting is called broken.
// The start runs in a child process of an ordinary user, for whom the folder's mode holds.
TEST_F(StartupWindow, AReadOnlyProgramFolderIsNamedOnceAndTheStartGoesOn) {
  fs::permissions(home(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(out[0]);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    Form_Load(*f);
    std::string report;
    for (const auto& m : ui.messages) report += m.prompt + "\n";
    report += std::to_string(static_cast<int>(f->NcKishu)) + " " + std::to_string(f->BackupNo) +
              " " + std::to_string(f->GoItaatu[1]) + " " +
              std::to_string(f->Form1LoadStage == LoadStage::kComplete);
    const bool sent = ::write(out[1], report.data(), report.size()) ==
                      static_cast<ssize_t>(report.size());
    ::_exit(sent ? 0 : 4);
  }
  ::close(out[1]);
  std::string report;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) report.append(buf, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  fs::permissions(home(), fs::perms::owner_all, fs::perm_options::add);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(report, "プログラムのフォルダ" + home().string() +
                        "/にファイルを作れません: 書き込みできません。\r\n"
                        "Go.TXTとVurev.iniは組み込みの値を使い、保存しません。\n"
                        "1 0 1.200000 1");
  EXPECT_FALSE(fs::exists(home() / "Go.TXT"));
  EXPECT_FALSE(fs::exists(home() / "Vurev.ini"));
}

TEST_F(StartupWindow, BackupOfferCountsAndDeletesOnlyDatedBackups) {
  for (int i = 0; i < 21; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "2026年01月02日03時04分%02d秒.iow", i);
    write_all(home() / name, "x");
  }
  write_all(home() / "plan.iow", "keep");
  write_all(home() / "tank.iow", "keep");
  ui.AnswerMsgBox(kIdYes, "バックファイル数は21です削除しますか？");
  Form_Load(*f);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "立体図形表示");
  EXPECT_EQ(ui.messages[0].style, kMbYesNoCancel);
  EXPECT_EQ(sys::ListFiles(home(), "*.iow"), (std::vector<std::string>{"plan.iow", "tank.iow"}));
  EXPECT_NE(f->Text1->Text().find("バックファイル数は0です"), std::string::npos);
}

TEST_F(StartupWindow, TwentyBackupsAskNothingAndNoKeepsThem) {
  for (int i = 0; i < 20; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "2026年01月02日03時04分%02d秒.iow", i);
    write_all(home() / name, "x");
  }
  Form_Load(*f);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NE(f->Text1->Text().find("バックファイル数は20です"), std::string::npos);
}

TEST_F(StartupWindow, QuotedCommandLineDxfIsOpenedInAnyCase) {
  fs::create_directories(home() / "in put");
  const fs::path dxf = home() / "in put" / "a b.dxf";
  write_all(
      dxf,
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n0\nENDSEC\n0\nEOF\n");
  f->KidouHikisu = "\"" + dxf.string() + "\"";
  Form_Load(*f);
  EXPECT_EQ(f->OpenFileMei, dxf.string());
  EXPECT_GE(f->SenSaigo, 1);  // the line of the file reached the drawing

  auto g = std::make_unique<Form1>();
  g->ui = &ui;
  g->form.ClientResized(1920, 1000);
  const fs::path upper = home() / "in put" / "A B.DXF";
  fs::copy_file(dxf, upper);
  g->KidouHikisu = "\"" + upper.string() + "\"";
  Form_Load(*g);
  EXPECT_EQ(g->OpenFileMei, upper.string());
  EXPECT_GE(g->SenSaigo, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupWindow, ADrawingFileOrAnUpperCaseDxfOpensAndAnyOtherNameIsRefusedInWords) {
  // A drawing saved by the program, then named on the command line of the next start.
  Form_Load(*f);
  store_lines(3);
  const fs::path drawing = home() / "t1.iow";
  ui.AnswerSave(drawing.string());
  FileHozon(*f, 0);
  ASSERT_TRUE(fs::exists(drawing));
  const fs::path dxf = home() / "X.DXF";
  write_all(
      dxf,
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n0\nENDSEC\n0\nEOF\n");
  write_all(home() / "notes.txt", "a shopping list");

  struct Case {
    std::string command_line;
    std::int32_t lines;    // entities in the drawing after the start
    std::string file_mei;  // the drawing's file afterwards
    bool refused;
  };
  const Case cases[] = {{drawing.string(), 3, drawing.string(), false},
                        {"\"" + dxf.string() + "\"", 1, dxf.string(), false},
                        {(home() / "notes.txt").string(), 0, "", true},
                        {"", 0, "", false}};
  for (const Case& c : cases) {
    ui.messages.clear();
    auto g = std::make_unique<Form1>();
    g->ui = &ui;
    g->form.ClientResized(1920, 1000);
    WireMainForm(*g);
    g->KidouHikisu = c.command_line;
    Form_Load(*g);
    EXPECT_EQ(g->ZukeiTotal, c.lines) << c.command_line;
    EXPECT_EQ(g->FileMei, c.file_mei) << c.command_line;
    if (c.refused) {
      ASSERT_EQ(ui.messages.size(), 1u) << c.command_line;
      EXPECT_EQ(ui.messages[0].prompt,
                "図面ファイル(*.iow)かDXFファイル(*.dxf)ではないので開きません: " + c.command_line);
      EXPECT_NE(g->Text1->Text().find("VORNELです。"), std::string::npos);  // started all the same
    } else {
      EXPECT_TRUE(ui.messages.empty()) << c.command_line << ": " << ui.messages[0].prompt;
    }
    EXPECT_EQ(g->Form1LoadStage, LoadStage::kComplete);
  }
  EXPECT_EQ(read_all(home() / "notes.txt"), "a shopping list");
}

TEST_F(StartupWindow, EveryControlEndsInsideTheWindowAtEverySize) {
  struct Size {
    int width, height;
  };
  for (const Size& size : {Size{1024, 700}, Size{1600, 1000}, Size{1920, 1080}, Size{1280, 1024}}) {
    const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
    ui.screen.width = size.width;
    ui.screen.height = size.height;
    auto g = std::make_unique<Form1>();
    g->ui = &ui;
    g->form.ClientResized(size.width, size.height);
    WireMainForm(*g);
    Form_Load(*g);
    auto inside = [&](const Control* c) {
      const Control* box = c->Container();
      const int room_w = box ? box->Width() : size.width,
                room_h = box ? box->Height() : size.height;
      EXPECT_GE(c->Left(), 0) << c->Name() << " at " << at;
      EXPECT_GE(c->Top(), 0) << c->Name() << " at " << at;
      EXPECT_LE(c->Left() + c->Width(), room_w) << c->Name() << " at " << at;
      EXPECT_LE(c->Top() + c->Height(), room_h) << c->Name() << " at " << at;
      if (box) {  // and the frame itself lies inside the window
        EXPECT_LE(box->Left() + box->Width(), size.width) << box->Name() << " at " << at;
        EXPECT_LE(box->Top() + box->Height(), size.height) << box->Name() << " at " << at;
      }
    };
    int checked = 0;
    for (const MainControlDesign& s : MainControlDesigns()) {
      const Control* c = g->form.Find(std::string(s.name), s.index);
      ASSERT_NE(c, nullptr) << s.name;
      inside(c);
      ++checked;
    }
    inside(g->Picmain);
    EXPECT_GT(checked, 150);
    // The palette keeps its rows in order and alike: the last row below the one before, each
    // as high as the first, 戻る and 進む side by side at half the width of 黒印刷.
    EXPECT_EQ(g->Optback->Top(), g->Optprintblack->Top()) << at;
    EXPECT_NEAR(g->Optback->Top() - g->OptYajirushi->Top(), g->OptYajirushi->Height(), 1) << at;
    EXPECT_NEAR(g->Optback->Height(), g->OptH->Height(), 1) << at;
    EXPECT_EQ(g->Optgo->Left(), g->Optback->Left() + g->Optback->Width()) << at;
    EXPECT_NEAR(2 * g->Optback->Width(), g->Optprintblack->Width(), 2) << at;
    EXPECT_EQ(g->Optprintblack->Top() + g->Optprintblack->Height(), g->FramZukei->Height()) << at;
    // The view keeps square pixels: its proportion is the canvas's own.
    EXPECT_NEAR(g->GamenHi, double(g->Picmain->Height()) / g->Picmain->Width(), 2e-3) << at;
  }
}

TEST_F(StartupWindow, HelpWithoutItsFileSaysSoInWords) {
  Form_Load(*f);
  f->mnuhelp->Click();
  EXPECT_TRUE(ui.help_shown.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt,
            "ヘルプファイルが見つかりません: " + (home() / "VNHELP.hlp").string());
}

TEST_F(StartupWindow, ClosingAsksForANewDrawingAndCancelKeepsTheWindow) {
  settings("4", "9");
  Form_Load(*f);
  ui.messages.clear();
  f->form.SetVisible(true);
  store_lines(3);
  ui.AnswerMsgBox(kIdCancel, "変更図形が存在します保存しますか？");
  EXPECT_FALSE(f->form.RequestClose());
  EXPECT_TRUE(f->form.Visible());
  EXPECT_EQ(ui.program_ended, 0);  // the program runs on
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].style, kMbYesNoCancel + kMbExclamation);
  EXPECT_EQ(ui.messages[0].title, "ＶＯＲＮＥＬ");

  // Yes with the save dialog cancelled keeps it open too.
  ui.AnswerMsgBox(kIdYes);
  ui.AnswerSave("");
  EXPECT_FALSE(f->form.RequestClose());

  // No closes without a backup: three entities are not more than ten.
  f->NcKishu = NcKishu::KomatsuClockwiseNoSub;
  EXPECT_EQ(ui.program_ended, 0);
  ui.AnswerMsgBox(kIdNo);
  EXPECT_TRUE(f->form.RequestClose());
  EXPECT_EQ(ui.program_ended, 1);  // once the shutdown has run
  EXPECT_TRUE(sys::ListFiles(home(), "*.iow").empty());
  EXPECT_EQ(ini("Vurev", "SENTAK"), "8");
  EXPECT_EQ(ini("BACKUP", "BACKUPNO"), "9");
}

TEST_F(StartupWindow, YesWithASavedDrawingCloses) {
  Form_Load(*f);
  f->form.SetVisible(true);
  store_lines(3);
  const fs::path plan = home() / "plan.iow";
  ui.AnswerMsgBox(kIdYes);
  ui.AnswerSave(plan.string());
  EXPECT_TRUE(f->form.RequestClose());
  EXPECT_TRUE(fs::exists(plan));
  EXPECT_EQ(f->FileMei, plan.string());
  EXPECT_EQ(f->HozonZukeiTotal, 3);
}

TEST_F(StartupWindow, ASaveSettlesTheQuestionAndARecolourBringsItBack) {
  Form_Load(*f);
  store_lines(3);
  EXPECT_TRUE(ZukeiHozonShitsumon(*f));
  ui.AnswerSave((home() / "plan.iow").string());
  FileHozon(*f, 0);
  EXPECT_FALSE(ZukeiHozonShitsumon(*f));
  f->ZukeiNo = 1;
  SenIroHenkan(*f, 0);  // same number of entities, but the drawing changed
  EXPECT_TRUE(ZukeiHozonShitsumon(*f));
}

TEST_F(StartupWindow, ElevenEntitiesLeaveADatedBackupAndThisRunsUndoFilesGo) {
  Form_Load(*f);
  store_lines(11);
  f->UnDoKazu = 3;
  for (int n = 1; n <= 3; ++n) write_all(UnDoFileName(n), "u");
  write_all(home() / "UnDo1-1.iiw", "another copy of the program");
  ui.AnswerMsgBox(kIdNo);
  EXPECT_TRUE(f->form.RequestClose());
  auto backups = sys::ListFiles(home(), "*.iow");
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_TRUE(IsDatedBackupName(backups[0])) << backups[0];
  EXPECT_EQ(sys::ListFiles(home(), "*.iiw"), std::vector<std::string>{"UnDo1-1.iiw"});
}

TEST_F(StartupWindow, SavedAndUnchangedClosesWithoutAQuestion) {
  Form_Load(*f);
  store_lines(2);
  f->FileMei = (home() / "plan.iow").string();
  f->HozonZukeiTotal = 2;
  ZukeiHozonZumi(*f);
  EXPECT_FALSE(ZukeiHozonShitsumon(*f));
  f->HenkouKaunta += 1;  // a move leaves the count of entities as it was
  EXPECT_TRUE(ZukeiHozonShitsumon(*f));
  f->HenkouKaunta -= 1;
  EXPECT_TRUE(f->form.RequestClose());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupWindow, ClosingTheMainWindowClosesTheTableEditorAndThePipingPalette) {
  Form_Load(*f);
  mnuTable_Click(*f);
  HaikanPaletteShow(*f);
  const std::shared_ptr<FormEx> table = f->HyouWindow;
  ASSERT_TRUE(table && table->form.Visible());
  ASSERT_TRUE(f->FormHaikanWindow && f->FormHaikanWindow->form.Visible());
  EXPECT_TRUE(f->form.RequestClose());
  EXPECT_FALSE(table->form.Visible());
  EXPECT_EQ(f->HyouHyoujiChuu, 0);
  EXPECT_FALSE(f->HyouWindow);
  EXPECT_FALSE(f->FormHaikanWindow);
  EXPECT_EQ(ui.program_ended, 1);
}

TEST_F(StartupWindow, AStartThatStoppedHalfWayWritesNoSettings) {
  settings("5", "17");
  Form_Load(*f);
  f->Form1LoadStage = LoadStage::kStopped;
  f->NcKishu = NcKishu::MitsubishiHvp;
  EXPECT_TRUE(f->form.RequestClose());
  EXPECT_EQ(ini("Vurev", "SENTAK"), "5");
  EXPECT_EQ(ini("BACKUP", "BACKUPNO"), "17");
}

TEST_F(StartupWindow, SplashShowsTheVersionThenGivesWayToTheMainWindow) {
  SplashForm splash;
  RunStartSequence(ui, splash, *f);
  EXPECT_EQ(ui.shown_forms, (std::vector<std::string>{"frmSplash", "Form1"}));
  EXPECT_GE(ui.do_events_count, 1);
  EXPECT_EQ(splash.lblVersion->Caption(), "ﾊﾞｰｼﾞｮﾝ 3.0.8");
  EXPECT_EQ(splash.lblCompanyProduct->Caption(), "ＶＯＲＮＥＬ");
  EXPECT_TRUE(splash.closed);
  EXPECT_FALSE(splash.form.Visible());
  EXPECT_TRUE(f->form.Visible());
  EXPECT_EQ(f->form.WindowState(), 2);
}

TEST_F(StartupWindow, AKeyOrAClickClosesTheSplashAtOnce) {
  SplashForm splash;
  splash.ui = &ui;
  frmSplash_Load(splash);
  ui.Show(splash.form);
  splash.Frame1->Click();
  EXPECT_TRUE(splash.closed);
  EXPECT_FALSE(splash.form.Visible());

  SplashForm other;
  other.ui = &ui;
  frmSplash_Load(other);
  ui.Show(other.form);
  other.form.DispatchKeyPress('a');
  EXPECT_TRUE(other.closed);
}

TEST_F(StartupWindow, ProgramFolderPathsAndCaptionHeight) {
  EXPECT_EQ(AppPathGet(), home().string() + "/");
  EXPECT_EQ(FileMeiRyaku("/home/shop/plans/tank.iow"), "plans/tank.iow");
  EXPECT_EQ(FileMeiRyaku("/tank.iow"), "/tank.iow");
  EXPECT_EQ(FileMeiRyaku(""), "");
  ui.screen.caption_height = 23;
  MadoWakuSize(*f);
  EXPECT_EQ(f->CaptionTakasa, 345);
  EXPECT_EQ(SettingToByte("3.4"), 3);
  EXPECT_EQ(SettingToByte("3.6"), 4);
  EXPECT_EQ(SettingToByte("255"), 255);
  EXPECT_FALSE(SettingToByte("256"));
  EXPECT_FALSE(SettingToByte("ERROR"));
}

TEST_F(StartupWindow, MenuItemsReachTheirHandlers) {
  Form_Load(*f);
  write_all(home() / "VNHELP.hlp", "help");
  f->mnuhelp->Click();
  EXPECT_EQ(ui.help_shown.size(), 1u);
  if (!ui.help_shown.empty()) {
    EXPECT_NE(ui.help_shown[0].find((home() / "VNHELP.hlp").string()), std::string::npos);
  }
  f->mnuHV2->Click();
  EXPECT_EQ(f->NcKishu, NcKishu::MitsubishiHv2Clockwise);
  EXPECT_EQ(f->Text1->Text(), "三菱レーザ(HV2-R)");
  EXPECT_EQ(marked_machines(), std::vector<std::string>{"mnuHV2"});
  f->mnu40CFL->Click();
  EXPECT_EQ(f->NcKishu, NcKishu::MitsubishiHvp);
  EXPECT_EQ(f->NcKishu40CF, 1);
  for (const auto& item : MainMenuDesigns()) {
    auto* m = static_cast<Menu*>(f->form.Find(std::string(item.name), item.index));
    ASSERT_NE(m, nullptr) << item.name;
    bool parent = false;
    for (const auto& other : MainMenuDesigns()) parent = parent || other.parent == item.name;
    if (!parent && item.caption != "-") {
      EXPECT_TRUE(static_cast<bool>(m->Click)) << item.name;
    }
  }
  f->form.SetVisible(true);
  f->mnuExit->Click();
  EXPECT_FALSE(f->form.Visible());
  EXPECT_EQ(ui.program_ended, 1);
}

}  // namespace
}  // namespace vn::startup_window_test
