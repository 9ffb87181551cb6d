// The area command on the headless main window.
#include "edit/area_scenario.h"

namespace vn::test::area_scenario_test {
namespace {

TEST(AreaScenario, ArmTypeTheThicknessClickTheOutlineThenEsc) {
  Scenario w;
  area_scenario::DriveAreaCommand(w);
}

}  // namespace
}  // namespace vn::test::area_scenario_test
