// The 3D window rendering through Mesa on the X server: frames read back from the offscreen
// form, checked against colours and pixels the tests compute themselves.
#include <gtest/gtest.h>

#include <QImage>
#include <QApplication>
#include <QOpenGLWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "shell/form_host.h"
#include "shell/qt_gl.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "gl_window.h"

namespace vn::qt::viewer_gl_qt_test {
namespace {

struct Rgb {
  int r, g, b;
};
Rgb pixel(const QImage& im, int x, int y) {
  const QRgb p = im.pixel(x, y);
  return {qRed(p), qGreen(p), qBlue(p)};
}
bool lit(const QImage& im, int x, int y) {
  const Rgb p = pixel(im, x, y);
  return p.r + p.g + p.b > 30;
}
void expect_rgb(Rgb got, Rgb want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 2) << what;
  EXPECT_NEAR(got.g, want.g, 2) << what;
  EXPECT_NEAR(got.b, want.b, 2) << what;
}

// The lit width of the row through the image's middle.
int lit_width(const QImage& im) {
  int n = 0;
  for (int x = 0; x < im.width(); ++x) n += lit(im, x, im.height() / 2) ? 1 : 0;
  return n;
}

class ViewerGlTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QGuiApplication::platformName() != "offscreen" || !GlRequired())
        << "the OpenGL tests need the X server (xcb platform)";
    InstallQtPlatform();
    f.Rittai3DHaba = 100;
    f.MitorizuKijunX = 100;
    f.TenkaiSyurui = TenkaiSyurui::UserSolids;
  }
  void TearDown() override { SetGlService(nullptr); }

  // Opens the window on a picture of side `size` at the device pixel ratio; false (the test
  // then stops) when no OpenGL is to be had.
  bool open(int size = 200, double ratio = 1) {
    offscreen = OpenOffscreen(f, w, size, ratio);
    return offscreen != nullptr;
  }
  Gl11& gl() { return *w->gl; }
  void light(float r, float g, float b) {
    w->store.HikariIro[0] = r, w->store.HikariIro[1] = g, w->store.HikariIro[2] = b;
    HikariIroSet(*w);
  }
  // A square of half-side h about (cx, cy) at height z, facing +z with the normal n.
  void square(double cx, double cy, double z, double h, double nx = -3, double ny = -3,
              double nz = 2) {
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double k = len > 0 ? 1 / len : 0;  // a zero normal stays zero: no diffuse light
    gl().Begin(gl::kQuads);
    gl().Normal3d(nx * k, ny * k, nz * k);
    gl().Vertex3d(cx - h, cy - h, z);
    gl().Vertex3d(cx + h, cy - h, z);
    gl().Vertex3d(cx + h, cy + h, z);
    gl().Vertex3d(cx - h, cy + h, z);
    gl().End();
  }
  const QImage& frame() { return offscreen->LastFrame(); }

  test::Scenario s{test::Scenario::TablesOnly{}};
  Form1& f = *s.f;
  std::unique_ptr<Form4> w;
  OffscreenGl* offscreen = nullptr;
};

TEST_F(ViewerGlTest, TheBackgroundIsBlack) {
  if (!open()) return;
  DrawFrameBegin(f, *w, false);
  DrawFrameEnd(*w);
  const QImage& im = frame();
  ASSERT_EQ(im.width(), 200);
  for (int y = 0; y < im.height(); y += 7)
    for (int x = 0; x < im.width(); x += 7) expect_rgb(pixel(im, x, y), {0, 0, 0}, "background");
}

TEST_F(ViewerGlTest, AQuadFacingTheLightTakesTheFixedFunctionColour) {
  if (!open()) return;
  const float c[3] = {0.5f, 0.25f, 0.75f};
  DrawFrameBegin(f, *w, false);
  light(c[0], c[1], c[2]);
  square(0, 0, 0, 40);
  DrawFrameEnd(*w);
  // Default material (ambient 0.2, diffuse 0.8, no specular) and scene ambient 0.2: the face
  // whose normal points at light 0 gets 0.2·0.2 + both lights' ambient 0.2·c + light 0's diffuse
  // 0.8·c; light 1 shines from behind it and adds no diffuse.
  auto channel = [](float v) {
    return static_cast<int>(std::lround(std::min(1.0, 0.04 + 0.2 * v * 2 + 0.8 * v) * 255));
  };
  expect_rgb(pixel(frame(), 100, 100), {channel(c[0]), channel(c[1]), channel(c[2])}, "lit face");
  // The same face turned away from both lights keeps the ambient terms alone.
  DrawFrameBegin(f, *w, false);
  light(c[0], c[1], c[2]);
  square(0, 0, 0, 40, 0, 0, 0);
  DrawFrameEnd(*w);
  auto ambient = [](float v) { return static_cast<int>(std::lround((0.04 + 0.2 * v * 2) * 255)); };
  expect_rgb(pixel(frame(), 100, 100), {ambient(c[0]), ambient(c[1]), ambient(c[2])}, "unlit");
}

TEST_F(ViewerGlTest, ANearerQuadHidesAFartherOne) {
  if (!open()) return;
  DrawFrameBegin(f, *w, false);
  light(0, 1, 0);
  square(0, 0, 100, 20);  // nearer, drawn first
  light(1, 0, 0);
  square(0, 0, -100, 30);
  DrawFrameEnd(*w);
  // The nearer square reaches 17 pixels from the centre, the farther one 22.
  const Rgb centre = pixel(frame(), 100, 100);
  EXPECT_GT(centre.g, 100);
  EXPECT_NEAR(centre.r, 10, 2);  // the scene's ambient alone
  const Rgb rim = pixel(frame(), 100 + 20, 100);
  EXPECT_GT(rim.r, 100);
  EXPECT_NEAR(rim.g, 10, 2);
}

TEST_F(ViewerGlTest, ADashDotLineLightsTenPixelsOfEverySixteen) {
  if (!open()) return;
  DrawFrameBegin(f, *w, false);
  light(1, 1, 1);
  gl().LineWidth(1);
  gl().Enable(gl::kLineStipple);
  gl().LineStipple(1, 0xFF18);
  gl().Begin(gl::kLines);
  gl().Normal3d(-3 / std::sqrt(22.0), -3 / std::sqrt(22.0), 2 / std::sqrt(22.0));
  gl().Vertex3d(-110, 0.625, 0);  // half a pixel off the row boundary
  gl().Vertex3d(110, 0.625, 0);
  gl().End();
  DrawFrameEnd(*w);
  const QImage& im = frame();
  int row = 0, best = -1;
  for (int y = 0; y < im.height(); ++y) {
    int n = 0;
    for (int x = 0; x < im.width(); ++x) n += lit(im, x, y) ? 1 : 0;
    if (n > best) best = n, row = y;
  }
  int first = im.width(), last = -1;
  for (int x = 0; x < im.width(); ++x)
    if (lit(im, x, row)) first = std::min(first, x), last = std::max(last, x);
  ASSERT_GT(last - first, 64);
  // Mesa cuts a stippled line into its dashes, which may shift a dash's end by a pixel where the
  // rasteriser's tiles meet; over whole periods the pattern lights 10 of every 16 pixels (a solid
  // line 16, the other styles 8 or 12).
  const int periods = (last - first + 1) / 16;
  int n = 0;
  for (int x = first; x < first + 16 * periods; ++x) n += lit(im, x, row) ? 1 : 0;
  EXPECT_NEAR(n, 10 * periods, 3) << periods << " periods";
  int first_period = 0;
  for (int x = first; x < first + 16; ++x) first_period += lit(im, x, row) ? 1 : 0;
  EXPECT_EQ(first_period, 10);
}

TEST_F(ViewerGlTest, ZoomingInGrowsAQuadByThirtyPercent) {
  if (!open()) return;
  auto draw = [&] {
    DrawFrameBegin(f, *w, false);
    light(1, 1, 1);
    square(0, 0, 0, 50);
    DrawFrameEnd(*w);
    return lit_width(frame());
  };
  const int before = draw();
  EXPECT_NEAR(before, 80, 2);  // 40 % of the half-width each side
  Form4_KeyDown(f, *w, kKeyNumpadPlus, 0);
  const int after = draw();
  EXPECT_NEAR(after, before * 1.3, 2);
}

TEST_F(ViewerGlTest, AQuadLandsWhereTheViewMatrixProjectsIt) {
  if (!open()) return;
  for (int i = 0; i < 30; ++i) Form4_KeyDown(f, *w, kKeyLeft, 0);
  for (int i = 0; i < 20; ++i) Form4_KeyDown(f, *w, kKeyUp, 0);
  const double p[3] = {30, 20, 10};
  DrawFrameBegin(f, *w, false);
  light(1, 1, 1);
  gl().Begin(gl::kQuads);
  gl().Normal3d(0, 0, 0);
  gl().Vertex3d(p[0] - 2, p[1] - 2, p[2]);
  gl().Vertex3d(p[0] + 2, p[1] - 2, p[2]);
  gl().Vertex3d(p[0] + 2, p[1] + 2, p[2]);
  gl().Vertex3d(p[0] - 2, p[1] + 2, p[2]);
  gl().End();
  DrawFrameEnd(*w);
  // The test's own projection: clip coordinates, perspective division, the 200-pixel viewport,
  // rows counted from the top of the image.
  const Matrix4& m = w->view;
  double c[4];
  for (int r = 0; r < 4; ++r)
    c[r] = m.at(r, 0) * p[0] + m.at(r, 1) * p[1] + m.at(r, 2) * p[2] + m.at(r, 3);
  const double px = (c[0] / c[3] + 1) * 100, py = (1 - c[1] / c[3]) * 100;
  const int x = static_cast<int>(px), y = static_cast<int>(py);
  ASSERT_TRUE(x > 5 && x < 195 && y > 5 && y < 195) << px << "," << py;
  EXPECT_TRUE(lit(frame(), x, y)) << px << "," << py;
  int lit_pixels = 0, near_pixels = 0;
  for (int yy = 0; yy < 200; ++yy)
    for (int xx = 0; xx < 200; ++xx)
      if (lit(frame(), xx, yy)) {
        ++lit_pixels;
        if (std::abs(xx - px) < 5 && std::abs(yy - py) < 5) ++near_pixels;
      }
  EXPECT_GT(lit_pixels, 0);
  EXPECT_EQ(near_pixels, lit_pixels) << "every lit pixel lies about the projected point";
}

TEST_F(ViewerGlTest, TheImageFillsTheViewportAtEveryDevicePixelRatio) {
  for (double ratio : {1.0, 2.0}) {
    offscreen = nullptr;
    if (!open(150, ratio)) return;
    DrawFrameBegin(f, *w, false);
    light(1, 1, 1);
    square(0, 0, 0, 112.5);  // 90 % of the view's half-width each way
    DrawFrameEnd(*w);
    const QImage& im = frame();
    const int side = static_cast<int>(150 * ratio);
    ASSERT_EQ(im.width(), side) << ratio;
    ASSERT_EQ(im.height(), side) << ratio;
    // The square spans 5 % to 95 % of the frame both ways, centred.
    const int mid = side / 2, in_lo = side * 7 / 100, in_hi = side * 93 / 100;
    const int out_lo = side * 3 / 100, out_hi = side * 97 / 100;
    for (auto [x, y] :
         {std::pair{mid, mid}, {in_lo, mid}, {in_hi, mid}, {mid, in_lo}, {mid, in_hi}})
      EXPECT_TRUE(lit(im, x, y)) << "ratio " << ratio << " at " << x << "," << y;
    for (auto [x, y] : {std::pair{out_lo, mid}, {out_hi, mid}, {mid, out_lo}, {mid, out_hi}})
      EXPECT_FALSE(lit(im, x, y)) << "ratio " << ratio << " at " << x << "," << y;
    // The picture shows the frame at its own size.
    const Image shown = w->Picture1->surface().ScreenImage();
    EXPECT_EQ(shown.width, 150);
  }
}

// On a real display the window draws on a QOpenGLWidget, which paints the latest frame again
// whenever the system asks, without turning it.
TEST_F(ViewerGlTest, TheWidgetFormShowsTheLatestFrameOnEveryPaint) {
  QtUi ui;
  WidgetGl* widget_gl = OpenOnWidget(f, ui, s.ui, w, 200);
  if (widget_gl == nullptr) return;
  FormHost& host = ui.HostOf(w->form);
  for (int i = 0; i < 10; ++i) Form4_KeyDown(f, *w, kKeyLeft, 0);
  const Matrix4 turned = w->view;
  DrawFrameBegin(f, *w, false);
  light(1, 1, 1);
  square(0, 0, 0, 20);
  DrawFrameEnd(*w);
  QApplication::processEvents();
  for (int paint = 0; paint < 2; ++paint) {
    const QImage im = widget_gl->widget()->grabFramebuffer();
    ASSERT_FALSE(im.isNull());
    const int cx = im.width() / 2, cy = im.height() / 2;
    EXPECT_TRUE(lit(im, cx, cy)) << "paint " << paint;
    EXPECT_FALSE(lit(im, 2, 2)) << "paint " << paint;
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(w->view.m[i], turned.m[i]);
  w->gl.reset();
  host.hide();
}

}  // namespace
}  // namespace vn::qt::viewer_gl_qt_test
