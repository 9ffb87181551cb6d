// On the Qt canvas: a few hundred entities; the quick repaints of the wheel steps, the one-shot
// full redraw after a wheel-out step, and "全体" leave the screen exactly as a fresh full redraw
// of the same view draws it.
#include <gtest/gtest.h>

#include <cmath>

#include "../drawing_builders.h"
#include "state/form1.h"
#include "model/redraw.h"
#include "model/view.h"
#include "model/zoom.h"
#include "platform/controls.h"
#include "shell/qt_surface.h"

namespace vn::redraw_qt_test {
namespace {

class QtRedrawScenario : public testing::Test {
 protected:
  void SetUp() override {
    qt::InstallFontSubstitutions();
    canvas.Resize(603, 452);
    canvas.SetBackColor(0);
    f.picmain = &canvas;
    f.txtx = &txtx;
    f.txty = &txty;
    f.Timer2 = &timer;
    f.GamenHi = 0.75f;
    f.PixelHaba = 600;
    f.GamenHaba = 300;
    f.GamenTakasa = 225;
    ApplyView(f);
    test::EmptyTables(f);
    // Lines, arcs and points over a region ten times the start view wide, some dashed.
    unsigned seed = 12345;
    auto next = [&] {
      seed = seed * 1103515245u + 12345u;
      return static_cast<double>((seed >> 8) % 10000) / 10000.0;
    };
    const std::int32_t colours[] = {0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000, 0xFF00FF};
    for (int k = 0; k < 200; ++k) {
      const double x = next() * 3000 - 1500, y = next() * 2250 - 1125;
      test::AddLine(f, x, y, x + next() * 80 - 40, y + next() * 80 - 40, 1, colours[k % 6],
                    static_cast<std::uint8_t>(k % 5));
    }
    for (int k = 0; k < 100; ++k)
      test::AddCircle(f, next() * 3000 - 1500, next() * 2250 - 1125, 2 + next() * 30, next() * 360,
                      next() * 360, 1, colours[k % 6]);
    for (int k = 0; k < 50; ++k) test::AddPoint(f, next() * 3000 - 1500, next() * 2250 - 1125);
    SaigaCls(f);
  }
  // The screen as a fresh full redraw of the current view draws it.
  Image FreshRedraw() {
    SaigaCls(f);
    return canvas.ScreenImage();
  }
  void Cursor(double x, double y) {
    txtx.SetText(std::to_string(x));
    txty.SetText(std::to_string(y));
  }
  Form1 f;
  qt::QtSurface canvas;
  TextBox txtx{"txtx"}, txty{"txty"};
  Timer timer{"Timer2"};
};

TEST_F(QtRedrawScenario, WheelInWheelOutAndZoomToExtentsMatchAFreshRedraw) {
  Cursor(40, -25);
  vbWheelPlus(f);
  Image after_in = canvas.ScreenImage();
  EXPECT_EQ(after_in, FreshRedraw());

  Cursor(-60, 30);
  vbWheelMinus(f);
  vbWheelMinus(f);
  ASSERT_TRUE(timer.Enabled());
  const std::int32_t listed_before = f.SenHyoujiKazu;
  Timer2_Timer(f);
  EXPECT_GT(f.SenHyoujiKazu, listed_before);  // lines that came into view are drawn now
  Image after_out = canvas.ScreenImage();
  EXPECT_EQ(after_out, FreshRedraw());

  cmdall_Click(f);
  Image after_all = canvas.ScreenImage();
  EXPECT_GT(f.GamenHaba, 500);
  // The extents view differs from the wheel view, and equals its own fresh redraw.
  EXPECT_NE(after_all, after_out);
  EXPECT_EQ(after_all, FreshRedraw());
  int lit = 0;
  for (auto px : after_all.pixels) lit += px != 0;
  EXPECT_GT(lit, 2000);
}

}  // namespace
}  // namespace vn::redraw_qt_test
