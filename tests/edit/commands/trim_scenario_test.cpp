// The stretch as a user drives it on the main window: its button, a frame drawn with the middle
// button around one end of a line, the displacement typed with Enter, and Esc to take it back.
#include <gtest/gtest.h>

#include <string>

#include "state/form1.h"
#include "platform/controls.h"
#include "state/state_codes.h"
#include "edit/commands/scenario_lines.h"
#include "support/scenario.h"

namespace vn::test::trim_scenario_test {
namespace {

TEST(TrimScenario, StretchFramedTypedAndTakenBackWithEsc) {
  Scenario w;
  Form1& f = *w.f;
  plain_line(f, {0, 0, 50, 0});

  w.press(f.Optstrech);
  EXPECT_EQ(f.SyuseiShurui, SyuseiShurui::Stretch);
  EXPECT_EQ(f.lblx->Caption(), "x移動量");
  EXPECT_EQ(f.lbly->Caption(), "y移動量");
  EXPECT_EQ(w.prompt().rfind("ストレッチしたい図の部分を", 0), 0u) << w.prompt();

  // The frame: a middle click holds its corner, the cursor drags the band, a second middle
  // click ends it with the right end of the line inside.
  w.click(40, -10, kMiddleButton);
  EXPECT_EQ(f.GomuMode, GomuMode::Shown);
  w.move(60, 10);
  w.click(60, 10, kMiddleButton);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
  EXPECT_EQ(w.focused(), "Textx");

  // The x displacement starts the y one at 0; the y box's Enter stretches.
  w.type(f.Textx, "10");
  EXPECT_EQ(f.Texty->Text(), "0");
  EXPECT_EQ(w.focused(), "Texty");
  w.type(f.Texty, "0");
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 0, 60, 0}), 1);

  // Esc: the stretched line goes and the line as it was stays.
  w.key(kKeyEscape);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 0, 60, 0}), 0);
  EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 0, 50, 0}), 1);
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_EQ(f.Senhozon2[0], 0);
}

}  // namespace
}  // namespace vn::test::trim_scenario_test
