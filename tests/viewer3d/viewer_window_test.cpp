// The 3D window's load step, keys, mouse turns, frame and helpers, on recorded OpenGL calls.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "state/form1.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/viewer_window.h"

namespace vn::test::viewer_window_test {
namespace {

// Factor from degrees to radians: 90 * kDeg is pi / 2.
constexpr double kDeg = std::numbers::pi / 180;

// Row-major 4 × 4 built by the test itself.
struct M4 {
  // The zero start matters, since mul adds its products straight into a fresh M4 and ident writes
  // just the diagonal.
  double a[4][4] = {};
};
// Points are columns, so in mul(x, y) the turn y acts first. mul(camera, turn) therefore turns the
// model before the camera sees it.
M4 mul(const M4& x, const M4& y) {
  M4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) r.a[i][j] += x.a[i][k] * y.a[k][j];
  return r;
}
M4 ident() {
  M4 r;
  for (int i = 0; i < 4; ++i) r.a[i][i] = 1;
  return r;
}
// The camera the load step sets for a view size k: frustum, moved back 50k, scaled by 4.
M4 camera(double k) {
  M4 p;
  // Near and far planes: for k = 100 they are 1000 and 10000.
  const double n = 10 * k, f = 100 * k;
  // The frustum spans -k to k, hence the width 2k below the line. For k = 100 this gives 2 * 1000
  // / 200 = 10, whatever k is, as it cancels out.
  p.a[0][0] = 2 * n / (2 * k);
  p.a[1][1] = 2 * n / (2 * k);
  p.a[2][2] = -(f + n) / (f - n);
  p.a[2][3] = -2 * f * n / (f - n);
  p.a[3][2] = -1;
  M4 t = ident();
  // The cast follows glTranslatef, which takes floats. For k = 100 the move is -5000, which puts
  // the model's origin between the near and far planes.
  t.a[2][3] = static_cast<float>(-50 * k);
  M4 s = ident();
  s.a[0][0] = s.a[1][1] = s.a[2][2] = 4;
  // The product keeps the order of the OpenGL calls, so a point is scaled first, then moved, then
  // projected. Swapping t and s would scale the move by 4 as well.
  return mul(mul(p, t), s);
}
// Counter-clockwise for a positive angle: turn_z(90) takes (1, 0, 0) to (0, 1, 0).
M4 turn_z(double deg) {
  M4 r = ident();
  const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
  r.a[0][0] = c, r.a[0][1] = -s, r.a[1][0] = s, r.a[1][1] = c;
  return r;
}
// A turn about a unit axis (Rodrigues), as the test's own reference.
M4 turn_about(double deg, double x, double y, double z) {
  // The axis may have any length except zero, which would divide by zero and fill the matrix with
  // NaN.
  const double n = std::sqrt(x * x + y * y + z * z);
  x /= n, y /= n, z /= n;
  const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg), k = 1 - c;
  M4 r = ident();
  const double v[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                          {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
                          {z * x * k - y * s, z * y * k + x * s, c + z * z * k}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.a[i][j] = v[i][j];
  return r;
}
// Entries are read by row and column through at(), so the comparison does not depend on how
// Matrix4 lays out its array.
void expect_matrix(const Matrix4& got, const M4& want, double tol) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(got.at(i, j), want.a[i][j], tol) << "row " << i << " column " << j;
}

// Fixture with view size 100 and reference point (100, 50, 20). The tests call the window's
// handlers directly on a window made by open(), while Form1 lives on across several open() calls
// within one test.
class ViewerTest : public testing::Test {
 protected:
  void SetUp() override {
    f.Rittai3DHaba = 100;
    f.MitorizuKijunX = 100;
    f.MitorizuKijunY = 50;
    f.MitorizuKijunZ = 20;
    f.TenkaiSyurui = TenkaiSyurui::UserSolids;
  }
  // Each call replaces the window and loads it again, so the view restarts from the bare camera.
  // Values a test left in Form1 stay unless the load step resets them.
  Form4& open() {
    w = MakeForm4(f);
    Form4_Load(f, *w);
    w->form.ClientResized(600, 600);
    return *w;
  }
  RecordingGl& gl() { return *gl_service.last; }
  void key(int code) { Form4_KeyDown(f, *w, code, 0); }
  // A drag step of the mouse by (dx, dy) picture units, y up.
  void drag(double dx, double dy) {
    // Press, one move and release make exactly one drag step. The y value is negated because the
    // picture's own y runs downwards.
    Picture1_MouseDown(f, *w, kLeftButton, 0, 0, 0);
    Picture1_MouseMove(f, *w, kLeftButton, 0, static_cast<float>(dx), static_cast<float>(-dy));
    Picture1_MouseUp(f, *w, kLeftButton, 0, static_cast<float>(dx), static_cast<float>(-dy));
  }
  Block3DPoint record() const { return f.Block3DTable[0].Chouten[2001]; }

  // The order of the members matters: f is bound through s, so s must come first, and w is
  // destroyed before the OpenGL service and the scenario it was made with.
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  RecordingGlService gl_service;
  std::unique_ptr<Form4> w;
};

TEST_F(ViewerTest, LoadSetsCameraLightsAndSwitchesInOrder) {
  // Starts from the yes answer, so the 0 expected after loading must have been written by the load
  // step.
  f.View3DKotae = -1;
  open();
  const double k = 100;
  std::vector<GlCall> setup;
  // Viewport calls are left out so that the indices below count the setup calls alone.
  for (const GlCall& c : gl().calls)
    if (c.name != "Viewport") setup.push_back(c);
  // Stops the test here if too few calls were recorded, before the indexing below could run past
  // the end.
  ASSERT_GE(setup.size(), 12u);
  auto args = [&](int i) { return setup[i].args; };
  EXPECT_EQ(setup[0].name, "MatrixMode");
  EXPECT_EQ(args(0), std::vector<double>{gl::kProjection});
  EXPECT_EQ(setup[1].name, "LoadIdentity");
  EXPECT_EQ(setup[2].name, "Frustum");
  EXPECT_EQ(args(2), (std::vector<double>{-k, k, -k, k, 10 * k, 100 * k}));
  EXPECT_EQ(setup[3].name, "Translatef");
  EXPECT_EQ(args(3), (std::vector<double>{0, 0, -50 * k}));
  EXPECT_EQ(setup[4].name, "Scalef");
  EXPECT_EQ(args(4), (std::vector<double>{4, 4, 4}));
  const std::vector<GlCall> lights = gl().Named("Lightfv");
  ASSERT_EQ(lights.size(), 3u);
  // The last component 0 makes this a directional light in OpenGL: the first three numbers give a
  // direction, not a place.
  EXPECT_EQ(lights[0].args, (std::vector<double>{gl::kLight0, gl::kPosition, -3, -3, 2, 0}));
  EXPECT_EQ(lights[2].args, (std::vector<double>{gl::kLight1, gl::kPosition, 2, 2, -1, 0}));
  std::vector<double> enabled;
  for (const GlCall& c : gl().Named("Enable")) enabled.push_back(c.args[0]);
  EXPECT_EQ(enabled,
            (std::vector<double>{gl::kDepthTest, gl::kLight0, gl::kLight1, gl::kLighting}));

  EXPECT_EQ(f.View3DKotae, 0);
  EXPECT_EQ(w->form.Width(), w->form.Height());
  // The window is square, with a side of 98 % of the screen height, to within one unit of
  // rounding.
  EXPECT_NEAR(w->form.Height(), 0.98 * s.ui.screen.height, 1);
  EXPECT_FLOAT_EQ(w->store.IdouHaba, 10);
  EXPECT_EQ(w->store.KakudaiRitu, 1);
  expect_matrix(w->view, camera(k), 1e-12);
}

TEST_F(ViewerTest, CaptionFollowsTheMode) {
  const struct {
    int mode;
    const char* caption;
  } cases[] = {{1, "異形管展開"}, {14, "マンホール２展開"}, {21, "一枚展開"}, {22, "立体図形"},
               {25, "偏芯円錐"},  {30, "立体画像"},         {2, "立体画像"},  {18, "立体画像"}};
  for (const auto& c : cases) {
    // The mode is set before open() because the caption is read right after loading. Modes 2 and
    // 18 share the caption of mode 30.
    f.TenkaiSyurui = static_cast<std::uint8_t>(c.mode);
    open();
    EXPECT_EQ(w->form.Caption(), c.caption) << "mode " << c.mode;
  }
}

TEST_F(ViewerTest, ArrowKeysTurnByOneDegreeEachAndAPaintDoesNotTurn) {
  open();
  for (int n = 1; n <= 7; ++n) {
    key(kKeyLeft);
    // Checked after every press, so a wrong single step shows up at its own n and not just in the
    // sum of seven.
    expect_matrix(w->view, mul(camera(100), turn_z(n)), 1e-9);
  }
  const Matrix4 before = w->view;
  Picture1_Paint(f, *w);
  Picture1_Paint(f, *w);
  expect_matrix(w->view, mul(camera(100), turn_z(7)), 1e-9);
  // Every frame sends the view whole, as it stands.
  gl().calls.clear();
  DrawFrameBegin(f, *w, false);
  DrawFrameEnd(*w);
  const std::vector<GlCall> sent = gl().Named("LoadMatrixd");
  ASSERT_EQ(sent.size(), 1u);
  // Compared without tolerance: the two paints and the frame must leave every number of the view
  // exactly as it was.
  EXPECT_EQ(sent[0].args, std::vector<double>(before.m, before.m + 16));
  // Turns are multiplied into the stored view when the key arrives. A Rotated call while drawing
  // would turn the picture again with every frame.
  EXPECT_TRUE(gl().Named("Rotated").empty());
}

TEST_F(ViewerTest, KeysSetTheirAxes) {
  const struct {
    int key;
    double x, y, z;
  } cases[] = {{kKeyLeft, 0, 0, 1}, {kKeyRight, 0, 0, -1}, {kKeyUp, -1, 0, 0}, {kKeyDown, 1, 0, 0}};
  for (const auto& c : cases) {
    // A fresh window for each key keeps the turns from adding up, so the view can be compared with
    // a single turn.
    open();
    key(c.key);
    EXPECT_EQ(w->store.KaitenJikuX, c.x);
    EXPECT_EQ(w->store.KaitenJikuY, c.y);
    EXPECT_EQ(w->store.KaitenJikuZ, c.z);
    // The angle stays at +1 for opposite keys; the direction is carried by the sign of the axis,
    // such as z = 1 for Left and -1 for Right.
    EXPECT_EQ(w->store.KaitenKakudo, 1);
    expect_matrix(w->view, mul(camera(100), turn_about(1, c.x, c.y, c.z)), 1e-9);
  }
}

TEST_F(ViewerTest, ZoomInThenOutRestoresTheScale) {
  open();
  key(kKeyNumpadPlus);
  // KakudaiRitu goes from 1 to 2 while the view grows by 1.3, so it is not the scale factor
  // itself.
  EXPECT_EQ(w->store.KakudaiRitu, 2);
  M4 grown = camera(100);
  // Scaling the model multiplies the first three columns, including their bottom row, and leaves
  // the translation column alone. The float 1.3f is needed: on the entry 40 it differs from the
  // double 1.3 by about 2e-6, more than the tolerance.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) grown.a[i][j] *= 1.3f;
  grown.a[3][0] *= 1.3f, grown.a[3][1] *= 1.3f, grown.a[3][2] *= 1.3f;
  expect_matrix(w->view, grown, 1e-6);
  key(kKeyNumpadMinus);
  EXPECT_EQ(w->store.KakudaiRitu, 1);
  // The tolerance is wider than for an untouched camera because growing and shrinking in turn need
  // not cancel to the last digit.
  expect_matrix(w->view, camera(100), 1e-6);
}

TEST_F(ViewerTest, PanKeysMoveTheReferencePointByThePanStep) {
  const struct {
    int key;
    double dx, dy, dz;
  } cases[] = {{kKeyF1, 10, 0, 0},  {kKeyF2, -10, 0, 0}, {kKeyF3, 0, 10, 0},
               {kKeyF4, 0, -10, 0}, {kKeyF5, 0, 0, 10},  {kKeyF6, 0, 0, -10}};
  for (const auto& c : cases) {
    // A pan writes into Form1, which outlives the window, so the point is put back for each key.
    // Otherwise F2 would start from the 110 left by F1.
    f.MitorizuKijunX = 100, f.MitorizuKijunY = 50, f.MitorizuKijunZ = 20;
    open();
    key(c.key);
    EXPECT_DOUBLE_EQ(f.MitorizuKijunX, 100 + c.dx) << c.key;
    EXPECT_DOUBLE_EQ(f.MitorizuKijunY, 50 + c.dy) << c.key;
    EXPECT_DOUBLE_EQ(f.MitorizuKijunZ, 20 + c.dz) << c.key;
    // Before any turn, the pan's redraw turns nothing.
    expect_matrix(w->view, camera(100), 1e-12);
  }
}

TEST_F(ViewerTest, YAnswersYesNAndEscLeaveNo) {
  const struct {
    int key;
    int answer;
  } cases[] = {{kKeyYes, -1}, {kKeyNo, 0}, {kKeyEscape, 0}};
  for (const auto& c : cases) {
    // Loading sets the answer back to 0, so the -1 from the first case does not carry over into
    // the next two.
    open();
    key(c.key);
    EXPECT_EQ(f.View3DKotae, c.answer) << c.key;
    EXPECT_TRUE(w->closed) << c.key;
  }
  open();
  key('A');
  EXPECT_FALSE(w->closed);
}

TEST_F(ViewerTest, TheWindowShownModallyReturnsTheAnswer) {
  // Queued beforehand, since Form4ShowModal returns only after the window has been answered.
  s.ui.AnswerModal([](Form& form) { form.DispatchKeyDown(kKeyYes, 0); });
  Form4ShowModal(f);
  EXPECT_EQ(f.View3DKotae, -1);
  ASSERT_EQ(s.ui.shown_forms.size(), 1u);
  EXPECT_EQ(s.ui.shown_forms[0], "Form4");
}

TEST_F(ViewerTest, AFailingContextShowsTheMessageAndCloses) {
  // Made after the fixture's service, this one refuses the context. The window then reports the
  // failure and is not shown modally at all.
  RecordingGlService failing(true);
  Form4ShowModal(f);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt, "OpenGLの初期化に失敗しました。");
  EXPECT_EQ(s.ui.messages[0].style, kMbOkOnly);
  EXPECT_TRUE(s.ui.shown_forms.empty());
}

// The axis lies at right angles to the step (dx, dy), along (-dy, dx): (5, 0) gives (0, 1) and (0,
// 5) gives (-1, 0). The length of the step does not matter, each being a turn of one degree, and a
// step of zero length counts as one to the right.
TEST_F(ViewerTest, DragStepsTurnAboutTheAxisAcrossTheStep) {
  const struct {
    double dx, dy;
    double x, y;
  } cases[] = {{5, 0, 0, 1}, {0, 5, -1, 0}, {0, 0, 0, 1}, {-3, 0, 0, -1}};
  for (const auto& c : cases) {
    open();
    drag(c.dx, c.dy);
    EXPECT_NEAR(w->store.KaitenJikuX, c.x, 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(w->store.KaitenJikuY, c.y, 1e-12) << c.dx << "," << c.dy;
    expect_matrix(w->view, mul(camera(100), turn_about(1, c.x, c.y, 0)), 1e-9);
  }
  // A move without a held button turns nothing.
  open();
  Picture1_MouseMove(f, *w, 0, 0, 30, 40);
  expect_matrix(w->view, camera(100), 1e-12);
}

// The sketch of the composition turns its points about z, then y, then x by the record's angles.
Vec3 turned_as_the_sketch_does(Vec3 p, const Block3DPoint& r) {
  // With these signs each of the three turns is counter-clockwise about its axis. For Z = 90, c is
  // -90 degrees and (1, 0, 0) becomes (0, 1, 0), as with turn_z(90).
  const double a = -r.X * kDeg, b = r.Y * kDeg, c = -r.Z * kDeg;
  const double x1 = p.x * std::cos(c) + p.y * std::sin(c),
               y1 = -p.x * std::sin(c) + p.y * std::cos(c);
  // Each stage works on the results of the one before. The order z, y, x is part of what the
  // record means, as the same angles in another order give a different turn.
  const double x2 = x1 * std::cos(b) + p.z * std::sin(b),
               z2 = -x1 * std::sin(b) + p.z * std::cos(b);
  const double y3 = y1 * std::cos(a) + z2 * std::sin(a), z3 = -y1 * std::sin(a) + z2 * std::cos(a);
  return {x2, y3, z3};
}

TEST_F(ViewerTest, TheRotationRecordReproducesTheShownTurn) {
  // The fixed seed repeats the same key and mouse sequences on each run of the test, so a failure
  // can be reproduced.
  std::mt19937 random(68);
  const Vec3 points[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3, -0.7, 0.5}};
  for (int run = 0; run < 20; ++run) {
    open();
    M4 shown = ident();
    // Between 1 and 200 steps, so that both short sequences and the build-up of rounding are
    // covered.
    const int steps = 1 + static_cast<int>(random() % 200);
    for (int i = 0; i < steps; ++i) {
      // Values 0 to 3 press an arrow key, 4 drags and 5 does something that must not turn the
      // view.
      const int what = static_cast<int>(random() % 6);
      if (what < 4) {
        const int keys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
        key(keys[what]);
      } else if (what == 4) {
        // Each component runs from -10 to 10, so a drag of zero length can occur too.
        const double dx = static_cast<double>(random() % 21) - 10;
        const double dy = static_cast<double>(random() % 21) - 10;
        drag(dx, dy);
      } else {
        key('A');  // no turn, and no change of the record
        Picture1_MouseMove(f, *w, 0, 0, 10, 10);
      }
      // For 5 the store still holds the axis of an earlier turn, so multiplying it in would count
      // that turn twice. The new turn goes on the right, as glRotate does it, and so acts about
      // the model's own axes.
      if (what < 5)
        shown = mul(shown, turn_about(w->store.KaitenKakudo, w->store.KaitenJikuX,
                                      w->store.KaitenJikuY, w->store.KaitenJikuZ));
    }
    expect_matrix(w->view, mul(camera(100), shown), 1e-9);
    // Turned points are compared instead of angles, because different sets of three angles can
    // describe the same turn. The three unit vectors already fix a turn completely; the fourth
    // point mixes them.
    for (Vec3 p : points) {
      const Vec3 q = turned_as_the_sketch_does(p, record());
      const double want[3] = {shown.a[0][0] * p.x + shown.a[0][1] * p.y + shown.a[0][2] * p.z,
                              shown.a[1][0] * p.x + shown.a[1][1] * p.y + shown.a[1][2] * p.z,
                              shown.a[2][0] * p.x + shown.a[2][1] * p.y + shown.a[2][2] * p.z};
      EXPECT_NEAR(q.x, want[0], 1e-6) << "run " << run;
      EXPECT_NEAR(q.y, want[1], 1e-6) << "run " << run;
      EXPECT_NEAR(q.z, want[2], 1e-6) << "run " << run;
    }
  }
}

TEST_F(ViewerTest, TheRecordStartsAtZeroAndHoldsPlainTurns) {
  // Values other than zero are planted so that the zeros below can come only from loading.
  f.Block3DTable[0].Chouten[2001] = {5, 6, 7};
  open();
  EXPECT_EQ(record().X, 0);
  EXPECT_EQ(record().Y, 0);
  EXPECT_EQ(record().Z, 0);
  // Ninety turns of one degree about z must read as plain Z = 90, with nothing leaking into X or
  // Y.
  for (int i = 0; i < 90; ++i) key(kKeyLeft);
  EXPECT_NEAR(record().Z, 90, 1e-4);
  EXPECT_NEAR(record().X, 0, 1e-4);
  EXPECT_NEAR(record().Y, 0, 1e-4);
}

TEST_F(ViewerTest, TheViewportIsSetInDevicePixelsOnceAfterAResize) {
  for (double ratio : {1.0, 2.0}) {
    open();
    // The ratio is set before the resize and the frames, so that the viewport is worked out with
    // it: at 2.0, 640 × 480 becomes 1280 × 960.
    gl().ratio = ratio;
    w->form.ClientResized(640, 480);
    // Cleared after the resize, so the single call expected below comes from the first of the two
    // frames and the second must not repeat it.
    gl().calls.clear();
    for (int frame = 0; frame < 2; ++frame) {
      DrawFrameBegin(f, *w, false);
      DrawFrameEnd(*w);
    }
    const std::vector<GlCall> v = gl().Named("Viewport");
    ASSERT_EQ(v.size(), 1u) << ratio;
    EXPECT_EQ(v[0].args, (std::vector<double>{0, 0, 640 * ratio, 480 * ratio}));
    // The picture size stays at 1200 for both ratios; it follows neither the new client size nor
    // the device pixels.
    EXPECT_EQ(w->store.PicHaba, 1200);
    EXPECT_EQ(w->store.PicTakasa, 1200);
  }
}

TEST_F(ViewerTest, HikariIroSetLoadsBothLightsInTheirOrder) {
  open();
  gl().calls.clear();
  // These fractions are exact in binary, so the recorded values can be compared for equality after
  // passing through float.
  w->store.HikariIro[0] = 1, w->store.HikariIro[1] = 0.5f, w->store.HikariIro[2] = 0.25f;
  HikariIroSet(*w);
  // Both lights receive the same colour for diffuse, ambient and specular, with 0 as the fourth
  // component.
  const unsigned order[][2] = {{gl::kLight0, gl::kDiffuse},  {gl::kLight0, gl::kAmbient},
                               {gl::kLight0, gl::kSpecular}, {gl::kLight1, gl::kDiffuse},
                               {gl::kLight1, gl::kAmbient},  {gl::kLight1, gl::kSpecular}};
  ASSERT_EQ(gl().calls.size(), 6u);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(gl().calls[i].args,
              (std::vector<double>{double(order[i][0]), double(order[i][1]), 1, 0.5, 0.25, 0}));
}

// Red sits in the lowest byte, so 0xFF is red and 0xFF0000 blue. The two rules part at the grey
// 0x808080, which comes out black for a block but white for an outline.
TEST_F(ViewerTest, ColourRules) {
  const struct {
    std::int32_t colour;
    double block[3], outline[3];
  } cases[] = {{0xFF, {1, 0, 0}, {1, 0, 0}},     {0xFF00, {0, 1, 0}, {0, 1, 0}},
               {0xFF0000, {0, 0, 1}, {0, 0, 1}}, {0xFFFF, {1, 1, 0}, {1, 1, 0}},
               {0xFF00FF, {1, 0, 1}, {1, 0, 1}}, {0xFFFF00, {0, 1, 1}, {0, 1, 1}},
               {0xFFFFFF, {1, 1, 1}, {1, 1, 1}}, {0x808080, {0, 0, 0}, {1, 1, 1}}};
  for (const auto& c : cases) {
    double b[3], o[3];
    BlockColour(c.colour, b);
    OutlineColour(c.colour, o);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(b[i], c.block[i]) << std::hex << c.colour;
      EXPECT_EQ(o[i], c.outline[i]) << std::hex << c.colour;
    }
  }
  // The row number is the tag. Tags 0, 7 and 8 all give white.
  const double tags[][3] = {{1, 1, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1},
                            {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {1, 1, 1}};
  for (int t = 0; t <= 8; ++t) {
    double rgb[3];
    TagColour(static_cast<std::uint8_t>(t), rgb);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rgb[i], tags[t][i]) << "tag " << t;
  }
}

// The result is the angle from the first point to the second, within -pi to pi. The signs of both
// differences count: (-1, 1) gives 3pi / 4, where a plain quotient could not tell it from (1, -1).
// Two equal points give 0.
TEST(ViewerHelpers, HoukouRadIsTheQuadrantCorrectDirection) {
  Form4 w;
  const struct {
    double ax, ay, bx, by, want;
  } cases[] = {{0, 0, 0, 0, 0},
               {0, 0, 1, 0, 0},
               {1, 1, 0, 1, kPi},
               {0, 0, 0, 2, kPi / 2},
               {0, 0, 0, -2, -kPi / 2},
               {0, 0, 1, 1, kPi / 4},
               {0, 0, -1, 1, 3 * kPi / 4},
               {0, 0, -1, -1, -3 * kPi / 4}};
  for (const auto& c : cases) {
    HoukouRadSub(w, c.ax, c.ay, c.bx, c.by);
    EXPECT_NEAR(w.store.HoukouRad, c.want, 1e-14) << c.bx << "," << c.by;
  }
}

TEST(ViewerHelpers, ThicknessOffsetOfAGeneratrix) {
  Form4 w;
  // A vertical generatrix at radius 10 moves straight outwards by t.
  ItaatuTenSet(w, 0, 0, 10, 5, 0, 10, -5, 0, 2);
  EXPECT_NEAR(w.store.ItaatuTen1X, 12, 1e-12);
  EXPECT_NEAR(w.store.ItaatuTen1Y, 5, 1e-12);
  EXPECT_NEAR(w.store.ItaatuTen2X, 12, 1e-12);
  EXPECT_NEAR(w.store.ItaatuTen2Y, -5, 1e-12);
  // Along -z, a negative t moves it inwards.
  ItaatuTenSet(w, 0, 0, 0, 5, -10, 0, -5, -10, -1);
  // The point at z = -10 has its outward side towards -z, so t = -1 brings it back to -9.
  EXPECT_NEAR(w.store.ItaatuTen1Z, -9, 1e-12);
  EXPECT_NEAR(w.store.ItaatuTen1X, 0, 1e-12);
  // t = 0 gives the points themselves; P1 = P2 leaves the previous result.
  ItaatuTenSet(w, 0, 0, 3, 4, 5, 6, 7, 8, 0);
  EXPECT_EQ(w.store.ItaatuTen1X, 3);
  EXPECT_EQ(w.store.ItaatuTen2Z, 8);
  // Relies on the call just before it: with no direction to offset from, the 3 and 8 stored there
  // must survive, even though t is 5.
  ItaatuTenSet(w, 0, 0, 1, 1, 1, 1, 1, 1, 5);
  EXPECT_EQ(w.store.ItaatuTen1X, 3);
  EXPECT_EQ(w.store.ItaatuTen2Z, 8);
  // A cone's slanted generatrix: the offset is perpendicular to it in the radius-height plane.
  ItaatuTenSet(w, 0, 0, 10, 10, 0, 20, 0, 0, 1);
  const double dr = w.store.ItaatuTen1X - 10, dh = w.store.ItaatuTen1Y - 10;
  // The generatrix runs from (10, 10) to (20, 0), so its direction is (10, -10). A zero product
  // means a right angle, and the next check holds the length of the offset to t = 1.
  EXPECT_NEAR(dr * 10 + dh * -10, 0, 1e-12);
  EXPECT_NEAR(std::hypot(dr, dh), 1, 1e-12);
}

}  // namespace
}  // namespace vn::test::viewer_window_test
