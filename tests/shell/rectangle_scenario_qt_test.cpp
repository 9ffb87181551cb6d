// The rectangle command on the real form host: the button arms it, a middle click on the canvas
// widget marks the first corner, the sizes typed into the second-point boxes store the four
// sides, and Esc then leaves them and the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/form1.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::rectangle_scenario_qt_test {
namespace {

TEST(QtRectangleScenario, ArmClickTypeTheSizesThenEsc) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  s.press(f.Optshikaku);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Rectangle);
  EXPECT_EQ(f.Lblx2->Caption(), "xの長さ");
  EXPECT_EQ(f.Lbly2->Caption(), "yの長さ");

  const PressPoint at = PointOfPixel(*f.picmain, s.pixel(-20, 10));
  s.click(-20, 10, kMiddleButton);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(s.prompt(), "次の点をクリックせよ。又はテキストにxの長さとyの長さを打て。");
  EXPECT_EQ(s.focused(), "Textx2");

  const std::int32_t before = f.SenSaigo;
  s.type(f.Textx2, "40");
  EXPECT_EQ(s.focused(), "Texty2");
  s.type(f.Texty2, "25");
  ASSERT_EQ(f.SenSaigo, before + 4);
  double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
  for (std::int32_t i = before + 1; i <= f.SenSaigo; ++i) {
    EXPECT_EQ(f.SenJoutai[i], kJoutaiNew) << i;
    for (double x : {f.SenX1[i], f.SenX2[i]}) lo_x = std::min(lo_x, x), hi_x = std::max(hi_x, x);
    for (double y : {f.SenY1[i], f.SenY2[i]}) lo_y = std::min(lo_y, y), hi_y = std::max(hi_y, y);
  }
  EXPECT_NEAR(lo_x, at.x, 1e-4);
  EXPECT_NEAR(hi_x, at.x + 40, 1e-4);
  EXPECT_NEAR(lo_y, at.y, 1e-4);
  EXPECT_NEAR(hi_y, at.y + 25, 1e-4);
  EXPECT_EQ(s.prompt(), "取り消しは[Esc]キーで。");

  // Esc with no marked set pending keeps the four sides and the command armed.
  s.key(kKeyEscape);
  EXPECT_EQ(f.SenSaigo, before + 4);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Rectangle);
}

}  // namespace
}  // namespace vn::test::rectangle_scenario_qt_test
