// A plate's edge fitted to a pipe: the fitted vertices against the cylinder, the vertices the
// edge gains for each way the pipe meets it, the near-or-far question, the division limits and
// a second fit of a fitted stretch.
#include <gtest/gtest.h>

#include <cmath>

#include "correction_fixture.h"
#include "platform/ui.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::plate_pipe_test {
namespace {

constexpr const char* kQuestion = "パイプの近いほうに修正は[Y]";

// A 50 x 30 plate in z = 5; its edge 2 -> 3 runs up y at x = 60 from y = 10 to 40.
const std::vector<Vec3> kRect = {{10, 10, 5}, {60, 10, 5}, {60, 40, 5}, {10, 40, 5}};

struct Axis {
  double cx, cy, r;
};

double FromAxis(const Block3DPoint& p, const Axis& a) { return std::hypot(p.X - a.cx, p.Y - a.cy); }

class PlatePipe : public CorrectionTest {
 protected:
  // The plate in block 1 against the pipe in block 2, picked at vertex `pick` of the pipe.
  void Run(int pick = 1, int other = 2) {
    PickEdge(0, 1, 2, 3, 2);
    PickVertex(1, 2, pick, other);
    Kouten3DStart(f);
  }
  int Asked() const {
    int n = 0;
    for (const auto& m : s.shown_messages()) n += m.prompt == kQuestion;
    return n;
  }
};

TEST_F(PlatePipe, TheStretchThePipeMeetsLiesOnItAndTheEdgeGainsItsSteps) {
  struct Case {
    const char* what;
    Axis axis;
    double inner;           // the wall's second surface, clicked when not 0
    int count;              // of the new ring, closing slot included
    int first, last;        // the slots fitted onto the pipe
    std::vector<int> kept;  // slots that keep the plate's corners: 1 (10, 10) ...
  };
  const Case cases[] = {
      // Ten steps: C, nine new points and the old N, all on the pipe.
      {"through the whole edge", {80, 25, 20}, 0, 5 + 9, 2, 12, {1}},
      // C, a step onto the pipe, eleven points on it, a step back and N.
      {"through its middle", {80, 25, 8}, 0, 5 + 13, 4, 14, {1, 2}},
      {"from C, not up to N", {80, 15, 12}, 0, 5 + 11, 2, 12, {1}},
      {"up to N, not from C", {80, 35, 12}, 0, 5 + 11, 4, 14, {1, 2}},
      {"the inner wall of a thick pipe", {80, 25, 20}, 16, 5 + 9, 2, 12, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Plate(1, kRect);
    Pipe(2, c.axis.cx, c.axis.cy, c.axis.r, 1, 20, 180, c.inner);
    s.answer(kIdYes, kQuestion);
    if (c.inner != 0) Run(301, 302);
    else Run();
    const int b = NewBlock();
    ASSERT_EQ(b, 3);
    const Block3DRecord& made = f.Block3DTable[b];
    EXPECT_EQ(made.ChoutenKazu, c.count);
    const double r = c.inner != 0 ? c.inner : c.axis.r;
    for (int j = c.first; j <= c.last; ++j) {
      EXPECT_NEAR(FromAxis(made.Chouten[j], {c.axis.cx, c.axis.cy, r}), r, 0.01) << j;
      EXPECT_NEAR(made.Chouten[j].Z, 5, 1e-3) << j;
      // The nearer side: between the edge and the axis.
      EXPECT_LT(made.Chouten[j].X, c.axis.cx) << j;
    }
    for (int j : c.kept) EXPECT_EQ(At(made.Chouten[j]), kRect[static_cast<std::size_t>(j - 1)]);
    EXPECT_EQ(At(made.Chouten[c.count - 1]), kRect[3]);
    EXPECT_EQ(At(made.Chouten[c.count]), At(made.Chouten[1]));
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_TRUE(ListEmpty());
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(s.status(), "");
  }
}

TEST_F(PlatePipe, AThickPlateFitsBothFacesAndNoTakesTheFartherSideForTheWholeRun) {
  const Axis axis{80, 25, 20};
  // The back face moved 3 along y as well: its new vertices stay on its own edge.
  Plate(1, kRect, 8, {0, 3, 8});
  Pipe(2, axis.cx, axis.cy, axis.r, 1, 20, 180);
  s.answer(kIdNo, kQuestion);
  Run();
  const int b = NewBlock();
  ASSERT_EQ(b, 3);
  const Block3DRecord& made = f.Block3DTable[b];
  ASSERT_EQ(made.ChoutenKazu, 14);
  for (int j = 2; j <= 12; ++j) {
    for (int off : {0, 1000}) {
      const Block3DPoint& p = made.Chouten[j + off];
      EXPECT_NEAR(FromAxis(p, axis), axis.r, 0.01) << j + off;
      EXPECT_GT(p.X, axis.cx) << j + off;
      EXPECT_NEAR(p.Z, off == 0 ? 5 : 13, 1e-3) << j + off;
    }
    const float y = made.Chouten[j + 1000].Y;
    EXPECT_GE(y, 13 - 0.01) << j;
    EXPECT_LE(y, 43 + 0.01) << j;
  }
  EXPECT_EQ(Asked(), 1);
}

TEST_F(PlatePipe, TheDivisionCountFollowsTheEdgeLength) {
  struct Case {
    double length;
    int steps;
  };
  const Case cases[] = {{30, 10}, {39, 10}, {60, 15}, {360, 90}, {400, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Fresh();
    Plate(1, {{10, 20, 5}, {60, 20, 5}, {60, 20 + c.length, 5}, {10, 20 + c.length, 5}});
    const double r = c.length / 2 + 10;
    Pipe(2, 61 + r, 20 + c.length / 2, r, 1, 20, 360);
    s.answer(kIdYes, kQuestion);
    Run();
    ASSERT_NE(NewBlock(), 0);
    // Through the whole edge: one vertex fewer than the steps is new.
    EXPECT_EQ(f.Block3DTable[NewBlock()].ChoutenKazu, 5 + c.steps - 1);
  }
}

TEST_F(PlatePipe, TheCornerLimitCutsTheDivisionOrRefusesIt) {
  struct Case {
    int corners;
    int count;  // 0: refused
  };
  const Case cases[] = {{295, 300}, {298, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corners);
    Fresh();
    // The rectangle with the rest of its corners along the left side.
    std::vector<Vec3> ring = kRect;
    const int extra = c.corners - 4;
    for (int i = 1; i <= extra; ++i) ring.push_back({10, 40 - 30.0 * i / (extra + 1), 5});
    Plate(1, ring);
    Pipe(2, 80, 25, 20, 1, 20, 180);
    if (c.count != 0) s.answer(kIdYes, kQuestion);
    Run();
    if (c.count == 0) {
      EXPECT_EQ(NewBlock(), 0);
      EXPECT_EQ(s.prompt(), "分割できません");
      EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
      EXPECT_TRUE(ListEmpty());
    } else {
      ASSERT_NE(NewBlock(), 0);
      EXPECT_EQ(f.Block3DTable[NewBlock()].ChoutenKazu, c.count);
    }
  }
}

TEST_F(PlatePipe, ASecondFitOfAFittedStretchMovesTheSameVertices) {
  Plate(1, kRect);
  Pipe(2, 80, 25, 20, 1, 20, 180);
  s.answer(kIdYes, kQuestion);
  Run();
  ASSERT_EQ(NewBlock(), 3);
  // The second pipe, wider and farther: the fitted stretch follows it.
  const Axis second{86, 25, 23};
  Pipe(4, second.cx, second.cy, second.r, 1, 20, 180);
  PickEdge(0, 3, 5, 6, 2);
  PickVertex(1, 4, 1, 2);
  s.answer(kIdYes, kQuestion);
  Kouten3DStart(f);
  const int b = NewBlock();
  ASSERT_EQ(b, 5);
  const Block3DRecord& made = f.Block3DTable[b];
  EXPECT_EQ(made.ChoutenKazu, 14);
  for (int j = 2; j <= 12; ++j) EXPECT_NEAR(FromAxis(made.Chouten[j], second), second.r, 0.01) << j;
  // The corners beyond the stretch stay, though the pipe reaches their height.
  EXPECT_EQ(At(made.Chouten[13]), kRect[3]);
  EXPECT_EQ(At(made.Chouten[1]), kRect[0]);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 2);
}

TEST_F(PlatePipe, RefusalsLeaveEverySolidAsItWasAndTheListEmpty) {
  struct Case {
    const char* what;
    Axis axis;
    bool bad_pick;
    const char* message;
    const char* status;
  };
  const Case cases[] = {
      {"the pipe click finds no vertex",
       {80, 25, 20},
       true,
       "1立体交点が定まりません。図形を回転さして再度クリックせよ。",
       ""},
      {"the pipe passes beside the edge", {80, 80, 10}, false, "交点なし", "交点無"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Plate(1, kRect);
    Pipe(2, c.axis.cx, c.axis.cy, c.axis.r, 1, 20, 90);
    PickEdge(0, 1, 2, 3, 2);
    PickVertex(1, 2, 1, 2);
    if (c.bad_pick) {
      AddLine(f, 500, 500, 600, 650, 1, 0xFFFF);
      f.KrickSen[1] = f.SenSaigo;
      f.KrickX[1] = 500;
      f.KrickY[1] = 500;
    }
    Kouten3DStart(f);
    EXPECT_EQ(s.prompt(), c.message);
    EXPECT_EQ(s.status(), c.status);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_TRUE(ListEmpty());
  }
}

TEST_F(PlatePipe, APlateWithoutAFreePartNumberIsRefused) {
  Block3DRecord& p = Plate(1, kRect);
  p.Chouten[3].Tag = 255;
  p.Chouten[4].Tag = 255;
  Pipe(2, 80, 25, 20, 1, 20, 90);
  Run();
  EXPECT_EQ(s.prompt(), "部品番号が255を越えました");
  EXPECT_EQ(NewBlock(), 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_TRUE(ListEmpty());
}

}  // namespace
}  // namespace vn::test::plate_pipe_test
