// What the screen says after a drawing comes in: the count label counts the entities of the
// drawing opened (never the one before it), and the prompt says what 戻る, 進む and the
// development dialog did instead of going blank.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "files/dxf/dxf.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "files/undo.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::screen_state_test {
namespace {

struct User : Scenario {
  void draw_circle(int x, int y, int r) {
    press(find("Opten"));
    type(f->Textx, std::to_string(x));
    type(f->Texty, std::to_string(y));
    type(f->Textr, std::to_string(r));
  }
  void draw_square(int x, int side) {
    press(find("Optshikaku"));
    type(f->Textx, std::to_string(x));
    type(f->Texty, "0");
    type(f->Textx2, std::to_string(x + side));
    type(f->Texty2, std::to_string(side));
  }
  void open(const std::filesystem::path& file) {
    f->OpenFileMei = file.string();
    f->UnDoMode = 0;
    FileYomikomi(*f);
  }
};

// The entities on the screen, counted from the tables as the user sees them.
int live_entities(const Form1& f) {
  int n = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] > kJoutaiErased;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) n += f.EnJoutai[i] > kJoutaiErased;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) n += f.TenJoutai[i] > kJoutaiErased;
  return n;
}

// A drawing of 11 entities (two squares and three circles), saved as a drawing file and as
// DXF, opened in a new window: the label counts the 11, as it does after the next command.
TEST(ScreenState, TheCountLabelCountsTheDrawingJustOpened) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("vn_screen_state_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto iow = folder / "eleven.iow", dxf = folder / "eleven.dxf";
  {
    User w;
    w.draw_square(0, 40);
    w.draw_square(100, 30);
    w.draw_circle(300, 0, 10);
    w.draw_circle(340, 0, 10);
    w.draw_circle(380, 0, 10);
    w.press(w.find("Optsenbun"));  // the reset that keeps the last circle
    ASSERT_EQ(live_entities(*w.f), 11);
    w.f->FileMei = iow.string();
    IowFileHozon(*w.f);
    w.f->FileMei = dxf.string();
    DxfFileHozon(*w.f);
  }
  for (const auto& file : {iow, dxf}) {
    SCOPED_TRACE(file.filename().string());
    User w;
    w.press(w.find("Optsenbun"));  // a command before: the label counts the empty drawing
    ASSERT_EQ(w.f->lblKazu->Caption(), "2D0:3D0");
    w.open(file);
    ASSERT_EQ(live_entities(*w.f), 11);
    EXPECT_EQ(w.f->lblKazu->Caption(), "2D11:3D0");
    w.press(w.find("Optsenbun"));
    EXPECT_EQ(w.f->lblKazu->Caption(), "2D11:3D0");
  }
  std::filesystem::remove_all(folder);
}

// 戻る and 進む say where in the history the drawing now stands, and say so when there is
// nothing further to go to.
TEST(ScreenState, BackAndForwardSayWhatTheyDid) {
  User w;
  w.draw_circle(10, 10, 5);
  w.draw_circle(30, 10, 5);
  w.draw_circle(50, 10, 5);
  w.press(w.find("Optsenbun"));
  const Form1& f = *w.f;
  const int kazu = f.UnDoKazu;
  ASSERT_GE(kazu, 3);
  w.press(f.Optback);
  EXPECT_EQ(f.Text1->Text(), "1つ前の図形に戻しました(" + std::to_string(kazu - 1) + "/" +
                                 std::to_string(kazu) + ")");
  EXPECT_EQ(f.lblKazu->Caption(), "2D2:3D0");
  w.press(f.Optgo);
  EXPECT_EQ(f.Text1->Text(), "1つ先の図形に進めました(" + std::to_string(kazu) + "/" +
                                 std::to_string(kazu) + ")");
  EXPECT_EQ(f.lblKazu->Caption(), "2D3:3D0");
  for (int i = 1; i < kazu; ++i) w.press(f.Optback);
  ASSERT_EQ(f.UnDoNo, 1);
  // At the first snapshot 戻る is disabled; the keyboard still reaches it through its click.
  Optback_Click(*w.f);
  EXPECT_EQ(f.Text1->Text(), "これより前の図形はありません");
  for (int i = 1; i < kazu; ++i) w.press(f.Optgo);
  ASSERT_EQ(f.UnDoNo, kazu);
  Optgo_Click(*w.f);
  EXPECT_EQ(f.Text1->Text(), "これより先の図形はありません");
}

// After the development dialog the prompt says whether a pattern was drawn: a rib developed
// through the dialog as a user does it, and the dialog closed without a kind.
TEST(ScreenState, TheDevelopmentDialogSaysWhatItDrew) {
  {
    Scenario w;
    RunDevelopKind(w, {"menRib",
                       {{kBoxSD, "100"}, {kBoxD, "200"}, {kBoxU1, "50"}, {kBoxU2, "30"}},
                       "CMDRIV"});
    ASSERT_GT(w.f->SenSaigo, 0);
    EXPECT_EQ(w.f->Text1->Text(), "展開図を描きました。");
  }
  {
    Scenario w;
    RunDevelopDialog(w, [](DialogUser& d) { d.close(); });
    EXPECT_EQ(w.f->Text1->Text(), "展開図は描きませんでした。");
  }
}

}  // namespace
}  // namespace vn::test::screen_state_test
