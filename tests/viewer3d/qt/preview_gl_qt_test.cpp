// The development previews rendered through Mesa on the X server: the formed plates land where
// the view matrix projects their rims, and the centre lines keep their dash-dot pattern.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "shell/qt_gl.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"

namespace vn::qt::preview_gl_qt_test {
namespace {

double typed(double degrees) { return degrees / 180 * 3.14159265358979; }

bool lit_at(const QImage& im, int x, int y) {
  if (x < 0 || y < 0 || x >= im.width() || y >= im.height()) return false;
  const QRgb p = im.pixel(x, y);
  return qRed(p) + qGreen(p) + qBlue(p) > 30;
}

struct Pixel {
  double x, y;
};

class PreviewGlTest : public testing::Test {
 protected:
  static constexpr int kSide = 400;

  void SetUp() override {
    const char* need = std::getenv("REQUIRE_GL");
    required = need != nullptr && std::string(need) == "1";
    ASSERT_TRUE(QGuiApplication::platformName() != "offscreen" || !required)
        << "the OpenGL tests need the X server (xcb platform)";
    InstallQtPlatform();
    f.MitorizuKijunX = -0.3125;  // puts x = 0 in the middle of a pixel column
    f.MitorizuKijunY = 7;
    f.MitorizuKijunZ = 4;
  }
  void TearDown() override { SetGlService(nullptr); }

  // Loads the kind's preview on an offscreen picture; false when no OpenGL is to be had.
  bool open(int kind, double view_size) {
    f.TenkaiSyurui = static_cast<std::uint8_t>(kind);
    f.Rittai3DHaba = view_size;
    SetGlService([this](PictureBox& box) -> std::unique_ptr<Gl11> {
      auto gl = OffscreenGl::Create(box, 1);
      offscreen = gl.get();
      return gl;
    });
    w = MakeForm4(f);
    Form4_Load(f, *w);
    if (offscreen == nullptr) {
      if (required) ADD_FAILURE() << "no OpenGL context";
      return false;
    }
    w->form.ClientResized(kSide, kSide);
    return true;
  }
  // Turns the view off the axes with the arrow keys; each key redraws.
  void turn() {
    for (int i = 0; i < 25; ++i) Form4_KeyDown(f, *w, kKeyUp, 0);
    for (int i = 0; i < 35; ++i) Form4_KeyDown(f, *w, kKeyLeft, 0);
  }
  // A point as the draws send it, projected by the test: clip coordinates, perspective
  // division, the viewport, rows from the top.
  Pixel project(double x, double y, double z) const {
    const double p[3] = {x - f.MitorizuKijunX, y - f.MitorizuKijunY, z - f.MitorizuKijunZ};
    const Matrix4& m = w->view;
    double c[4];
    for (int r = 0; r < 4; ++r)
      c[r] = m.at(r, 0) * p[0] + m.at(r, 1) * p[1] + m.at(r, 2) * p[2] + m.at(r, 3);
    return {(c[0] / c[3] + 1) * kSide / 2, (1 - c[1] / c[3]) * kSide / 2};
  }
  // Every vertex the current draw sends, as the test projects it.
  std::vector<Pixel> drawn() {
    std::unique_ptr<Gl11> real = std::move(w->gl);
    auto recording = std::make_unique<test::RecordingGl>();
    test::RecordingGl* rec = recording.get();
    w->gl = std::move(recording);
    RittaiSaiga(f, *w);
    std::vector<Pixel> out;
    for (const test::GlCall& c : rec->Named("Vertex3d"))
      out.push_back(project(c.args[0] + f.MitorizuKijunX, c.args[1] + f.MitorizuKijunY,
                            c.args[2] + f.MitorizuKijunZ));
    w->gl = std::move(real);
    return out;
  }
  // The frame: the rims' vertices are lit, and nothing is lit beyond what the draw sends.
  void expect_rims_where_projected(const std::vector<int>& rims) {
    const std::vector<Pixel> all = drawn();
    RittaiSaiga(f, *w);
    const QImage& im = offscreen->LastFrame();
    ASSERT_EQ(im.width(), kSide);
    const PreviewStore& st = w->store;
    const double* xs[] = {st.UeFuchiX, st.ShitaFuchiX, st.UeFuchi2X, st.ShitaFuchi2X};
    const double* ys[] = {st.UeFuchiY, st.ShitaFuchiY, st.UeFuchi2Y, st.ShitaFuchi2Y};
    const double* zs[] = {st.UeFuchiZ, st.ShitaFuchiZ, st.UeFuchi2Z, st.ShitaFuchi2Z};
    int checked = 0;
    for (int r : rims)
      for (int i = 0; i <= st.BunkatuSuu; i += 4) {
        const Pixel p = project(xs[r - 1][i], ys[r - 1][i], zs[r - 1][i]);
        ASSERT_TRUE(p.x > 3 && p.x < kSide - 3 && p.y > 3 && p.y < kSide - 3)
            << "rim " << r << " entry " << i << " off the picture";
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
          for (int dx = -2; dx <= 2 && !found; ++dx)
            found = lit_at(im, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
        EXPECT_TRUE(found) << "rim " << r << " entry " << i << " at " << p.x << ", " << p.y;
        ++checked;
      }
    EXPECT_GT(checked, 20);
    double x0 = kSide, x1 = 0, y0 = kSide, y1 = 0;
    for (const Pixel& p : all) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    int lit = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        if (!lit_at(im, x, y)) continue;
        ++lit;
        EXPECT_TRUE(x >= x0 - 2 && x <= x1 + 2 && y >= y0 - 2 && y <= y1 + 2)
            << "lit at " << x << ", " << y << " outside the drawn figure";
        if (testing::Test::HasFailure()) return;
      }
    EXPECT_GT(lit, 1000);
  }

  test::Scenario s{test::Scenario::TablesOnly{}};
  Form1& f = *s.f;
  std::unique_ptr<Form4> w;
  OffscreenGl* offscreen = nullptr;
  bool required = false;
};

TEST_F(PreviewGlTest, TransitionLandsWhereItsRimsProject) {
  f.TenkaiSD = 60, f.TenkaiD = 100, f.TenkaiH = 100;
  f.TenkaiU1 = typed(15), f.TenkaiU2 = typed(30), f.TenkaiS1 = typed(10), f.TenkaiS2 = typed(-20);
  f.TenkaiItaatu = 4;
  if (!open(1, 100)) return;
  turn();
  expect_rims_where_projected({1, 2, 3, 4});
}

TEST_F(PreviewGlTest, BranchLandsWhereItsRimsProject) {
  f.TenkaiSD = 60, f.TenkaiD = 100, f.TenkaiU1 = typed(60), f.TenkaiU2 = 100;
  f.TenkaiS1 = 10, f.TenkaiS2 = 6, f.TenkaiItaatu = 4;
  f.SoukanKijun = SoukanKijun::MainOuterBranchOuter, f.SoukanAnaKijun = 1;
  if (!open(3, 100)) return;
  turn();
  expect_rims_where_projected({1, 2, 3, 4});
}

TEST_F(PreviewGlTest, PipeThroughAPlateLandsWhereItsSectionsProject) {
  f.TenkaiD = 40, f.TenkaiH = 100, f.TenkaiS1 = typed(45), f.TenkaiS2 = typed(30);
  f.TenkaiItaatu = 5;
  if (!open(6, 80)) return;
  turn();
  expect_rims_where_projected({2, 3, 4});
}

TEST_F(PreviewGlTest, TheAxisAboveTheTransitionIsDashDot) {
  f.TenkaiSD = 60, f.TenkaiD = 100, f.TenkaiH = 100;
  f.TenkaiU2 = typed(30);  // the upper pipe's own axis leans off the vertical one
  if (!open(1, 100)) return;
  RittaiSaiga(f, *w);
  const QImage& im = offscreen->LastFrame();
  // The vertical axis from (0, H, 0) down, clear of the piece to well below its top end.
  const Pixel top = project(0, 100, 0), clear = project(0, 75, 0);
  const int column = static_cast<int>(top.x);
  ASSERT_NEAR(top.x - column, 0.5, 0.01);
  int first = -1;
  for (int y = 0; y < kSide && first < 0; ++y)
    if (lit_at(im, column, y)) first = y;
  ASSERT_GE(first, static_cast<int>(top.y) - 1);
  ASSERT_LE(first, static_cast<int>(top.y) + 4) << "the pattern starts with 3 pixels off";
  const int periods = static_cast<int>((clear.y - first) / 16);
  ASSERT_GE(periods, 2);
  int n = 0;
  for (int y = first; y < first + 16 * periods; ++y) n += lit_at(im, column, y) ? 1 : 0;
  EXPECT_NEAR(n, 10 * periods, 2) << periods << " periods";
  // Nothing beside the one-pixel line.
  for (int y = first; y < first + 16 * periods; ++y) {
    EXPECT_FALSE(lit_at(im, column - 2, y)) << y;
    EXPECT_FALSE(lit_at(im, column + 2, y)) << y;
  }
}

}  // namespace
}  // namespace vn::qt::preview_gl_qt_test
