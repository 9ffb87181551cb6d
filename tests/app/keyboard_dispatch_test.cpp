// The main window's key-down dispatcher: pan keys, the kept text of TextMoji, the held-key flags
// and their release, Shift's candidates and marker take-back, F5, the focus keys, the typed
// dimension prefix, and the error box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/keyboard_test_keys.h"
#include "select/point_markers.h"

namespace vn::keyboard_dispatch_test {
namespace {

using test::CommandWindow;
using test::key_down;
using test::key_up;

TEST(KeyboardDispatch, TheWindowPreviewsKeys) {
  CommandWindow w;
  EXPECT_TRUE(w.f->form.KeyPreview);
}

TEST(KeyboardDispatch, PanKeysMoveTheViewByAThirdAndBack) {
  CommandWindow w;
  Form1& f = *w.f;
  const double cx = f.GamenCX, cy = f.GamenCY, haba = f.GamenHaba;
  const double takasa = static_cast<double>(f.GamenHi) * haba;
  key_down(w, test::kF1);
  EXPECT_DOUBLE_EQ(f.GamenCX, cx - haba / 3);
  key_down(w, test::kF2);
  EXPECT_DOUBLE_EQ(f.GamenCX, cx);
  key_down(w, test::kF3);
  EXPECT_DOUBLE_EQ(f.GamenCY, cy + takasa / 3);
  EXPECT_DOUBLE_EQ(f.GamenTakasa, takasa);
  // The canvas shows the new view: its top edge moved up by the same third.
  EXPECT_NEAR(f.picmain->ScaleTop(), cy + takasa / 2 + takasa / 3, 1e-3 * takasa);
  key_down(w, test::kF4);
  EXPECT_DOUBLE_EQ(f.GamenCY, cy);
  EXPECT_DOUBLE_EQ(f.GamenHaba, haba);
}

TEST(KeyboardDispatch, PanKeysBelongToTheTextCommandWhileItIsArmed) {
  CommandWindow w;
  Form1& f = *w.f;
  f.MojiMode = MojiMode::Text;
  const double cx = f.GamenCX;
  key_down(w, test::kF2);
  EXPECT_DOUBLE_EQ(f.GamenCX, cx);
}

TEST(KeyboardDispatch, F12KeepsAndEmptiesTextMojiAndF11GivesItBack) {
  CommandWindow w;
  Form1& f = *w.f;
  f.TextMoji->SetText("フランジ");
  key_down(w, test::kF12);
  EXPECT_EQ(f.TextMoji->Text(), "");
  key_down(w, test::kF11);
  EXPECT_EQ(f.TextMoji->Text(), "フランジ");
  // Only blanks: the box is emptied, the kept text stays.
  f.TextMoji->SetText("   ");
  key_down(w, test::kF12);
  EXPECT_EQ(f.TextMoji->Text(), "");
  EXPECT_EQ(f.TextMojiHozon, "フランジ");
  key_down(w, test::kF11);
  EXPECT_EQ(f.TextMoji->Text(), "フランジ");
}

TEST(KeyboardDispatch, F12InTheRectangleSetsItsFlagAndF5TheCentredRectangle) {
  CommandWindow w;
  Form1& f = *w.f;
  f.ZukeiShurui = ZukeiShurui::Rectangle;
  key_down(w, test::kF12);
  key_down(w, test::kF5);
  EXPECT_TRUE(f.F12Flag);
  EXPECT_TRUE(f.F5Flag);
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.F5Flag = false;
  key_down(w, test::kF5);
  EXPECT_FALSE(f.F5Flag);
}

TEST(KeyboardDispatch, F5InAnNcCommandWritesTheMachinesWord) {
  struct Case {
    int kishu;
    const char* text;
  };
  for (const Case c :
       std::vector<Case>{{2, "M06"}, {0, "m99"}, {1, "m99"}, {3, "keep"}, {9, "keep"}}) {
    CommandWindow w;
    Form1& f = *w.f;
    f.NcMode = NcMode::Automatic;
    f.NcKishu = static_cast<std::uint8_t>(c.kishu);
    f.TextMoji->SetText("keep");
    key_down(w, test::kF5);
    EXPECT_EQ(f.TextMoji->Text(), c.text) << "machine " << c.kishu;
  }
}

TEST(KeyboardDispatch, DeleteAndBackspaceTouchNothing) {
  CommandWindow w;
  Form1& f = *w.f;
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.CtrlFlag = CtrlFlag::Held;
  key_down(w, kKeyDelete);
  key_down(w, kKeyBack);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Held);
  // The release of Delete clears nothing either.
  f.ShiftFlag = ShiftFlag::Held;
  key_up(w, kKeyDelete);
  EXPECT_EQ(f.ShiftFlag, 1);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Held);
}

TEST(KeyboardDispatch, CtrlInTheOriginMoveSetsOnlyItsFlag) {
  CommandWindow w;
  Form1& f = *w.f;
  f.IdouMode = IdouMode::MoveOrigin;
  f.CtrlFlag = CtrlFlag::Held;
  f.SunpouShurui = SunpouShurui::Horizontal;
  key_down(w, kKeyControl);
  EXPECT_TRUE(f.IdouCtrlFlag);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Held);  // the angle flag was not even cleared
  EXPECT_EQ(f.SunpouKigouCode, 0);  // the dimension prefix was not set
  EXPECT_EQ(f.IdouMode, IdouMode::MoveOrigin);
}

TEST(KeyboardDispatch, CtrlSetsTheFlagsOfTheArmedCommandsAndTheReleaseClearsThem) {
  CommandWindow w;
  Form1& f = *w.f;
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.GroopMode = GroopMode::Group;
  f.SunpouShurui = SunpouShurui::Vertical;
  f.Henshu3DKind = Henshu3DKind::Modify;
  f.GouseiMode = GouseiMode::Compose;
  f.NcKishu = NcKishu::MitsubishiHvpClockwise;
  key_down(w, kKeyControl);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Held);
  EXPECT_TRUE(f.GroopCtrlFlag);
  EXPECT_EQ(f.SunpouKigouCode, 1);
  EXPECT_TRUE(f.Henshu3DCtrlFlag);
  EXPECT_TRUE(f.GouseiItaatuPlus);
  EXPECT_TRUE(f.NcGyakuFlag);
  EXPECT_EQ(f.CtrlOshi, -1);
  // Holding the key repeats the press: the flag is cleared and set again.
  key_down(w, kKeyControl);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Held);
  // The auto-repeat's releases come while the key is still held: nothing is cleared.
  key_up(w, kKeyControl, /*auto_repeat=*/true);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Held);
  EXPECT_TRUE(f.GroopCtrlFlag);
  EXPECT_EQ(f.SunpouKigouCode, 1);
  key_up(w, kKeyControl);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Up);
  EXPECT_FALSE(f.GroopCtrlFlag);
  EXPECT_EQ(f.SunpouKigouCode, 0);
  EXPECT_FALSE(f.Henshu3DCtrlFlag);
  EXPECT_FALSE(f.GouseiItaatuPlus);
  EXPECT_TRUE(f.NcGyakuFlag);  // kept for the next NC program, not a held key
  // The 3D rotation's axis pick lasts until another key is pressed.
  EXPECT_EQ(f.CtrlOshi, -1);
  key_down(w, kKeyShift);
  EXPECT_EQ(f.CtrlOshi, 0);
}

TEST(KeyboardDispatch, CtrlSetsTheAngleFlagOnlyForTheCommandsThatSnapAngles) {
  CommandWindow w;
  Form1& f = *w.f;
  f.ZukeiShurui = ZukeiShurui::Circle;  // circle
  key_down(w, kKeyControl);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Up);
  f.CyusenMode = true;
  key_down(w, kKeyControl);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Held);
  // Another key while Ctrl is held clears the angle flag again.
  key_down(w, kKeyShift);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Up);
}

TEST(KeyboardDispatch, ShiftCyclesThreeCandidateCirclesAndLeavesOneAlone) {
  CommandWindow w;
  Form1& f = *w.f;
  f.SetsuEnKouhoKazu = 3;
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    key_down(w, kKeyShift);
    seen.push_back(f.SetsuEnKouhoNo);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  f.SetsuEnKouhoKazu = 1;
  key_down(w, kKeyShift);
  EXPECT_EQ(f.SetsuEnKouhoNo, 0);
  EXPECT_EQ(f.ShiftFlag, 1);
  key_up(w, kKeyShift);
  EXPECT_EQ(f.ShiftFlag, 0);
}

TEST(KeyboardDispatch, ShiftTakesBackTheLastPassingPointOfTheCurve) {
  CommandWindow w;
  Form1& f = *w.f;
  f.ZukeiShurui = ZukeiShurui::Spline;
  BatuTenStock(f, 10, 10);
  BatuTenStock(f, 20, 15);
  f.TsukatenKazu = 2;
  const int last = f.BatuTenBangou;
  key_down(w, kKeyShift);
  EXPECT_EQ(f.BatuTenFlag[last], BatuTenFlag::Free);
  EXPECT_EQ(f.BatuTenFlag[last - 1], 1.0);
  EXPECT_EQ(f.TsukatenKazu, 1);
  EXPECT_EQ(f.ShiftFlag, 0);
  // The slot taken back is free: a second Shift is only held.
  key_down(w, kKeyShift);
  EXPECT_EQ(f.TsukatenKazu, 1);
  EXPECT_EQ(f.ShiftFlag, 1);
}

TEST(KeyboardDispatch, ShiftInTheRotateMoveIsHeldForTheClick) {
  CommandWindow w;
  Form1& f = *w.f;
  f.IdouMode = IdouMode::RotateMove;
  key_down(w, kKeyShift);
  EXPECT_TRUE(f.IdouShiftFlag);
  key_up(w, kKeyShift, true);
  EXPECT_TRUE(f.IdouShiftFlag);
  key_up(w, kKeyShift);
  EXPECT_FALSE(f.IdouShiftFlag);
}

TEST(KeyboardDispatch, ATypedLetterIsTheDimensionPrefixOnlyWhileADimensionIsArmed) {
  CommandWindow w;
  Form1& f = *w.f;
  test::type_char(w, 'a');
  EXPECT_EQ(f.SunpouKigouCode, 0);
  f.SunpouShurui = SunpouShurui::Horizontal;
  test::type_char(w, 'a');
  EXPECT_EQ(f.SunpouKigouCode, 97);
  test::type_char(w, '1');  // not a letter: the prefix goes
  EXPECT_EQ(f.SunpouKigouCode, 0);
}

// The prefix is taken from the codes 65 to 122: the capitals, the six signs after them and the
// small letters; the codes just outside set nothing.
TEST(KeyboardDispatch, TheDimensionPrefixTakesTheCodesFromCapitalAToSmallZ) {
  CommandWindow w;
  Form1& f = *w.f;
  f.SunpouShurui = SunpouShurui::Parallel;
  const struct {
    char typed;
    int prefix;
  } cases[] = {{'@', 0}, {'A', 65}, {'[', 91}, {'z', 122}, {'{', 0}};
  for (const auto& c : cases) {
    test::type_char(w, c.typed);
    EXPECT_EQ(f.SunpouKigouCode, c.prefix) << c.typed;
  }
}

TEST(KeyboardDispatch, InsertAndEscDuringTheRecordingSetThePlaybackFlags) {
  CommandWindow w;
  Form1& f = *w.f;
  key_down(w, kKeyInsert);
  EXPECT_FALSE(f.MoveONInsertFlag);
  f.MoveONFlag = MoveONFlag::Recording;
  key_down(w, kKeyInsert);
  key_down(w, kKeyEscape);
  EXPECT_TRUE(f.MoveONInsertFlag);
  EXPECT_TRUE(f.MoveONEscFlag);
}

// Shows exactly the value boxes of `shown` (numbers 1..10) and hides the others.
void show_boxes(Form1& f, const std::vector<int>& shown) {
  TextBox* boxes[] = {f.Textx,  f.Texty,  f.Textr,  f.textk,  f.Textbun,
                      f.Textx2, f.Texty2, f.Textx3, f.Texty3, f.TextMoji};
  for (int n = 1; n <= 10; ++n) {
    bool on = false;
    for (int s : shown) on = on || s == n;
    boxes[n - 1]->SetVisible(on);
  }
}

TEST(KeyboardDispatch, UpAndDownGoRoundTheValueBoxes) {
  CommandWindow w;
  Form1& f = *w.f;
  show_boxes(f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  f.TextFocusNo = 1;
  key_down(w, kKeyUp);
  EXPECT_EQ(f.TextFocusNo, 10);
  key_down(w, kKeyDown);
  EXPECT_EQ(f.TextFocusNo, 1);
  EXPECT_EQ(w.focused(), "Textx");
  key_down(w, kKeyDown);
  EXPECT_EQ(f.TextFocusNo, 2);
  EXPECT_EQ(w.focused(), "Texty");
}

TEST(KeyboardDispatch, UpAndDownPassOverHiddenBoxes) {
  CommandWindow w;
  Form1& f = *w.f;
  show_boxes(f, {1, 2, 4});
  f.TextFocusNo = 2;
  key_down(w, kKeyDown);
  EXPECT_EQ(f.TextFocusNo, 4);
  EXPECT_EQ(w.focused(), "textk");
  key_down(w, kKeyDown);
  EXPECT_EQ(f.TextFocusNo, 1);
  EXPECT_EQ(w.focused(), "Textx");
  key_down(w, kKeyUp);
  EXPECT_EQ(f.TextFocusNo, 4);
  // With no box shown the focus stays where it is.
  show_boxes(f, {});
  key_down(w, kKeyUp);
  EXPECT_EQ(f.TextFocusNo, 4);
}

// Each number stands for its own box: Down from the last box visits all ten in their order,
// and the focus lands on the box of the number it records.
TEST(KeyboardDispatch, DownVisitsTheTenValueBoxesInTheirNumberOrder) {
  CommandWindow w;
  Form1& f = *w.f;
  show_boxes(f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const char* names[] = {"Textx",  "Texty",  "Textr",  "textk",  "Textbun",
                         "Textx2", "Texty2", "Textx3", "Texty3", "TextMoji"};
  f.TextFocusNo = 10;
  for (int n = 1; n <= 10; ++n) {
    key_down(w, kKeyDown);
    EXPECT_EQ(f.TextFocusNo, n);
    EXPECT_EQ(w.focused(), names[n - 1]) << n;
  }
}

TEST(KeyboardDispatch, UpAndDownDoNotMoveTheFocusInATransformCommand) {
  CommandWindow w;
  Form1& f = *w.f;
  show_boxes(f, {1, 2});
  f.TextFocusNo = 1;
  f.IdouMode = IdouMode::Move;
  key_down(w, kKeyDown);
  EXPECT_EQ(f.TextFocusNo, 1);
}

TEST(KeyboardDispatch, F10OpensThe3DWindowForTheCompositionOrTheOneSheetDevelopment) {
  {
    CommandWindow w;
    Form1& f = *w.f;
    key_down(w, test::kF10);
    EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::None);  // neither: nothing opens
    f.GouseiMode = GouseiMode::Compose;
    f.Block3DTable[0].Hankei = 3.2;
    f.Block3DTable[0].Chouten[2001].X = 30;
    w.ui.AnswerModal([](Form& form) { form.DispatchKeyDown(kKeyEscape, 0); });
    key_down(w, test::kF10);
    EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::Composition);
    EXPECT_EQ(f.View3DIroMode, -1);
    EXPECT_EQ(f.Block3DTable[0].Chouten[2001].X, 0);
    EXPECT_EQ(f.Text1->Text(), "見取り図を描く位置を中マウスでクリックせよ．");
  }
  {
    // The window is sized to the contour of the outline drawn in the front view: 40 by 55.
    CommandWindow w;
    Form1& f = *w.f;
    f.IchimaiTenkaiMode = IchimaiTenkaiMode::On;
    test::store_line(f, -50, -60, -10, -60);
    test::store_line(f, -10, -60, -10, -5);
    test::store_line(f, -10, -5, -50, -5);
    test::store_line(f, -50, -5, -50, -60);
    w.ui.AnswerModal([](Form& form) { form.DispatchKeyDown(kKeyEscape, 0); });
    key_down(w, test::kF10);
    EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::OneSheet);
    EXPECT_DOUBLE_EQ(f.Rittai3DHaba, 55);
    EXPECT_DOUBLE_EQ(f.TenkaiH, 55);
    // Without a plan view no point has a depth: said once, and the window still opens.
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].prompt, "外形線のZ座標が定まりません");
  }
  {
    // With no outline in the front view the sequence stops after saying so.
    CommandWindow w;
    Form1& f = *w.f;
    f.IchimaiTenkaiMode = IchimaiTenkaiMode::On;
    key_down(w, test::kF10);
    EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::None);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].prompt, "外形線の図形が無い。線の数＝0");
  }
}

TEST(KeyboardDispatch, AnErrorInTheHandlerIsShownInItsBox) {
  CommandWindow w;
  Form1& f = *w.f;
  // The recording's step back with a group code that points before the first table row.
  f.IdouMode = IdouMode::MoveRotate;
  f.MoveONFlag = MoveONFlag::Recording;
  f.Textx->SetText("8");
  f.Textr->SetText("6");
  f.Texty->SetText("-100");
  key_down(w, test::kF12);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.ui.messages[0].prompt.find(" form.keydown "), std::string::npos);
  EXPECT_EQ(w.ui.messages[0].prompt.rfind("9", 0), 0u);
  // What the step did before the error stays: the counter went down.
  EXPECT_EQ(f.Textr->Text(), "4");
}

}  // namespace
}  // namespace vn::keyboard_dispatch_test
