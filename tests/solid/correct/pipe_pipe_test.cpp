// A pipe's clicked end fitted to a crossing pipe: the new end ring against the crossing curve
// computed here (for equal radii the two bisecting planes of the axes), the near-or-far
// question asked once, and the generators kept as they run.
#include <gtest/gtest.h>

#include <cmath>

#include "correction_fixture.h"
#include "solid/correct/corrections.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::pipe_pipe_test {
namespace {

constexpr const char* kQuestion = "パイプの近いほうに修正は[Y]";
constexpr double kPi = 3.14159265358979;

// The first pipe: axis (40, 40) along z, 22 generators (none of them tangent to the target).
constexpr double kCx = 40, kCy = 40;
constexpr int kSegments = 22;
// The target's axis runs along x at y = 40, z = 80.
constexpr double kTy = 40, kTz = 80;

class PipePipe : public CorrectionTest {
 protected:
  Block3DRecord& First(double r, double z0, double z1, double inner = 0, double cy = kCy) {
    Block3DRecord& p = Pipe(1, kCx, cy, r, z0, z1, kSegments, inner);
    p.Chouten[1999] = {float(kCx), float(cy), float(z0)};
    p.Chouten[2000] = {float(kCx), float(cy), float(z1)};
    return p;
  }
  // Pipe 2 along x from x0 to x1 about (y, z) = (ty, kTz), radius r.
  void Target(double r, double x0 = 10, double x1 = 70, double ty = kTy) {
    Block3DRecord& b = f.Block3DTable[2];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Pipe;
    b.Iro = 0xFF00;
    b.TojiFlag = BlockFlag::Yes;
    const int segments = 360;
    b.ChoutenKazu = segments + 1;
    for (int k = 0; k <= segments; ++k) {
      const double a = 2 * kPi * k / segments;
      const float y = float(ty + r * std::cos(a)), z = float(kTz + r * std::sin(a));
      b.Chouten[k + 1] = {float(x0), y, z};
      b.Chouten[k + 1001] = {float(x1), y, z};
    }
    BLOCK0DRAW(f, 2);
  }
  void PickBoth() {
    PickVertex(0, 1, 1001, 1);
    PickVertex(1, 2, 1, 1001);
  }
  // The corrected pipe, checked as the only new solid with the first one selected.
  const Block3DRecord& Made() {
    const int b = NewBlock();
    EXPECT_NE(b, 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_TRUE(ListEmpty());
    return f.Block3DTable[b];
  }
};

double ToTargetAxis(Vec3 p) { return std::hypot(p.y - kTy, p.z - kTz); }

TEST_F(PipePipe, TheEndRingFollowsTheCrossingCurveOfTheWallTheAnswerNames) {
  struct Case {
    const char* what;
    double r, target_r, z1;
    int answer;
    double side;  // -1: the near wall, below the target's axis; +1: the far wall
  };
  const Case cases[] = {
      {"equal radii, ending inside, Yes: the near wall", 10, 10, 80, kIdYes, -1},
      {"equal radii, ending inside, No: the far wall", 10, 10, 80, kIdNo, +1},
      {"equal radii, ending short, Yes: lengthened", 10, 10, 55, kIdYes, -1},
      {"unequal radii, No", 8, 15, 75, kIdNo, +1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const Block3DRecord before = First(c.r, 10, c.z1);
    Target(c.target_r);
    PickBoth();
    s.answer(c.answer, kQuestion);
    Kouten3DBunki(f);
    const Block3DRecord& made = Made();
    for (int i = 1; i <= kSegments + 1; ++i) {
      const Vec3 p = At(made.Chouten[1000 + i]);
      EXPECT_NEAR(p.x, before.Chouten[1000 + i].X, 1e-3) << i;
      EXPECT_NEAR(p.y, before.Chouten[1000 + i].Y, 1e-3) << i;
      EXPECT_NEAR(ToTargetAxis(p), c.target_r, 0.01) << i;
      EXPECT_EQ(p.z < kTz, c.side < 0) << i;
      // Equal radii meet in the two planes z - 80 = +-(x - 40).
      if (c.r == c.target_r) {
        EXPECT_NEAR(std::fabs(p.z - kTz), std::fabs(p.x - kCx), 0.01) << i;
      }
      EXPECT_EQ(At(made.Chouten[i]), At(before.Chouten[i]));
    }
    EXPECT_NEAR(made.Chouten[2000].Z, kTz + c.side * c.target_r, 0.01);
    EXPECT_EQ(At(made.Chouten[1999]), At(before.Chouten[1999]));
  }
}

TEST_F(PipePipe, BothWallsOfAThickPipeTakeOneAnswer) {
  const Block3DRecord before = First(10, 10, 80, 7);
  Target(12);
  PickBoth();
  s.answer(kIdYes, kQuestion);  // a second question would find no answer and fail
  Kouten3DBunki(f);
  const Block3DRecord& made = Made();
  for (int row : {0, 300}) {
    for (int i = 1; i <= kSegments + 1; ++i) {
      const Vec3 p = At(made.Chouten[row + 1000 + i]);
      EXPECT_NEAR(p.x, before.Chouten[row + 1000 + i].X, 1e-3) << row + i;
      EXPECT_NEAR(ToTargetAxis(p), 12, 0.01) << row + i;
      EXPECT_LT(p.z, kTz) << row + i;
    }
  }
  EXPECT_EQ(s.ui.messages.size(), 1u);
}

TEST_F(PipePipe, ASingleCrossingMovesWithoutAQuestionAndAMissLeavesAnExactCopy) {
  struct Case {
    const char* what;
    double z0, z1, target_y;
    bool meets;
  };
  const Case cases[] = {
      // The far end lies inside the target: each generator meets its upper wall only.
      {"starting inside the target", 80, 100, kTy, true},
      {"beside the target", 10, 60, 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    // A crossing within the target range of a seam is found in both quads: the range is kept
    // below the crossings' distance from the seams.
    f.Textx->SetText("0.001");
    const Block3DRecord before = First(8, c.z0, c.z1, 0, 40.13);
    Target(10, 10, 70, c.target_y);
    PickBoth();
    Kouten3DBunki(f);
    EXPECT_TRUE(s.ui.messages.empty());
    const Block3DRecord& made = Made();
    for (int i = 1; i <= kSegments + 1; ++i) {
      const Vec3 p = At(made.Chouten[1000 + i]);
      if (c.meets) {
        EXPECT_NEAR(std::hypot(p.y - c.target_y, p.z - kTz), 10, 0.01) << i;
        EXPECT_GT(p.z, kTz) << i;
      } else {
        EXPECT_EQ(p, At(before.Chouten[1000 + i])) << i;
      }
    }
    if (!c.meets) {
      for (int i = 1; i <= 2000; ++i) EXPECT_EQ(At(made.Chouten[i]), At(before.Chouten[i])) << i;
    }
  }
}

// The target picked by a click on its generator beside either end, also where that end ring
// stands at x = 0, on the axis that bounds the front view: its vertex is found all the same,
// and the end ring follows the crossing curve.
TEST_F(PipePipe, ATargetEndOnTheFrontViewsAxisIsPickedLikeAnyOther) {
  struct Case {
    double x0, x1;
    int near, other;  // the target's generator clicked beside vertex `near`
  };
  const Case cases[] = {{0, 60, 1, 1001}, {0, 60, 1001, 1}, {10, 70, 1, 1001}, {0.001, 60, 1, 1001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.x0 << ".." << c.x1 << " near " << c.near);
    Fresh();
    const Block3DRecord before = First(10, 10, 80);
    Target(10, c.x0, c.x1);
    PickVertex(0, 1, 1001, 1);
    PickVertex(1, 2, c.near, c.other);
    // The click half a unit along the line from its end, inside the front view.
    const Vec3 a = At(f.Block3DTable[2].Chouten[c.near]), b = At(f.Block3DTable[2].Chouten[c.other]);
    const Vec2 pa = ViewProjection(ViewRegion::UpperLeft, a), pb = ViewProjection(ViewRegion::UpperLeft, b);
    const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
    f.KrickX[1] = pa.x + 0.5 * (pb.x - pa.x) / len;
    f.KrickY[1] = pa.y + 0.5 * (pb.y - pa.y) / len;
    ASSERT_EQ(ViewRegionOf(f.KrickX[1], f.KrickY[1]), ViewRegion::UpperLeft);
    s.answer(kIdYes, kQuestion);
    Kouten3DBunki(f);
    EXPECT_NE(f.Text1->Text(), "2立体交点が定まりません。図形を回転さして再度クリックせよ。");
    const Block3DRecord& made = Made();
    for (int i = 1; i <= kSegments + 1; ++i) {
      const Vec3 p = At(made.Chouten[1000 + i]);
      EXPECT_NEAR(ToTargetAxis(p), 10, 0.01) << i;
      EXPECT_LT(p.z, kTz) << i;
      EXPECT_NEAR(std::fabs(p.z - kTz), std::fabs(p.x - kCx), 0.01) << i;
      EXPECT_EQ(At(made.Chouten[i]), At(before.Chouten[i]));
    }
  }
}

}  // namespace
}  // namespace vn::test::pipe_pipe_test
