// A pipe's clicked end fitted to a crossing pipe: the new end ring against the crossing curve
// computed here (for equal radii the two bisecting planes of the axes), the near-or-far
// question asked once, and the generators kept as they run.
#include <gtest/gtest.h>

#include <algorithm>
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

// The height of the upper half of a pipe along x (its generators 1..n + 1 round the polygon of
// its section, the first half of them above the axis) at y: on the flat face between the two
// generators whose y it lies between.
double upper_wall(const Block3DRecord& b, int n, double y) {
  for (int k = 1; k <= n / 2; ++k) {
    const Block3DPoint &p = b.Chouten[k], &q = b.Chouten[k + 1];
    const double lo = std::min(p.Y, q.Y), hi = std::max(p.Y, q.Y);
    if (y < lo || y > hi) continue;
    return p.Z + (q.Z - p.Z) * (y - p.Y) / (q.Y - p.Y);
  }
  return 0;
}

// A pipe r 50 along x from (x0, 150, 100), 400 long, and a pipe r 20 coming down onto it from
// (200, 150, 300), 120 long, both of 24 generators. The big one is picked beside its end ring at
// x0 in the front or the top view, on a generator or on the ring itself (a line on the view's
// bounding axis when x0 is 0), with the click on the line's end, inside the view or just past
// the axis, outside every view: each fits the small pipe's end onto the big pipe's upper wall,
// on the flat faces between its generators, as it does where the big pipe starts at x0 = 10.
TEST_F(PipePipe, APipeIsFittedOntoAPipePickedBesideItsEndAtTheAxis) {
  constexpr int kN = 24;
  constexpr double kBigR = 50, kBigY = 150, kBigZ = 100;
  struct Click {
    const char* what;
    ViewRegion view;
    int from, to;  // the big pipe's line picked, clicked beside vertex `from`
    double along;  // the click's offset from the end, along the line (negative: past the end)
  };
  const Click clicks[] = {
      {"front view, generator, on the end", ViewRegion::UpperLeft, 1, 1001, 0},
      {"front view, generator, inside", ViewRegion::UpperLeft, 1, 1001, 0.5},
      {"front view, generator, past the end", ViewRegion::UpperLeft, 1, 1001, -0.3},
      {"top view, generator, past the end", ViewRegion::LowerLeft, 1, 1001, -0.3},
      {"front view, end ring, on its end", ViewRegion::UpperLeft, 4, 5, 0},
      {"top view, end ring, beside its end", ViewRegion::LowerLeft, 1, 2, 0.5},
  };
  for (double x0 : {0.0, 10.0}) {
    for (const Click& c : clicks) {
      SCOPED_TRACE(testing::Message() << "big pipe from x = " << x0 << ", " << c.what);
      Fresh();
      // The small pipe: ring 1 at z 300, ring 2 (its end to fit) at z 180.
      Block3DRecord& small = Pipe(1, 200, kBigY, 20, 300, 180, kN);
      small.Chouten[1999] = {200, float(kBigY), 300};
      small.Chouten[2000] = {200, float(kBigY), 180};
      const Block3DRecord before = small;
      Block3DRecord& big = f.Block3DTable[2];
      big.Joutai = Block3DJoutai::Shown;
      big.Kata = BlockKata::Pipe;
      big.Iro = 0xFF00;
      big.TojiFlag = BlockFlag::Yes;
      big.ChoutenKazu = kN + 1;
      for (int k = 0; k <= kN; ++k) {
        const double a = 2 * kPi * k / kN;
        const float y = float(kBigY + kBigR * std::cos(a)), z = float(kBigZ + kBigR * std::sin(a));
        big.Chouten[k + 1] = {float(x0), y, z};
        big.Chouten[k + 1001] = {float(x0 + 400), y, z};
      }
      big.Chouten[1999] = {float(x0), float(kBigY), float(kBigZ)};
      big.Chouten[2000] = {float(x0 + 400), float(kBigY), float(kBigZ)};
      BLOCK0DRAW(f, 2);
      PickVertex(0, 1, 1001, 1);
      const std::int32_t line = LineOf(2, c.from, c.to, c.view);
      ASSERT_NE(line, 0);
      Pick(1, 2, line);
      const Vec2 pa = ViewProjection(c.view, At(big.Chouten[c.from]));
      const Vec2 pb = ViewProjection(c.view, At(big.Chouten[c.to]));
      const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
      f.KrickX[1] = pa.x + c.along * (pb.x - pa.x) / len;
      f.KrickY[1] = pa.y + c.along * (pb.y - pa.y) / len;
      s.answer(kIdYes, kQuestion);
      Kouten3DBunki(f);
      EXPECT_NE(f.Text1->Text(), "2立体交点が定まりません。図形を回転さして再度クリックせよ。");
      const Block3DRecord& made = Made();
      for (int i = 1; i <= kN + 1; ++i) {
        const Vec3 p = At(made.Chouten[1000 + i]);
        EXPECT_NEAR(p.x, before.Chouten[1000 + i].X, 1e-3) << i;
        EXPECT_NEAR(p.y, before.Chouten[1000 + i].Y, 1e-3) << i;
        EXPECT_NEAR(p.z, upper_wall(big, kN, p.y), 1e-3) << i;
      }
    }
  }
}

}  // namespace
}  // namespace vn::test::pipe_pipe_test
