// The scenario harness on the real form host: a canvas click goes through the widget and arrives
// at the same point as on the headless window, and a message box is answered, or, when nobody
// expected it, fails the test and is dismissed instead of stopping the run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/form1.h"
#include "platform/controls.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::scenario_qt_test {
namespace {

TEST(QtScenarioCanvas, AClickThroughTheWidgetArrivesAsThePointOfItsPixel) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  struct Seen {
    int button;
    float x, y;
  };
  std::vector<Seen> seen;
  PictureBox* c = s.f->Picmain;
  auto down = c->MouseDown;
  c->MouseDown = [&seen, down](int b, int sh, float x, float y) {
    seen.push_back({b, x, y});
    if (down) down(b, sh, x, y);
  };
  s.click(12.34, 5.67, kMiddleButton);
  s.click(-40.5, -20.25, kMiddleButton);
  ASSERT_EQ(seen.size(), 2u);
  const PressPoint first = PointOfPixel(*s.f->picmain, s.pixel(12.34, 5.67));
  const PressPoint second = PointOfPixel(*s.f->picmain, s.pixel(-40.5, -20.25));
  EXPECT_EQ(seen[0].button, kMiddleButton);
  EXPECT_EQ(seen[0].x, first.x);
  EXPECT_EQ(seen[0].y, first.y);
  EXPECT_EQ(seen[1].x, second.x);
  EXPECT_EQ(seen[1].y, second.y);
}

TEST(QtScenarioDialogs, AQueuedAnswerPressesItsButton) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  s.answer(kIdNo, "全て消去");
  s.press(s.f->cmdCls);
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt, "本当に図形を全て消去しますか？");
  EXPECT_EQ(s.shown_messages()[0].answer, kIdNo);
}

TEST(QtScenarioDialogs, AnUnexpectedBoxFailsTheTestAndIsDismissed) {
  EXPECT_NONFATAL_FAILURE(
      {
        QtScenario s;
        s.press(s.f->cmdCls);  // asks whether to erase everything; nobody answers
      },
      "unexpected message box: 本当に図形を全て消去しますか？");
}

}  // namespace
}  // namespace vn::test::scenario_qt_test
