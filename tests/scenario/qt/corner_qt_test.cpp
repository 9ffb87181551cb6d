// The chamfer driven through the widgets of the real form host: its button, the lengths typed
// into the boxes with Enter, two clicks on the canvas and Esc, as on the headless window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "state/form1.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "state/state_codes.h"
#include "support/qt/qt_scenario.h"

namespace vn::test {
namespace {

// How many lines of the given state have these ends (either way round).
int count_lines(const Form1& f, std::int32_t state, double x1, double y1, double x2, double y2) {
  auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  int n = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != state) continue;
    const bool same = near(f.SenX1[i], x1) && near(f.SenY1[i], y1) && near(f.SenX2[i], x2) &&
                      near(f.SenY2[i], y2);
    const bool reversed = near(f.SenX1[i], x2) && near(f.SenY1[i], y2) && near(f.SenX2[i], x1) &&
                          near(f.SenY2[i], y1);
    if (same || reversed) ++n;
  }
  return n;
}

TEST(QtCornerScenario, ChamferThroughTheWidgetsAndEscTakesItBack) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  SenStockPub(f, 0, 0, 50, 0, 255, 1);
  SenStockPub(f, 0, 0, 0, 50, 255, 1);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiNew) f.SenJoutai[i] = kJoutaiPlain;

  s.press(f.Optmentori);
  EXPECT_EQ(f.KadoShurui, KadoShurui::Chamfer);
  EXPECT_EQ(s.focused(), "Textx");
  s.type(f.Textx, "10");
  EXPECT_EQ(f.Texty->Text(), "10");
  EXPECT_EQ(s.focused(), "Texty");
  s.type(f.Texty, "5");

  s.click(30, 0);
  s.click(0, 30);
  EXPECT_EQ(count_lines(f, kJoutaiNew, 10, 0, 50, 0), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, 0, 5, 0, 50), 1);
  EXPECT_EQ(count_lines(f, kJoutaiNew, 10, 0, 0, 5), 1);

  s.key(kKeyEscape);
  EXPECT_EQ(count_lines(f, kJoutaiNew, 10, 0, 0, 5), 0);
  EXPECT_EQ(count_lines(f, kJoutaiPlain, 0, 0, 50, 0), 1);
  EXPECT_EQ(count_lines(f, kJoutaiPlain, 0, 0, 0, 50), 1);
  EXPECT_EQ(f.SenKesuMode, 0);
  EXPECT_TRUE(s.shown_messages().empty());
  s.answer(kIdNo, "保存しますか");  // the window closes on a changed drawing
}

}  // namespace
}  // namespace vn::test
