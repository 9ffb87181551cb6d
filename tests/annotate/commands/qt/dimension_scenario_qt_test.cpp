// The distance dimension in the real main window on the offscreen Qt platform, through the
// widgets: the button, the typed tolerances, the canvas clicks and Esc.
#include <gtest/gtest.h>

#include "annotate/commands/dimension_scenario.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::dimension_scenario_qt_test {
namespace {

TEST(DimensionScenarioQt, AHorizontalDimensionFromItsButtonToEsc) {
  QtScenario w;
  ASSERT_TRUE(w.started());
  DriveHorizontalDimension(w);
  // The dimension is a change: the close asks whether to save it, and the user declines.
  w.answer(kIdNo, "保存しますか");
}

}  // namespace
}  // namespace vn::test::dimension_scenario_qt_test
