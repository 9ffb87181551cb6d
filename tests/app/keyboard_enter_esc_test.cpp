// Enter confirms the armed step; Esc takes back the pending result, step by step.
#include <gtest/gtest.h>

#include "app/keyboard_test_keys.h"
#include "interaction/settings.h"
#include "nest/nesting.h"
#include "select/point_markers.h"

namespace vn::keyboard_enter_esc_test {
namespace {

using test::CommandWindow;
using test::key_down;

// Esc works as a toggle on the pending result: the line keeps its row, and Sen3Flag for the whole
// result changes together with the row's own SenWhiteFlag. The fate of the line is settled later,
// by the command that follows.
TEST(KeyboardEsc, EscBlanksTheLineJustStoredAndASecondEscShowsItAgain) {
  CommandWindow w;
  Form1& f = *w.f;
  test::store_line(f, 0, 0, 100, 0);
  // StockNo holds the row of the line stored last, so it is read before another store can move it.
  const int n = f.StockNo;
  ASSERT_EQ(f.Sen3Flag, 1);
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Blanked);
  EXPECT_EQ(f.SenWhiteFlag[n], WhiteFlag::Blanked);
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Shown);
  EXPECT_EQ(f.SenWhiteFlag[n], WhiteFlag::Shown);
  // The next command keeps the shown line.
  w.press(f.Optsenbun);
  int plain = 0;
  // Settling turns the pending row into a plain one; a count of exactly 1 shows that it was
  // neither erased nor copied.
  for (int i = 1; i <= f.SenSaigo; ++i) plain += f.SenJoutai[i] == kJoutaiPlain ? 1 : 0;
  EXPECT_EQ(plain, 1);
}

// Two lines stored with no command between them form one pending result, so a single Esc blanks
// both. The next command then settles them as erased because they are blanked at that moment,
// where the shown line of the test above became plain.
TEST(KeyboardEsc, TheNextCommandDropsALineEscBlanked) {
  CommandWindow w;
  Form1& f = *w.f;
  test::store_line(f, 0, 0, 100, 0);
  test::store_line(f, 0, 0, 0, 100);
  key_down(w, kKeyEscape);
  w.press(f.Optsenbun);
  for (int i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiErased) << i;
}

// The print frame takes the Esc before the pending result does. If both reacted to the same key,
// hiding the frame would also blank the line just drawn.
TEST(KeyboardEsc, EscWithThePrintFrameShownOnlyRemovesTheFrame) {
  CommandWindow w;
  Form1& f = *w.f;
  test::store_line(f, 0, 0, 100, 0);
  f.PrintWakuMode = PrintWakuMode::SheetFrame;
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::None);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Shown);  // the line stays shown
}

TEST(KeyboardEsc, EscInTheChainedAngleLineRestartsAtTheShownPoint) {
  CommandWindow w;
  Form1& f = *w.f;
  // The restart ends with the focus in textk, so the box is made visible first.
  f.textk->SetVisible(true);
  f.ZukeiShurui = ZukeiShurui::AngleLine;
  f.F5Flag = true;
  BatuTenStock(f, 1, 1);
  BatuTenStock(f, 2, 2);
  f.Textx3->SetText("12.5");
  f.Texty3->SetText("-4");
  key_down(w, kKeyEscape);
  int markers = 0;
  // All the marker slots, 0 to 1000, are counted, so an old marker left in a higher slot would be
  // noticed. The two old markers give way to one at the point read from Textx3 and Texty3, and it
  // takes slot 0 again.
  for (int k = 0; k <= 1000; ++k) markers += f.BatuTenFlag[k] == BatuTenFlag::InUse ? 1 : 0;
  EXPECT_EQ(markers, 1);
  EXPECT_DOUBLE_EQ(f.BatuTenX[0], 12.5);
  EXPECT_DOUBLE_EQ(f.BatuTenY[0], -4);
  EXPECT_EQ(f.Textx->Text(), "12.5");
  EXPECT_EQ(f.Texty->Text(), "-4");
  EXPECT_EQ(w.focused(), "textk");
}

// The typed factor decides whether there is anything to undo. With 1 the Esc leaves the mode
// armed; with 2 it brings the scale from 2 back to 1, resets the box to "1" and ends the mode.
TEST(KeyboardEsc, EscTakesBackADimensionValueChangeButNotAFactorOfOne) {
  CommandWindow w;
  Form1& f = *w.f;
  f.SunpouHenkouMode = SunpouHenkouMode::ChangeValue;
  f.Textx->SetText("1");
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.SunpouHenkouMode, SunpouHenkouMode::ChangeValue);
  f.Textx->SetText("2");
  f.SunpouChiBairitu = 2;
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.SunpouHenkouMode, SunpouHenkouMode::None);
  EXPECT_EQ(f.SunpouChiBairitu, 1.0f);
  EXPECT_EQ(f.Textx->Text(), "1");
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST(KeyboardEsc, AFactorOfZeroHasNothingToUndoAndEndsTheValueChange) {
  CommandWindow w;
  Form1& f = *w.f;
  f.SunpouHenkouMode = SunpouHenkouMode::ChangeValue;
  f.Textx->SetText("0");
  key_down(w, kKeyEscape);
  // An error in the key handler would appear as a message box, so an empty list shows that the
  // zero went through without raising one.
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(f.SunpouHenkouMode, SunpouHenkouMode::None);
  EXPECT_EQ(f.Textx->Text(), "1");
}

TEST(KeyboardEsc, EscAfterEraseAllGivesTheDrawingItsNameBack) {
  CommandWindow w;
  Form1& f = *w.f;
  f.KesuMode = KesuMode::EraseAllDone;
  // Erase-all leaves the drawing without a name and keeps the old path in FileMeiHozon. Esc copies
  // that path to both FileMei and OpenFileMei, and the caption gets its FileMeiRyaku form.
  f.FileMeiHozon = "/work/drawings/plate.iow";
  f.FileMei = "";
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.FileMei, "/work/drawings/plate.iow");
  EXPECT_EQ(f.OpenFileMei, "/work/drawings/plate.iow");
  EXPECT_EQ(f.form.Caption(), FileMeiRyaku("/work/drawings/plate.iow"));
  EXPECT_EQ(f.KesuMode, KesuMode::None);
}

TEST(KeyboardEsc, EscInTheMoveRotateAfterTheBasePointErasesTheCopiesAndShowsTheOriginals) {
  CommandWindow w;
  Form1& f = *w.f;
  test::store_line(f, 0, 0, 100, 0);  // the picked line, moved: blanked in its old place
  const int picked = f.StockNo;
  // The row was stored as new; marking it selected takes it out of the pending result, so that the
  // copy stored below is what Sen3Flag stands for while Sen2Flag stands for the picked originals.
  f.SenJoutai[picked] = kJoutaiSelected;
  f.SenWhiteFlag[picked] = WhiteFlag::Blanked;
  f.Sen2Flag = MarkDisplay::Blanked;
  test::store_line(f, 0, 50, 100, 50);  // the stored copy
  const int copy = f.StockNo;
  ASSERT_EQ(f.Sen3Flag, 1);
  f.IdouMode = IdouMode::MoveRotate;
  BatuTenStock(f, 0, 0);
  key_down(w, kKeyEscape);
  // Here the copy is erased by the Esc itself, with no further command needed, and the original
  // returns to plain and shown in the same step.
  EXPECT_EQ(f.SenJoutai[copy], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[picked], kJoutaiPlain);
  EXPECT_EQ(f.SenWhiteFlag[picked], WhiteFlag::Shown);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

TEST(KeyboardEsc, EscClearsTheErasureMarksOfAnEditCommand) {
  CommandWindow w;
  Form1& f = *w.f;
  f.SyuseiShurui = SyuseiShurui::BreakAtCrossing;
  f.SenKesuMode = 1;
  f.Sunpou2Hyouji = 1;
  BatuTenStock(f, 5, 5);
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_EQ(f.Sunpou2Hyouji, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

TEST(KeyboardEsc, EscInManualNestingTakesBackOneFigureAtATime) {
  CommandWindow w;
  Form1& f = *w.f;
  f.NestMode = NestMode::OnSheet;
  // The table is initialised before entries are written to it; the entry filled below is then the
  // one that belongs to a placed figure.
  NestPartTableShokika(f);  // as the nesting button leaves it
  f.NestPartTable(2, 0).BuhinTenKazu = 5;
  f.NestPartTable(2, 0).Groop = 12;  // group 12's copy, whichever column it took
  // Textx tells the two kinds of nesting apart under the same NestMode: "1" is the manual one
  // here, and the automatic test below types "2".
  f.Textx->SetText("1");
  f.NestGroopBangou = 12;
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.NestGroopBangou, 11);
  EXPECT_EQ(f.NestPartTable(2, 0).BuhinTenKazu, 0);  // group 12's part entry is freed
  key_down(w, kKeyEscape);
  // No entry was filled for group 11, yet the counter still steps down, from 12 to 11 to 10 over
  // the two presses.
  EXPECT_EQ(f.NestGroopBangou, 10);
  EXPECT_EQ(f.NestMode,
            NestMode::OnSheet);  // still nesting: the handling ended before the command reset
}

TEST(KeyboardEsc, EscInAutomaticNestingStopsItAndEndsTheCommand) {
  CommandWindow w;
  Form1& f = *w.f;
  test::store_line(f, 0, 0, 100, 0);  // a placed copy
  f.NestMode = NestMode::OnSheet;
  f.Textx->SetText("2");
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.NestJidouTeishi, -1);
  EXPECT_EQ(f.KesuMode, KesuMode::None);  // the reset that followed settled the erasure
  for (int i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiErased) << i;
}

TEST(KeyboardEsc, EscInTheCompositionDropsTheLastStepAndItsSolid) {
  CommandWindow w;
  Form1& f = *w.f;
  f.GouseiMode = GouseiMode::Compose;
  f.SenKesuMode = 1;
  f.GouseiBlockKazu = 2;
  f.Block3DTable[2].Joutai = Block3DJoutai::Shown;
  f.Block3DTable[2].ChoutenKazu = 8;
  // Entry 42 goes with solid 2 and holds its hole points, so it has to be cleared together with
  // entry 2. Entry 1 belongs to the step before and must keep its 8 vertices.
  f.Block3DTable[42].AnaTenKazu = 4;
  f.Block3DTable[1].ChoutenKazu = 8;
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.GouseiBlockKazu, 1);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
  EXPECT_EQ(f.Block3DTable[2].ChoutenKazu, 0);
  EXPECT_EQ(f.Block3DTable[42].AnaTenKazu, 0);
  EXPECT_EQ(f.Block3DTable[1].ChoutenKazu, 8);
  EXPECT_EQ(f.SenKesuMode, 0);
}

// Each coordinate box is paired with an increment box, and Esc subtracts the increment: Texty 10 -
// 2.5 = 7.5, Textr 4 - (-1) = 5, Textx2 0 - 3 = -3. The negative increment shows that the sign is
// respected.
TEST(KeyboardEsc, EscStepsTheTyped3DLineBackByItsIncrements) {
  CommandWindow w;
  Form1& f = *w.f;
  f.RittaiMode = RittaiMode::On;
  f.Kataban3D = Kataban3D::Line;
  f.Block3DTable[0].Joutai = Block3DJoutai::New;
  f.Texty->SetText("10");
  f.Texty2->SetText("2.5");
  f.Textr->SetText("4");
  f.Textx3->SetText("-1");
  f.Textx2->SetText("0");
  f.Texty3->SetText("3");
  key_down(w, kKeyEscape);
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  EXPECT_EQ(f.Texty->Text(), "7.5");
  EXPECT_EQ(f.Textr->Text(), "5");
  EXPECT_EQ(f.Textx2->Text(), "-3");
}

TEST(KeyboardEnter, EnterInTheParallelMoveEndsTheWindowSelection) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Optheikouidou);
  ASSERT_EQ(f.IdouMode, 1);
  // The window selection is set as still open, in adding mode; Enter closes it and moves on to the
  // base point, with the focus in Textx for typed relative coordinates.
  f.HaniSentak = HaniSentak::Inside;
  f.SentakMode = SentakMode::Add;
  key_down(w, kKeyReturn);
  EXPECT_EQ(f.HaniSentak, HaniSentak::None);
  EXPECT_EQ(f.SentakMode, SentakMode::None);
  EXPECT_EQ(f.Text1->Text(), "基準点をクリックせよ。又テキストに相対座標を打て。");
  EXPECT_EQ(w.focused(), "Textx");
}

TEST(KeyboardEnter, EnterInTheFreeMoveRotateWaitsForBothPoints) {
  CommandWindow w;
  Form1& f = *w.f;
  f.IdouMode = IdouMode::MoveRotate;
  BatuTenStock(f, 0, 0);
  key_down(w, kKeyReturn);
  EXPECT_EQ(f.IdouMode, IdouMode::MoveRotate);
  // With the base point alone nothing has been stored, so Enter must leave the mode, the undecided
  // result and the marker as they were.
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Undecided);
  EXPECT_EQ(f.BatuTenFlag[0], 1.0);
  // With the second point the copies are stored (here blanked by an Esc); Enter accepts them
  // and the command ends.
  BatuTenStock(f, 10, 0);
  f.Sen3Flag = MarkDisplay::Blanked;
  key_down(w, kKeyReturn);
  // Enter accepts the copies even though they were blanked, so they are shown again before the
  // command reset settles them; left blanked, they would be dropped.
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Shown);
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::Shown);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(f.IdouMode, IdouMode::None);
  EXPECT_EQ(w.focused(), "Optclear");
}

TEST(KeyboardEnter, EnterInTheMirrorMoveWithItsResultPendingArmsItAgain) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Optmirroridou);
  f.HaniSentak = HaniSentak::None;  // the selection was confirmed; the mirrored copy is pending
  test::store_line(f, 0, 0, 100, 0);
  ASSERT_EQ(f.Sen3Flag, 1);
  key_down(w, kKeyReturn);
  // The mode has the same value before and after the key, so this check alone would also pass if
  // Enter did nothing; the settled rows and the prompt below prove the re-arming.
  EXPECT_EQ(f.IdouMode, IdouMode::MirrorMove);
  // The re-arming ran the command reset, which settled the pending line.
  for (int i = 1; i <= f.SenSaigo; ++i) EXPECT_NE(f.SenJoutai[i], kJoutaiNew) << i;
  EXPECT_EQ(f.Text1->Text(), "対称線をクリック");
}

TEST(KeyboardEnter, EnterGroupsTheMarkedEntitiesUnlessAValueIsTyped) {
  CommandWindow w;
  Form1& f = *w.f;
  test::store_line(f, 0, 0, 100, 0);
  const int n = f.StockNo;
  f.GroopMode = GroopMode::Group;
  // A single blank already counts as a typed value, so the test for an empty box is made without
  // trimming, and the line stays new.
  f.textk->SetText(" ");
  key_down(w, kKeyReturn);
  EXPECT_EQ(f.SenJoutai[n], kJoutaiNew);
  f.textk->SetText("");
  f.Textr->SetText("");
  key_down(w, kKeyReturn);
  // The first group made takes the code kGroopFirst, which replaces the new state in the line's
  // row.
  EXPECT_EQ(f.SenJoutai[n], kGroopFirst);
}

}  // namespace
}  // namespace vn::keyboard_enter_esc_test
