// The development dialog as the main window drives it: what the main window finds when the
// dialog closes, and what the dialog's window, boxes and keys do while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "develop/dialog/form2.h"
#include "develop/kind_table.h"
#include "model/stores.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::develop_dialog_test {
namespace {

// A generator that notes how the development command runs it.
struct Run {
  bool chuu;
  int pen_senshu;
  int kind;
  double sd, d, h;
};
std::vector<Run> g_runs;
bool g_raise = false;

void recording_generator(Form1& f) {
  g_runs.push_back({f.TenkaiChuu, f.PenSenshu, f.TenkaiSyurui, f.TenkaiSD, f.TenkaiD, f.TenkaiH});
  if (g_raise) {
    SenStockPub(f, 0, 0, 100, 0, 255, 0);
    throw RuntimeError(11, "0 で除算しました。");
  }
}

class DevelopDialog : public ::testing::Test {
 protected:
  DevelopDialog() {
    g_runs.clear();
    g_raise = false;
    saved_ = ReplaceTenkaiGenerator(TenkaiSyurui::DishedHeadFilm, recording_generator);
  }
  ~DevelopDialog() override { ReplaceTenkaiGenerator(TenkaiSyurui::DishedHeadFilm, saved_); }
  Form1& f() { return *s.f; }
  Scenario s;

 private:
  TenkaiGenerator saved_ = nullptr;
};

void enter_film(DialogUser& u, const std::string& sd, const std::string& d,
                const std::string& pieces) {
  u.choose("mnuQT");
  u.type(kBoxSD, sd);
  u.type(kBoxD, d);
  u.type(kBoxH, pieces);
}

TEST_F(DevelopDialog, OkAfterAPassedCheckRunsTheGeneratorOnceInTheDevelopmentFlag) {
  SenStockPub(f(), 0, 0, 5000, 0, 255, 0);
  const double haba = f().GamenHaba;
  f().PenSenshu = 2;
  RunDevelopDialog(s, [](DialogUser& u) {
    enter_film(u, "600", "1000", "8");
    u.press("CmdQT");
  });
  ASSERT_EQ(g_runs.size(), 1u);
  EXPECT_TRUE(g_runs[0].chuu);
  EXPECT_EQ(g_runs[0].pen_senshu, 0);
  EXPECT_EQ(g_runs[0].kind, 27);
  EXPECT_DOUBLE_EQ(g_runs[0].sd, 600);
  EXPECT_DOUBLE_EQ(g_runs[0].d, 1000);
  EXPECT_DOUBLE_EQ(g_runs[0].h, 8);
  EXPECT_FALSE(f().TenkaiChuu);
  EXPECT_NE(f().GamenHaba, haba);  // the view was fitted to the drawing
  EXPECT_EQ(s.focused(), "Optclear");
}

// How the dialog ended, and what the main window then finds and does.
struct Ending {
  const char* what;
  std::function<void(DialogUser&)> script;
  int syurui;
  int ok;
  size_t runs;
};

TEST_F(DevelopDialog, WhatTheMainWindowFindsAfterEachWayOfClosing) {
  const std::vector<Ending> endings = {
      {"戻る at once", [](DialogUser& u) { u.press("Cmdcan"); }, 0, 0, 0},
      {"the close box at once", [](DialogUser& u) { u.close(); }, 0, 0, 0},
      {"a failed check, then the close box",
       [](DialogUser& u) {
         enter_film(u, "600", "1000", "1.5");
         u.press("CmdQT");
         u.close();
       },
       27, 0, 0},
      {"a passed check, then a resize",
       [this](DialogUser& u) {
         enter_film(u, "600", "1000", "8");
         // The check as a 3D button runs it, leaving the dialog open.
         Events::RunModal([&] { KagamiFilmCheck(f(), u.dialog()); });
         EXPECT_EQ(f().TenkaiOK, -1);
         Form& form = u.window().form;
         Events::RunModal([&] { form.ClientResized(form.ScaleWidth() + 10, 500); });
         u.close();
       },
       27, 0, 0},
      {"戻る after a check left passed",
       [this](DialogUser& u) {
         f().TenkaiOK = -1;  // as a passed 3D preview leaves it
         u.press("Cmdcan");
       },
       0, -1, 0},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    g_runs.clear();
    RunDevelopDialog(s, e.script);
    EXPECT_EQ(f().TenkaiSyurui, e.syurui);
    EXPECT_EQ(f().TenkaiOK, e.ok);
    EXPECT_EQ(g_runs.size(), e.runs);
    s.focus(f().Optclear);
  }
}

TEST_F(DevelopDialog, AResizeHidesTheKindAndRestoresTheCaption) {
  RunDevelopDialog(s, [](DialogUser& u) {
    enter_film(u, "600", "1000", "8");
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "鏡板貼り付けフイルム");
    EXPECT_TRUE(w.ok("CmdQT")->Visible());
    const std::string hint_gone = w.Lblstatus->Caption();
    Events::RunModal([&] { w.form.ClientResized(w.form.ScaleWidth() + 10, 600); });
    EXPECT_EQ(w.form.Caption(), "展開");
    // The hint goes with the choice of a kind and comes back with the empty dialog.
    EXPECT_EQ(hint_gone, "");
    EXPECT_NE(w.Lblstatus->Caption().find("「表示(V)」"), std::string::npos);
    EXPECT_FALSE(w.ok("CmdQT")->Visible());
    EXPECT_FALSE(w.Txtsd->Visible());
    EXPECT_EQ(w.Txtsd->Text(), "600");  // the texts stay in the hidden boxes
    EXPECT_TRUE(w.Cmdcan->Visible());
    u.press("Cmdcan");
  });
}

TEST_F(DevelopDialog, AGeneratorThatFailsShowsTheErrorBoxAndTheDrawingStays) {
  SenStockPub(f(), 0, 0, 5000, 0, 255, 0);
  g_raise = true;
  RunDevelopDialog(s, [](DialogUser& u) {
    enter_film(u, "600", "1000", "8");
    u.press("CmdQT");
  });
  ASSERT_EQ(g_runs.size(), 1u);
  ASSERT_FALSE(s.shown_messages().empty());
  EXPECT_NE(s.shown_messages().back().prompt.find("0 で除算しました。"), std::string::npos);
  EXPECT_FALSE(f().TenkaiChuu);
  EXPECT_EQ(f().SenSaigo, 2);  // the line drawn before and the one the generator stored
  EXPECT_EQ(s.focused(), "Optclear");
}

TEST_F(DevelopDialog, TheWindowOpensEmptyAndIsFourFifthsOfTheScreenWide) {
  RunDevelopDialog(s, [](DialogUser& u) {
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "展開");
    EXPECT_EQ(w.form.Width(), 1536);
    EXPECT_EQ(w.pct1->Width(), 1198);
    EXPECT_EQ(w.pct1->Left(), 323);
    for (int n = 1; n <= kBoxCount; ++n) EXPECT_FALSE(w.box[n]->Visible()) << n;
    for (auto& [name, b] : w.ok_buttons) EXPECT_FALSE(b->Visible()) << name;
    for (auto& [name, b] : w.buttons_3d) EXPECT_FALSE(b->Visible()) << name;
    for (auto& [name, fr] : w.frames) EXPECT_FALSE(fr->Visible()) << name;
    EXPECT_TRUE(w.Cmdcan->Visible());
    EXPECT_TRUE(w.pct1->Visible());
    // The empty dialog says where its kinds are, in the column left of the sketch.
    EXPECT_NE(w.Lblstatus->Caption().find("「表示(V)」"), std::string::npos);
    EXPECT_TRUE(w.Lblstatus->Visible());
    EXPECT_LE(w.Lblstatus->Left() + w.Lblstatus->Width(), w.pct1->Left());
    // Opening the menu and leaving it without a choice leaves it so.
    u.open_menu();
    for (auto& [name, b] : w.ok_buttons) EXPECT_FALSE(b->Visible()) << name;
    // The unused kind-16 buttons stay hidden after the menu has been opened, too.
    EXPECT_FALSE(w.ok("cmdensuiana2")->Visible());
    EXPECT_FALSE(w.ok("cmdensuiana")->Visible());
    u.press("Cmdcan");
  });
  EXPECT_EQ(f().TenkaiOK, 0);
}

TEST_F(DevelopDialog, TheLayoutWaitsWhileTheWindowIsMinimisedAndRunsOnRestore) {
  RunDevelopDialog(s, [](DialogUser& u) {
    enter_film(u, "600", "1000", "8");
    Form2Window& w = u.window();
    w.form.SetWindowState(1);
    Events::RunModal([&] { w.form.ClientResized(0, 0); });
    EXPECT_EQ(w.form.Caption(), "鏡板貼り付けフイルム");  // nothing laid out
    w.form.SetWindowState(0);
    Events::RunModal([&] { w.form.ClientResized(1536, 700); });
    EXPECT_EQ(w.form.Caption(), "展開");
    EXPECT_EQ(w.form.Width(), 1536);
    u.close();
  });
}

TEST_F(DevelopDialog, AClickIntoTheSketchShowsItsXCoordinate) {
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuQT");
    PictureBox* p = u.window().pct1;
    Events::RunModal([&] { p->MouseDown(kLeftButton, 0, 123.5f, -40); });
    u.press("Cmdcan");
  });
  ASSERT_FALSE(s.shown_messages().empty());
  EXPECT_EQ(s.shown_messages().back().prompt, "123.5");
}

TEST_F(DevelopDialog, TheCommandResetClearsTheHeightBasis) {
  f().TenkaiTakasaKijun = TenkaiTakasaKijun::Outer;
  s.focus(f().Optclear);
  RunDevelopDialog(s, [](DialogUser& u) { u.press("Cmdcan"); });
  EXPECT_EQ(f().TenkaiTakasaKijun, 0);
}

TEST_F(DevelopDialog, ParametersStartEmptyAndCountAsZero) {
  Form1 fresh;
  EXPECT_TRUE(fresh.TenkaiSD.IsEmpty());
  EXPECT_TRUE(fresh.Rittai3DHaba.IsEmpty());
  EXPECT_EQ(fresh.TenkaiH + 1, 1);
  EXPECT_EQ(fresh.TenkaiOK, 0);
}

}  // namespace
}  // namespace vn::test::develop_dialog_test
