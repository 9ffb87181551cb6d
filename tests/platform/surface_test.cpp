// The headless surface's own behaviour (the Qt surface has its pixel tests in qt/).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support/recording_surface.h"
#include "support/scripted_ui.h"
#include "platform/ui.h"

namespace vn::surface_test {
namespace {

TEST(RecordingSurface, ScaleReadsBackInSinglePrecision) {
  test::RecordingSurface s;
  s.Resize(400, 300);
  s.Scale(-0.1, 100.123456789, 1000.1, -0.3);
  EXPECT_EQ(s.ScaleLeft(), static_cast<float>(-0.1));
  EXPECT_EQ(s.ScaleTop(), static_cast<float>(100.123456789));
  EXPECT_EQ(s.ScaleWidth(), static_cast<float>(1000.2));
  EXPECT_DOUBLE_EQ(s.ToPixelX(s.FromPixelX(123)), 123);
}

TEST(RecordingSurface, ASideSetOnItsOwnIsKeptThroughAResize) {
  test::RecordingSurface s;
  s.Resize(400, 300);
  s.SetScaleLeft(-0.1);
  s.SetScaleTop(100.123456789);
  s.SetScaleWidth(1000.2);
  s.SetScaleHeight(-0.7);
  s.Resize(200, 100);
  EXPECT_EQ(s.ScaleLeft(), static_cast<float>(-0.1));
  EXPECT_EQ(s.ScaleTop(), static_cast<float>(100.123456789));
  EXPECT_EQ(s.ScaleWidth(), static_cast<float>(1000.2));
  EXPECT_EQ(s.ScaleHeight(), static_cast<float>(-0.7));
  // Without a scale of its own, the scale follows the pixels.
  test::RecordingSurface pixels;
  pixels.Resize(400, 300);
  pixels.Resize(200, 100);
  EXPECT_EQ(pixels.ScaleHeight(), 100.0f);
}

TEST(RecordingSurface, InvertingTwiceRestoresAndAutoRedrawKeepsTwoImages) {
  test::RecordingSurface s;
  s.Resize(100, 80);
  s.SetBackColor(0);
  s.Scale(0, 80, 100, 0);
  s.SetAutoRedraw(true);
  s.Line(10, 10, 90, 70, 0xFFFFFF);
  s.Refresh();
  s.SetAutoRedraw(false);
  Image before = s.ScreenImage();
  s.SetDrawMode(kDrawModeNotMergePen);
  for (int k = 0; k < 2; ++k) {
    s.MoveTo(5, 5);
    s.LineTo(60, 40);
    s.Polyline({{1, 1}, {50, 1}, {50, 50}, {1, 1}});
    s.AngleArc(50, 40, 20, 0, 300);
  }
  EXPECT_EQ(s.ScreenImage(), before);
  s.SetDrawMode(kDrawModeCopyPen);
  s.Line(0, 40, 100, 40, 0x0000FF);
  EXPECT_NE(s.ScreenImage(), s.PersistentImage());
  s.Cls();
  EXPECT_EQ(s.ScreenImage(), s.PersistentImage());
  EXPECT_EQ(s.CallsOf("LineTo").size(), 2u);
}

// Lines whose ends lie up to a billion pixels out (where the pixel rounding stops): only what
// falls on the image is walked, so each takes no time, and what it lights is the line's own
// pixels, each within half a pixel of the exact line, one per column (or row) it crosses.
TEST(RecordingSurface, ALineFarBeyondTheImageLightsItsOwnPixelsOnItAtOnce) {
  constexpr int kW = 300, kH = 200;
  constexpr std::int32_t kInk = 0x0000FF;
  const struct {
    const char* what;
    int x0, y0, x1, y1;
    bool lights;
  } cases[] = {
      {"across, both ends out", -1000000000, 50, 1000000000, 50, true},
      {"across the other way", 1000000000, 120, -1000000000, 120, true},
      {"a diagonal through a corner", -1000000000, -999999900, 1000000000, 1000000100, true},
      {"shallow, both ends out", -1000000000, -500000000, 1000000000, 500000150, true},
      {"steep, both ends out", 5, -1000000000, 290, 1000000000, true},
      {"steep, upwards", 280, 1000000000, 20, -1000000000, true},
      {"from inside to far out", 150, 100, 1000000000, 999999999, true},
      {"from far out to inside", -1000000000, 1000000000, 150, 100, true},
      {"passing below the image", -1000000000, 300, 1000000000, 300, false},
      {"passing the corner outside", -1000000000, -999999000, 1000000000, 1000001000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::RecordingSurface s;
    s.Resize(kW, kH);
    s.SetBackColor(0xFFFFFF);
    s.SetForeColor(kInk);
    const auto start = std::chrono::steady_clock::now();
    s.MoveTo(c.x0, c.y0);
    s.LineTo(c.x1, c.y1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    const Image im = s.ScreenImage();
    const long long dx = static_cast<long long>(c.x1) - c.x0;
    const long long dy = static_cast<long long>(c.y1) - c.y0;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const int columns = x_major ? kW : kH, rows = x_major ? kH : kW;
    int lit = 0;
    for (int u = 0; u < columns; ++u) {
      int in_column = 0;
      for (int v = 0; v < rows; ++v) {
        const int x = x_major ? u : v, y = x_major ? v : u;
        if (im.at(x, y) != kInk) continue;
        ++in_column;
        ++lit;
        // Within half a pixel across the line, in whole numbers: |2 (v - v0) du - 2 (u - u0) dv|
        // is at most |du|.
        const __int128 du = x_major ? dx : dy, dv = x_major ? dy : dx;
        const __int128 off = 2 * (__int128{v} - (x_major ? c.y0 : c.x0)) * du -
                             2 * (__int128{u} - (x_major ? c.x0 : c.y0)) * dv;
        EXPECT_LE(off < 0 ? -off : off, du < 0 ? -du : du) << x << "," << y;
      }
      EXPECT_LE(in_column, 1) << u;
      // Where the exact line is well inside the image, the column has its pixel.
      const double along = x_major ? c.x0 : c.y0, across = x_major ? c.y0 : c.x0;
      const double v_exact =
          across + (u - along) * static_cast<double>(x_major ? dy : dx) / (x_major ? dx : dy);
      const double lo = std::min(along, along + (x_major ? dx : dy));
      const double hi = std::max(along, along + (x_major ? dx : dy));
      if (c.lights && u > lo && u < hi && v_exact > 1 && v_exact < rows - 2) {
        EXPECT_EQ(in_column, 1) << u;
      }
    }
    EXPECT_EQ(lit > 0, c.lights);
  }
}

// A dashed line far out keeps its dashes where they fall from its own start, also on the next
// segment of a polyline; a filled box and arcs of a billion pixels take no time either.
TEST(RecordingSurface, DashesOfALineFarOutRunFromItsStartAndHugeFiguresTakeNoTime) {
  test::RecordingSurface s;
  s.Resize(300, 200);
  s.SetBackColor(0xFFFFFF);
  s.SetDrawStyle(kDrawStyleDash);  // 18 pixels on, 6 off
  const int x0 = -999999990;
  s.Polyline({{x0, 20}, {150, 20}, {150, 1000000000}});
  const Image im = s.ScreenImage();
  const auto dash_on = [](long long step) { return step % 24 < 18; };
  for (int x = 0; x < 150; ++x)
    EXPECT_EQ(im.at(x, 20) == 0, dash_on(static_cast<long long>(x) - x0)) << x;
  for (int y = 20; y < 200; ++y)
    EXPECT_EQ(im.at(150, y) == 0, dash_on(150LL - x0 + (y - 20))) << y;

  const auto start = std::chrono::steady_clock::now();
  s.SetDrawStyle(kDrawStyleSolid);
  s.ScalePixels();
  s.Box(-1e12, -1e12, 1e12, 1e12, 0x00FF00, true);
  EXPECT_EQ(s.ScreenImage().pixels, std::vector<std::int32_t>(300 * 200, 0x00FF00));
  s.MoveTo(150, 100);
  s.AngleArc(150, 100, 1000000000, 0, 360);
  s.Circle(150, 100, 1e12, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(ScriptedUi, AnswersInOrderAndRecordsMessages) {
  test::ScriptedUi ui;
  ui.AnswerMsgBox(kIdYes, "保存しますか");
  ui.AnswerOpen("/tmp/a.iow");
  EXPECT_EQ(ui.MsgBox("変更図形が存在します保存しますか？", kMbYesNoCancel + kMbQuestion, ""),
            kIdYes);
  EXPECT_EQ(ui.MsgBox("ok only", 0, ""), kIdOk);  // needs no answer
  std::string previewed;
  FileDialogRequest r;
  r.filters = ParseFilter("部品ファイル(*.bhn)/*.bhn");
  r.preview = [&](const std::string& p) { previewed = p; };
  EXPECT_EQ(ui.OpenFile(r), "/tmp/a.iow");
  EXPECT_EQ(previewed, "/tmp/a.iow");
  ASSERT_EQ(r.filters.size(), 1u);
  EXPECT_EQ(r.filters[0].description, "部品ファイル(*.bhn)");
  EXPECT_EQ(r.filters[0].pattern, "*.bhn");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].style, kMbYesNoCancel + kMbQuestion);
}

TEST(ScriptedUi, AnUnexpectedDialogFailsTheTest) {
  test::ScriptedUi ui;
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = ui.MsgBox("消去しますか", kMbYesNo, ""),
                          "unexpected message box");
  EXPECT_EQ(answer, kIdNo);
  EXPECT_NONFATAL_FAILURE(ui.InputBox("x", "", ""), "unexpected input box");
  ui.AnswerSave("/x");
  EXPECT_NONFATAL_FAILURE(ui.VerifyAllUsed(), "was not shown");
}

}  // namespace
}  // namespace vn::surface_test
