// A line solid's clicked end moved along the line onto a plate, the plane through a clicked
// point, a pipe or a sphere: the end against the crossing computed here, the question of a
// line meeting twice, and a line that meets nothing leaving the store as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "correction_fixture.h"
#include "mesh_solids.h"
#include "solid/correct/corrections.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::line_solids_test {
namespace {

constexpr const char* kQuestion = "パイプの近いほうに修正は[Y]";
constexpr double kPi = 3.14159265358979;

class LineSolids : public CorrectionTest {
 protected:
  // Line solid 1 from a (slot 1) to b (slot 1001).
  void Line(Vec3 a, Vec3 b) {
    Block3DRecord& l = f.Block3DTable[1];
    l.Joutai = Block3DJoutai::Shown;
    l.Kata = BlockKata::Line;
    l.ChoutenKazu = 1;
    l.Iro = 0xFFFF;
    l.Chouten[1] = {float(a.x), float(a.y), float(a.z)};
    l.Chouten[1001] = {float(b.x), float(b.y), float(b.z)};
    BLOCK0DRAW(f, 1);
  }
  // A wall through x = at + slope * (z - 30), across y 0..80 and z 0..60.
  void Wall(double at, double slope = 0) {
    auto x = [&](double z) { return at + slope * (z - 30); };
    Plate(2, {{x(0), 0, 0}, {x(0), 80, 0}, {x(60), 80, 60}, {x(60), 0, 60}});
  }
  int SolidsInUse() const {
    int n = 0;
    for (int b = 1; b <= kLastUserBlock; ++b) n += f.Block3DTable[b].Joutai != Block3DJoutai::Free;
    return n;
  }
  // The corrected line, checked as the only new solid with the old one selected.
  const Block3DRecord& Made() {
    const int b = NewBlock();
    EXPECT_NE(b, 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_TRUE(ListEmpty());
    return f.Block3DTable[b];
  }
};

TEST_F(LineSolids, TheClickedEndMovesOntoThePlatePlane) {
  struct Case {
    const char* what;
    int near;
    double at, slope;
  };
  const Case cases[] = {
      {"a plate beyond the clicked end lengthens", 1001, 60, 0},
      {"a plate between the ends shortens", 1001, 30, 0.4},
      {"a click near slot 1 moves slot 1", 1, 5, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const Vec3 a{20, 40, 30}, b{40, 40, 30};
    Line(a, b);
    Wall(c.at, c.slope);
    PickVertex(0, 1, c.near, c.near == 1 ? 1001 : 1);
    PickFace(1, 2);
    Kouten3DBunki(f);
    const Block3DRecord& made = Made();
    const int fixed = c.near == 1 ? 1001 : 1;
    EXPECT_EQ(At(made.Chouten[fixed]), At(f.Block3DTable[1].Chouten[fixed]));
    const Vec3 e = At(made.Chouten[c.near]);
    EXPECT_NEAR(e.x, c.at, 0.01);
    EXPECT_NEAR(e.y, 40, 0.01);
    EXPECT_NEAR(e.z, 30, 0.01);
  }
}

TEST_F(LineSolids, APointTargetCutsTheLineSquareThroughThePoint) {
  Line({20, 40, 30}, {40, 45, 30});
  PickVertex(0, 1, 1001, 1);
  // The front view shows (x, z) at (-x, z).
  Setsudan3DTen(f, -50, 30);
  const Block3DRecord& made = Made();
  const Vec3 a{20, 40, 30}, d = Vec3{20, 5, 0} * (1 / length({20, 5, 0}));
  const Vec3 e = At(made.Chouten[1001]);
  // On the line, where its foot from the clicked point lies.
  EXPECT_NEAR(length(cross(e - a, d)), 0, 0.01);
  const Vec3 base{50, 45, 30};
  EXPECT_NEAR(dot(e - base, d), 0, 0.01);
}

TEST_F(LineSolids, ALineThroughAPipeAsksAndTakesTheCrossingTheAnswerNames) {
  struct Case {
    const char* what;
    Vec3 a, b;
    int answer;  // 0: no question
    double want_x;
  };
  const Case cases[] = {
      {"Yes: nearer the fixed end", {20, 40, 30}, {40, 40, 30}, kIdYes, 50},
      {"No: the farther", {20, 40, 30}, {40, 40, 30}, kIdNo, 70},
      // Crossing mid-quad, 5 degrees round the pipe, away from the seams.
      {"ending inside the pipe meets once", {60, 40.8716, 30}, {65, 40.8716, 30}, 0, 69.9619},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Line(c.a, c.b);
    Pipe(2, 60, 40, 10, 5, 55, 180);
    PickVertex(0, 1, 1001, 1);
    f.Senhozon3D[1] = 2;
    if (c.answer != 0) s.answer(c.answer, kQuestion);
    Kouten3DBunki(f);
    const Vec3 e = At(Made().Chouten[1001]);
    EXPECT_NEAR(e.x, c.want_x, 0.01);
    EXPECT_NEAR(e.y, c.a.y, 0.01);
    EXPECT_NEAR(e.z, 30, 0.01);
    // The end lies on the pipe's surface: radius 10 from its axis.
    EXPECT_NEAR(std::hypot(e.x - 60, e.y - 40), 10, 0.01);
  }
}

TEST_F(LineSolids, TheEndFittedToASphereLiesOnItsSurface) {
  Line({20, 41, 32}, {30, 41, 32});
  MeshSphere(f, 2, {60, 40, 30}, 15);
  PickVertex(0, 1, 1001, 1);
  f.Senhozon3D[1] = 2;
  s.answer(kIdYes, kQuestion);
  Kouten3DBunki(f);
  const Vec3 e = At(Made().Chouten[1001]);
  // The mesh's flat quads lie within the sagitta of a 6 degree arc inside the sphere.
  EXPECT_NEAR(length(e - Vec3{60, 40, 30}), 15, 15 * (1 - std::cos(kPi / 30)) + 0.01);
  EXPECT_LT(e.x, 60);
  EXPECT_NEAR(e.y, 41, 0.01);
}

TEST_F(LineSolids, ALineThatMeetsNothingLeavesTheStoreAsItWas) {
  struct Case {
    const char* what;
    int target;  // 2: a plate behind the fixed end, 3: a pipe beside the line
  };
  const Case cases[] = {{"a plate behind the fixed end", 2}, {"a pipe beside the line", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Line({20, 40, 30}, {40, 40, 30});
    Wall(10);
    Pipe(3, 60, 10, 5, 5, 55, 90);
    PickVertex(0, 1, 1001, 1);
    if (c.target == 2) {
      PickFace(1, 2);
    } else {
      f.Senhozon3D[1] = 3;
    }
    const int in_use = SolidsInUse();
    Block3DRecord before[101];
    for (int b = 0; b <= kLastUserBlock; ++b) before[b] = f.Block3DTable[b];
    Kouten3DBunki(f);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(SolidsInUse(), in_use);
    for (int b = 1; b <= kLastUserBlock; ++b) {
      EXPECT_EQ(f.Block3DTable[b].Joutai, before[b].Joutai) << b;
      EXPECT_EQ(f.Block3DTable[b].Kata, before[b].Kata) << b;
    }
    EXPECT_EQ(At(f.Block3DTable[1].Chouten[1001]), At(before[1].Chouten[1001]));
    EXPECT_TRUE(ListEmpty());
  }
}

TEST_F(LineSolids, TheLastRowAndPointOfAGridAreMet) {
  // A flat grid in the plane x = 60: rows at z = 0, 10, 20, points at y = 0 .. 30; the line
  // meets only the quad of the last row and the last point.
  MeshGrid(f, 2, 3, 4, [](int i, int j) { return Vec3{60, 10.0 * (j - 1), 10.0 * i}; });
  Line({20, 25, 15}, {40, 25, 15});
  PickVertex(0, 1, 1001, 1);
  f.Senhozon3D[1] = 2;
  Kouten3DBunki(f);
  const Vec3 e = At(Made().Chouten[1001]);
  EXPECT_NEAR(e.x, 60, 0.01);
  EXPECT_NEAR(e.y, 25, 0.01);
  EXPECT_NEAR(e.z, 15, 0.01);
}

TEST_F(LineSolids, AnEleventhCrossingEndsTheCorrectionWithNothingMade) {
  // A folded grid: the line along x at z = 1 crosses each of its thirteen quads.
  MeshGrid(f, 2, 2, 14, [](int i, int j) {
    return Vec3{10.0 * j, 10.0 * i, j % 2 == 1 ? 6.0 : -4.0};
  });
  Line({2, 5, 1}, {5, 5, 1});
  PickVertex(0, 1, 1001, 1);
  f.Senhozon3D[1] = 2;
  const int in_use = SolidsInUse();
  s.ui.AnswerMsgBox(kIdOk);
  Kouten3DBunki(f);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(NewBlock(), 0);
  EXPECT_EQ(SolidsInUse(), in_use);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_TRUE(ListEmpty());
}

}  // namespace
}  // namespace vn::test::line_solids_test
