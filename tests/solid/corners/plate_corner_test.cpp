// The corner joint of two plates picked by an edge each: two thin plates at a right angle, with
// a bend of the typed radius and without, checked against the joint worked out here; the
// division count of the bend; and the joints that are refused and change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "select/solid_sets.h"
#include "solid/corners/corners.h"
#include "solid/solid_shape_edits.h"
#include "state/kinds.h"
#include "../correct/correction_fixture.h"

namespace vn::test::plate_corner_test {
namespace {

constexpr double kTol = 1e-3;
// Away from the axes: the edge lookup reads no vertex with a zero coordinate.
const Vec3 kO{50, 50, 50};

class PlateCornerTest : public CorrectionTest {
 protected:
  void SetUp() override { Fresh(); }
  void Fresh() {
    CorrectionTest::Fresh();
    f.Henshu3DKind = Henshu3DKind::RoundCorner;
  }
  // B lies in z = 0 beside the joint line, A stands in y = 0 above it (both moved by kO); each
  // is picked by its edge from vertex 1 to 2, which faces the other plate.
  void Plates() {
    Plate(2, {kO + Vec3{0, 10, 0}, kO + Vec3{100, 10, 0}, kO + Vec3{100, 110, 0},
              kO + Vec3{0, 110, 0}});
    Plate(1, {kO + Vec3{0, 0, 10}, kO + Vec3{100, 0, 10}, kO + Vec3{100, 0, 110},
              kO + Vec3{0, 0, 110}});
    PickEdge(0, 1, 1, 2, 1);
    PickEdge(1, 2, 1, 2, 1);
  }
  void Joint(double r, double n) { KadoSyori3D(f, r, n, 0x00FFFF); }
  std::vector<int> NewSolids() const {
    std::vector<int> out;
    for (int n = 1; n <= kLastUserBlock; ++n)
      if (f.Block3DTable[n].Joutai == Block3DJoutai::New) out.push_back(n);
    return out;
  }
  // The new solid copied from a block of type `kata`, or the bend; 0 when none.
  int NewOfType(int kata) const {
    for (int n : NewSolids())
      if (f.Block3DTable[n].Kata == kata) return n;
    return 0;
  }
  Vec3 V(int n, int j) const { return At(f.Block3DTable[n].Chouten[j]); }
  std::string Prompt() const { return f.Text1->Text(); }
};

void expect_near(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kTol) << what;
  EXPECT_NEAR(got.y, want.y, kTol) << what;
  EXPECT_NEAR(got.z, want.z, kTol) << what;
}

TEST_F(PlateCornerTest, BendOfTheTypedRadiusJoinsThinPlatesAtARightAngle) {
  Plates();
  Joint(20, 0);
  EXPECT_EQ(Prompt(), "１面と２面の角度=90度");
  EXPECT_EQ(f.Texty->Text(), "11");
  ASSERT_EQ(NewSolids().size(), 3u);
  const int bend = NewOfType(5);
  ASSERT_NE(bend, 0);
  const Block3DRecord& b = f.Block3DTable[bend];
  EXPECT_EQ(b.ChoutenKazu, 23);
  EXPECT_EQ(b.Iro, 0x00FFFF);
  expect_near(V(bend, 1), kO + Vec3{0, 0, 20}, "ring start on A's face");
  expect_near(V(bend, 12), kO + Vec3{0, 5.858, 5.858}, "ring middle");
  expect_near(V(bend, 23), kO + Vec3{0, 20, 0}, "ring end on B's face");
  expect_near(V(bend, 1001), kO + Vec3{100, 0, 20}, "far ring start");
  expect_near(V(bend, 1023), kO + Vec3{100, 20, 0}, "far ring end");
  // The inner radius is the typed radius about the bend axis.
  for (int i = 0; i < 23; ++i) {
    const Vec3 p = V(bend, 1 + i) - (kO + Vec3{0, 20, 20});
    EXPECT_NEAR(std::hypot(p.y, p.z), 20, kTol) << i;
    EXPECT_NEAR(p.x, 0, kTol) << i;
  }

  // Both plates end where the bend begins; their other corners stay.
  int new_a = 0, new_b = 0;
  for (int n : NewSolids()) {
    if (n == bend) continue;
    (std::fabs(V(n, 3).z - kO.z) < kTol ? new_b : new_a) = n;
  }
  ASSERT_NE(new_a, 0);
  ASSERT_NE(new_b, 0);
  expect_near(V(new_a, 1), V(bend, 1), "A at the bend");
  expect_near(V(new_a, 2), V(bend, 1001), "A at the bend, far side");
  expect_near(V(new_a, 5), V(new_a, 1), "A's ring closed");
  expect_near(V(new_a, 3), kO + Vec3{100, 0, 110}, "A's far corner");
  expect_near(V(new_b, 1), V(bend, 23), "B at the bend");
  expect_near(V(new_b, 2), V(bend, 1023), "B at the bend, far side");
  expect_near(V(new_b, 3), kO + Vec3{100, 110, 0}, "B's far corner");
  // The picked plates are selected and blanked until the step settles.
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
}

TEST_F(PlateCornerTest, WithoutRadiusThePlatesMeetOnTheJointLine) {
  Plates();
  Joint(0, 0);
  EXPECT_EQ(Prompt(), "１面と２面の角度=90度");
  const std::vector<int> made = NewSolids();
  ASSERT_EQ(made.size(), 2u);
  for (int n : made) {
    expect_near(V(n, 1), kO, "joint line start");
    expect_near(V(n, 2), kO + Vec3{100, 0, 0}, "joint line end");
  }
}

// A's side edges lean outwards: the bend runs between the points where they cross the tangent
// line on A's face, 10 above their feet on the joint line's height of 10.
TEST_F(PlateCornerTest, BendEndsOnTheSideEdgesOfA) {
  Plate(2,
        {kO + Vec3{0, 10, 0}, kO + Vec3{100, 10, 0}, kO + Vec3{100, 110, 0}, kO + Vec3{0, 110, 0}});
  Plate(1, {kO + Vec3{0, 0, 10}, kO + Vec3{100, 0, 10}, kO + Vec3{120, 0, 110},
            kO + Vec3{-20, 0, 110}});
  PickEdge(0, 1, 1, 2, 1);
  PickEdge(1, 2, 1, 2, 1);
  Joint(20, 0);
  const int bend = NewOfType(5);
  ASSERT_NE(bend, 0);
  expect_near(V(bend, 1), kO + Vec3{-2, 0, 20}, "near end on A's side edge");
  expect_near(V(bend, 1001), kO + Vec3{102, 0, 20}, "far end on A's side edge");
  expect_near(V(bend, 23), kO + Vec3{-2, 20, 0}, "near end at B");
}

// A thick A picked on its outer face (the first ring, 5 farther from B than the second): the
// joint is built on the inner face, and the outer face ends square across from the joint line.
TEST_F(PlateCornerTest, ThickPlatePickedOnItsOuterFaceJoinsOnItsInnerFace) {
  Plate(2,
        {kO + Vec3{0, 10, 0}, kO + Vec3{100, 10, 0}, kO + Vec3{100, 110, 0}, kO + Vec3{0, 110, 0}});
  Plate(1,
        {kO + Vec3{0, -5, 10}, kO + Vec3{100, -5, 10}, kO + Vec3{100, -5, 110},
         kO + Vec3{0, -5, 110}},
        5, {0, 5, 0});
  PickEdge(0, 1, 1, 2, 1);
  PickEdge(1, 2, 1, 2, 1);
  Joint(0, 0);
  EXPECT_EQ(Prompt(), "１面と２面の角度=90度");
  int new_a = 0;
  for (int n : NewSolids())
    if (f.Block3DTable[n].Kata == BlockKata::ThickPlate) new_a = n;
  ASSERT_NE(new_a, 0);
  expect_near(V(new_a, 1001), kO, "inner face on the joint line");
  expect_near(V(new_a, 1002), kO + Vec3{100, 0, 0}, "inner face on the joint line, far side");
  expect_near(V(new_a, 1), kO + Vec3{0, -5, 0}, "outer face across the joint line");
  expect_near(V(new_a, 2), kO + Vec3{100, -5, 0}, "outer face across, far side");
  expect_near(V(new_a, 3), kO + Vec3{100, -5, 110}, "far corner kept");

  // With a bend, its outer rim of radius R + t about the bend axis meets the outer face.
  Fresh();
  Plate(2,
        {kO + Vec3{0, 10, 0}, kO + Vec3{100, 10, 0}, kO + Vec3{100, 110, 0}, kO + Vec3{0, 110, 0}});
  Plate(1,
        {kO + Vec3{0, -5, 10}, kO + Vec3{100, -5, 10}, kO + Vec3{100, -5, 110},
         kO + Vec3{0, -5, 110}},
        5, {0, 5, 0});
  PickEdge(0, 1, 1, 2, 1);
  PickEdge(1, 2, 1, 2, 1);
  Joint(20, 0);
  const int bend = NewOfType(6);
  ASSERT_NE(bend, 0);
  EXPECT_EQ(f.Block3DTable[bend].Hankei, 5);
  for (int i = 0; i < 23; ++i) {
    const Vec3 p = V(bend, 301 + i) - (kO + Vec3{0, 20, 20});
    EXPECT_NEAR(std::hypot(p.y, p.z), 25, kTol) << i;
  }
  for (int n : NewSolids())
    if (f.Block3DTable[n].Kata == BlockKata::ThickPlate) {
      expect_near(V(n, 1), kO + Vec3{0, -5, 20}, "outer face at the bend");
      expect_near(V(n, 1001), kO + Vec3{0, 0, 20}, "inner face at the bend");
    }
}

// Two thick plates without a bend: each outer face runs on to the line where the two outer
// faces cross, so the corner is closed, at a right angle and at 120 degrees.
TEST_F(PlateCornerTest, ThickPlatesWithoutABendCloseTheCornerOnTheirOuterFaces) {
  struct Case {
    const char* what;
    double angle;  // between the plates, degrees
  };
  for (const Case c : {Case{"right angle", 90}, Case{"obtuse", 120}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    const double a = c.angle * 3.14159265358979 / 180;
    // B in z = 0 (its back 4 below) beside the joint line along x; A leaves the joint line at
    // the angle a to B, its outer face 5 away on the side away from B.
    const Vec3 u{0, std::cos(a), std::sin(a)}, n{0, -std::sin(a), std::cos(a)};
    Plate(2, {kO + Vec3{0, 10, 0}, kO + Vec3{100, 10, 0}, kO + Vec3{100, 110, 0},
              kO + Vec3{0, 110, 0}},
          4, {0, 0, -4});
    Plate(1, {kO + u * 10 + n * 5, kO + Vec3{100, 0, 0} + u * 10 + n * 5,
              kO + Vec3{100, 0, 0} + u * 110 + n * 5, kO + u * 110 + n * 5},
          5, n * -5);
    PickEdge(0, 1, 1, 2, 1);
    PickEdge(1, 2, 1, 2, 1);
    Joint(0, 0);
    // The outer faces: A's the plane through the joint line moved by 5 along n, B's z = -4.
    // They cross where the point (y, z) = 5 n + s u has z = -4.
    const double s_out = (-4 - 5 * n.z) / u.z;
    const Vec3 q = kO + n * 5 + u * s_out;
    int new_a = 0, new_b = 0;
    for (int k : NewSolids()) (At(f.Block3DTable[k].Chouten[3]).z > kO.z + 50 ? new_a : new_b) = k;
    ASSERT_NE(new_a, 0);
    ASSERT_NE(new_b, 0);
    expect_near(V(new_a, 1001), kO, "A's inner face on the joint line");
    expect_near(V(new_a, 1), q, "A's outer face on the outer crossing");
    expect_near(V(new_a, 2), q + Vec3{100, 0, 0}, "A's outer face, far side");
    expect_near(V(new_b, 1), kO, "B's inner face on the joint line");
    expect_near(V(new_b, 1001), q, "B's outer face on the outer crossing");
    expect_near(V(new_b, 1002), q + Vec3{100, 0, 0}, "B's outer face, far side");
  }
}

TEST_F(PlateCornerTest, DivisionCountOfTheBend) {
  const struct {
    double typed;
    const char* shown;
    int vertices;
  } cases[] = {{0, "11", 23}, {1, "1", 3}, {4, "4", 9}, {100, "100", 201}, {150, "99", 199}};
  for (const auto& c : cases) {
    Fresh();
    Plates();
    Joint(20, c.typed);
    EXPECT_EQ(f.Texty->Text(), c.shown) << c.typed;
    const int bend = NewOfType(5);
    ASSERT_NE(bend, 0) << c.typed;
    EXPECT_EQ(f.Block3DTable[bend].ChoutenKazu, c.vertices) << c.typed;
    expect_near(V(bend, c.vertices), kO + Vec3{0, 20, 0}, "ring end");
  }
}

TEST_F(PlateCornerTest, RefusedJointsChangeNothing) {
  const struct {
    const char* name;
    bool pipe;
    double n;
    const char* message;
  } cases[] = {
      {"plate and pipe", true, 0, "型が多角形同士ではない"},
      {"part of a division", false, 2.5, kPlateCornerCountRefused},
      {"negative division count", false, -2, kPlateCornerCountRefused},
  };
  for (const auto& c : cases) {
    Fresh();
    Plates();
    if (c.pipe) {
      Pipe(3, 150, 150, 20, 10, 60, 12);
      PickEdge(1, 3, 1, 1001, 1);
    }
    Joint(20, c.n);
    EXPECT_EQ(Prompt(), c.message) << c.name;
    EXPECT_TRUE(NewSolids().empty()) << c.name;
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1) << c.name;
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1) << c.name;
  }
}

TEST_F(PlateCornerTest, CoplanarPlatesMakeNothing) {
  Plate(2,
        {kO + Vec3{0, 10, 0}, kO + Vec3{100, 10, 0}, kO + Vec3{100, 110, 0}, kO + Vec3{0, 110, 0}});
  Plate(1,
        {kO + Vec3{100, -100, 0}, kO + Vec3{0, -100, 0}, kO + Vec3{0, 0, 0}, kO + Vec3{100, 0, 0}});
  PickEdge(0, 1, 3, 4, 3);
  PickEdge(1, 2, 1, 2, 1);
  Joint(20, 0);
  EXPECT_TRUE(NewSolids().empty());
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
}

// With room for the bend and the new A only, nothing of the joint stays and the picked plates
// come back as they were once the step settles.
TEST_F(PlateCornerTest, RunningOutOfBlocksLeavesNoHalfJoint) {
  Plates();
  for (int n = 3; n <= 98; ++n) PointBlock(n, 1, 1, 1);
  Joint(20, 0);
  EXPECT_EQ(Prompt(), "ブロック数が100を越えました");
  EXPECT_TRUE(NewSolids().empty());
  EXPECT_EQ(f.Block3DTable[99].Joutai, 0);
  EXPECT_EQ(f.Block3DTable[100].Joutai, 0);
  Block3D2Kakutei(f);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
}

// Which edges of a plate reach the other plate's face plane, and which face of a thick plate
// faces the other plate's side edge.
TEST_F(PlateCornerTest, SideEdgesAndFacingFaces) {
  const struct {
    const char* name;
    double back;  // y of the thick plate's second face
    int e, expect;
  } faces[] = {
      {"first face nearer", -5, 1, 1},
      {"second face nearer", 5, 1, 1001},
      {"picked on the second face, first nearer", -5, 1001, 1},
      {"picked on the second face, second nearer", 5, 1002, 1002},
  };
  for (const auto& c : faces) {
    Fresh();
    Plate(2, {kO + Vec3{0, 10, 0}, kO + Vec3{100, 10, 0}, kO + Vec3{100, 110, 0},
              kO + Vec3{0, 110, 0}});
    Plate(
        1,
        {kO + Vec3{0, 0, 10}, kO + Vec3{100, 0, 10}, kO + Vec3{100, 0, 110}, kO + Vec3{0, 0, 110}},
        5, {0, c.back, 0});
    EXPECT_EQ(KinmenTenNoSentaku(f, c.e, 1, 1, 2), c.expect) << c.name;
  }
  Fresh();
  Plates();
  // B's edge from vertex 1 faces A, its edge from vertex 3 faces away; A's edge from vertex 1
  // stands over B's plane.
  EXPECT_EQ(SokuhenKoutenHantei(f, 1, 1, 2), 1);
  EXPECT_EQ(SokuhenKoutenHantei(f, 3, 1, 2), 0);
  EXPECT_EQ(SokuhenKoutenHantei(f, 1, 2, 1), 1);
  EXPECT_EQ(SokuhenKoutenHantei(f, 3, 2, 1), 0);
}

TEST_F(PlateCornerTest, TwoLineBlocksGoToTheLineCorner) {
  LineBlock(1, 10, 10, 10, 100, 10, 10);
  LineBlock(2, 150, 20, 10, 150, 100, 10);
  f.Senhozon3D[0] = 1;
  f.Senhozon3D[1] = 2;
  f.Textr->SetText("0");
  Joint(0, 0);
  ASSERT_EQ(NewSolids().size(), 2u);
  expect_near(V(NewSolids()[0], 1001), {150, 10, 10}, "corner");
}

}  // namespace
}  // namespace vn::test::plate_corner_test
