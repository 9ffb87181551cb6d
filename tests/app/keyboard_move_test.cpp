// The arrow keys inside the move-rotate, the 3D move, the origin move and manual nesting, and
// F12's step back of the moving-figure recording.
#include <gtest/gtest.h>

#include "app/keyboard_test_keys.h"
#include "nest/slide_search.h"

namespace vn::keyboard_move_test {
namespace {

using test::CommandWindow;
using test::key_down;

TEST(KeyboardMove, ArrowsTurnTheMoveRotatePreviewInFixedSteps) {
  struct Case {
    int mode;
    std::vector<int> keys;
    double angle;
  };
  const std::vector<Case> cases = {
      {9, {kKeyLeft, kKeyRight}, 30},
      {9, {kKeyUp, kKeyUp, kKeyUp, kKeyUp}, 32},
      {10, {kKeyDown, kKeyLeft}, 34.5},
      {10, {kKeyRight}, 25},
  };
  for (const Case& c : cases) {
    CommandWindow w;
    Form1& f = *w.f;
    f.IdouMode = static_cast<std::uint8_t>(c.mode);
    f.IdouKaitenKaku = 30;
    f.TextFocusNo = 1;
    for (int k : c.keys) key_down(w, k);
    EXPECT_DOUBLE_EQ(f.IdouKaitenKaku, c.angle);
    EXPECT_EQ(f.TextFocusNo, 1);  // Up and Down turn here, they do not move the focus
  }
}

TEST(KeyboardMove, AnArrowWhileTheWindowSelectionIsArmedAsksToConfirmFirst) {
  CommandWindow w;
  Form1& f = *w.f;
  f.IdouMode = IdouMode::MoveRotate;
  f.HaniSentak = HaniSentak::Inside;
  f.IdouKaitenKaku = 10;
  key_down(w, kKeyLeft);
  EXPECT_DOUBLE_EQ(f.IdouKaitenKaku, 10);
  EXPECT_EQ(f.lblStatus->Caption(), "決定せよ");
}

TEST(KeyboardMove, ArrowsTurnThe3DMovePreviewAndASelectionEndsTheHandling) {
  CommandWindow w;
  Form1& f = *w.f;
  f.Henshu3DKind = Henshu3DKind::MoveRotate;
  key_down(w, kKeyLeft);
  key_down(w, kKeyUp);
  key_down(w, kKeyRight);
  key_down(w, kKeyDown);
  key_down(w, kKeyUp);
  EXPECT_DOUBLE_EQ(f.IdouKaitenKaku, 5);
  f.HaniSentak = HaniSentak::Inside;
  const double cx = f.GamenCX;
  key_down(w, test::kF2);  // ends before the pan
  key_down(w, kKeyLeft);
  EXPECT_DOUBLE_EQ(f.GamenCX, cx);
  EXPECT_DOUBLE_EQ(f.IdouKaitenKaku, 5);
  EXPECT_EQ(f.lblStatus->Caption(), "決定せよ");
}

TEST(KeyboardMove, TheOriginMovePutsTheChosenCornerOfTheExtentsOnTheOrigin) {
  struct Case {
    int key;
    double dx, dy;
  };
  for (const Case c : {Case{kKeyLeft, -10, 5}, Case{kKeyUp, -10, -20}, Case{kKeyRight, -50, -20},
                       Case{kKeyDown, -50, 5}}) {
    CommandWindow w;
    Form1& f = *w.f;
    test::store_line(f, 10, -5, 50, -5);
    test::store_line(f, 50, -5, 30, 20);
    f.IdouMode = IdouMode::MoveOrigin;
    key_down(w, c.key);
    EXPECT_DOUBLE_EQ(f.IdouDX, c.dx) << c.key;
    EXPECT_DOUBLE_EQ(f.IdouDY, c.dy) << c.key;
    EXPECT_EQ(f.IdouMode, IdouMode::None);  // the command ended itself
    EXPECT_EQ(w.focused(), "Optclear");
    EXPECT_EQ(f.lblStatus->Caption(), "");
  }
}

TEST(KeyboardMove, TheOriginMoveOnAnEmptyDrawingOrWithAnotherKeyMovesNothing) {
  CommandWindow w;
  Form1& f = *w.f;
  f.IdouMode = IdouMode::MoveOrigin;
  key_down(w, kKeyLeft);
  EXPECT_EQ(f.IdouDX, 0);
  EXPECT_EQ(f.IdouMode, IdouMode::MoveOrigin);
  test::store_line(f, 10, -5, 50, -5);
  const double cx = f.GamenCX;
  key_down(w, test::kF2);  // not an arrow: the handling ends, no pan either
  EXPECT_EQ(f.IdouDX, 0);
  EXPECT_EQ(f.IdouMode, IdouMode::MoveOrigin);
  EXPECT_DOUBLE_EQ(f.GamenCX, cx);
}

// A clock that moves on by a minute every time it is read: a slide search that finds no room on
// this window's empty sheet gives up at once instead of after its 30 seconds.
struct MinuteClock : NestClock {
  std::int64_t now = 0;
  std::int64_t Milliseconds() override { return now += 60000; }
};

TEST(KeyboardMove, ManualNestingTurnsTheFigureByTheTypedStepOrByFive) {
  MinuteClock clock;
  SetNestClock(&clock);
  struct Restore {
    ~Restore() { SetNestClock(nullptr); }
  } restore;
  CommandWindow w;
  Form1& f = *w.f;
  f.Textx->SetText("1");
  f.textk->SetText("180");
  f.NestMode = NestMode::OnSheet;
  f.NestGroopBangou = 10;
  f.NestKaitenKaku = 0;
  key_down(w, kKeyUp);
  EXPECT_EQ(f.NestKaitenKaku, 180);
  key_down(w, kKeyDown);
  EXPECT_EQ(f.NestKaitenKaku, 185);
  key_down(w, kKeyLeft);  // placed again further along; the angle stays
  EXPECT_EQ(f.NestKaitenKaku, 185);
  // Without a figure being placed the arrows do nothing to it.
  f.NestGroopBangou = 9;
  key_down(w, kKeyUp);
  EXPECT_EQ(f.NestKaitenKaku, 185);
}

TEST(KeyboardMove, TheRecordingStepsBackOnlyPastTheFirstStep) {
  CommandWindow w;
  Form1& f = *w.f;
  f.IdouMode = IdouMode::MoveRotate;
  f.MoveONFlag = MoveONFlag::Recording;
  f.Textx->SetText("8");  // frames per step: q = 2
  f.Texty->SetText("1");
  f.Textr->SetText("2");
  key_down(w, test::kF12);
  EXPECT_EQ(f.Textr->Text(), "2");
  f.Textr->SetText("6");
  f.TextMoji->SetText("kept");
  key_down(w, test::kF12);
  EXPECT_EQ(f.Textr->Text(), "4");
  EXPECT_EQ(f.MoveONFlag, MoveONFlag::Recording);
  EXPECT_EQ(f.TextMoji->Text(), "kept");  // F12 stepped back instead of emptying the box
  EXPECT_TRUE(w.ui.messages.empty());
}

}  // namespace
}  // namespace vn::keyboard_move_test
