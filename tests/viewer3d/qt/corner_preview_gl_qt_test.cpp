// The cut cone, the rectangle-to-circle transition and the bucket rendered through Mesa on the X
// server: every projected rim vertex lands on a lit pixel of the formed plate.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <memory>
#include <string>

#include "shell/qt_gl.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"

namespace vn::qt::corner_preview_gl_qt_test {
namespace {

double typed(double degrees) { return degrees / 180 * 3.14159265358979; }

class CornerPreviewGl : public testing::Test {
 protected:
  static constexpr int kSide = 400;

  void SetUp() override {
    const char* need = std::getenv("REQUIRE_GL");
    required = need != nullptr && std::string(need) == "1";
    ASSERT_TRUE(QGuiApplication::platformName() != "offscreen" || !required)
        << "the OpenGL tests need the X server (xcb platform)";
    InstallQtPlatform();
    f.MitorizuKijunX = 5, f.MitorizuKijunY = 40, f.MitorizuKijunZ = -3;
  }
  void TearDown() override { SetGlService(nullptr); }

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
    // Off the axes, so that no face is seen edge on.
    for (int i = 0; i < 20; ++i) Form4_KeyDown(f, *w, kKeyUp, 0);
    for (int i = 0; i < 30; ++i) Form4_KeyDown(f, *w, kKeyLeft, 0);
    return true;
  }
  bool lit_near(const QImage& im, double px, double py) const {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int x = static_cast<int>(px) + dx, y = static_cast<int>(py) + dy;
        if (x < 0 || y < 0 || x >= im.width() || y >= im.height()) continue;
        const QRgb p = im.pixel(x, y);
        if (qRed(p) + qGreen(p) + qBlue(p) > 30) return true;
      }
    return false;
  }
  // Every fourth entry of the four rims, projected by the test, falls on a lit pixel.
  void expect_rims_lit() {
    RittaiSaiga(f, *w);
    const QImage& im = offscreen->LastFrame();
    ASSERT_EQ(im.width(), kSide);
    const PreviewStore& st = w->store;
    ASSERT_GT(st.BunkatuSuu, 0);
    const double* xs[] = {st.UeFuchiX, st.ShitaFuchiX, st.UeFuchi2X, st.ShitaFuchi2X};
    const double* ys[] = {st.UeFuchiY, st.ShitaFuchiY, st.UeFuchi2Y, st.ShitaFuchi2Y};
    const double* zs[] = {st.UeFuchiZ, st.ShitaFuchiZ, st.UeFuchi2Z, st.ShitaFuchi2Z};
    const Matrix4& m = w->view;
    for (int r = 0; r < 4; ++r)
      for (int i = 0; i <= st.BunkatuSuu; i += 4) {
        const double p[3] = {xs[r][i] - f.MitorizuKijunX, ys[r][i] - f.MitorizuKijunY,
                             zs[r][i] - f.MitorizuKijunZ};
        double c[4];
        for (int k = 0; k < 4; ++k)
          c[k] = m.at(k, 0) * p[0] + m.at(k, 1) * p[1] + m.at(k, 2) * p[2] + m.at(k, 3);
        const double px = (c[0] / c[3] + 1) * kSide / 2, py = (1 - c[1] / c[3]) * kSide / 2;
        ASSERT_TRUE(px > 3 && px < kSide - 3 && py > 3 && py < kSide - 3)
            << "rim " << r + 1 << " entry " << i << " off the picture";
        EXPECT_TRUE(lit_near(im, px, py)) << "rim " << r + 1 << " entry " << i;
      }
  }

  test::Scenario s{test::Scenario::TablesOnly{}};
  Form1& f = *s.f;
  std::unique_ptr<Form4> w;
  OffscreenGl* offscreen = nullptr;
  bool required = false;
};

TEST_F(CornerPreviewGl, CutConeLandsWhereItsRimsProject) {
  f.TenkaiSD = 60, f.TenkaiD = 160, f.TenkaiH = 100, f.TenkaiU2 = typed(20);
  f.TenkaiItaatu = 4;
  if (!open(8, 120)) return;
  expect_rims_lit();
}

TEST_F(CornerPreviewGl, SquareToRoundLandsWhereItsRimsProject) {
  f.TenkaiSD = 160, f.TenkaiD = 120, f.TenkaiPipeR = 80, f.TenkaiH = 100;
  f.TenkaiS1 = 10, f.TenkaiS2 = 5, f.TenkaiItaatu = 4;
  if (!open(11, 120)) return;
  expect_rims_lit();
}

TEST_F(CornerPreviewGl, BucketLandsWhereItsRimsProject) {
  f.TenkaiSD = 160, f.TenkaiD = 120, f.TenkaiU1 = 120, f.TenkaiU2 = 200, f.TenkaiH = 90;
  f.TenkaiS1 = 140, f.TenkaiS2 = 0, f.TenkaiPipeR = 15, f.TenkaiKei = 20, f.TenkaiItaatu = 4;
  if (!open(16, 120)) return;
  expect_rims_lit();
}

}  // namespace
}  // namespace vn::qt::corner_preview_gl_qt_test
