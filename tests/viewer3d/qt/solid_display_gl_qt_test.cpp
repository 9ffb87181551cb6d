// The two displays of the solids rendered through Mesa on the X server, read back from the
// offscreen form: what lands on the pixels is checked against the test's own projection of the
// blocks with the window's view matrix.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QOpenGLWidget>
#include <QTest>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "shell/form_host.h"
#include "shell/qt_gl.h"
#include "shell/qt_ui.h"
#include "solid/build/face_division.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "gl_window.h"

namespace vn::qt::solid_display_gl_qt_test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BLine = bg::model::linestring<BPoint>;

constexpr int kSide = 200;    // the picture, in pixels
constexpr double kRef = 100;  // the reference point on every axis

int brightness(const QImage& im, int x, int y) {
  const QRgb p = im.pixel(x, y);
  return qRed(p) + qGreen(p) + qBlue(p);
}
bool lit(const QImage& im, int x, int y) { return brightness(im, x, y) > 30; }

class SolidDisplayGlTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QGuiApplication::platformName() != "offscreen" || !GlRequired())
        << "the OpenGL tests need the X server (xcb platform)";
    InstallQtPlatform();
    f.Rittai3DHaba = 100;
    f.MitorizuKijunX = f.MitorizuKijunY = f.MitorizuKijunZ = kRef;
    f.TenkaiSyurui = TenkaiSyurui::UserSolids;
  }
  void TearDown() override { SetGlService(nullptr); }

  bool open() {
    offscreen = OpenOffscreen(f, w, kSide, 1);
    return offscreen != nullptr;
  }
  const QImage& draw(std::int16_t frame_display) {
    f.View3DIroMode = frame_display;
    RittaiSaiga(f, *w);
    EXPECT_TRUE(s.ui.messages.empty());
    return offscreen->LastFrame();
  }

  // Where a block point lands in the image: the view vertex through the view matrix, the
  // perspective division and the viewport, rows from the top.
  BPoint project(double x, double y, double z) const {
    const double p[3] = {kRef - x, kRef - y, kRef - z};
    const Matrix4& m = w->view;
    double c[4];
    for (int r = 0; r < 4; ++r)
      c[r] = m.at(r, 0) * p[0] + m.at(r, 1) * p[1] + m.at(r, 2) * p[2] + m.at(r, 3);
    return {(c[0] / c[3] + 1) * kSide / 2, (1 - c[1] / c[3]) * kSide / 2};
  }
  BPoint project(const Block3DPoint& p) const { return project(p.X, p.Y, p.Z); }

  Block3DRecord& block(int n, int kata, std::int32_t colour) {
    Block3DRecord& r = f.Block3DTable[n];
    r = Block3DRecord{};
    r.Joutai = Block3DJoutai::Shown;
    r.Kata = static_cast<std::uint8_t>(kata);
    r.Iro = colour;
    return r;
  }
  // Turns the view as the keys do: a plate in a plane z = constant still faces the camera after
  // turns about z, and leans after turns about x.
  void turn(int about_z, int about_x) {
    for (int i = 0; i < about_z; ++i) Form4_KeyDown(f, *w, kKeyLeft, 0);
    for (int i = 0; i < about_x; ++i) Form4_KeyDown(f, *w, kKeyUp, 0);
  }

  test::Scenario s{test::Scenario::TablesOnly{}};
  Form1& f = *s.f;
  std::unique_ptr<Form4> w;
  OffscreenGl* offscreen = nullptr;
};

long lit_count(const QImage& im) {
  long n = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) n += lit(im, x, y);
  return n;
}

// A square ring at z = kRef (outer half-side 60, inner 25 about the reference point): corners 1
// to 4 outside, 5 to 8 inside, and the eight triangles between them as its face division.
void square_ring(Block3DRecord& r) {
  const double o = 60, i = 25;
  const double corners[8][2] = {{-o, -o}, {o, -o}, {o, o}, {-o, o},
                                {-i, -i}, {i, -i}, {i, i}, {-i, i}};
  for (int k = 0; k < 8; ++k)
    r.Chouten[k + 1] = {static_cast<float>(kRef + corners[k][0]),
                        static_cast<float>(kRef + corners[k][1]), static_cast<float>(kRef)};
  r.ChoutenKazu = 8;
  const std::int16_t links[] = {1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6,
                                3, 4, 8, 3, 8, 7, 4, 1, 5, 4, 5, 8};
  for (int k = 0; k < 24; ++k) r.Chouten[k + 1].Link = links[k];
}

TEST_F(SolidDisplayGlTest, APlateCoversItsProjectedAreaAndItsHoleShowsTheBackground) {
  const struct {
    const char* what;
    int about_z, about_x;
  } views[] = {{"facing", 0, 0}, {"turned", 25, 0}, {"leaning", 10, 30}};
  for (const auto& v : views) {
    offscreen = nullptr;
    if (!open()) return;
    turn(v.about_z, v.about_x);
    Block3DRecord& r = block(1, 1, 0xFF);
    square_ring(r);
    const QImage& im = draw(0);
    BPolygon ring;
    for (int k = 1; k <= 4; ++k) bg::append(ring.outer(), project(r.Chouten[k]));
    ring.inners().resize(1);
    for (int k = 5; k <= 8; ++k) bg::append(ring.inners()[0], project(r.Chouten[k]));
    bg::correct(ring);
    const double want = bg::area(ring);
    ASSERT_GT(want, 3000) << v.what;
    EXPECT_NEAR(static_cast<double>(lit_count(im)), want, 0.03 * want) << v.what;
    const BPoint centre = project(kRef, kRef, kRef);
    EXPECT_EQ(brightness(im, int(centre.x()), int(centre.y())), 0) << v.what << ": the hole";
    // Half-way between the hole and the outer edge the plate is red.
    const BPoint on = project(kRef + 42, kRef, kRef);
    const QRgb p = im.pixel(int(on.x()), int(on.y()));
    EXPECT_GT(qRed(p), 150) << v.what;
    EXPECT_LT(qGreen(p) + qBlue(p), 30) << v.what;
  }
}

TEST_F(SolidDisplayGlTest, APlateDividedByItsBuilderCoversItsOutline) {
  if (!open()) return;
  turn(15, 0);
  Block3DRecord& r = block(1, 1, 0xFFFFFF);
  const double corners[][2] = {{-60, -50}, {60, -50}, {60, -10}, {-10, -10}, {-10, 60}, {-60, 60}};
  for (int k = 0; k < 6; ++k)
    r.Chouten[k + 1] = {static_cast<float>(kRef + corners[k][0]),
                        static_cast<float>(kRef + corners[k][1]), static_cast<float>(kRef)};
  r.Chouten[7] = r.Chouten[1];
  r.ChoutenKazu = 7;
  MenBunkatu(f, 1);
  ASSERT_NE(r.Chouten[1].Link, 0);
  const QImage& im = draw(0);
  BPolygon outline;
  for (int k = 1; k <= 6; ++k) bg::append(outline.outer(), project(r.Chouten[k]));
  bg::correct(outline);
  const double want = bg::area(outline);
  EXPECT_NEAR(static_cast<double>(lit_count(im)), want, 0.03 * want);
  // The notch of the L is background.
  const BPoint notch = project(kRef + 30, kRef + 30, kRef);
  EXPECT_FALSE(lit(im, int(notch.x()), int(notch.y())));
}

TEST_F(SolidDisplayGlTest, ARedBlockIsRedAndAGreyOneDark) {
  const struct {
    std::int32_t colour;
    int red_at_least, red_at_most, others_at_most;
  } cases[] = {{0xFF, 150, 255, 25}, {0x808080, 0, 15, 30}};
  for (const auto& c : cases) {
    offscreen = nullptr;
    if (!open()) return;
    square_ring(block(1, 1, c.colour));
    const QImage& im = draw(0);
    const BPoint on = project(kRef + 42, kRef + 10, kRef);
    const QRgb p = im.pixel(int(on.x()), int(on.y()));
    EXPECT_GE(qRed(p), c.red_at_least) << std::hex << c.colour;
    EXPECT_LE(qRed(p), c.red_at_most) << std::hex << c.colour;
    EXPECT_LE(qGreen(p) + qBlue(p), c.others_at_most) << std::hex << c.colour;
  }
}

// The layout of the sphere builders: 31 rings from pole to pole, 61 columns round each, about
// the reference point moved by (dx, dy, dz).
void sphere(Block3DRecord& r, double radius, double dx = 0, double dy = 0, double dz = 0) {
  const double pi = 3.14159265358979;
  for (int i = 0; i <= 30; ++i)
    for (int j = 0; j <= 60; ++j) {
      const double polar = pi * i / 30, around = 2 * pi * j / 60;
      r.Chouten[61 * i + 10 + j] = {
          static_cast<float>(kRef + dx + radius * std::sin(polar) * std::cos(around)),
          static_cast<float>(kRef + dy + radius * std::cos(polar)),
          static_cast<float>(kRef + dz + radius * std::sin(polar) * std::sin(around))};
    }
  r.ChoutenKazu = 1900;
  r.Hankei = radius;
}

TEST_F(SolidDisplayGlTest, ASphereShowsADiscOfItsProjectedRadius) {
  if (!open()) return;
  turn(20, 35);
  Block3DRecord& r = block(1, 9, 0xFFFFFF);
  const double radius = 50, pi = 3.14159265358979;
  sphere(r, radius);
  const QImage& im = draw(0);
  // The radius on the image: the centre and a point of the sphere across the line of sight.
  const BPoint centre = project(kRef, kRef, kRef);
  const Matrix4& m = w->view;
  // The view's rows give the directions of the screen's x and y axes in view coordinates.
  double ax = m.at(0, 0), ay = m.at(0, 1), az = m.at(0, 2);
  const double len = std::sqrt(ax * ax + ay * ay + az * az);
  ax /= len, ay /= len, az /= len;
  const BPoint rim = project(kRef - radius * ax, kRef - radius * ay, kRef - radius * az);
  const double want = bg::distance(centre, rim);
  ASSERT_GT(want, 30);
  int inside_dark = 0, outside_lit = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
      if (d < want - 2 && !lit(im, x, y)) ++inside_dark;
      if (d > want + 2 && lit(im, x, y)) ++outside_lit;
    }
  EXPECT_EQ(inside_dark, 0) << "radius " << want;
  EXPECT_EQ(outside_lit, 0) << "radius " << want;
  EXPECT_NEAR(std::sqrt(lit_count(im) / pi), want, 2);
}

// A red sphere seen straight on, off the reference point: each point of it is as bright as the two lights make a surface
// whose outward normal is the sphere's radius there. The lights are fixed to the view
// coordinates (the view turns through the projection), so their directions apply as they are
// given; the sum is OpenGL's fixed one: the global ambient 0.2 times the material's 0.2, each
// light's colour times the ambient 0.2 and times the diffuse 0.8 and the cosine. On a sphere
// that runs from full red on the side facing light 0 to the dark band square to both lights.
TEST_F(SolidDisplayGlTest, AShadedSphereIsBrightOnItsLitSideAndDarkOnItsDarkSide) {
  if (!open()) return;
  const double radius = 35, dx = 30, dy = -25, dz = 20;
  sphere(block(1, 9, 0xFF), radius, dx, dy, dz);
  const QImage& im = draw(0);
  auto unit = [](double x, double y, double z) {
    const double l = std::sqrt(x * x + y * y + z * z);
    return std::array<double, 3>{x / l, y / l, z / l};
  };
  const auto l0 = unit(-3, -3, 2), l1 = unit(2, 2, -1);
  double worst = 0, want_brightest = 0, want_darkest = 255;
  int brightest = 0, darkest = 255, checked = 0;
  // Points of the side facing the camera (+z in view coordinates), away from the outline.
  for (int a = -9; a <= 9; ++a)
    for (int b = -9; b <= 9; ++b) {
      const double nx = a / 10.0, ny = b / 10.0, zz = 1 - nx * nx - ny * ny;
      if (zz < 0.1) continue;
      const double nz = std::sqrt(zz);
      const double d0 = nx * l0[0] + ny * l0[1] + nz * l0[2];
      const double d1 = nx * l1[0] + ny * l1[1] + nz * l1[2];
      const double want =
          255 * std::min(1.0, 0.04 + 2 * 0.2 + 0.8 * (std::max(0.0, d0) + std::max(0.0, d1)));
      // The view vertex -(dx, dy, dz) + radius · n is the block point below.
      const BPoint at = project(kRef + dx - radius * nx, kRef + dy - radius * ny,
                                kRef + dz - radius * nz);
      const QRgb p = im.pixel(static_cast<int>(at.x()), static_cast<int>(at.y()));
      worst = std::max(worst, std::fabs(qRed(p) - want));
      want_brightest = std::max(want_brightest, want);
      want_darkest = std::min(want_darkest, want);
      brightest = std::max(brightest, qRed(p));
      darkest = std::min(darkest, qRed(p));
      EXPECT_LE(qGreen(p) + qBlue(p), 25);
      ++checked;
    }
  ASSERT_GT(checked, 200);
  EXPECT_LT(worst, 12) << "the brightness of a round surface";
  ASSERT_GT(want_brightest - want_darkest, 120);
  EXPECT_GE(brightest, want_brightest - 12) << "the side facing light 0";
  EXPECT_LE(darkest, want_darkest + 12) << "the band square to the lights";
}

TEST_F(SolidDisplayGlTest, TheFrameDisplayLightsOnlyThePlatesEdges) {
  if (!open()) return;
  turn(30, 20);
  Block3DRecord& r = block(1, 1, 0xFF00);
  const double corners[][2] = {{-60, -50}, {60, -50}, {60, -10}, {-10, -10}, {-10, 60}, {-60, 60}};
  for (int k = 0; k < 6; ++k)
    r.Chouten[k + 1] = {static_cast<float>(kRef + corners[k][0]),
                        static_cast<float>(kRef + corners[k][1]), static_cast<float>(kRef)};
  r.ChoutenKazu = 6;
  const QImage& im = draw(-1);
  BPolygon outline;
  BLine edges;
  for (int k = 1; k <= 6; ++k) {
    bg::append(outline.outer(), project(r.Chouten[k]));
    bg::append(edges, project(r.Chouten[k]));
  }
  bg::append(edges, project(r.Chouten[1]));
  bg::correct(outline);
  int inside = 0, inside_lit = 0, near_edges_lit = 0, far_lit = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      const BPoint c(x + 0.5, y + 0.5);
      const double d = bg::distance(c, edges);
      if (d > 2 && bg::within(c, outline)) {
        ++inside;
        inside_lit += lit(im, x, y);
      }
      if (d <= 1 && lit(im, x, y)) {
        ++near_edges_lit;
        const QRgb p = im.pixel(x, y);
        EXPECT_GT(qGreen(p), qRed(p) + qBlue(p)) << x << "," << y << ": green lines";
      }
      if (d > 2 && lit(im, x, y)) ++far_lit;
    }
  ASSERT_GT(inside, 2000);
  EXPECT_EQ(inside_lit, 0);
  EXPECT_EQ(far_lit, 0);
  // The outline is drawn all round: about one lit pixel per pixel of its length.
  EXPECT_GT(near_edges_lit, 0.8 * bg::length(edges));
}

// Another OpenGL context drawing between two frames (another window, a preview) leaves the
// window drawing into its own framebuffer and showing the same picture.
TEST_F(SolidDisplayGlTest, AnotherContextBetweenFramesDoesNotDisturbTheWindow) {
  if (!open()) return;
  square_ring(block(1, 1, 0xFF));
  const QImage first = draw(0).copy();
  QOffscreenSurface surface;
  surface.setFormat(GlFormat());
  surface.create();
  QOpenGLContext other;
  other.setFormat(GlFormat());
  ASSERT_TRUE(other.create() && other.makeCurrent(&surface));
  auto* g = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(&other);
  ASSERT_TRUE(g != nullptr && g->initializeOpenGLFunctions());
  QOpenGLFramebufferObject fbo(QSize(64, 64));
  fbo.bind();
  g->glClearColor(0, 1, 0, 1);
  g->glClear(GL_COLOR_BUFFER_BIT);
  g->glFinish();
  const QImage& again = draw(0);
  ASSERT_EQ(again.size(), first.size());
  long differing = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) differing += first.pixel(x, y) != again.pixel(x, y);
  EXPECT_EQ(differing, 0);
  other.makeCurrent(&surface);
  EXPECT_EQ(fbo.toImage().pixel(10, 10) & 0xFFFFFF, 0x00FF00u) << "the other one is untouched";
}

// On a real display a frame that a bad block stops keeps the frame before on the widget, and
// the stopped frames do not pile up however often the redraw fails.
TEST_F(SolidDisplayGlTest, FailingRedrawsKeepTheLastFrameOnTheWidgetAndDropTheirCalls) {
  QtUi ui;
  WidgetGl* widget_gl = OpenOnWidget(f, ui, s.ui, w, kSide);
  if (widget_gl == nullptr) return;
  FormHost& host = ui.HostOf(w->form);
  square_ring(block(1, 1, 0xFF));
  RittaiSaiga(f, *w);
  // The frame's own calls, the solids' batch one among them.
  const std::size_t shown = widget_gl->ShownCalls();
  ASSERT_GT(shown, 0u);
  Block3DRecord& bad = block(2, 1, 0xFF00);
  square_ring(bad);
  bad.Chouten[5].Link = 2011;
  std::size_t pending_after_one = 0;
  for (int i = 0; i < 5; ++i) {
    RittaiSaiga(f, *w);
    if (i == 0) pending_after_one = widget_gl->PendingCalls();
    EXPECT_EQ(widget_gl->ShownCalls(), shown);
  }
  EXPECT_EQ(s.ui.messages.size(), 5u);
  EXPECT_EQ(widget_gl->PendingCalls(), pending_after_one);
  QApplication::processEvents();
  const QImage im = widget_gl->widget()->grabFramebuffer();
  ASSERT_FALSE(im.isNull());
  EXPECT_EQ(brightness(im, im.width() / 2, im.height() / 2), 0) << "the ring's hole";
  EXPECT_TRUE(lit(im, im.width() / 2 + im.width() * 21 / 100, im.height() / 2)) << "the ring";
  bad.Joutai = Block3DJoutai::Free;
  s.ui.messages.clear();
  RittaiSaiga(f, *w);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(widget_gl->ShownCalls(), shown);
  w->gl.reset();
  host.hide();
}

}  // namespace
}  // namespace vn::qt::solid_display_gl_qt_test
