// The parallel move driven through the real widgets: its button, a pick, the right click, a
// typed x shift with Enter, the base and target clicks, and Esc.
#include <gtest/gtest.h>

#include "model/stores.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::transform_qt_test {
namespace {

TEST(QtTransformScenario, ParallelMoveThroughTheWidgets) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  SenStockPub(f, 0, 0, 10, 0, 255, 0);
  s.press(f.Optheikouidou);
  EXPECT_EQ(f.IdouMode, IdouMode::Move);
  s.click(5, 0);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiSelected);
  s.click(5, 0, kRightButton);
  EXPECT_EQ(f.HaniSentak, HaniSentak::None);
  s.type(f.Textx, "20");
  EXPECT_DOUBLE_EQ(f.IdouDX, 20);
  EXPECT_EQ(s.prompt(), "テキストに座標を打て");
  s.click(0, 0, kMiddleButton);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  s.click(30, 10, kMiddleButton);
  EXPECT_NEAR(f.SenX1[1], 30, 0.5);
  EXPECT_NEAR(f.SenY1[1], 10, 0.5);
  EXPECT_NEAR(f.SenX2[1] - f.SenX1[1], 10, 1e-9);
  s.key(kKeyEscape);
  EXPECT_EQ(f.IdouMode, IdouMode::Move);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  s.answer(kIdNo, "保存しますか");  // the window closes with the moved drawing unsaved
}

}  // namespace
}  // namespace vn::test::transform_qt_test
