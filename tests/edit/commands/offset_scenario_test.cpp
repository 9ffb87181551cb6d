// The relative offset as a user drives it on the main window: its button, the line picked, the
// side clicked with the middle button, the count and the distance typed with Enter, which
// offsets, and Esc, which takes back only what corners and the edit commands mark.
#include <gtest/gtest.h>

#include <string>

#include "state/form1.h"
#include "platform/controls.h"
#include "state/state_codes.h"
#include "edit/commands/scenario_lines.h"
#include "support/scenario.h"

namespace vn::test::offset_scenario_test {
namespace {

TEST(OffsetScenario, RelativeOffsetPickedTypedRunAndKeptByEsc) {
  Scenario w;
  Form1& f = *w.f;
  plain_line(f, {0, 0, 50, 0});

  w.press(f.Optsoutai);
  EXPECT_EQ(f.OffsetShurui, OffsetShurui::Relative);
  EXPECT_EQ(f.Textx->Text(), "1");  // one copy unless told otherwise
  EXPECT_TRUE(f.Lblkaisu->Visible());

  w.click(25, 0);
  EXPECT_NE(f.Senhozon[0], 0);
  w.click(25, 20, kMiddleButton);  // the copies go above the line
  EXPECT_EQ(w.focused(), "Textx");
  w.type(f.Textx, "2");  // the count's Enter ends the chain in the distance box
  EXPECT_EQ(w.focused(), "Texty");
  w.type(f.Texty, "5");  // the distance's Enter makes the copies, as a right click would
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 5, 50, 5}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 10, 50, 10}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 0, 50, 0}), 1);

  // The offset marks nothing to be erased: Esc keeps the copies and the command stays armed.
  w.key(kKeyEscape);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 5, 50, 5}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 10, 50, 10}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 0, 50, 0}), 1);
  EXPECT_EQ(f.OffsetShurui, OffsetShurui::Relative);
}

}  // namespace
}  // namespace vn::test::offset_scenario_test
