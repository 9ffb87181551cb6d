// The parallel move as a user drives it on the main window: its button, a pick on the canvas,
// the right click that ends the selection, a typed x shift with Enter, the base and target
// clicks, and Esc.
#include <gtest/gtest.h>

#include <string>

#include "model/stores.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::transform_scenario_test {
namespace {

using test::Scenario;

TEST(TransformScenario, ParallelMoveFromTheButtonToEsc) {
  Scenario w;
  Form1& f = *w.f;
  SenStockPub(f, 0, 0, 10, 0, 255, 0);
  w.press(f.Optheikouidou);
  EXPECT_EQ(f.IdouMode, IdouMode::Move);
  EXPECT_EQ(f.HaniSentak, HaniSentak::Inside);
  EXPECT_EQ(f.lblx->Caption(), "X移動量");

  w.click(5, 0);  // picks the line
  EXPECT_EQ(f.SenJoutai[1], kJoutaiSelected);
  w.click(5, 0, kRightButton);  // the selection ends
  EXPECT_EQ(f.HaniSentak, HaniSentak::None);
  EXPECT_EQ(w.prompt(), "基準点をクリックせよ。又テキストに相対座標を打て。");

  w.type(f.Textx, "20");
  EXPECT_DOUBLE_EQ(f.IdouDX, 20);
  EXPECT_EQ(w.prompt(), "テキストに座標を打て");
  EXPECT_EQ(w.focused(), "Texty");

  w.click(0, 0, kMiddleButton);  // the base point, as pressed
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  EXPECT_EQ(w.prompt(), "移動点をクリック");
  w.click(30, 10, kMiddleButton);  // the target: the selection moves by the clicked offset
  EXPECT_NEAR(f.SenX1[1], 30, 0.5);
  EXPECT_NEAR(f.SenY1[1], 10, 0.5);
  EXPECT_NEAR(f.SenX2[1] - f.SenX1[1], 10, 1e-9);  // moved, not stretched
  EXPECT_EQ(f.IdouMode, IdouMode::Move);         // armed again for the next move

  w.key(kKeyEscape);
  EXPECT_EQ(f.IdouMode, IdouMode::Move);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

}  // namespace
}  // namespace vn::transform_scenario_test
