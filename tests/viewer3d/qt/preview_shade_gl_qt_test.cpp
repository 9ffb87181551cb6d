// Development previews rendered through Mesa on the X server: at each projected rim or contour
// point the picture shows the lit colour of that point's own group, or of the nearer face that
// hides it in the test's depth order; the manhole pad stays where it is when the pan keys move
// the other previews.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "shell/qt_gl.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/qt/preview_pixels.h"

namespace vn::test::preview_shade_gl_qt_test {
namespace {

class PreviewShadeGl : public testing::Test {
 protected:
  static constexpr int kSide = 400;

  void SetUp() override {
    const char* need = std::getenv("REQUIRE_GL");
    required = need != nullptr && std::string(need) == "1";
    ASSERT_TRUE(QGuiApplication::platformName() != "offscreen" || !required)
        << "the OpenGL tests need the X server (xcb platform)";
    qt::InstallQtPlatform();
    f.MitorizuKijunX = 6, f.MitorizuKijunY = -8, f.MitorizuKijunZ = 3;
  }
  void TearDown() override { SetGlService(nullptr); }

  bool open(int kind, double view_size) {
    f.TenkaiSyurui = static_cast<std::uint8_t>(kind);
    f.Rittai3DHaba = view_size;
    SetGlService([this](PictureBox& box) -> std::unique_ptr<Gl11> {
      auto gl = qt::OffscreenGl::Create(box, 1);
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
  // Off the axes, so that no face is seen edge on.
  void turn() {
    for (int i = 0; i < 20; ++i) Form4_KeyDown(f, *w, kKeyUp, 0);
    for (int i = 0; i < 30; ++i) Form4_KeyDown(f, *w, kKeyLeft, 0);
  }
  // Draws once recorded and once on the real context; the points' shades against the frame.
  ShadeCount expect_shades(const std::vector<Xyz>& points) {
    const std::vector<LitGroup> lit = RecordLit(*w, [&] { RittaiSaiga(f, *w); });
    RittaiSaiga(f, *w);
    const QImage& im = offscreen->LastFrame();
    EXPECT_EQ(im.width(), kSide);
    const PixelShades shades(im, w->view, lit);
    ShadeCount count;
    for (const Xyz& p : points) {
      SCOPED_TRACE("point " + std::to_string(&p - points.data()));
      shades.Expect(p, count);
    }
    return count;
  }
  // Every `step`th entry of the rims, as the draws send them (less the pan offsets).
  std::vector<Xyz> rim_points(const std::vector<int>& rims, int step) const {
    const PreviewStore& st = w->store;
    const double* xs[] = {st.UeFuchiX, st.ShitaFuchiX, st.UeFuchi2X, st.ShitaFuchi2X};
    const double* ys[] = {st.UeFuchiY, st.ShitaFuchiY, st.UeFuchi2Y, st.ShitaFuchi2Y};
    const double* zs[] = {st.UeFuchiZ, st.ShitaFuchiZ, st.UeFuchi2Z, st.ShitaFuchi2Z};
    std::vector<Xyz> out;
    for (int r : rims)
      for (int i = 0; i <= st.BunkatuSuu; i += step)
        out.push_back({xs[r - 1][i] - f.MitorizuKijunX, ys[r - 1][i] - f.MitorizuKijunY,
                       zs[r - 1][i] - f.MitorizuKijunZ});
    return out;
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  std::unique_ptr<Form4> w;
  qt::OffscreenGl* offscreen = nullptr;
  bool required = false;
};

TEST_F(PreviewShadeGl, ScrewFlightShowsEachFaceInItsLightColour) {
  f.TenkaiSD = 20, f.TenkaiD = 100, f.TenkaiH = 70, f.TenkaiU1 = 80;
  if (!open(19, 120)) return;
  turn();
  const ShadeCount n = expect_shades(rim_points({1, 2, 3, 4}, 2));
  EXPECT_GT(n.visible, 60);
}

TEST_F(PreviewShadeGl, ManholePadShowsItsFourQuartersInTheirColours) {
  f.TenkaiSD = 900, f.TenkaiH = 400, f.TenkaiS1 = 600, f.TenkaiU1 = 60;
  f.TenkaiD = 240, f.TenkaiS2 = 400, f.TenkaiU2 = 40, f.TenkaiItaatu = 9;
  if (!open(14, 320)) return;
  turn();
  const PreviewStore& st = w->store;
  std::vector<Xyz> points;
  const double quarters[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (const auto& q : quarters)
    for (int r = 1; r <= 4; ++r) {
      const RimRef p = PreviewRim(st, r);
      // Sent as stored, mirrored into the quarter, without the pan offsets.
      for (int j = 8; j <= 200; j += 16) points.push_back({q[0] * p.x[j], q[1] * p.y[j], p.z[j]});
    }
  const ShadeCount n = expect_shades(points);
  EXPECT_GT(n.visible + n.hidden, 80);
}

TEST_F(PreviewShadeGl, ManholePadStaysPutWhenPanned) {
  f.MitorizuKijunX = 50;
  f.TenkaiSD = 900, f.TenkaiH = 400, f.TenkaiS1 = 600, f.TenkaiU1 = 60;
  f.TenkaiD = 240, f.TenkaiS2 = 400, f.TenkaiU2 = 40, f.TenkaiItaatu = 9;
  if (!open(14, 320)) return;
  RittaiSaiga(f, *w);
  const QImage before = offscreen->LastFrame().copy();
  Form4_KeyDown(f, *w, kKeyF1, 0);  // no turn yet: the rotation axis is still zero
  ASSERT_EQ(f.MitorizuKijunX, 55) << "F1 moved the pan offset by the load step's pan step";
  EXPECT_TRUE(offscreen->LastFrame() == before) << "the pad moved with the pan key";
  int lit = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      lit += qRed(before.pixel(x, y)) + qGreen(before.pixel(x, y)) > 30;
  EXPECT_GT(lit, 1000) << "the pad is on the picture";
}

TEST_F(PreviewShadeGl, ContourAndFoldLinesShowInYellowAndMagenta) {
  // A bent ring of twelve points numbered for six fold lines across it.
  const int n = 12;
  f.ImtoTen.Fresh(n);
  const int numbers[n] = {1, 0, 2, 3, 0, 4, 5, 6, 0, 7, 8, 0};
  for (int i = 0; i <= n; ++i) {
    const int k = i % n;
    const double a = 2 * 3.14159265358979 * k / n;
    GaikeiRecord& p = f.ImtoTen[i];
    p.X = 120 * std::cos(a), p.Y = 70 * std::sin(a), p.Z = 40 * std::sin(2 * a);
    p.SenBangou = numbers[k];
  }
  f.ImtoKazu = n;
  f.GaikeiSenBangou = 8;
  f.TenkaiH = 150;
  if (!open(21, 120)) return;
  turn();
  std::vector<Xyz> points;
  for (int i = 0; i < n; ++i) {
    const GaikeiRecord& p = f.ImtoTen[i];
    points.push_back({p.X - f.MitorizuKijunX, p.Y - f.MitorizuKijunY, p.Z - f.MitorizuKijunZ});
  }
  const ShadeCount c = expect_shades(points);
  EXPECT_EQ(c.visible, n);
}

// The plates seen turned: their nearer side hides part of the farther rims.
TEST_F(PreviewShadeGl, CutConeNearerSideHidesItsFartherRim) {
  f.TenkaiSD = 60, f.TenkaiD = 160, f.TenkaiH = 100, f.TenkaiU2 = 20 / 180.0 * 3.14159265358979;
  f.TenkaiItaatu = 4;
  if (!open(8, 120)) return;
  turn();
  const ShadeCount n = expect_shades(rim_points({1, 2, 3, 4}, 2));
  EXPECT_GT(n.visible, 40);
  EXPECT_GT(n.hidden, 10);
}

TEST_F(PreviewShadeGl, SquareToRoundNearerSideHidesItsFartherRim) {
  f.TenkaiSD = 160, f.TenkaiD = 120, f.TenkaiPipeR = 80, f.TenkaiH = 100;
  f.TenkaiS1 = 10, f.TenkaiS2 = 5, f.TenkaiItaatu = 4;
  if (!open(11, 120)) return;
  turn();
  const ShadeCount n = expect_shades(rim_points({1, 2, 3, 4}, 1));
  EXPECT_GT(n.visible, 40);
  EXPECT_GT(n.hidden, 10);
}

TEST_F(PreviewShadeGl, BucketNearerSideHidesItsFartherRim) {
  f.TenkaiSD = 160, f.TenkaiD = 120, f.TenkaiU1 = 120, f.TenkaiU2 = 200, f.TenkaiH = 90;
  f.TenkaiS1 = 140, f.TenkaiS2 = 0, f.TenkaiPipeR = 15, f.TenkaiKei = 20, f.TenkaiItaatu = 4;
  if (!open(16, 120)) return;
  turn();
  const ShadeCount n = expect_shades(rim_points({1, 2, 3, 4}, 1));
  EXPECT_GT(n.visible, 40);
  EXPECT_GT(n.hidden, 10);
}

}  // namespace
}  // namespace vn::test::preview_shade_gl_qt_test
