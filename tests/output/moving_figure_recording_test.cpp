// The moving figure's recording: the menu switch and its value boxes, the steps written into the
// moving-figure table with the frame counter, the steps refused, and F12's step back.
#include <gtest/gtest.h>

#include <string>

#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "output/moving_figure.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::moving_figure_recording_test {
namespace {

class MovingFigureRecording : public ::testing::Test {
 protected:
  void switch_on() {
    s.press(f.mnuMoveOnOFF);
    ASSERT_EQ(f.MoveONFlag, 1);
    ASSERT_EQ(f.HyouHyoujiChuu, -1);
  }
  // One step of the free move-rotate as its store hands it over.
  void step(double dx, double dy, double cx, double cy, double angle) {
    f.IdouDX = dx;
    f.IdouDY = dy;
    f.KaitenChuusinX = cx;
    f.KaitenChuusinY = cy;
    f.IdouKaitenKaku = angle;
    UgokuZukeiToroku(f);
  }
  std::string cell(int col, int row) { return HyouCellText(f, col, row); }

  Scenario s;
  Form1& f = *s.f;
};

TEST_F(MovingFigureRecording, TheSwitchPreparesTheBoxesAndOpensTheMovingFigureTable) {
  f.TextMoji->SetText("left over");
  switch_on();
  EXPECT_EQ(f.mnuMoveOnOFF->Caption(), "MoveON");
  EXPECT_EQ(f.Textx->Text(), "8");
  EXPECT_EQ(f.Texty->Text(), "0");
  EXPECT_EQ(f.Textr->Text(), "0");
  EXPECT_EQ(f.TextMoji->Text(), "");
  EXPECT_TRUE(f.TextMoji->Visible());
  EXPECT_EQ(f.Lblfont->Caption(), "Bmp名前");
  EXPECT_EQ(f.lblx->Caption(), "Ｆ　数");
  EXPECT_EQ(f.lbly->Caption(), "G番号");
  EXPECT_EQ(f.lblr->Caption(), "駒　数");
  EXPECT_TRUE(f.Textr->Visible());
  EXPECT_NE(s.prompt().find("[F11]を押すと図形が動く"), std::string::npos);
  EXPECT_EQ(f.HyouGyouSu, 800);
  EXPECT_EQ(TableCellAt(f.HyouCell, 0, 0).HyouShurui, kHyouShuruiMoving);
}

TEST_F(MovingFigureRecording, TheSwitchTurnsOffOnlyWhileTheMoveRotateIsArmed) {
  switch_on();
  // Another command armed: the reset has switched recording off, so the click sets it up again.
  s.press(f.mnuMoveOnOFF);
  EXPECT_EQ(f.MoveONFlag, MoveONFlag::Recording);
  EXPECT_EQ(f.mnuMoveOnOFF->Caption(), "MoveON");
  f.IdouMode = IdouMode::MoveRotate;
  s.press(f.mnuMoveOnOFF);
  EXPECT_EQ(f.MoveONFlag, MoveONFlag::Off);
  EXPECT_EQ(f.mnuMoveOnOFF->Caption(), "MoveOFF");
}

TEST_F(MovingFigureRecording, StepsAtEightFramesASecondAdvanceTheCounterByTwo) {
  switch_on();
  f.Texty->SetText("12");
  step(0, 0, 5, 6, 0);
  EXPECT_EQ(f.Textr->Text(), "2");
  step(10, 0, 5, 6, 15);
  EXPECT_EQ(f.Textr->Text(), "4");
  step(20, 4, 5, 6, 30);
  EXPECT_EQ(f.Textr->Text(), "6");
  // Group 12 is code 3: time 0 in row 3, the step at frame 4 in row 43.
  EXPECT_EQ(cell(0, 0), "8");
  EXPECT_EQ(cell(1, 3), "3");
  EXPECT_EQ(cell(4, 3), "5");
  EXPECT_EQ(cell(1, 43), "3");
  EXPECT_EQ(cell(2, 43), "20");
  EXPECT_EQ(cell(3, 43), "4");
  EXPECT_EQ(cell(6, 43), "30");
}

TEST_F(MovingFigureRecording, StepsThatCannotBeRecordedChangeNothing) {
  struct Case {
    const char* fps;
    const char* group;
    const char* counter_after;  // the counter starts at "0"
    const char* prompt;         // "" : the prompt is left as it was
  };
  const Case cases[] = {
      {"5", "12", "0", "Ｆ数が間違っている"},
      {"0", "12", "0", "Ｆ数が間違っている"},
      {"abc", "12", "0", "Ｆ数が間違っている"},
      {"8", "8", "0", ""},
      {"8", "20", "0", ""},
      {"8", "-3", "0", ""},
      // Group 9 has no table row; only the counter moves.
      {"8", "9", "2", ""},
  };
  switch_on();
  const TableCells empty = f.HyouCell;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fps) + " / " + c.group);
    f.Textx->SetText(c.fps);
    f.Texty->SetText(c.group);
    f.Textr->SetText("0");
    f.Text1->SetText("before");
    step(3, 4, 5, 6, 7);
    EXPECT_EQ(f.HyouCell, empty);
    EXPECT_EQ(f.Textr->Text(), c.counter_after);
    EXPECT_EQ(s.prompt(), *c.prompt ? c.prompt : "before");
  }
}

TEST_F(MovingFigureRecording, EachRateStepsAQuarterOfASecond) {
  const struct {
    const char* fps;
    const char* counter;
  } cases[] = {{"4", "1"}, {"8", "2"}, {"16", "4"}, {"24", "6"}};
  switch_on();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fps);
    f.Textx->SetText(c.fps);
    f.Texty->SetText("10");
    f.Textr->SetText("0");
    step(0, 0, 0, 0, 0);
    EXPECT_EQ(f.Textr->Text(), c.counter);
  }
}

TEST_F(MovingFigureRecording, F12TakesTheLastStepBackWithoutRecordingIt) {
  switch_on();
  f.IdouMode = IdouMode::MoveRotate;
  f.Texty->SetText("10");
  step(0, 0, 1, 1, 0);
  step(10, 0, 1, 1, 0);
  step(20, 5, 1, 1, 45);
  ASSERT_EQ(f.Textr->Text(), "6");
  const TableCells recorded = f.HyouCell;
  s.key(kKeyF12);
  EXPECT_EQ(f.Textr->Text(), "4");
  // The state of the step before the one taken back, at frame 2.
  EXPECT_EQ(f.IdouDX, 10);
  EXPECT_EQ(f.IdouDY, 0);
  EXPECT_EQ(f.IdouKaitenKaku, 0);
  EXPECT_EQ(f.MoveONFlag, MoveONFlag::Recording);
  EXPECT_EQ(f.HyouCell, recorded);
  // The next step writes over the rows of the one taken back.
  step(30, 0, 1, 1, 0);
  EXPECT_EQ(f.Textr->Text(), "6");
  EXPECT_EQ(cell(2, 41), "30");
}

}  // namespace
}  // namespace vn::test::moving_figure_recording_test
