// The zoom, colour, erase and group buttons of the main window reach their commands when the
// user presses them.
#include <gtest/gtest.h>

#include <vector>

#include "interaction/command_reset.h"
#include "app/command_window.h"
#include "model/stores.h"
#include "platform/ui.h"

namespace vn::display_buttons_test {
namespace {

void store_line(Form1& f, double x1, double y1, double x2, double y2) {
  f.PenX1 = x1;
  f.PenY1 = y1;
  f.PenX2 = x2;
  f.PenY2 = y2;
  SenStock(f);
}

TEST(DisplayButtons, EraseAllAsksAndEmptiesOnlyOnYes) {
  test::CommandWindow w;
  store_line(*w.f, 0, 0, 100, 0);
  store_line(*w.f, 0, 0, 0, 100);
  w.ui.AnswerMsgBox(kIdNo, "本当に図形を全て消去しますか？");
  w.press(w.f->cmdCls);
  EXPECT_EQ(w.f->SenSaigo, 2);
  w.press(w.f->Optclear);
  w.ui.AnswerMsgBox(kIdYes, "本当に図形を全て消去しますか？");
  w.press(w.f->cmdCls);
  w.press(w.f->cmdKesu);  // the next command empties the tables
  EXPECT_EQ(w.f->SenSaigo, 0);
}

TEST(DisplayButtons, ColourButtonSetsTheCurrentColourAndTheWholeViewButtonFits) {
  test::CommandWindow w;
  w.press(w.f->cmdIro[1]);  // the buttons are numbered from 0, the colour table from 1
  EXPECT_EQ(w.f->GenzaiIro, w.f->IroTable[2]);
  w.press(w.f->cmdIro[6]);  // "白" on the black canvas is white
  EXPECT_EQ(w.f->GenzaiIro, 16777215);
  store_line(*w.f, 5000, 5000, 5100, 5000);
  w.press(w.f->cmdall);
  w.f->cmdall->Click();
  // The view now holds the far line.
  EXPECT_LE(w.f->GamenCX - w.f->GamenHaba / 2, 5000);
  EXPECT_GE(w.f->GamenCX + w.f->GamenHaba / 2, 5100);
}

// 色消 erases the current colour; with Shift held, everything else, and the Shift is used up.
TEST(DisplayButtons, ColourEraseWithShiftHeldTakesTheOtherColours) {
  test::CommandWindow w;
  Form1& f = *w.f;
  const std::int32_t current = f.GenzaiIro;
  store_line(f, -10, 0, 10, 0);
  f.GenzaiIro = f.IroTable[2] != current ? f.IroTable[2] : f.IroTable[3];
  store_line(f, -10, 5, 10, 5);
  f.GenzaiIro = current;
  RunCommandReset(f);  // settle both lines
  f.ShiftFlag = ShiftFlag::Held;
  w.press(f.Cmdirokesu);
  EXPECT_EQ(f.ShiftFlag, 0);
  RunCommandReset(f);  // the next command erases what was blanked
  std::vector<double> left;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] != kJoutaiErased) left.push_back(f.SenY1[i]);
  EXPECT_EQ(left, std::vector<double>{0});  // only the line of the current colour stays
}

TEST(DisplayButtons, TheTimerAndTheCanvasRepaintAreConnected) {
  test::CommandWindow w;
  EXPECT_TRUE(static_cast<bool>(w.f->Timer2->OnTimer));
  EXPECT_TRUE(static_cast<bool>(w.f->Picmain->Paint));
  EXPECT_TRUE(static_cast<bool>(w.f->Cmdgroop->Click));
}

}  // namespace
}  // namespace vn::display_buttons_test
