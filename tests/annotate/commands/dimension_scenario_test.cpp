// The distance dimension on the headless main window, from its button to Esc.
#include <gtest/gtest.h>

#include "annotate/commands/dimension_scenario.h"
#include "annotate/commands/dimension_value.h"
#include "select/dimension_lists.h"
#include "select/dimension_records.h"

namespace vn::test::dimension_scenario_test {
namespace {

TEST(DimensionScenario, AHorizontalDimensionFromItsButtonToEsc) {
  Scenario w;
  DriveHorizontalDimension(w);
}

// Esc after a value change with no positive factor in the box: nothing was applied, so nothing
// is undone, no error is shown, and the dimension stays as it was.
TEST(DimensionScenario, EscAfterAValueChangeWithoutAPositiveFactorLeavesTheDimension) {
  for (const char* factor : {"0", "-1", "-0.5"}) {
    SCOPED_TRACE(factor);
    Scenario w;
    Form1& f = *w.f;
    SenStockPub(f, 0, 0, 0, -20, 7, 0);
    SenStockPub(f, 40, 0, 40, -20, 7, 0);
    w.press(f.Optsunhol);
    w.click(0.3, 0.2);
    w.click(40.2, 0.1);
    w.click(20, 30, kMiddleButton);
    mnuSunBai_Click(f);  // commits the dimension as number 1
    ASSERT_EQ(f.SunpouHyou(1, 1).Joutai, 1);
    const int shown = LinesCoded(f, 201);
    ASSERT_GT(shown, 0);
    f.Textx->SetText(factor);
    w.click(20, 30);  // on the dimension line
    w.key(kKeyEscape);
    EXPECT_EQ(f.SunpouHyou(1, 1).Joutai, 1);
    EXPECT_EQ(f.SunpouHyou(1, 1).ChiMoji, SunpouChiMojiText("40"));
    EXPECT_EQ(LinesCoded(f, 201), shown);
    EXPECT_EQ(f.SunpouHenkouMode, SunpouHenkouMode::None);
    EXPECT_EQ(f.Textx->Text(), "1");
    // The next clearing of the list keeps it.
    Sunpou2Kesu(f);
    EXPECT_EQ(f.SunpouHyou(1, 1).Joutai, 1);
  }
}

}  // namespace
}  // namespace vn::test::dimension_scenario_test
