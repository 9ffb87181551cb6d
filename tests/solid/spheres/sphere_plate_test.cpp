// A sphere against a plate: a whole sphere (or any with Ctrl) cut by the face's plane into two
// cap candidates whose rims lie in the plane on the circle of radius sqrt(R^2 - S^2); a plane
// missing the sphere cuts nothing; a cut sphere's meridians that cross the face end on it.
#include <gtest/gtest.h>

#include <cmath>

#include "../correct/correction_fixture.h"
#include "../correct/mesh_solids.h"
#include "app/keyboard.h"
#include "interaction/command_reset.h"
#include "platform/controls.h"
#include "select/solid_sets.h"
#include "solid/build/sphere_mesh.h"
#include "solid/correct/corrections.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::sphere_plate_test {
namespace {

const Vec3 kCentre{40, 40, 35};
constexpr double kR = 10;

int Slot(int ring, int column) { return 61 * ring + 10 + column; }

class SpherePlate : public CorrectionTest {
 protected:
  // A horizontal plate at height z over the sphere's plan, its corners counter-clockwise from
  // above (normal up) unless reversed; from x0 on.
  void LevelPlate(double z, bool reversed = false, double x0 = 20) {
    std::vector<Vec3> c = {{x0, 20, z}, {60, 20, z}, {60, 60, z}, {x0, 60, z}};
    if (reversed) c = {c[3], c[2], c[1], c[0]};
    Plate(2, c);
    PickFace(1, 2);
    f.Senhozon3D[0] = 1;
  }
  // Solid 1: the cap of the sphere about kCentre from its +z pole to the polar angle `opening`.
  void CutSphere(double opening) {
    CutKyuuSakusei(f, opening, kCentre.x, kCentre.y, kCentre.z, kR);
    Block3DRecord& b = f.Block3DTable[1];
    b = f.Block3DTable[0];
    f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Sphere;
    b.ChoutenKazu = 1809;
    b.AnaFlag = BlockFlag::Yes;
    b.Iro = 0xFF00;
    BLOCK0DRAW(f, 1);
  }
};

TEST_F(SpherePlate, ThePlaneCutsTheSphereIntoTwoCapCandidates) {
  struct Case {
    const char* what;
    double z;
    bool reversed, cut, ctrl;
    double first_side;  // +1: candidate 0 is the part above the plane
  };
  const Case cases[] = {
      {"plate below the centre", 30, false, false, false, 1},
      {"corners reversed", 30, true, false, false, -1},
      {"plate above the centre", 41, false, false, false, 1},
      {"through the centre", 35, false, false, false, 1},
      {"a cut sphere with Ctrl", 30, false, true, true, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fresh();
    if (k.cut) CutSphere(2.0);
    else MeshSphere(f, 1, kCentre, kR);
    f.Henshu3DCtrlFlag = k.ctrl;
    LevelPlate(k.z, k.reversed);
    Kouten3DBunki(f);
    EXPECT_EQ(f.PatQKouhoKazu, 2);
    EXPECT_EQ(f.PatQKouhoNo, 0);
    EXPECT_EQ(s.prompt(), "球は二つ有る[Esc]キーでどちらか選べ");
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_TRUE(ListEmpty());
    const double S = kCentre.z - k.z;
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE(n);
      const Block3DRecord& b = f.Block3DTable[110 + n];
      EXPECT_EQ(b.Kata, BlockKata::Sphere);
      EXPECT_EQ(b.AnaFlag, BlockFlag::Yes);
      EXPECT_EQ(b.Hankei, kR);
      EXPECT_EQ(b.Joutai, Block3DJoutai::Shown);
      EXPECT_NEAR(length(At(b.Chouten[1]) - kCentre), 0, 1e-3);
      const double side = n == 0 ? k.first_side : -k.first_side;
      for (int j = 0; j <= 60; ++j) {
        const Vec3 rim = At(b.Chouten[Slot(30, j)]);
        EXPECT_NEAR(rim.z, k.z, 1e-3) << j;
        EXPECT_NEAR(std::hypot(rim.x - kCentre.x, rim.y - kCentre.y), std::sqrt(kR * kR - S * S),
                    1e-3)
            << j;
      }
      for (int s = 10; s <= 1900; ++s) {
        const Vec3 p = At(b.Chouten[s]);
        ASSERT_NEAR(length(p - kCentre), kR, 1e-3) << s;
        ASSERT_GT(side * (p.z - k.z), -1e-3) << s;
      }
      // The pole is the far end of the part.
      EXPECT_NEAR(b.Chouten[10].Z, kCentre.z + side * kR, 1e-3);
    }
  }
}

TEST_F(SpherePlate, AnUprightPlateWhoseFirstCornersLineUpCutsInItsOwnPlane) {
  // The plate stands in y = 37; its first three corners run along its bottom side. Over its
  // corners in order its normal points to -y: candidate 0 is the part on that side. Reversed,
  // the first three corners still line up and the candidates change places.
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "in order");
    Fresh();
    MeshSphere(f, 1, kCentre, kR);
    std::vector<Vec3> c = {{20, 37, 20}, {40, 37, 20}, {60, 37, 20}, {60, 37, 50}, {20, 37, 50}};
    if (reversed) c = {{60, 37, 20}, {40, 37, 20}, {20, 37, 20}, {20, 37, 50}, {60, 37, 50}};
    Plate(2, c);
    PickFace(1, 2);
    f.Senhozon3D[0] = 1;
    Kouten3DBunki(f);
    ASSERT_EQ(f.PatQKouhoKazu, 2);
    const double rim = std::sqrt(kR * kR - 3.0 * 3.0);
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE(n);
      const Block3DRecord& b = f.Block3DTable[110 + n];
      const double side = (n == 0) != reversed ? -1 : 1;  // -1: the part with y below 37
      for (int j = 0; j <= 60; ++j) {
        const Vec3 p = At(b.Chouten[Slot(30, j)]);
        EXPECT_NEAR(p.y, 37, 1e-3) << j;
        EXPECT_NEAR(std::hypot(p.x - kCentre.x, p.z - kCentre.z), rim, 1e-3) << j;
      }
      for (int k = 10; k <= 1900; ++k) {
        const Vec3 p = At(b.Chouten[k]);
        ASSERT_NEAR(length(p - kCentre), kR, 1e-3) << k;
        ASSERT_GT(side * (p.y - 37), -1e-3) << k;
      }
    }
  }
}

TEST_F(SpherePlate, CapCandidatesWaitUntouchedThroughFurtherCorrections) {
  // The sphere r 60 cut by a level plate at z 120: candidate 1 is the lower cap. Two plate-pipe
  // corrections follow in the same command, the first finding no crossing; each of them turns
  // its own solids through the work blocks the candidates wait in.
  const Vec3 c{150, 150, 140};
  MeshSphere(f, 1, c, 60);
  Plate(2, {{80, 80, 120}, {220, 80, 120}, {220, 220, 120}, {80, 220, 120}});
  PickFace(1, 2);
  f.Senhozon3D[0] = 1;
  Kouten3DBunki(f);
  ASSERT_EQ(f.PatQKouhoKazu, 2);
  WireKeyboard(f);
  const Block3DRecord cap0 = f.Block3DTable[110], cap1 = f.Block3DTable[111];

  const std::vector<Vec3> rect = {{310, 10, 5}, {360, 10, 5}, {360, 40, 5}, {310, 40, 5}};
  Plate(3, rect);
  Pipe(4, 380, 80, 10, 1, 20, 90);  // beside the edge: no crossing
  Pipe(5, 380, 25, 20, 1, 20, 90);  // through the whole edge
  for (int pipe : {4, 5}) {
    SCOPED_TRACE(pipe);
    // What the command's next left click settles first.
    Block3D2Kakutei(f);
    Block3D3Kakutei(f);
    PickEdge(0, 3, 2, 3, 2);
    PickVertex(1, pipe, 1, 2);
    if (pipe == 5) s.answer(kIdYes, "パイプの近いほうに修正は[Y]");
    Kouten3DStart(f);
    if (pipe == 4) EXPECT_EQ(s.prompt(), "交点なし");
    else EXPECT_NE(NewBlock(), 0);
    EXPECT_EQ(f.PatQKouhoKazu, 2);
    for (int k = 1; k <= 1950; ++k) {
      ASSERT_EQ(At(f.Block3DTable[110].Chouten[k]), At(cap0.Chouten[k])) << k;
      ASSERT_EQ(At(f.Block3DTable[111].Chouten[k]), At(cap1.Chouten[k])) << k;
    }
  }
  s.key(kKeyShift);
  EXPECT_EQ(f.PatQKouhoNo, 1);
  zukeibackcolorreset(f);
  EXPECT_EQ(f.PatQKouhoKazu, 0);
  int caps = 0;
  for (int n = 1; n <= kLastUserBlock; ++n) {
    const Block3DRecord& b = f.Block3DTable[n];
    if (b.Joutai == Block3DJoutai::Free || b.Kata != BlockKata::Sphere) continue;
    ++caps;
    SCOPED_TRACE(n);
    EXPECT_EQ(b.AnaFlag, BlockFlag::Yes);
    for (int k = 10; k <= 1900; ++k) {
      const Vec3 p = At(b.Chouten[k]);
      ASSERT_NEAR(length(p - c), 60, 1e-3) << k;
      ASSERT_LT(p.z, 120 + 1e-3) << k;  // the lower cap
    }
  }
  EXPECT_EQ(caps, 1);
}

TEST_F(SpherePlate, APlaneThatMissesTheSphereCutsNothing) {
  for (double z : {35 - 1.5 * kR, 35 + 1.5 * kR}) {
    SCOPED_TRACE(z);
    Fresh();
    MeshSphere(f, 1, kCentre, kR);
    LineBlock(110, 1, 2, 3, 4, 5, 6);
    LevelPlate(z);
    Kouten3DBunki(f);
    EXPECT_EQ(s.prompt(), "板の面が球と交わりません");
    EXPECT_EQ(f.PatQKouhoKazu, 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f.Block3DTable[110].Kata, 11);
    EXPECT_EQ(NewBlock(), 0);
  }
}

TEST_F(SpherePlate, TheMeridiansOfACutSphereThatCrossTheFaceEndOnIt) {
  // The cap reaches down to 30; the plate at 38 covers the plan from x = 40.5 on, so the
  // meridians towards +x cross it and those towards -x pass by.
  CutSphere(2 * kMeshPi / 3);
  const Block3DRecord before = f.Block3DTable[1];
  LevelPlate(38, false, 40.5);
  Kouten3DBunki(f);
  const int made = NewBlock();
  ASSERT_NE(made, 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_EQ(f.PatQKouhoKazu, 0);
  const Block3DRecord& b = f.Block3DTable[made];
  EXPECT_EQ(b.Kata, BlockKata::Sphere);
  EXPECT_EQ(b.AnaFlag, BlockFlag::Yes);
  for (int j = 0; j <= 60; ++j) {
    SCOPED_TRACE(j);
    const bool crosses = j <= 13 || j >= 47, passes = j >= 17 && j <= 43;
    for (int i = 0; i <= 30; ++i) {
      const Vec3 p = At(b.Chouten[Slot(i, j)]);
      if (crosses) {
        EXPECT_NEAR(length(p - kCentre), kR, 1e-3) << i;
        EXPECT_GT(p.z, 38 - 0.01) << i;
      } else if (passes) {
        EXPECT_EQ(p, At(before.Chouten[Slot(i, j)])) << i;
      }
    }
    if (crosses) {
      EXPECT_NEAR(b.Chouten[Slot(30, j)].Z, 38, 0.01);
    }
  }
}

TEST_F(SpherePlate, ACutSphereThatNoMeridianBringsToTheFaceIsLeftAlone) {
  CutSphere(2 * kMeshPi / 3);
  LevelPlate(38, false, 55);
  Kouten3DBunki(f);
  EXPECT_EQ(s.prompt(), "交点がありません");
  EXPECT_EQ(NewBlock(), 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
}

TEST_F(SpherePlate, AnEdgeOfTheBackFaceCutsByTheBackFacesPlane) {
  MeshSphere(f, 1, kCentre, kR);
  // Front face at 34, back face at 30.
  Plate(2, {{20, 20, 34}, {60, 20, 34}, {60, 60, 34}, {20, 60, 34}}, 4, {0, 0, -4});
  PickEdge(1, 2, 1001, 1002, 1001);
  f.Senhozon3D[0] = 1;
  Kouten3DBunki(f);
  ASSERT_EQ(f.PatQKouhoKazu, 2);
  for (int n = 0; n < 2; ++n)
    for (int j = 0; j <= 60; ++j)
      EXPECT_NEAR(f.Block3DTable[110 + n].Chouten[Slot(30, j)].Z, 30, 1e-3) << n << "," << j;
  EXPECT_NEAR(f.Block3DTable[110].Chouten[10].Z, kCentre.z + kR, 1e-3);
}

}  // namespace
}  // namespace vn::test::sphere_plate_test
