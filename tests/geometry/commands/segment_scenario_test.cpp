// The segment command on the loaded main window, as a user drives it: the button arms it, a
// middle click starts the segment at the clicked point, the x and y distances typed into the
// second-point boxes end it there, and Esc takes the new segment back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "support/scenario.h"

namespace vn::test::segment_scenario_test {
namespace {

TEST(SegmentScenario, ArmClickTypeTheDistancesThenEsc) {
  Scenario w;
  Form1& f = *w.f;
  w.press(f.Optsenbun);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment);
  EXPECT_EQ(w.prompt(), "左、中マウスで点をクリックするか、座標値をキーボードで打て。");
  ASSERT_NE(f.Lblx2, nullptr);
  EXPECT_EQ(f.Lblx2->Caption(), "x距離");
  EXPECT_EQ(f.Lbly2->Caption(), "y距離");
  EXPECT_EQ(w.focused(), "Textx");

  // The start: no marker, the band begins with the release and the start is in the boxes.
  const PressPoint at = PointOfPixel(*f.picmain, w.pixel(10, 20));
  w.click(10, 20, kMiddleButton);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::PointHeld);
  EXPECT_EQ(f.GomuMode, GomuMode::Shown);
  EXPECT_EQ(w.prompt(), "次の点か円を選択せよ.又長さを打て。");
  EXPECT_EQ(f.BatuTenSaigoX, at.x);
  EXPECT_EQ(f.BatuTenSaigoY, at.y);
  EXPECT_EQ(w.focused(), "Textx2");
  const std::int32_t before = f.SenSaigo;

  // The distances typed: the segment from the start to start + (30, -12).
  w.type(f.Textx2, "30");
  EXPECT_EQ(w.focused(), "Texty2");
  EXPECT_EQ(f.SenSaigo, before);  // nothing stored before the second distance
  w.type(f.Texty2, "-12");
  ASSERT_EQ(f.SenSaigo, before + 1);
  const std::int32_t n = f.SenSaigo;
  EXPECT_NEAR(f.SenX1[n], at.x, 1e-4);
  EXPECT_NEAR(f.SenY1[n], at.y, 1e-4);
  EXPECT_NEAR(f.SenX2[n], at.x + 30, 1e-4);
  EXPECT_NEAR(f.SenY2[n], at.y - 12, 1e-4);
  EXPECT_EQ(f.SenJoutai[n], kJoutaiNew);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
  EXPECT_EQ(w.prompt(), "取り消しは[Esc]キーで。");
  // The end is the start of the next segment.
  EXPECT_NEAR(std::stod(f.Textx->Text()), at.x + 30, 1e-4);
  EXPECT_NEAR(std::stod(f.Texty->Text()), at.y - 12, 1e-4);

  // Esc with no band and no marked set pending keeps the stored segment and the command armed.
  w.key(kKeyEscape);
  EXPECT_EQ(f.SenSaigo, n);
  EXPECT_EQ(f.SenJoutai[n], kJoutaiNew);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
}

}  // namespace
}  // namespace vn::test::segment_scenario_test

namespace vn::test::segment_scenario_test {
namespace {

// A start snapped to where a line crosses a circle shows in the x and y boxes with five
// decimals, as a typed value is left, and the segment starts at the exact point all the same.
TEST(SegmentScenario, TheStartShowsInTheBoxesWithFiveDecimals) {
  Scenario w;
  Form1& f = *w.f;
  // A line at 30 degrees through the centre of a circle of radius 25 meets it at
  // (25·cos 30°, 25·sin 30°) = (21.650635094610966, 12.5).
  SenStockPub(f, 0, 0, 40 * std::cos(kPi / 6), 40 * std::sin(kPi / 6), 0xFFFFFF, 0);
  f.PenCX = 0, f.PenCY = 0, f.PenR = 25, f.PenKaishiKaku = 0, f.PenShuuryouKaku = 360;
  EnStock(f);
  w.press(f.Optsenbun);
  w.click(21.65, 12.5, kLeftButton);
  EXPECT_EQ(f.Textx->Text(), "21.65064");
  EXPECT_EQ(f.Texty->Text(), "12.5");
  EXPECT_NEAR(f.BatuTenSaigoX, 25 * std::cos(kPi / 6), 1e-9);
  EXPECT_NEAR(f.BatuTenSaigoY, 12.5, 1e-9);
}

}  // namespace
}  // namespace vn::test::segment_scenario_test
