// The area command through the Qt host: the button, the boxes and the canvas are widgets, and
// the steps arrive as a user's mouse and keys.
#include "edit/area_scenario.h"
#include "platform/ui.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::area_scenario_qt_test {
namespace {

TEST(AreaScenarioQt, ArmTypeTheThicknessClickTheOutlineThenEsc) {
  QtScenario w;
  ASSERT_TRUE(w.started());
  area_scenario::DriveAreaCommand(w);
  w.answer(kIdNo, "保存しますか");  // the close asks about the drawing left
}

}  // namespace
}  // namespace vn::test::area_scenario_qt_test
