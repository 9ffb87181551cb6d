// A plate's edge fitted to a mesh solid: the divided edge against a sphere, an elbow and a
// curved surface computed here, the step counts and their limits, the closing edge, a second
// fit of a fitted run, and the points whose probes miss.
#include <gtest/gtest.h>

#include <cmath>

#include "correction_fixture.h"
#include "platform/ui.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::plate_mesh_test {
namespace {

constexpr const char* kQuestion = "パイプの近いほうに修正は[Y]";
constexpr double kPi = 3.14159265358979;

// A 50 x 50 plate in z = 5; its edge 2 -> 3 runs up y at x = 60 from y = 10 to 60.
const std::vector<Vec3> kSquare = {{10, 10, 5}, {60, 10, 5}, {60, 60, 5}, {10, 60, 5}};

class PlateMesh : public CorrectionTest {
 protected:
  // A whole sphere about c: 31 rings of 61 points from the pole at +z.
  void Sphere(int n, Vec3 c, double r) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Sphere;
    b.Hankei = r;
    b.Iro = 0xFF00;
    b.ChoutenKazu = 1900;
    b.Chouten[1] = {float(c.x), float(c.y), float(c.z)};
    for (int i = 0; i <= 30; ++i)
      for (int j = 0; j <= 60; ++j) {
        const double phi = i * kPi / 30, th = j * kPi / 30;
        b.Chouten[10 + 61 * i + j] = {float(c.x + r * std::sin(phi) * std::cos(th)),
                                      float(c.y + r * std::sin(phi) * std::sin(th)),
                                      float(c.z + r * std::cos(phi))};
      }
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  }
  // An elbow bent about the z axis through o, bend radius rb, tube radius rt, from angle a0 to
  // a1 (degrees): 20 rings of 97 points.
  void Elbow(int n, Vec3 o, double rb, double rt, double a0, double a1) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Elbow;
    b.Hankei = rt;
    b.Iro = 0xFF00;
    b.ChoutenKazu = 1940;
    for (int j = 0; j < 20; ++j) {
      const double th = (a0 + (a1 - a0) * j / 19) * kPi / 180;
      for (int c = 0; c <= 96; ++c) {
        const double psi = 2 * kPi * c / 96, rho = rb + rt * std::cos(psi);
        b.Chouten[10 + 97 * j + c] = {float(o.x + rho * std::cos(th)),
                                      float(o.y + rho * std::sin(th)),
                                      float(o.z + rt * std::sin(psi))};
      }
    }
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  }
  // A curved surface of one quad in the plane x = at, across y 1..y1 and z 1..20: a probe meets
  // it once.
  void Wall(int n, double at, double y1) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::SurfaceGrid;
    b.Iro = 0xFF00;
    b.KazuA = 2;
    b.KazuC = 2;
    b.ChoutenKazu = 1;
    for (int r = 0; r < 2; ++r)
      for (int c = 1; c <= 2; ++c)
        b.Chouten[44 * r + c] = {float(at), float(c == 1 ? 1 : y1), float(r == 0 ? 1 : 20)};
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  }
  // The plate in block 1 by its edge from -> to against the mesh in block 2.
  void Run(int from = 2, int to = 3, int expect = 2) {
    PickEdge(0, 1, from, to, expect);
    f.Senhozon3D[1] = 2;
    Kouten3DStart(f);
  }
  int Asked() const {
    int n = 0;
    for (const auto& m : s.shown_messages()) n += m.prompt == kQuestion;
    return n;
  }
};

double Dist(Vec3 a, Vec3 b) { return std::sqrt(dot(a - b, a - b)); }

TEST_F(PlateMesh, PointsOnASphereLieAtItsRadiusAndMissesKeepTheirPlace) {
  const Vec3 c{64, 35, 5};
  const double r = 3.5;
  Plate(1, kSquare);
  Sphere(2, c, r);
  s.answer(kIdYes, kQuestion);
  Run();
  const int b = NewBlock();
  ASSERT_EQ(b, 3);
  const Block3DRecord& made = f.Block3DTable[b];
  // An edge of 50 gets 25 steps: 24 new points.
  ASSERT_EQ(made.ChoutenKazu, 5 + 24);
  for (int j = 2; j <= 27; ++j) {
    const Vec3 p = At(made.Chouten[j]);
    const double y = 10 + 2.0 * (j - 2);
    EXPECT_NEAR(p.y, y, 1e-3) << j;
    if (std::fabs(y - c.y) < r) {
      EXPECT_NEAR(Dist(p, c), r, 0.01) << j;
      EXPECT_LT(p.x, c.x) << j;  // the nearer side
    } else {
      EXPECT_NEAR(p.x, 60, 1e-3) << j;
    }
  }
  EXPECT_EQ(At(made.Chouten[1]), kSquare[0]);
  EXPECT_EQ(At(made.Chouten[28]), kSquare[3]);
  EXPECT_EQ(s.prompt(), "描画しました");
  EXPECT_EQ(Asked(), 1);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_TRUE(ListEmpty());
}

TEST_F(PlateMesh, NoTakesTheFartherCrossingOnBothFacesOfAThickPlate) {
  const Vec3 c{64, 35, 6};
  const double r = 3;
  Plate(1, kSquare, 2, {0, 0, 2});
  Sphere(2, c, r);
  s.answer(kIdNo, kQuestion);
  Run();
  const int b = NewBlock();
  ASSERT_EQ(b, 3);
  const Block3DRecord& made = f.Block3DTable[b];
  int on_sphere = 0;
  for (int j = 2; j <= 27; ++j)
    for (int off : {0, 1000}) {
      const Vec3 p = At(made.Chouten[j + off]);
      if (std::fabs(p.x - 60) < 1e-3) continue;
      ++on_sphere;
      EXPECT_NEAR(Dist(p, c), r, 0.01) << j + off;
      EXPECT_GT(p.x, c.x) << j + off;
      EXPECT_NEAR(p.z, off == 0 ? 5 : 7, 1e-3) << j + off;
    }
  EXPECT_GE(on_sphere, 4);
  EXPECT_EQ(Asked(), 1);
}

TEST_F(PlateMesh, PointsOnAnElbowLieAtTheTubeRadiusFromTheBendCircle) {
  const Vec3 o{110, 35, 5};
  const double rb = 40, rt = 8;
  Plate(1, kSquare);
  Elbow(2, o, rb, rt, 165, 195);
  s.answer(kIdYes, kQuestion);
  Run();
  const int b = NewBlock();
  ASSERT_EQ(b, 3);
  const Block3DRecord& made = f.Block3DTable[b];
  int fitted = 0;
  for (int j = 2; j <= 27; ++j) {
    const Vec3 p = At(made.Chouten[j]);
    if (std::fabs(p.x - 60) < 1e-3) continue;
    ++fitted;
    const double rho = std::hypot(p.x - o.x, p.y - o.y);
    EXPECT_NEAR(std::hypot(rho - rb, p.z - o.z), rt, 0.01) << j;
  }
  EXPECT_GE(fitted, 8);
}

TEST_F(PlateMesh, TheStepCountFollowsTheEdgeLengthWithinTheCornerLimit) {
  struct Case {
    const char* what;
    double length;
    int corners;
    int count;  // of the new ring; 0: refused
  };
  const Case cases[] = {
      {"10 or less: 10 steps", 8, 4, 5 + 9},     {"50: 25 steps", 50, 4, 5 + 24},
      {"200 or more: 90 steps", 240, 4, 5 + 89}, {"295 corners: 5 steps", 50, 295, 296 + 4},
      {"298 corners: refused", 50, 298, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    std::vector<Vec3> ring = {
        {10, 10, 5}, {60, 10, 5}, {60, 10 + c.length, 5}, {10, 10 + c.length, 5}};
    const int extra = c.corners - 4;
    for (int i = 1; i <= extra; ++i)
      ring.push_back({10, 10 + c.length * (extra + 1 - i) / (extra + 1), 5});
    Plate(1, ring);
    Wall(2, 80, 300);
    Run();
    if (c.count == 0) {
      EXPECT_EQ(NewBlock(), 0);
      EXPECT_EQ(s.prompt(), "分割できません");
      EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
      EXPECT_TRUE(ListEmpty());
      continue;
    }
    const int b = NewBlock();
    ASSERT_NE(b, 0);
    const Block3DRecord& made = f.Block3DTable[b];
    EXPECT_EQ(made.ChoutenKazu, c.count);
    // The whole divided edge lies on the surface.
    const int steps = c.count - (c.corners + 1);
    for (int j = 2; j <= 2 + steps; ++j) EXPECT_NEAR(made.Chouten[j].X, 80, 1e-3) << j;
  }
}

TEST_F(PlateMesh, TheClosingEdgeIsDividedAndTheOtherCornersStay) {
  Plate(1, kSquare);
  Wall(2, 5, 70);
  Run(4, 1, 4);
  const int b = NewBlock();
  ASSERT_EQ(b, 3);
  const Block3DRecord& made = f.Block3DTable[b];
  ASSERT_EQ(made.ChoutenKazu, 5 + 24);
  // The ring now starts at the old second corner; the divided edge runs from (10, 60) down to
  // (10, 10), moved onto x = 5.
  EXPECT_EQ(At(made.Chouten[1]), kSquare[1]);
  EXPECT_EQ(At(made.Chouten[2]), kSquare[2]);
  for (int j = 3; j <= 28; ++j) {
    EXPECT_NEAR(made.Chouten[j].X, 5, 1e-3) << j;
    EXPECT_NEAR(made.Chouten[j].Y, 60 - 2.0 * (j - 3), 1e-3) << j;
  }
  EXPECT_EQ(At(made.Chouten[29]), At(made.Chouten[1]));
}

TEST_F(PlateMesh, ASecondFitOfAFittedRunAddsNoSlots) {
  Plate(1, kSquare);
  Wall(2, 80, 70);
  Run();
  ASSERT_EQ(NewBlock(), 3);
  Wall(4, 90, 70);
  PickEdge(0, 3, 6, 7, 2);
  f.Senhozon3D[1] = 4;
  Kouten3DStart(f);
  const int b = NewBlock();
  ASSERT_EQ(b, 5);
  const Block3DRecord& made = f.Block3DTable[b];
  EXPECT_EQ(made.ChoutenKazu, 5 + 24);
  for (int j = 2; j <= 27; ++j) EXPECT_NEAR(made.Chouten[j].X, 90, 1e-3) << j;
  EXPECT_EQ(At(made.Chouten[28]), kSquare[3]);
}

TEST_F(PlateMesh, AMeshTheEdgeNeverMeetsMakesNothing) {
  Plate(1, kSquare);
  Sphere(2, {64, 120, 5}, 3.5);
  Run();
  EXPECT_EQ(s.prompt(), "交点がありません");
  EXPECT_EQ(s.status(), "");
  EXPECT_EQ(NewBlock(), 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_TRUE(ListEmpty());
}

TEST_F(PlateMesh, APlateWithoutAFreePartNumberIsNotDivided) {
  Block3DRecord& p = Plate(1, kSquare);
  p.Chouten[4].Tag = 255;
  Wall(2, 80, 70);
  Run();
  EXPECT_EQ(s.prompt(), "部品番号が255を越えました");
  EXPECT_EQ(NewBlock(), 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_TRUE(ListEmpty());
}

}  // namespace
}  // namespace vn::test::plate_mesh_test
