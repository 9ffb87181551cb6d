/*
 * Clicks on a committed dimension line and checks the number it then shows: ChangeValue multiplies
 * the shown number by the factor in textx, TrueValue brings the measured 30 back.
 */
#include "annotate/dimension_harness.h"
#include "annotate/commands/dimension_value.h"

namespace vn::test::dimension_value_test {
namespace {

class DimensionValueChange : public DimensionHarness {};

TEST_F(DimensionValueChange, FactorThenMeasuredValueOnTheClickedDimension) {
  Linear(1, 0, 0, 30, 0, 15, 20);
  SunpouKariKettei(f, 1, 0);
  f.SunpouHenkouMode = SunpouHenkouMode::ChangeValue;
  // One dimension serves all cases, so their order counts: 0 and -2 leave 30, 2 makes 60, 0.5
  // halves that to 30, and 3 afterwards gives 90.
  struct Case {
    const char* factor;
    const char* shown;
  } cases[] = {{"0", "30"}, {"-2", "30"}, {"2", "60"}, {"0.5", "30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    textx.SetText(c.factor);
    float x = 10, y = 20;
    Picmain_MouseDown(f, 1, 0, x, y);
    EXPECT_EQ(f.SunpouHyou(1, 1).ChiMoji, SunpouChiMojiText(c.shown));
    // Left at 2, the factor would be applied again the next time the number is set.
    EXPECT_FLOAT_EQ(f.SunpouChiBairitu, 1.0f);
    EXPECT_EQ(f.SunpouHyou(1, 1).Joutai, 1);
  }
  textx.SetText("3");
  float x3 = 10, y3 = 20;
  Picmain_MouseDown(f, 1, 0, x3, y3);
  EXPECT_EQ(f.SunpouHyou(1, 1).ChiMoji, SunpouChiMojiText("90"));
  f.SunpouHenkouMode = SunpouHenkouMode::TrueValue;
  float x = 10, y = 20;
  Picmain_MouseDown(f, 1, 0, x, y);
  EXPECT_EQ(f.SunpouHyou(1, 1).ChiMoji, SunpouChiMojiText("30"));
}

}  // namespace
}  // namespace vn::test::dimension_value_test
