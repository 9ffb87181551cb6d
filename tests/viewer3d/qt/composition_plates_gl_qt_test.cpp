// The plates of a figure composition rendered through Mesa on the X server: the outlines carry
// the colours of their tags, and the side faces hide what lies behind them.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>
#include <string>

#include "state/form1.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "gl_window.h"

namespace vn::qt::composition_plates_gl_qt_test {
namespace {

constexpr int kSide = 200;    // the picture, in pixels
constexpr double kRef = 100;  // the reference point on every axis

struct Px {
  int x = 0, y = 0;
};

class CompositionPlatesGlTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QGuiApplication::platformName() != "offscreen" || !GlRequired())
        << "the OpenGL tests need the X server (xcb platform)";
    InstallQtPlatform();
    f.Rittai3DHaba = 100;
    f.MitorizuKijunX = f.MitorizuKijunY = f.MitorizuKijunZ = kRef;
    f.TenkaiSyurui = TenkaiSyurui::Composition;
    f.View3DIroMode = View3DIroMode::BlockColours;
  }
  void TearDown() override { SetGlService(nullptr); }

  // Plate z as one straight edge from a to b (view coordinates, seen from the reference point)
  // with its other face at a2, b2, its vertices tagged.
  void plate(int z, std::uint8_t tag, const double a[3], const double b[3], const double a2[3],
             const double b2[3]) {
    Block3DRecord& r = f.Block3DTable[z];
    Block3DRecord& layer = f.Block3DTable[z + 60];
    r = Block3DRecord{};
    layer = Block3DRecord{};
    r.Kata = layer.Kata = BlockKata::Composition;
    r.Joutai = Block3DJoutai::Shown;
    r.ChoutenKazu = layer.ChoutenKazu = 2;
    const auto at = [](const double v[3]) {
      return Block3DPoint{static_cast<float>(kRef - v[0]), static_cast<float>(kRef - v[1]),
                          static_cast<float>(kRef - v[2])};
    };
    r.Chouten[1] = at(a);
    r.Chouten[2] = at(b);
    layer.Chouten[1] = at(a2);
    layer.Chouten[2] = at(b2);
    r.Chouten[1].Tag = r.Chouten[2].Tag = tag;
  }
  // Where a view point lands in the image: the view matrix, the perspective division and the
  // viewport, rows from the top.
  Px project(double x, double y, double z) const {
    const double p[3] = {x, y, z};
    const Matrix4& m = w->view;
    double c[4];
    for (int r = 0; r < 4; ++r)
      c[r] = m.at(r, 0) * p[0] + m.at(r, 1) * p[1] + m.at(r, 2) * p[2] + m.at(r, 3);
    return {static_cast<int>(std::floor((c[0] / c[3] + 1) * kSide / 2)),
            static_cast<int>(std::floor((1 - c[1] / c[3]) * kSide / 2))};
  }
  const QImage& draw() {
    RittaiSaiga(f, *w);
    EXPECT_TRUE(s.ui.messages.empty());
    return offscreen->LastFrame();
  }

  test::Scenario s{test::Scenario::TablesOnly{}};
  Form1& f = *s.f;
  std::unique_ptr<Form4> w;
  OffscreenGl* offscreen = nullptr;
};

// The light a line of colour c gets with the normal (1, 1, 1): the second light falls on it
// square, the first not at all, and both lights' ambient parts and the scene's add to it.
int lit_channel(double c) {
  const double v = 0.8 * c + 2 * 0.2 * c + 0.2 * 0.2;
  return static_cast<int>(std::lround(std::min(1.0, v) * 255));
}

void expect_colour(const QImage& im, Px p, const double rgb[3], const std::string& what) {
  const QRgb got = im.pixel(p.x, p.y);
  EXPECT_NEAR(qRed(got), lit_channel(rgb[0]), 2) << what;
  EXPECT_NEAR(qGreen(got), lit_channel(rgb[1]), 2) << what;
  EXPECT_NEAR(qBlue(got), lit_channel(rgb[2]), 2) << what;
}

TEST_F(CompositionPlatesGlTest, OutlinesCarryTheirTagColoursAndSideFacesHideWhatIsBehind) {
  offscreen = OpenOffscreen(f, w, kSide, 1);
  if (offscreen == nullptr) return;
  // Plate 0: a red edge whose other face lies 60 above it, so that its side face is a square
  // facing the camera. Plate 1: a green edge well behind that square and longer than it.
  const double a[3] = {-50, -30, 20}, b[3] = {50, -30, 20};
  const double a2[3] = {-50, 30, 20}, b2[3] = {50, 30, 20};
  plate(0, 1, a, b, a2, b2);
  const double c[3] = {-80, 0, -20}, d[3] = {80, 0, -20};
  const double c2[3] = {-80, 0.5, -20}, d2[3] = {80, 0.5, -20};
  plate(1, 3, c, d, c2, d2);
  const double red[3] = {1, 0, 0}, green[3] = {0, 1, 0};

  const QImage& im = draw();
  // Just inside the outline's ends, on the edge.
  expect_colour(im, project(-49, -30, 20), red, "red edge, first end");
  expect_colour(im, project(49, -30, 20), red, "red edge, second end");
  expect_colour(im, project(-49, 30, 20), red, "red edge's other face");
  expect_colour(im, project(-78, 0, -20), green, "green edge, first end");
  expect_colour(im, project(78, 0, -20), green, "green edge, second end");
  // Behind the red side face the green edge is hidden: the face's red, not green.
  const Px hidden = project(0, 0, -20);
  const QRgb behind = im.pixel(hidden.x, hidden.y);
  EXPECT_GT(qRed(behind), 40);
  EXPECT_LT(qGreen(behind), 20);

  // Without the red plate the same pixel shows the green edge.
  f.Block3DTable[0].ChoutenKazu = 0;
  const QImage& alone = draw();
  expect_colour(alone, hidden, green, "green edge, no longer hidden");
}

TEST_F(CompositionPlatesGlTest, ATagOfZeroIsWhiteAndNothingIsDrawnWithoutACompositionBlock) {
  offscreen = OpenOffscreen(f, w, kSide, 1);
  if (offscreen == nullptr) return;
  const double a[3] = {-50, -30, 20}, b[3] = {50, -30, 20};
  const double a2[3] = {-50, -29, 20}, b2[3] = {50, -29, 20};
  plate(0, 0, a, b, a2, b2);
  f.Block3DTable[1] = Block3DRecord{};
  f.Block3DTable[1].Joutai = Block3DJoutai::Shown;  // the block visited after the composition block
  const double white[3] = {1, 1, 1};
  expect_colour(draw(), project(0, -30, 20), white, "white edge");
  // Shown blocks only: with nothing after block 0 the plates are not drawn.
  f.Block3DTable[1].Joutai = Block3DJoutai::Free;
  const QImage& none = draw();
  const Px p = project(0, -30, 20);
  EXPECT_EQ(qRed(none.pixel(p.x, p.y)) + qGreen(none.pixel(p.x, p.y)), 0);
}

}  // namespace
}  // namespace vn::qt::composition_plates_gl_qt_test
