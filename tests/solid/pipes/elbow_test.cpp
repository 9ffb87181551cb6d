// The elbow on a pipe shape: its rings against the torus they sweep, its refusals, and the
// limits the click and the angle box put on the bend radius and angle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/value_keys.h"
#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/pipe_builders.h"
#include "solid/solid_display.h"
#include "../solid_fixture.h"
#include "ring_points.h"

namespace vn::test::elbow_test {
namespace {

constexpr double kTol = 1e-3;
constexpr double kDeg = 3.14159265358979 / 180;

// Slot of point i (1..97) of ring j (0..19).
int ring_slot(int j, int i) { return 9 + i + 97 * j; }

// The fixture puts a pipe shape straight into the block table and types the sizes into the boxes,
// so a test can call Elbo3DSakusei without going through the mouse or keyboard.
class ElbowTest : public SolidTest {
 protected:
  // Block n: a pipe shape of radius rp about c, point 1 along e1, a quarter turn on along e2.
  void PipeShape(int n, Vec3 c, Vec3 e1, Vec3 e2, double rp, int points = 97, bool centre = true) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Polyline;
    b.ChoutenKazu = static_cast<std::int16_t>(points);
    b.TojiFlag = BlockFlag::Yes;
    b.Iro = 0xFF00;
    // Dividing by points - 1 makes the last point repeat the first and close the ring. With 97
    // points the step is 3.75 degrees, so point 25 lies exactly along e2 and point 49 opposite
    // point 1.
    for (int i = 1; i <= points; ++i) {
      const double phi = 2 * 3.14159265358979 * (i - 1) / (points - 1);
      const Vec3 p = c + e1 * (rp * std::cos(phi)) + e2 * (rp * std::sin(phi));
      b.Chouten[i] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    }
    // The centre needs both the flag and slot 1999. The refusal cases pass false here to get a
    // shape without one.
    if (centre) {
      b.ChuusinFlag = BlockFlag::Yes;
      b.Chouten[1999] = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z)};
    }
  }
  // Starts at 1, so an elbow left in work block 0 does not count as built. The match is on Kata
  // alone and the lowest block wins; null means no elbow was stored.
  const Block3DRecord* Elbow() const {
    for (int n = 1; n <= kLastUserBlock; ++n)
      if (f.Block3DTable[n].Kata == BlockKata::Elbow) return &f.Block3DTable[n];
    return nullptr;
  }
  void Sizes(const char* radius, const char* angle) {
    f.Texty->SetText(radius);
    f.Textr->SetText(angle);
  }
};

TEST_F(ElbowTest, RingsSweepTheTorusFromThePipeShape) {
  const Vec3 tilted1 = unit({1, 1, 0}), tilted2 = unit(cross({0, 0, 1}, tilted1) + Vec3{0, 0, 1});
  // Takes out any part of tilted2 along tilted1. PipeShape needs perpendicular unit directions, or
  // its ring would be an ellipse and the torus distances below would not hold.
  const Vec3 tilted2n = unit(tilted2 - tilted1 * dot(tilted2, tilted1));
  const struct Case {
    double angle;
    Vec3 centre, e1, e2;
    double rp, bend;
  } cases[] = {
      {90, {50, 50, 50}, {1, 0, 0}, {0, 1, 0}, 20, 80},
      {30, {50, 50, 50}, {1, 0, 0}, {0, 1, 0}, 20, 80},
      {45, {-120, 30, 75}, tilted1, tilted2n, 12.5, 300},
      {60, {10, -20, 5}, {0, 0, 1}, {1, 0, 0}, 30, 45},
  };
  for (const Case& c : cases) {
    // Elbow() returns the first match, so an elbow left by the previous case would be measured in
    // place of this one.
    SetUp();
    f.GenzaiIro = 0xFFFF00;
    PipeShape(1, c.centre, c.e1, c.e2, c.rp);
    f.Senhozon3D[0] = 1;
    Sizes(std::to_string(c.bend).c_str(), std::to_string(c.angle).c_str());
    Elbo3DSakusei(f);
    const Block3DRecord* e = Elbow();
    ASSERT_NE(e, nullptr) << c.angle;
    EXPECT_EQ(e->Joutai, 3);
    // The last used slot, not the number of ring points: ring_slot(19, 97) = 9 + 97 + 97 * 19 =
    // 1949.
    EXPECT_EQ(e->ChoutenKazu, 1949);
    EXPECT_EQ(e->Hankei, c.bend);
    EXPECT_EQ(e->Iro, 0xFFFF00);
    EXPECT_EQ(e->AnaFlag, 0);
    // Slot 2001 holds sizes, not a position: bend radius, tube diameter and angle, so 80, 40 and
    // 90 in the first case.
    EXPECT_NEAR(e->Chouten[2001].X, c.bend, 1e-4);
    EXPECT_NEAR(e->Chouten[2001].Y, 2 * c.rp, kTol);
    EXPECT_NEAR(e->Chouten[2001].Z, c.angle, 1e-4);
    EXPECT_EQ(s.prompt(), "エルボ表示した  ");
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);  // the shape is replaced
    EXPECT_EQ(f.Senhozon3D[0], 0);
    EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown);

    // The bend centre lies towards point 1; the axis runs along the quarter point's direction.
    const Vec3 o = P(*e, 1), axis = c.e2;
    // In the first case the bend centre is (50, 50, 50) + 80 along x = (130, 50, 50).
    EXPECT_LT(distance(o, c.centre + c.e1 * c.bend), kTol) << c.angle;
    for (int i = 1; i <= 97; ++i)
      EXPECT_LT(distance(P(*e, ring_slot(0, i)), P(f.Block3DTable[1], i)), kTol) << i;
    for (int j = 0; j <= 19; ++j)
      for (int i = 1; i <= 97; ++i) {
        // Splits the offset from the bend centre into height along the axis and distance across
        // it; a torus point is rp away from the circle of radius bend. First case, ring 0, point
        // 1: d = (-60, 0, 0), so h = 0, across = 60 and hypot(60 - 80, 0) = 20.
        const Vec3 d = P(*e, ring_slot(j, i)) - o;
        const double h = dot(d, axis);
        const double across = length(d - axis * h);
        EXPECT_NEAR(std::hypot(across - c.bend, h), c.rp, kTol) << c.angle << " ring " << j;
      }
    // Ring j is turned by j / 19 of the angle about the axis.
    const Vec3 start = P(*e, ring_slot(0, 1)) - o;
    // The first step, a middle one and the last: for 90 degrees about 4.74, 47.37 and 90.
    for (int j : {1, 10, 19}) {
      const Vec3 now = P(*e, ring_slot(j, 1)) - o;
      // Projecting the cross product on the axis keeps the sign, so a bend turned the wrong way
      // fails. Point 1 has no height along the axis, so both vectors are perpendicular to it.
      const double turned = std::atan2(dot(cross(start, now), axis), dot(start, now));
      EXPECT_NEAR(turned, c.angle * kDeg * j / 19, 1e-5) << c.angle << " ring " << j;
    }
    // The sweep must leave the shape on the side its normal e1 x e2 points to.
    EXPECT_GT(dot(P(*e, ring_slot(1, 1)) - c.centre, cross(c.e1, c.e2)), 0);
  }
}

TEST_F(ElbowTest, WrongShapesAreRefused) {
  const struct Case {
    int kata, points;
    bool centre;
    const char* message;
  } cases[] = {
      {1, 97, true, "パイプ形をクリックせよ"},
      {5, 97, true, "パイプ形をクリックせよ"},
      {3, 97, false, "中心のあるパイプ形をクリックせよ"},
      {3, 49, false, "中心のあるパイプ形をクリックせよ"},
      {3, 49, true, "頂点が97個のパイプ形をくりっくせよ"},
  };
  for (const Case& c : cases) {
    SetUp();
    PipeShape(1, {50, 50, 50}, {1, 0, 0}, {0, 1, 0}, 20, c.points, c.centre);
    // Overrides the kind PipeShape has just set, so it has to come after that call.
    f.Block3DTable[1].Kata = static_cast<std::uint8_t>(c.kata);
    f.Senhozon3D[0] = 1;
    Sizes("80", "90");
    Elbo3DSakusei(f);
    // The 49-point shape without a centre must get the centre message, which fixes the order of
    // the checks: centre before point count.
    EXPECT_EQ(s.prompt(), c.message) << c.kata << " " << c.points;
    EXPECT_EQ(Elbow(), nullptr);
    // A refusal leaves the shape shown and still picked.
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f.Senhozon3D[0], 1);
  }
}

TEST_F(ElbowTest, NoFreeBlockLeavesTheShape) {
  PipeShape(1, {50, 50, 50}, {1, 0, 0}, {0, 1, 0}, 20);
  // With the shape in block 1, this fills the table up to 100 and leaves no block for the elbow.
  for (int n = 2; n <= 100; ++n) PointBlock(n, 5, 5, 5);
  f.Senhozon3D[0] = 1;
  Sizes("80", "90");
  Elbo3DSakusei(f);
  EXPECT_EQ(s.prompt(), "立体図形が100を越えました");
  EXPECT_EQ(Elbow(), nullptr);
  // The shape may be taken away only once the elbow has a block; otherwise a full table would lose
  // it.
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
}

TEST_F(ElbowTest, WorkBlockWaitingIsStoredBeforeTheElbowTakesIt) {
  PipeShape(1, {50, 50, 50}, {1, 0, 0}, {0, 1, 0}, 20);
  Block3DRecord& work = f.Block3DTable[0];
  work.Joutai = Block3DJoutai::Shown;
  work.Kata = BlockKata::Point;
  work.ChoutenKazu = 1;
  work.Chouten[1] = {7, 8, 9};
  f.Senhozon3D[0] = 1;
  Sizes("80", "90");
  Elbo3DSakusei(f);
  // Block 2 is the first free one after the shape, so the waiting point lands there; its Z of 9
  // shows that the coordinates moved too.
  EXPECT_EQ(f.Block3DTable[2].Kata, 10);
  EXPECT_EQ(f.Block3DTable[2].Chouten[1].Z, 9);
  ASSERT_NE(Elbow(), nullptr);
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
}

// Drives the same build through the click and the key handler, where the size limits apply.
class ElbowEntryTest : public ElbowTest {
 protected:
  void SetUp() override {
    ElbowTest::SetUp();
    f.RittaiMode = RittaiMode::On;
    f.KrickShurui = KrickShurui::Point;
    f.Sakusei3DMode = Sakusei3DMode::FromPoints;
    f.Kataban3D = Kataban3D::Elbow;
    f.Textx->SetText("7");
    for (TextBox* b : {f.Textx, f.Texty, f.Textr}) b->SetVisible(true);
    PipeShape(1, {50, 50, 50}, {1, 0, 0}, {0, 1, 0}, 20);
    BLOCK0DRAW(f, 1);
  }
};

// The angle limits are inclusive, 30 and 90 both build; the radius limits are exclusive, 0 and
// 100000 are refused while 99999 passes.
TEST_F(ElbowEntryTest, ClickAndAngleBoxBuildOnlyWithinTheLimits) {
  const struct Case {
    const char* radius;
    const char* angle;
    bool built;
  } cases[] = {
      {"80", "30", true}, {"80", "90", true},      {"80", "29.9", false}, {"80", "90.1", false},
      {"0", "45", false}, {"100000", "45", false}, {"-5", "45", false},   {"99999", "45", true},
  };
  for (const Case& c : cases) {
    // A click on the front view of the shape with the sizes in the boxes.
    SetUp();
    Sizes(c.radius, c.angle);
    s.click(-70, -50);
    EXPECT_EQ(Elbow() != nullptr, c.built) << "click " << c.radius << " " << c.angle;
    // The angle typed into its box once the shape is picked.
    SetUp();
    // Sets the pick directly, so that the key press alone triggers the build.
    f.Senhozon3D[0] = 1;
    Sizes(c.radius, c.angle);
    int key = kKeyReturn;
    Textr_KeyPress(f, key);
    EXPECT_EQ(Elbow() != nullptr, c.built) << "typed " << c.radius << " " << c.angle;
    // A radius out of its limits is asked for again; an angle out of its own, the angle.
    const double r = std::stod(c.radius), a = std::stod(c.angle);
    // Reads the focus left by the typed entry, as SetUp ran again after the click. No case has
    // both sizes out of range, so the order of these two tests decides nothing.
    if (a < 30 || a > 90) {
      EXPECT_EQ(s.focused(), "Textr") << c.radius << " " << c.angle;
    } else if (!(r > 0 && r < 100000)) {
      EXPECT_EQ(s.focused(), "Texty") << c.radius << " " << c.angle;
    }
  }
}

}  // namespace
}  // namespace vn::test::elbow_test
