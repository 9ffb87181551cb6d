// The colour change with its undo record, the colour buttons, the background switch, the
// black-and-white mode, and the group-member mark sets.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "drawing_builders.h"
#include "model/colors.h"
#include "select/colour_commands.h"
#include "model/redraw_mark_sets.h"
#include "platform/controls.h"

namespace vn::test::colour_and_marks_test {
namespace {

class ColourTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
    IroTableSet(f);
    for (int k = 0; k < 7; ++k) {
      buttons[k] = std::make_unique<CommandButton>("cmdIro", k);
      f.cmdIro[static_cast<size_t>(k)] = buttons[k].get();
    }
    buttons[6]->SetCaption("白");
    canvas.SetBackColor(0);
  }
  std::unique_ptr<CommandButton> buttons[7];
};

TEST_F(ColourTest, RecolourThenUndoRestoresColourAndLineTypeOnceOnly) {
  const auto line = AddLine(f, -10, 0, 10, 0, 1, 0x00FF00, 2);
  const auto arc = AddCircle(f, 0, 0, 20, 300, 60, 1, 0x00FF00);
  const auto point = AddPoint(f, 5, 5, 1, 0x00FF00);
  const auto text = AddText(f, 0, 20, "文字", 1, 10, 0, 0x00FF00);
  f.GenzaiIro = 0x0000FF;
  IroHenkanKirokuClear(f);
  TenIroHenkan(f, point);
  f.ZukeiNo = line;
  SenIroHenkan(f, 0);
  f.ZukeiNo = arc;
  EnIroHenkan(f, 1);
  JMojiIroHenkan(f, text);
  EXPECT_EQ(f.SenIro[line], 0xFF);
  EXPECT_EQ(f.SenSenshu[line], 0);
  EXPECT_EQ(f.EnSenshu[arc], 1);
  EXPECT_EQ(f.IroHenkanKirokuKazu, 4);
  EXPECT_EQ(f.IroHenkanKiroku[0].Shurui, 3);  // the point first
  EXPECT_EQ(f.IroHenkanKiroku[1].Shurui, 1);

  f.GenzaiIro = 0xFF00FF;
  IroHenkanModosu(f);
  EXPECT_EQ(f.SenIro[line], 0x00FF00);
  EXPECT_EQ(f.SenSenshu[line], 2);
  EXPECT_EQ(f.EnIro[arc], 0x00FF00);
  EXPECT_EQ(f.EnSenshu[arc], 0);
  EXPECT_EQ(f.EnKaishiKaku[arc], 300);
  EXPECT_EQ(f.EnShuuryouKaku[arc], 60);
  EXPECT_EQ(f.TenIro[point], 0x00FF00);
  EXPECT_EQ(f.JMojiTable[text].Iro, 0x00FF00);
  EXPECT_EQ(f.GenzaiIro, 0xFF00FF);
  IroHenkanKirokuClear(f);
  f.SenIro[line] = 0x123456;
  IroHenkanModosu(f);  // a second undo finds nothing
  EXPECT_EQ(f.SenIro[line], 0x123456);
}

TEST_F(ColourTest, GroupRecolourLeavesLeaderLinesPointsAndTexts) {
  const auto a = AddLine(f, 0, 0, 10, 0, 12, 0x00FF00);
  const auto leader = AddLine(f, 0, 5, 10, 5, 12, kLeaderIro);
  const auto c = AddCircle(f, 0, 0, 5, 0, 360, 12, 0x00FF00);
  const auto p = AddPoint(f, 1, 1, 12, 0x00FF00);
  f.GenzaiIro = 0xFF;
  JoutaiIroHenkan(f, 12);
  EXPECT_EQ(f.SenIro[a], 0xFF);
  EXPECT_EQ(f.SenIro[leader], kLeaderIro);
  EXPECT_EQ(f.EnIro[c], 0xFF);
  EXPECT_EQ(f.TenIro[p], 0x00FF00);
}

TEST_F(ColourTest, WhiteButtonByBackground) {
  cmdIro_GotFocus(f, 6);
  EXPECT_EQ(f.GenzaiIro, 0xFFFFFF);
  EXPECT_EQ(buttons[6]->BackColor(), 0xDDDDDD);
  EXPECT_EQ(buttons[6]->Caption(), "白");
  mnuGmenIro_Click(f);  // to white
  cmdIro_GotFocus(f, 6);
  EXPECT_EQ(f.GenzaiIro, 0);
  EXPECT_EQ(f.GenzaiIroR8, 0);
  EXPECT_EQ(buttons[6]->BackColor(), 0x888888);
  EXPECT_EQ(buttons[6]->Caption(), "黒");
  cmdIro_GotFocus(f, 1);
  EXPECT_EQ(f.GenzaiIro, 0x00FFFF);
  EXPECT_EQ(buttons[1]->BackColor(), 0x00FFFF);
}

TEST_F(ColourTest, BackgroundSwitchSwapsWhiteAndBlack) {
  const auto white_point = AddPoint(f, 1, 1, 1, 0xFFFFFF);
  f.GenzaiIro = 0x00FFFF;
  f.GenzaiIroR8 = 0x00FFFF;
  mnuGmenIro_Click(f);
  EXPECT_EQ(f.HaikeiIro, 0xFFFFFF);
  EXPECT_EQ(canvas.BackColor(), 0xFFFFFF);
  EXPECT_EQ(f.GenzaiIro, 0x00FFFF);  // yellow stays yellow
  EXPECT_EQ(f.TenIro[white_point], 0);
  EXPECT_EQ(f.SunpouMojiIro, 0);
  EXPECT_EQ(buttons[6]->Caption(), "黒");
  // A black line drawn on the white canvas (one in the background colour would be erased by
  // the command reset the switch runs first).
  const auto black_line = AddLine(f, 0, 0, 10, 0, 1, 0);
  mnuGmenIro_Click(f);
  EXPECT_EQ(f.HaikeiIro, 0);
  EXPECT_EQ(f.SenIro[black_line], 0xFFFFFF);  // black on the black canvas becomes white
  EXPECT_EQ(f.SunpouMojiIro, 0xFF99FF);
}

TEST_F(ColourTest, BlackAndWhiteModeCodesColoursAndPutsTheBackgroundBack) {
  const auto yellow = AddLine(f, 0, 0, 10, 0, 1, 0x00FFFF);
  const auto sentak = AddLine(f, 0, 5, 10, 5, 1, kSentakIro);
  const auto point = AddPoint(f, 1, 1, 1, 0x00FFFF);
  ShirokuroSet(f);
  EXPECT_EQ(f.SenIro[yellow], 1);
  EXPECT_EQ(f.SenIro[sentak], kSentakIro);
  EXPECT_EQ(f.TenIro[point], 0x00FFFF);
  EXPECT_EQ(canvas.BackColor(), 0xFFFFFF);
  ShirokuroModosu(f);
  EXPECT_EQ(f.SenIro[yellow], 0x00FFFF);
  EXPECT_EQ(f.HaikeiIro, 0);

  // Taken on the white canvas: the canvas is white again afterwards and black lines stay black.
  mnuGmenIro_Click(f);
  const auto black = AddLine(f, 0, 9, 10, 9, 1, 0);
  ShirokuroSet(f);
  ShirokuroModosu(f);
  EXPECT_EQ(f.HaikeiIro, 0xFFFFFF);
  EXPECT_EQ(f.HaikeiIroL, 0xFFFFFF);
  EXPECT_EQ(canvas.BackColor(), 0xFFFFFF);
  EXPECT_EQ(f.SenIro[black], 0);
  EXPECT_EQ(f.SenIro[yellow], 0x00FFFF);
  EXPECT_EQ(f.SunpouMojiIro, 0);
  EXPECT_EQ(buttons[6]->Caption(), "黒");
}

class MarkTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
  }
};

TEST_F(MarkTest, GroupPendingMembersToggleAndSettle) {
  Groop3000Kirikae(f);  // mode 0: nothing
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::None);
  f.Groop3000Mode = Groop3000Mode::Blanked;
  Groop3000Kirikae(f);  // nothing to show: stays 2
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::Blanked);
  f.Groop3000Mode = Groop3000Mode::Shown;
  Groop3000Kirikae(f);
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::Blanked);

  const auto line = AddLine(f, 0, 0, 10, 0, 3012);
  const auto text = AddText(f, 0, 0, "A", 3012);
  f.Groop3000Mode = Groop3000Mode::Shown;
  canvas.ClearCalls();
  Groop3000Kakutei(f);
  EXPECT_EQ(f.SenJoutai[line], 12);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 12);
  EXPECT_EQ(f.Groopkk, 12);
  EXPECT_FALSE(canvas.CallsOf("LineTo").empty());  // group 12 redrawn
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::None);

  f.SenJoutai[line] = 3012;
  f.Groop3000Mode = Groop3000Mode::Blanked;
  canvas.ClearCalls();
  Groop3000Kakutei(f);
  EXPECT_EQ(f.SenJoutai[line], kJoutaiErased);
  EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
}

TEST_F(MarkTest, SelectedGroupSettleKeepsGroopkkOfTheLastEntity) {
  f.Groop2000Mode = Groop2000Mode::Shown;
  Groop2000Kirikae(f);  // no member: stays 1
  EXPECT_EQ(f.Groop2000Mode, Groop2000Mode::Shown);
  const auto text = AddText(f, 0, 0, "A", 2015);
  f.Groopkk = 99;
  Groop2000Kakutei(f);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 15);
  EXPECT_EQ(f.Groopkk, 0);
}

TEST_F(MarkTest, NewLinesAndTheDropOfUndecidedMarks) {
  const auto line = AddLine(f, 0, 0, 10, 0, 3);
  Sen3Kakutei(f);
  EXPECT_EQ(f.SenJoutai[line], kJoutaiNew);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Undecided);

  const auto point = AddPoint(f, 1, 1, 3);
  const auto circle = AddCircle(f, 0, 0, 5, 0, 360, 3);
  const auto text = AddText(f, 0, 0, "A", 3);
  const auto selected = AddLine(f, 0, 5, 10, 5, 2015);
  f.Sen3Flag = MarkDisplay::Blanked;
  JoutaiZenKakutei(f);
  EXPECT_EQ(f.SenJoutai[line], kJoutaiNew);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[circle], kJoutaiPlain);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 1);
  EXPECT_EQ(f.SenJoutai[selected], 15);

  f.SenJoutai[selected] = 2015;
  const auto sel_point = AddPoint(f, 2, 2, 2);
  f.Ten2Flag = MarkDisplay::Shown;
  JoutaiZenKakutei(f);
  EXPECT_EQ(f.SenJoutai[selected], 2015);
  EXPECT_EQ(f.TenJoutai[sel_point], kJoutaiSelected);
}

TEST_F(MarkTest, SolidProjectionAndBackgroundDrawing) {
  const auto line = AddLine(f, 0, 0, 10, 0, 5003);
  const auto point = AddPoint(f, 1, 1, 5003);
  const auto circle = AddCircle(f, 0, 0, 5, 0, 360, 5003);
  Zukei5000Kesu(f, 3);
  EXPECT_EQ(f.SenJoutai[line], kJoutaiErased);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiErased);
  EXPECT_EQ(f.EnJoutai[circle], 5003);

  const auto g = AddLine(f, -10, 0, 10, 0, 12);
  canvas.ClearCalls();
  GroopBackPrint(f, 12);
  ASSERT_EQ(canvas.CallsOf("LineTo").size(), 1u);
  EXPECT_EQ(canvas.CallsOf("LineTo")[0].color, f.HaikeiIroL);
  EXPECT_EQ(f.SenJoutai[g], 12);
  EXPECT_EQ(f.SenWhiteFlag[g], WhiteFlag::Shown);
}

}  // namespace
}  // namespace vn::test::colour_and_marks_test
