// The distance dimension on the headless main window, from its button to Esc.
#include <gtest/gtest.h>

#include "annotate/commands/dimension_scenario.h"

namespace vn::test {
namespace {

TEST(DimensionScenario, AHorizontalDimensionFromItsButtonToEsc) {
  Scenario w;
  DriveHorizontalDimension(w);
}

}  // namespace
}  // namespace vn::test
