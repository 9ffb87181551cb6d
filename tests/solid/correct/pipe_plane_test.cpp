// A pipe's clicked end trimmed or lengthened onto a plate's plane or onto the plane through a
// clicked point: the moved ring against the plane computed here, the far ring untouched, every
// vertex kept on its own generator.
#include <gtest/gtest.h>

#include <cmath>

#include "correction_fixture.h"
#include "solid/correct/corrections.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::pipe_plane_test {
namespace {

// The pipe: axis (40, 40) along z from 10 to 60, radius 10, 24 generators.
constexpr double kCx = 40, kCy = 40, kR = 10, kZ0 = 10, kZ1 = 60;
constexpr int kSegments = 24;

// The plane z = z0 + slope * (x - kCx).
struct Plane {
  double z0, slope;
  double z(double x) const { return z0 + slope * (x - kCx); }
};

class PipePlane : public CorrectionTest {
 protected:
  Block3DRecord& ThePipe(double inner = 0) {
    Block3DRecord& p = Pipe(1, kCx, kCy, kR, kZ0, kZ1, kSegments, inner);
    p.Chouten[1999] = {float(kCx), float(kCy), float(kZ0)};
    p.Chouten[2000] = {float(kCx), float(kCy), float(kZ1)};
    return p;
  }
  void ThePlate(const Plane& pl) {
    Plate(2, {{10, 10, pl.z(10)}, {70, 10, pl.z(70)}, {70, 70, pl.z(70)}, {10, 70, pl.z(10)}});
  }
  int SolidsInUse() const {
    int n = 0;
    for (int b = 1; b <= kLastUserBlock; ++b) n += f.Block3DTable[b].Joutai != Block3DJoutai::Free;
    return n;
  }
};

TEST_F(PipePlane, TheClickedEndMovesAlongItsGeneratorsOntoThePlate) {
  struct Case {
    const char* what;
    int near, other;  // the clicked generator, from the end clicked
    Plane plane;
    double inner;
  };
  const Case cases[] = {
      {"a plate beyond ring B lengthens the pipe", 1001, 1, {80, 0}, 0},
      {"a tilted plate between the ends shortens it", 1001, 1, {35, 0.3}, 0},
      {"a click near ring A moves ring A", 1, 1001, {-5, 0.2}, 0},
      {"both surfaces of a thick pipe", 1001, 1, {75, -0.25}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const Block3DRecord before = ThePipe(c.inner);
    ThePlate(c.plane);
    PickVertex(0, 1, c.near, c.other);
    PickFace(1, 2);
    Kouten3DBunki(f);

    const int b = NewBlock();
    ASSERT_NE(b, 0);
    const Block3DRecord& made = f.Block3DTable[b];
    const int moved = c.near < 1000 ? 0 : 1000, kept = 1000 - moved;
    std::vector<int> rows = {0};
    if (c.inner != 0) rows.push_back(300);
    for (int row : rows) {
      for (int i = 1; i <= kSegments + 1; ++i) {
        const Vec3 was = At(before.Chouten[row + moved + i]);
        const Vec3 now = At(made.Chouten[row + moved + i]);
        EXPECT_NEAR(now.x, was.x, 1e-3) << row + moved + i;
        EXPECT_NEAR(now.y, was.y, 1e-3) << row + moved + i;
        EXPECT_NEAR(now.z, c.plane.z(now.x), 1e-3) << row + moved + i;
        EXPECT_EQ(At(made.Chouten[row + kept + i]), At(before.Chouten[row + kept + i]));
      }
    }
    const int axis_moved = moved == 0 ? 1999 : 2000, axis_kept = moved == 0 ? 2000 : 1999;
    EXPECT_NEAR(made.Chouten[axis_moved].Z, c.plane.z(kCx), 1e-3);
    EXPECT_EQ(At(made.Chouten[axis_kept]), At(before.Chouten[axis_kept]));
    EXPECT_EQ(made.Kata, before.Kata);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_TRUE(ListEmpty());
  }
}

// The angle between the axis and the normal of the plane through three ring points, degrees.
double NormalToAxis(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 n = cross(b - a, c - a);
  return std::acos(std::fabs(n.z) / length(n)) * 180 / 3.14159265358979;
}

TEST_F(PipePlane, APointTargetCutsSquareOrAtTheTypedAngleForAPlainPipe) {
  struct Case {
    const char* angle;
    double inner;
    double normal_to_axis;
  };
  const Case cases[] = {
      {"90", 0, 0},
      {"30", 0, 60},
      {"4", 0, 0},   // below 5 degrees the cut is square
      {"30", 7, 0},  // a thick pipe is always cut square
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.angle) + (c.inner != 0 ? " thick" : ""));
    Fresh();
    f.Texty->SetText(c.angle);
    const Block3DRecord before = ThePipe(c.inner);
    PickVertex(0, 1, 1001, 1);
    // The front view shows (x, z) at (-x, z): the point x = 45, z = 40.
    Setsudan3DTen(f, -45, 40);
    const int b = NewBlock();
    ASSERT_NE(b, 0);
    const Block3DRecord& made = f.Block3DTable[b];
    const Vec3 p0 = At(made.Chouten[1001]), p1 = At(made.Chouten[1001 + kSegments / 3]),
               p2 = At(made.Chouten[1001 + 2 * kSegments / 3]);
    EXPECT_NEAR(NormalToAxis(p0, p1, p2), c.normal_to_axis, 0.05);
    const Vec3 n = cross(p1 - p0, p2 - p0);
    for (int i = 1; i <= kSegments + 1; ++i) {
      const Vec3 q = At(made.Chouten[1000 + i]);
      EXPECT_NEAR(dot(q - p0, n) / length(n), 0, 1e-3) << i;
      EXPECT_NEAR(q.x, before.Chouten[1000 + i].X, 1e-3) << i;
      EXPECT_NEAR(q.y, before.Chouten[1000 + i].Y, 1e-3) << i;
      EXPECT_EQ(At(made.Chouten[i]), At(before.Chouten[i]));
    }
    if (c.normal_to_axis == 0) {
      EXPECT_NEAR(p0.z, 40, 1e-3);
      EXPECT_NEAR(made.Chouten[2000].Z, 40, 1e-3);
    }
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  }
}

TEST_F(PipePlane, AParallelPlateGivesAnExactCopy) {
  const Block3DRecord before = ThePipe();
  Plate(2, {{20, 20, 0}, {20, 60, 0}, {20, 60, 80}, {20, 20, 80}});
  PickVertex(0, 1, 1001, 1);
  PickFace(1, 2);
  Kouten3DBunki(f);
  const int b = NewBlock();
  ASSERT_NE(b, 0);
  for (int i = 1; i <= 2000; ++i)
    EXPECT_EQ(At(f.Block3DTable[b].Chouten[i]), At(before.Chouten[i])) << i;
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
}

TEST_F(PipePlane, ClicksThatShowNoVertexChangeNothing) {
  struct Case {
    const char* what;
    bool first;
    const char* prompt;
  };
  const Case cases[] = {
      {"the first line is not the pipe's", true,
       "1立体交点が定まりません。図形を回転さして再度クリックせよ。"},
      {"the second line is not the plate's", false,
       "2立体交点が定まりません。図形を回転さして再度クリックせよ。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    ThePipe();
    ThePlate({35, 0});
    PickVertex(0, 1, 1001, 1);
    PickFace(1, 2);
    // A line of the other solid stands in for the pick of this one.
    if (c.first) {
      f.KrickSen[0] = f.KrickSen[1];
    } else {
      f.KrickSen[1] = LineOf(1, 1001, 1, ViewRegion::UpperLeft);
    }
    const int in_use = SolidsInUse();
    Kouten3DBunki(f);
    EXPECT_EQ(s.prompt(), c.prompt);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(SolidsInUse(), in_use);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  }
}

}  // namespace
}  // namespace vn::test::pipe_plane_test
