// The scenario harness itself, where it does more than pass a call on: a click at a drawing
// point reaches the handler as the point of the pixel under it, held keys wrap a shift-click,
// and a dialog or a press the test did not expect fails the test.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/form1.h"
#include "platform/controls.h"
#include "support/scenario.h"

namespace vn::test::scenario_test {
namespace {

struct Seen {
  std::string what;
  int button = 0, shift = 0;
  float x = 0, y = 0;
};

// Logs the canvas's mouse events and the window's Shift and Ctrl keys, then hands them on.
void log_events(Scenario& w, std::vector<Seen>& log) {
  PictureBox* c = w.f->Picmain;
  auto down = c->MouseDown, up = c->MouseUp;
  c->MouseDown = [&log, down](int b, int s, float x, float y) {
    log.push_back({"down", b, s, x, y});
    if (down) down(b, s, x, y);
  };
  c->MouseUp = [&log, up](int b, int s, float x, float y) {
    log.push_back({"up", b, s, x, y});
    if (up) up(b, s, x, y);
  };
  auto key_down = w.f->form.KeyDown, key_up = w.f->form.KeyUp;
  w.f->form.KeyDown = [&log, key_down](int& k, int s) {
    if (k == kKeyShift || k == kKeyControl)
      log.push_back({k == kKeyShift ? "shift down" : "ctrl down"});
    if (key_down) key_down(k, s);
  };
  w.f->form.KeyUp = [&log, key_up](int& k, int s) {
    if (k == kKeyShift || k == kKeyControl)
      log.push_back({k == kKeyShift ? "shift up" : "ctrl up"});
    if (key_up) key_up(k, s);
  };
}

// The canvas of 1203 pixels shows 300 units: pixel corners fall every 300 / 1203 units, so most
// drawing points lie between corners and arrive as the nearest one.
TEST(ScenarioCanvas, AClickArrivesAsThePointOfThePixelUnderIt) {
  Scenario w{Scenario::CanvasOnly{}};
  const Surface& s = *w.f->picmain;
  const double px = 300.0 / 1203, py = 225.0 / 902;
  struct Case {
    double x, y;
    int col, row;
  };
  const Case cases[] = {
      {-150, 112.5, 0, 0},       // the view's top-left corner is the first pixel
      {150, -112.5, 1203, 902},  // and its bottom-right corner the far edge
      {0, 0, 602, 451},          // the origin: half-way along a row of pixels, rounded up
      {10.3, -20.7, 643, 534},   // y grows upwards, rows downwards
  };
  for (const Case& c : cases) {
    const CanvasPixel p = w.pixel(c.x, c.y);
    EXPECT_EQ(p.x, c.col) << c.x;
    EXPECT_EQ(p.y, c.row) << c.y;
    const PressPoint q = PointOfPixel(s, p);
    EXPECT_LE(std::fabs(q.x - c.x), px / 2 + 1e-6) << c.x;
    EXPECT_LE(std::fabs(q.y - c.y), py / 2 + 1e-6) << c.y;
  }
  // The origin itself is no pixel corner: a click there lands a fraction of a pixel right of it.
  const PressPoint o = PointOfPixel(s, w.pixel(0, 0));
  EXPECT_NEAR(o.x, 602 * px - 150, 1e-5);
  EXPECT_GT(o.x, 0);
  EXPECT_EQ(o.y, 0);
}

TEST(ScenarioCanvas, TheLoadedWindowsCanvasGetsTheSameConversionAsTheBareOne) {
  Scenario w;
  std::vector<Seen> log;
  log_events(w, log);
  w.click(12.34, 5.67, kMiddleButton);
  ASSERT_EQ(log.size(), 2u);
  const PressPoint q = PointOfPixel(*w.f->picmain, w.pixel(12.34, 5.67));
  for (const Seen& e : log) {
    EXPECT_EQ(e.button, kMiddleButton) << e.what;
    EXPECT_EQ(e.x, q.x) << e.what;
    EXPECT_EQ(e.y, q.y) << e.what;
  }
  const Surface& s = *w.f->picmain;
  EXPECT_LE(std::fabs(q.x - 12.34), std::fabs(s.ScaleWidth()) / s.ClientWidth());
}

// The commands read held keys from the keyboard's flags, not from the mouse event: Shift and Ctrl
// go down before the press and up after the release, as a user's hand does.
TEST(ScenarioCanvas, AShiftClickHoldsTheKeysAroundTheClick) {
  Scenario w;
  std::vector<Seen> log;
  log_events(w, log);
  w.click(0, 0, kLeftButton, kShiftMask | kCtrlMask);
  std::vector<std::string> order;
  for (const Seen& e : log) order.push_back(e.what);
  EXPECT_EQ(order, (std::vector<std::string>{"shift down", "ctrl down", "down", "up", "shift up",
                                             "ctrl up"}));
  EXPECT_EQ(log[2].shift, kShiftMask | kCtrlMask);
  log.clear();
  w.click(0, 0);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].shift, 0);
}

TEST(ScenarioDialogs, AMessageBoxNobodyAnsweredFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        Scenario w;
        w.press(w.f->cmdCls);  // asks whether to erase everything
      },
      "unexpected message box: 本当に図形を全て消去しますか？");
}

TEST(ScenarioDialogs, AQueuedAnswerIsTakenAndTheBoxIsShown) {
  Scenario w;
  w.answer(kIdNo, "全て消去");
  w.press(w.f->cmdCls);
  ASSERT_EQ(w.shown_messages().size(), 1u);
  EXPECT_EQ(w.shown_messages()[0].answer, kIdNo);
}

TEST(ScenarioDialogs, AnAnswerLeftOverFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        Scenario w;
        w.answer(kIdYes, "保存");
      },
      "the expected message box was not shown (保存)");
}

TEST(ScenarioButtons, AHiddenButtonCannotBePressed) {
  EXPECT_NONFATAL_FAILURE(
      {
        Scenario w;
        w.press(w.f->Opt3dHyouji);  // the 3D buttons are hidden at start
      },
      "Opt3dHyouji is hidden or disabled");
}

// A press is the click of a user: the focus (which arms most commands) and then the button's own
// Click, once each.
TEST(ScenarioButtons, APressFocusesTheButtonThenRunsItsClick) {
  Scenario w;
  std::vector<std::string> order;
  CommandButton* b = w.f->cmdzuum;
  ASSERT_NE(b, nullptr);
  auto got = b->GotFocus, click = b->Click;
  b->GotFocus = [&order, got] {
    order.push_back("GotFocus");
    if (got) got();
  };
  b->Click = [&order] { order.push_back("Click"); };
  w.press(b);
  EXPECT_EQ(order, (std::vector<std::string>{"GotFocus", "Click"}));
}

TEST(ScenarioKeys, TypeFillsTheBoxAndEnterGoesToTheWindowFirst) {
  Scenario w;
  TextBox* box = w.f->Textx;
  box->SetVisible(true);
  std::vector<std::string> order;
  std::string text_at_enter;
  auto window_key = w.f->form.KeyDown;
  w.f->form.KeyDown = [&, window_key](int& k, int s) {
    if (k == kKeyReturn) {
      order.push_back("window");
      text_at_enter = box->Text();
    }
    if (window_key) window_key(k, s);
  };
  auto box_press = box->KeyPress;
  box->KeyPress = [&, box_press](int& ascii) {
    if (ascii == 13) order.push_back("box");
    if (box_press) box_press(ascii);
  };
  w.type(box, "12.5");
  EXPECT_EQ(text_at_enter, "12.5");
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "window");
}

}  // namespace
}  // namespace vn::test::scenario_test
