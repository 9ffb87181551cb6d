// The chamfer driven through the widgets of the real form host: its button, the lengths typed
// into the boxes with Enter, two clicks on the canvas and Esc, as on the headless window.
#include <gtest/gtest.h>

#include <string>

#include "state/form1.h"
#include "platform/controls.h"
#include "state/state_codes.h"
#include "edit/commands/scenario_lines.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::corner_qt_test {
namespace {

TEST(QtCornerScenario, ChamferThroughTheWidgetsAndEscTakesItBack) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  plain_line(f, {0, 0, 50, 0});
  plain_line(f, {0, 0, 0, 50});

  s.press(f.Optmentori);
  EXPECT_EQ(f.KadoShurui, KadoShurui::Chamfer);
  EXPECT_EQ(s.focused(), "Textx");
  s.type(f.Textx, "10");
  EXPECT_EQ(f.Texty->Text(), "10");
  EXPECT_EQ(s.focused(), "Texty");
  s.type(f.Texty, "5");

  s.click(30, 0);
  s.click(0, 30);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {10, 0, 50, 0}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {0, 5, 0, 50}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {10, 0, 0, 5}), 1);

  s.key(kKeyEscape);
  EXPECT_EQ(count_lines(f, kJoutaiNew, {10, 0, 0, 5}), 0);
  EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 0, 50, 0}), 1);
  EXPECT_EQ(count_lines(f, kJoutaiPlain, {0, 0, 0, 50}), 1);
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_TRUE(s.shown_messages().empty());
  s.answer(kIdNo, "保存しますか");  // the window closes on a changed drawing
}

}  // namespace
}  // namespace vn::test::corner_qt_test
