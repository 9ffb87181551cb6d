// The cap of a sphere inside a pipe of 60 divisions that runs into it, and a cut sphere's rim
// fitted to a pipe: every cap vertex on the sphere, the rim on both the sphere and the pipe, the
// ring of the clicked end used, the refusals of a pipe that does not fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../correct/correction_fixture.h"
#include "../correct/mesh_solids.h"
#include "solid/build/sphere_mesh.h"
#include "solid/correct/corrections.h"
#include "solid/pipe_builders.h"

namespace vn::test::pipe_cap_test {
namespace {

constexpr const char* kQuestion = "パイプの近いほうに修正は[Y]";
const Vec3 kCentre{40, 40, 35};
constexpr double kR = 3.5;

int Slot(int ring, int column) { return 61 * ring + 10 + column; }

class PipeCap : public CorrectionTest {
 protected:
  // Pipe 1 about (40.3, 40.2), radius 1, from z0 (ring A) to z1 (ring B), with its centre line,
  // clicked near ring B when `near_b`; the sphere is block 2, picked second.
  Block3DRecord& PipeInto(double z0, double z1, bool near_b, int segments = 60, double inner = 0) {
    Block3DRecord& b = Pipe(1, 40.3, 40.2, 1, z0, z1, segments, inner);
    b.ChuusinFlag = BlockFlag::Yes;
    b.Chouten[1999] = {40.3f, 40.2f, float(z0)};
    b.Chouten[2000] = {40.3f, 40.2f, float(z1)};
    if (near_b) PickVertex(0, 1, 1001, 1);
    else PickVertex(0, 1, 1, 1001);
    f.Senhozon3D[1] = 2;
    return b;
  }
};

TEST_F(PipeCap, TheCapFollowsTheFittedRingOfTheClickedEnd) {
  struct Case {
    const char* what;
    double z0, z1;
    bool near_b;
  };
  const Case cases[] = {
      {"near ring B", 60, 37, true},
      {"near ring A", 37, 60, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fresh();
    MeshSphere(f, 2, kCentre, kR);
    PipeInto(k.z0, k.z1, k.near_b);
    s.answer(kIdYes, kQuestion);
    PipeKyuuCut(f);
    EXPECT_EQ(s.prompt(), "球を作成");
    const Block3DRecord& fitted = f.Block3DTable[Shusei3DBangou(f)];
    ASSERT_NE(Shusei3DBangou(f), 0);
    const Block3DRecord& w = f.Block3DTable[0];
    EXPECT_EQ(w.Kata, BlockKata::Sphere);
    EXPECT_EQ(w.Iro, 255);
    EXPECT_EQ(w.Joutai, Block3DJoutai::Shown);
    EXPECT_EQ(At(w.Chouten[1]), kCentre);
    for (int s = 10; s <= 1900; ++s) ASSERT_NEAR(length(At(w.Chouten[s]) - kCentre), kR, 1e-3) << s;
    // Row 0 is the pole towards the centre line's end in the sphere.
    const Vec3 end{40.3, 40.2, 37};
    const Vec3 pole = kCentre + (end - kCentre) * (kR / length(end - kCentre));
    for (int j = 0; j <= 60; ++j) EXPECT_NEAR(length(At(w.Chouten[Slot(0, j)]) - pole), 0, 1e-3);
    const int o = k.near_b ? 1000 : 0;
    for (int j = 0; j <= 60; ++j) {
      const Vec3 rim = At(w.Chouten[Slot(30, j)]);
      EXPECT_NEAR(std::hypot(rim.x - 40.3, rim.y - 40.2), 1, 0.01) << j;
      EXPECT_NEAR(length(rim - At(fitted.Chouten[o + j + 1])), 0, 0.01) << j;
      EXPECT_GT(rim.z, kCentre.z) << j;  // the upper crossing, the one asked for
    }
  }
}

TEST_F(PipeCap, APipeThatDoesNotFitIsRefusedWithNothingChanged) {
  struct Case {
    const char* what;
    int segments;
    double inner;
    std::uint8_t second_type;
    bool centre_line;
    const char* prompt;
  };
  const Case cases[] = {
      {"a pipe with thickness", 60, 0.8, 9, true, "板厚を０の事"},
      {"thickness before the second pick's type", 60, 0.8, 1, true, "板厚を０の事"},
      {"no sphere picked second", 60, 0, 1, true, "before"},
      {"48 divisions", 48, 0, 9, true, "パイプ分割数が48です。60分割のパイプを作成の事"},
      {"no centre line", 60, 0, 9, false, "パイプ中心線がありません"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fresh();
    MeshSphere(f, 2, kCentre, kR);
    f.Block3DTable[2].Kata = k.second_type;
    Block3DRecord& p = PipeInto(60, 37, true, k.segments, k.inner);
    if (!k.centre_line) p.ChuusinFlag = BlockFlag::No;
    f.Text1->SetText("before");
    PipeKyuuCut(f);
    EXPECT_EQ(s.prompt(), k.prompt);
    EXPECT_EQ(f.Block3DTable[0].Kata, 0);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  }
}

TEST_F(PipeCap, AFitThatBuildsNoBlockEndsTheCut) {
  MeshSphere(f, 2, kCentre, kR);
  PipeInto(60, 37, true);
  for (int n = 3; n <= 100; ++n) PointBlock(n, 1, 1, 1);
  PipeKyuuCut(f);
  EXPECT_EQ(s.prompt(), "ブロック数が100を越えました");
  EXPECT_EQ(f.Block3DTable[0].Kata, 0);
}

class SpherePipe : public PipeCap {
 protected:
  // Solid 1: the cap about kCentre of radius 5 down to 120 degrees from its +z pole; pipe 2
  // upright about (cx, cy), radius 2.5, clicked; the sphere first.
  void CapAndPipe(double cx, double cy, double inner = 0, bool click_inner = false) {
    CutKyuuSakusei(f, 2 * kMeshPi / 3, kCentre.x, kCentre.y, kCentre.z, 5);
    Block3DRecord& b = f.Block3DTable[1];
    b = f.Block3DTable[0];
    f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Sphere;
    b.ChoutenKazu = 1809;
    b.AnaFlag = BlockFlag::Yes;
    BLOCK0DRAW(f, 1);
    Pipe(2, cx, cy, 2.5, 10, 60, 16, inner);
    if (click_inner) PickVertex(1, 2, 1301, 301);
    else PickVertex(1, 2, 1001, 1);
    f.Senhozon3D[0] = 1;
  }
  // The distance of p from the wall of the 16-sided pipe about (cx, cy) of corner radius r.
  static double FromWall(Vec3 p, double cx, double cy, double r) {
    double most = -1e9;
    for (int k = 0; k < 16; ++k) {
      const double a = 2 * kMeshPi * (k + 0.5) / 16;
      most = std::max(most, (p.x - cx) * std::cos(a) + (p.y - cy) * std::sin(a));
    }
    return most - r * std::cos(kMeshPi / 16);
  }
};

TEST_F(SpherePipe, EveryMeridianThatCrossesTheWallEndsOnIt) {
  struct Case {
    const char* what;
    double inner;
    bool click_inner;
    double wall;  // corner radius of the surface used
  };
  const Case cases[] = {
      {"thin pipe", 0, false, 2.5},
      {"thick pipe clicked outside", 2, false, 2.5},
      {"thick pipe clicked inside", 2, true, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fresh();
    CapAndPipe(40, 40, k.inner, k.click_inner);
    const Block3DRecord before = f.Block3DTable[1];
    Kouten3DBunki(f);
    const int made = NewBlock();
    ASSERT_NE(made, 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    const Block3DRecord& b = f.Block3DTable[made];
    for (int j = 0; j <= 60; ++j) {
      const Vec3 rim = At(b.Chouten[Slot(30, j)]);
      EXPECT_NEAR(length(rim - kCentre), 5, 0.01) << j;
      // Within a few degrees of a corner of the 16-sided wall the face test's margin lets a
      // crossing lie on a face's plane just past the corner.
      const double from_corner = std::remainder(6.0 * j, 22.5);
      EXPECT_NEAR(FromWall(rim, 40, 40, k.wall), 0, std::fabs(from_corner) < 3 ? 0.05 : 0.01) << j;
      EXPECT_NE(rim, At(before.Chouten[Slot(30, j)])) << j;
    }
  }
}

TEST_F(SpherePipe, MeridiansThatMissThePipeKeepTheirPoints) {
  // A pipe off to +x: only the meridians towards it reach its wall.
  CapAndPipe(44, 40);
  const Block3DRecord before = f.Block3DTable[1];
  Kouten3DBunki(f);
  const int made = NewBlock();
  ASSERT_NE(made, 0);
  const Block3DRecord& b = f.Block3DTable[made];
  int kept = 0, moved = 0;
  for (int j = 0; j <= 60; ++j) {
    const Vec3 rim = At(b.Chouten[Slot(30, j)]);
    if (rim == At(before.Chouten[Slot(30, j)])) {
      ++kept;
      for (int i = 0; i <= 30; ++i)
        EXPECT_EQ(At(b.Chouten[Slot(i, j)]), At(before.Chouten[Slot(i, j)])) << i << "," << j;
    } else {
      ++moved;
      EXPECT_NEAR(FromWall(rim, 44, 40, 2.5), 0, 0.01) << j;
    }
  }
  EXPECT_GT(kept, 10);
  EXPECT_GT(moved, 5);
}

TEST_F(SpherePipe, AWholeSphereOrAPipeOutOfReachIsRefused) {
  struct Case {
    const char* what;
    bool whole;
    double cx;
    const char* prompt;
  };
  const Case cases[] = {
      {"whole sphere", true, 40,
       "カットされた球で無いので球の修正が出来ません。三点で球を作成してから再度挑戦してください"
       "。"},
      {"no crossing", false, 60, "交点がありません"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fresh();
    CapAndPipe(k.cx, 40);
    if (k.whole) f.Block3DTable[1].AnaFlag = BlockFlag::No;
    Kouten3DBunki(f);
    EXPECT_EQ(s.prompt(), k.prompt);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  }
}

}  // namespace
}  // namespace vn::test::pipe_cap_test
