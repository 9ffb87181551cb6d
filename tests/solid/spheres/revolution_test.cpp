// The solid of revolution against the turn about the axis worked out here: each ring is its
// profile point turned by sixtieths of the angle, so it keeps its distance from the axis; a
// whole turn closes the rings, no turn collapses them, a point on the axis is a pole; a profile
// short of 31 points is refused. The sphere of revolution rebuilt as a piece of the third kind.
#include <gtest/gtest.h>

#include <string>

#include "kernel/view_region.h"
#include "platform/controls.h"
#include "solid/solid_display.h"
#include "solid/pipe_builders.h"
#include "solid/solid_shape_edits.h"
#include "sphere_fixture.h"

namespace vn::test::revolution_test {
namespace {

using namespace sphere_fixture;

constexpr double kPi = 3.14159265358979;
const Vec3 kA{20, 30, 10}, kB{50, 70, 40};

class Revolution : public SphereTest {
 protected:
  // Profile 1 of `count` vertices at point(i), axis 2 from a to b; both picked.
  template <typename Point>
  void Pick(int count, Point point, Vec3 a = kA, Vec3 b = kB, double radius = 0) {
    Block3DRecord& p = f.Block3DTable[1];
    p.Joutai = Block3DJoutai::Shown;
    p.Kata = BlockKata::Polyline;
    p.Hankei = radius;
    p.ChoutenKazu = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i) {
      const Vec3 v = point(i - 1);
      p.Chouten[i] = {float(v.x), float(v.y), float(v.z)};
    }
    LineBlock(2, float(a.x), float(a.y), float(a.z), float(b.x), float(b.y), float(b.z));
    f.Senhozon3D[0] = 1;
    f.Senhozon3D[1] = 2;
  }
};

// A zig-zag profile beside the axis, point 10 on the axis itself.
Vec3 Zigzag(int i) {
  if (i == 10) return kA + (kB - kA) * 0.4;
  return {25.0 + i, 20.0 + 2 * (i % 3), 15.0 + 0.5 * i};
}

TEST_F(Revolution, EveryRingIsItsProfilePointTurnedAboutTheAxis) {
  const double angles[] = {360, 90, -90, 200, 0};
  const Vec3 u = Unit(kB - kA);
  for (double angle : angles) {
    SCOPED_TRACE(angle);
    SetUp();
    Pick(31, Zigzag, kA, kB, 2.5);
    Kaitentai3DSakusei(f, static_cast<float>(angle));
    const Block3DRecord& w = f.Block3DTable[0];
    ASSERT_EQ(w.Kata, 9);
    EXPECT_EQ(w.ChoutenKazu, 1809);
    EXPECT_EQ(w.AnaFlag, BlockFlag::Yes);
    EXPECT_EQ(w.Joutai, Block3DJoutai::Shown);
    EXPECT_EQ(w.Hankei, 2.5);
    EXPECT_EQ(w.Iro, 0xFFFF);
    for (int i = 0; i <= 30; ++i) {
      const Vec3 p = Zigzag(i);
      const double away = length(cross(p - kA, u));
      for (int j = 0; j <= 60; ++j) {
        const Vec3 v = SlotAt3(w, MeshSlot(i, j));
        // Turning from the profile towards +z about an axis along +x is a left-handed turn.
        const Vec3 want = TurnAbout(p, kA, u, -angle / 60 * j * kPi / 180);
        ASSERT_NEAR(length(v - want), 0, 1e-3) << i << "," << j;
        ASSERT_NEAR(length(cross(v - kA, u)), away, 1e-3) << i << "," << j;
      }
    }
    if (angle == 360 || angle == 0) {
      for (int i = 0; i <= 30; ++i)
        EXPECT_NEAR(length(SlotAt3(w, MeshSlot(i, 60)) - SlotAt3(w, MeshSlot(i, 0))), 0, 1e-3);
    }
    // The profile point on the axis is a pole: its ring is one point.
    for (int j = 0; j <= 60; ++j)
      EXPECT_NEAR(length(SlotAt3(w, MeshSlot(10, j)) - Zigzag(10)), 0, 1e-3);
    // The axis lines lie on the axis, from the first to the last profile point's place.
    for (int s = 1910; s <= 1915; ++s) EXPECT_NEAR(length(cross(SlotAt3(w, s) - kA, u)), 0, 1e-3);
    EXPECT_NEAR(dot(SlotAt3(w, 1910) - kA, u), dot(Zigzag(0) - kA, u), 1e-3);
    EXPECT_NEAR(dot(SlotAt3(w, 1911) - kA, u), dot(Zigzag(30) - kA, u), 1e-3);
  }
}

TEST_F(Revolution, ANegativeAngleSweepsTheOtherWay) {
  Pick(31, Zigzag);
  Kaitentai3DSakusei(f, 90);
  const Vec3 plus = SlotAt3(f.Block3DTable[0], MeshSlot(3, 60));
  SetUp();
  Pick(31, Zigzag);
  Kaitentai3DSakusei(f, -90);
  const Vec3 minus = SlotAt3(f.Block3DTable[0], MeshSlot(3, 60));
  // The two ends are mirror images across the plane of the axis and the profile point.
  const Vec3 u = Unit(kB - kA), p = Zigzag(3);
  const Vec3 n = Unit(cross(u, p - kA));
  EXPECT_NEAR(dot(plus - kA, n), -dot(minus - kA, n), 1e-3);
  EXPECT_GT(std::fabs(dot(plus - kA, n)), 1);
  EXPECT_NEAR(length(plus + minus - (TurnAbout(p, kA, u, kPi / 2) + TurnAbout(p, kA, u, -kPi / 2))),
              0, 1e-3);
}

TEST_F(Revolution, AProfileShortOfThirtyDivisionsOrWrongSolidsAreRefused) {
  struct Case {
    const char* what;
    int count;
    std::uint8_t profile_type, axis_type;
    const char* prompt;
  };
  const Case cases[] = {
      {"20 points", 20, 3, 11, "パイプ形の点数が20です。回転体は30分割のパイプ形で作成の事"},
      {"30 points", 30, 3, 11, "パイプ形の点数が30です。回転体は30分割のパイプ形で作成の事"},
      {"a plate as profile", 31, 1, 11, "before"},
      {"a pipe as axis", 31, 3, 5, "before"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    f.Text1->SetText("before");
    Pick(k.count, Zigzag);
    f.Block3DTable[1].Kata = k.profile_type;
    f.Block3DTable[2].Kata = k.axis_type;
    Kaitentai3DSakusei(f, 360);
    EXPECT_EQ(s.prompt(), k.prompt);
    EXPECT_EQ(f.Block3DTable[0].Kata, 0);
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
    EXPECT_EQ(LinesTagged(kBlockCodeBase), 0);
  }
}

// A quarter circle of radius 30 about the axis point o, from the axis outwards, swept by 90
// degrees: a sphere of revolution.
TEST_F(Revolution, TheSphereOfRevolutionIsRebuiltAsAPieceAboutItsCentre) {
  const Vec3 o{60, 60, 60}, a{60, 60, 20}, b{60, 60, 100};
  Pick(
      31,
      [&](int i) {
        const double t = kPi / 2 * i / 30;
        return o + Vec3{30 * std::sin(t), 0, 30 * std::cos(t)};
      },
      a, b, 30);
  Kaitentai3DSakusei(f, 90);
  // Store the sphere of revolution as solid 3 and convert it.
  f.Block3DTable[3] = f.Block3DTable[0];
  f.Senhozon3D[0] = 3;
  f.Senhozon3D[1] = 0;
  KaitentaiKyuuHenkan(f);
  EXPECT_EQ(f.PatQKouhoKazu, 4);
  EXPECT_EQ(s.prompt(), "球は二つ有る[Shift]キーでどちらか選べ");
  int about_o = 0;
  for (int n = 110; n <= 113; ++n) {
    const Block3DRecord& c = f.Block3DTable[n];
    EXPECT_EQ(c.Hankei, 30);
    EXPECT_EQ(c.AnaFlag, BlockFlag::Yes);
    about_o += length(SlotAt3(c, 1) - o) < 1e-3;
  }
  EXPECT_EQ(about_o, 2);  // the cap and its mirror about the true centre
}

TEST_F(Revolution, TheConversionRefusesWhatIsNoSphereWithARadius) {
  struct Case {
    std::uint8_t type;
    double radius;
    const char* prompt;
  };
  const Case cases[] = {
      {3, 30, "回転体の球を選べ"}, {9, 0, "半径のある球を選べ"}, {9, -2, "半径のある球を選べ"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.prompt);
    SetUp();
    Block3DRecord& b = f.Block3DTable[3];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = k.type;
    b.Hankei = k.radius;
    f.Senhozon3D[0] = 3;
    KaitentaiKyuuHenkan(f);
    EXPECT_EQ(s.prompt(), k.prompt);
    EXPECT_EQ(f.PatQKouhoKazu, 0);
  }
}

// Build type 14 through the canvas: the profile clicked first, the axis second, the angle from
// the y box.
TEST_F(Revolution, TwoPicksSweepTheProfileByTheTypedAngle) {
  Pick(31, Zigzag, kA, kB);
  f.Senhozon3D[0] = f.Senhozon3D[1] = 0;
  BLOCK0DRAW(f, 1);
  BLOCK0DRAW(f, 2);
  f.Sakusei3DMode = Sakusei3DMode::FromPoints;
  f.Textx->SetText("14");
  f.Texty->SetText("90");
  auto click_on = [&](int n, int a, int b) {
    const Block3DRecord& blk = f.Block3DTable[n];
    const Vec2 p = ViewProjection(ViewRegion::UpperLeft, SlotAt3(blk, a)),
               q = ViewProjection(ViewRegion::UpperLeft, SlotAt3(blk, b));
    s.click((p.x + q.x) / 2, (p.y + q.y) / 2);
  };
  click_on(1, 4, 5);
  EXPECT_EQ(f.Block3DTable[0].Kata, 0);
  click_on(2, 1, 1001);
  const Block3DRecord& w = f.Block3DTable[0];
  ASSERT_EQ(w.Kata, 9);
  const Vec3 u = Unit(kB - kA);
  EXPECT_NEAR(length(SlotAt3(w, MeshSlot(5, 60)) - TurnAbout(Zigzag(5), kA, u, -kPi / 2)), 0, 1e-3);
  EXPECT_EQ(f.Senhozon3D[0], 0);
}

}  // namespace
}  // namespace vn::test::revolution_test
