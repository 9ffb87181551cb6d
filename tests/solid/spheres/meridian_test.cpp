// The meridian of a sphere from its pole to the latitude of a crossing point, against the
// polar angle and the half-plane worked out here; a point past the opposite pole by rounding
// only ends at that pole, farther past is an invalid argument. And the build types of the
// sphere cut by a pipe and of the solid of revolution as the x box arms them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/runtime_error.h"
#include "input/value_keys.h"
#include "platform/controls.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/spheres/spheres.h"
#include "sphere_fixture.h"

namespace vn::test::meridian_test {
namespace {

using namespace sphere_fixture;

constexpr double kPi = 3.14159265358979;

class Meridian : public SphereTest {};

TEST_F(Meridian, TheArcRunsFromThePoleToTheLatitudeOfThePointInItsHalfPlane) {
  struct Case {
    const char* what;
    Vec3 c, pole, x;
    double r;
  };
  const Case cases[] = {
      {"tilted pole, point on the sphere", {10, 20, 30}, {14, 23, 30}, {10, 25, 30}, 5},
      {"pole straight above", {10, 20, 30}, {10, 20, 35}, {13, 20, 26}, 5},
      {"pole straight below", {10, 20, 30}, {10, 20, 25}, {13, 24, 30}, 5},
      {"point inside the sphere", {0, 0, 0}, {0, 0, 8}, {3, 4, 2}, 8},
      {"point on the equator plane", {1, 1, 1}, {1, 9, 1}, {4, 1, 5}, 8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto m = sphere_meridian(k.c, k.pole, k.r, k.x);
    const Vec3 u = Unit(k.pole - k.c);
    const Vec3 d = k.x - k.c;
    // The latitude is the circle of the sphere level with x along the pole axis.
    const double polar = std::acos(dot(d, u) / k.r);
    // The half-plane of the pole axis and x: the unit direction of x square to the axis.
    const Vec3 side = Unit(d - u * dot(d, u));
    EXPECT_NEAR(length(m[0] - (k.c + u * k.r)), 0, 1e-9);
    for (int i = 0; i <= 30; ++i) {
      const double g = polar * i / 30;
      const Vec3 want = k.c + u * (k.r * std::cos(g)) + side * (k.r * std::sin(g));
      EXPECT_NEAR(length(m[static_cast<std::size_t>(i)] - want), 0, 1e-9) << i;
    }
    if (std::fabs(length(d) - k.r) < 1e-9) {
      EXPECT_NEAR(length(m[30] - k.x), 0, 1e-9);
    }
  }
}

TEST_F(Meridian, PointsBeyondThePolesEndOnThem) {
  const Vec3 c{0, 0, 0}, pole{0, 0, 5};
  // Beyond the pole itself: every point is the pole.
  for (const Vec3& p : sphere_meridian(c, pole, 5, {0.1, 0, 7}))
    EXPECT_NEAR(length(p - pole), 0, 1e-12);
  // Past the opposite pole by a rounding error only: the whole half meridian to it.
  const auto m = sphere_meridian(c, pole, 5, {0, 0, -5 * (1 + 1e-7)});
  EXPECT_NEAR(length(m[30] - Vec3{0, 0, -5}), 0, 1e-6);
  EXPECT_NEAR(length(m[15] - Vec3{5, 0, 0}), 0, 1e-6);  // the half-plane of an axis point
  try {
    sphere_meridian(c, pole, 5, {0, 0, -6});
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrInvalidArgument);
  }
}

TEST_F(Meridian, TheProcedureReadsTheCrossingAndWritesSlotsZeroToThirty) {
  SolidKernelOf(f).Kouten3DVec[0] = {13, 24, 30};
  f.Block3DTable[0].Chouten[31] = {7, 7, 7};
  Kyuu3DKoutenEn(f, 10, 20, 30, 10, 20, 35, 5);
  const auto want = sphere_meridian({10, 20, 30}, {10, 20, 35}, 5, {13, 24, 30});
  for (int i = 0; i <= 30; ++i)
    EXPECT_NEAR(length(SlotAt3(f.Block3DTable[0], i) - want[static_cast<std::size_t>(i)]), 0, 1e-5);
  EXPECT_EQ(SlotAt3(f.Block3DTable[0], 31), (Vec3{7, 7, 7}));
  EXPECT_NEAR(length(SlotAt3(f.Block3DTable[0], 30) - Vec3{13, 24, 30}), 0, 1e-5);
}

TEST_F(Meridian, TheXBoxArmsTheRevolutionAndThePipeCut) {
  struct Case {
    const char* value;
    const char* prompt;
    const char* focus;
    const char* y_caption;
  };
  const Case cases[] = {
      {"14", "回転角度を指定せよ", "Texty", " 回転角度"},
      {"15", "60等分のパイプを左クリックして球をクリックせよ", "Textx", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    SetUp();
    f.Sakusei3DMode = Sakusei3DMode::FromPoints;
    f.Textx->SetText(k.value);
    int key = kKeyReturn;
    Textx_KeyPress(f, key);
    EXPECT_EQ(f.Kataban3D, std::stoi(k.value));
    EXPECT_EQ(s.prompt(), k.prompt);
    EXPECT_EQ(s.focused(), k.focus);
    EXPECT_EQ(f.lblx->Caption(), " 形番");
    EXPECT_TRUE(f.Textx->Visible());
    if (k.y_caption != nullptr) {
      EXPECT_EQ(f.lbly->Caption(), k.y_caption);
      EXPECT_EQ(f.Texty->Text(), "360");
      EXPECT_TRUE(f.Texty->Visible());
    }
  }
}

}  // namespace
}  // namespace vn::test::meridian_test
