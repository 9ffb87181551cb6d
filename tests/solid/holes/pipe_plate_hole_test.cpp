// The hole a pipe cuts through a plate: the two rings against the circle or ellipse computed
// here in the plate's plane, the centre line's crossings, the levelling of unequal rings, the
// point limit, the refusals and what the picks and the old plate are left as.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>

#include "../correct/correction_fixture.h"
#include "solid/holes/hole_builders.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::pipe_plate_hole_test {
namespace {

namespace bg = boost::geometry;
using Flat = bg::model::d2::point_xy<double>;

constexpr double kPi = 3.14159265358979;
// The pipe: axis (40, 40) along z from 10 to 60, radius 10.
constexpr double kCx = 40, kCy = 40, kR = 10, kZ0 = 10, kZ1 = 60;
constexpr int kSegments = 64;

// The plate's front face z = z0 + slope * (y - kCy) over 10..70 in x and y, its back face the
// front moved up by `thickness`.
struct Tilt {
  double z0, slope;
  double z(double y) const { return z0 + slope * (y - kCy); }
};

class PipePlateHole : public CorrectionTest {
 protected:
  void SetUp() override { Arm(); }
  void Arm() {
    Fresh();
    f.Henshu3DKind = Henshu3DKind::Hole;
  }
  Block3DRecord& ThePipe(int segments = kSegments, double inner = 0, bool axis = true) {
    Block3DRecord& p = Pipe(1, kCx, kCy, kR, kZ0, kZ1, segments, inner);
    if (axis) {
      p.Chouten[1999] = {float(kCx), float(kCy), float(kZ0)};
      p.Chouten[2000] = {float(kCx), float(kCy), float(kZ1)};
      p.ChuusinFlag = BlockFlag::Yes;
    }
    return p;
  }
  Block3DRecord& ThePlate(const Tilt& t, double thickness = 5, Vec3 shift = {0, 0, 0}) {
    return Plate(2, {{10, 10, t.z(10)}, {70, 10, t.z(10)}, {70, 70, t.z(70)}, {10, 70, t.z(70)}},
                 thickness, Vec3{0, 0, thickness} + shift);
  }
  // Clicked near the generator's end at ring B (slot 1001), the plate by a face line.
  void PickBoth(int near = 1001, int other = 1) {
    PickVertex(0, 1, near, other);
    PickFace(1, 2);
  }
};

TEST_F(PipePlateHole, RingsFollowTheCircleOrEllipseOnBothFaces) {
  struct Case {
    double degrees;
  };
  const Case cases[] = {{0}, {30}, {60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    Arm();
    const double th = c.degrees * kPi / 180, ct = std::cos(th);
    const Tilt front{30, std::tan(th)};
    ThePipe();
    ThePlate(front);
    PickBoth();
    AnaAke3D(f);

    const int n = NewBlock();
    ASSERT_NE(n, 0);
    const Block3DRecord& made = f.Block3DTable[n];
    EXPECT_EQ(made.AnaFlag, BlockFlag::Yes);
    EXPECT_EQ(made.Kata, BlockKata::ThickPlate);
    ASSERT_EQ(made.AnaTenKazu, kSegments + 1);
    for (int base : {300, 1300}) {
      SCOPED_TRACE(base);
      const double lift = base == 300 ? 0 : 5;
      // The ring laid into its face's plane: u along x, w up the slope from the axis foot.
      const Vec3 foot{kCx, kCy, front.z(kCy) + lift};
      bg::model::polygon<Flat> hole;
      double most_u = 0, most_w = 0;
      for (const Vec3& p : HoleRing(n, base)) {
        EXPECT_NEAR(std::hypot(p.x - kCx, p.y - kCy), kR, 1e-3);
        EXPECT_NEAR(p.z, front.z(p.y) + lift, 1e-3);
        const Vec3 d = p - foot;
        const double u = d.x, w = d.y * ct + d.z * std::sin(th);
        most_u = std::max(most_u, std::fabs(u));
        most_w = std::max(most_w, std::fabs(w));
        bg::append(hole.outer(), Flat(u, w));
      }
      bg::correct(hole);
      EXPECT_NEAR(most_u, kR, 2e-3);
      EXPECT_NEAR(most_w, kR / ct, 2e-3 / ct);
      const double want = kPi * kR * kR / ct;
      EXPECT_NEAR(std::fabs(bg::area(hole)), want, want * 0.005);
    }
    // The centre line's crossings lie on the axis, one on each face.
    EXPECT_EQ(made.ChuusinFlag, BlockFlag::Yes);
    EXPECT_NEAR(made.Chouten[1999].X, kCx, 1e-3);
    EXPECT_NEAR(made.Chouten[1999].Y, kCy, 1e-3);
    EXPECT_NEAR(made.Chouten[1999].Z, front.z(kCy), 1e-3);
    EXPECT_NEAR(made.Chouten[2000].X, kCx, 1e-3);
    EXPECT_NEAR(made.Chouten[2000].Y, kCy, 1e-3);
    EXPECT_NEAR(made.Chouten[2000].Z, front.z(kCy) + 5, 1e-3);
    // The outline is the plate's own.
    EXPECT_EQ(Ring(n), Ring(2));
    EXPECT_EQ(Ring(n, 1000), Ring(2, 1000));
  }
}

TEST_F(PipePlateHole, TheCommitHidesThePlateAndMarksTheHoledCopyNew) {
  ThePipe();
  ThePlate({30, 0});
  PickBoth();
  AnaAke3D(f);
  ExpectHoleCommitted();
}

TEST_F(PipePlateHole, TheHoledCopyCarriesTheMarkOfAHoleCutByAPipe) {
  ThePipe();
  Block3DRecord& plate = ThePlate({30, 0});
  plate.Chouten[2010].X = 7;
  PickBoth();
  AnaAke3D(f);
  const int n = NewBlock();
  ASSERT_NE(n, 0);
  EXPECT_EQ(f.Block3DTable[n].Chouten[2010].X, 2.0f);
  // The picked plate keeps its own slot.
  EXPECT_EQ(f.Block3DTable[2].Chouten[2010].X, 7.0f);
}

TEST_F(PipePlateHole, EitherEndClickedAndASecondSurfaceCutTheHole) {
  struct Case {
    const char* what;
    int near, other;
    double inner;
    double radius;  // of the surface whose edges cut
  };
  const Case cases[] = {
      {"clicked at ring B", 1001, 1, 0, kR},
      {"clicked at ring A", 1, 1001, 0, kR},
      {"a thick pipe's outer surface", 1001, 1, 7, kR},
      {"a thick pipe's inner surface", 1301, 301, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    ThePipe(kSegments, c.inner);
    ThePlate({30, 0.2});
    PickBoth(c.near, c.other);
    AnaAke3D(f);
    const int n = NewBlock();
    ASSERT_NE(n, 0);
    ASSERT_EQ(f.Block3DTable[n].AnaTenKazu, kSegments + 1);
    for (int base : {300, 1300})
      for (const Vec3& p : HoleRing(n, base))
        EXPECT_NEAR(std::hypot(p.x - kCx, p.y - kCy), c.radius, 1e-3) << base;
  }
}

TEST_F(PipePlateHole, APipeShortOfThePlateCutsItBeyondTheClickedEndOnly) {
  struct Case {
    const char* what;
    int near, other;
    bool holed;
  };
  // The plate lies above the pipe's ring B at z = 60.
  const Case cases[] = {
      {"beyond the clicked end", 1001, 1, true},
      {"behind the far end", 1, 1001, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    ThePipe();
    ThePlate({80, 0});
    PickBoth(c.near, c.other);
    AnaAke3D(f);
    if (c.holed) {
      EXPECT_NE(NewBlock(), 0);
    } else {
      EXPECT_EQ(NewBlock(), 0);
      EXPECT_EQ(f.Text1->Text(), "穴の頂点０です．");
      EXPECT_EQ(BlocksInUse(), 2);
      EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    }
  }
}

TEST_F(PipePlateHole, AFaceTheHoleCannotReachRefusesTheHoleAndChangesNothing) {
  struct Case {
    const char* what;
    Vec3 shift;  // of the back face beside the front
    double thickness;
    double axis_x;
    const char* message;
  };
  const Case cases[] = {
      // The back face lies beside the front: a pipe at x = 100 meets only the back face, one at
      // x = 40 only the front.
      {"only the back face", {60, 0, 0}, 5, 100, kNoHole},
      {"only the front face of a thick plate", {60, 0, 0}, 5, 40, kNoHole},
      {"beside the plate", {0, 0, 0}, 5, 200, "穴の頂点０です．"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    Block3DRecord& p = Pipe(1, c.axis_x, kCy, kR, kZ0, kZ1, 24);
    p.ChuusinFlag = BlockFlag::No;
    ThePlate({30, 0}, c.thickness, c.shift);
    PickBoth();
    AnaAke3D(f);
    EXPECT_EQ(f.Text1->Text(), c.message);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(BlocksInUse(), 2);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_EQ(f.Block3DTable[3].Kata, 0);
  }
}

TEST_F(PipePlateHole, APipeAlongThePlateHasNoHole) {
  // The pipe along y at height 30, the plate z = 30 ... 35 under it parallel to its axis.
  Block3DRecord& p = f.Block3DTable[1];
  p.Joutai = Block3DJoutai::Shown;
  p.Kata = BlockKata::Pipe;
  p.TojiFlag = BlockFlag::Yes;
  p.ChoutenKazu = 25;
  for (int k = 0; k <= 24; ++k) {
    const double a = 2 * kPi * k / 24;
    const float x = float(kCx + kR * std::cos(a)), z = float(50 + kR * std::sin(a));
    p.Chouten[k + 1] = {x, 20, z};
    p.Chouten[k + 1001] = {x, 60, z};
  }
  BLOCK0DRAW(f, 1);
  ThePlate({30, 0});
  PickBoth();
  AnaAke3D(f);
  EXPECT_EQ(f.Text1->Text(), "穴の頂点０です．");
  EXPECT_EQ(NewBlock(), 0);
}

TEST_F(PipePlateHole, ThePointLimitIsThreeHundredPerRing) {
  struct Case {
    int segments;  // the closed rim gives one crossing more
    bool holed;
  };
  const Case cases[] = {{299, true}, {300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.segments);
    Arm();
    ThePipe(c.segments, 0, false);
    ThePlate({30, 0});
    PickBoth();
    AnaAke3D(f);
    if (c.holed) {
      const int n = NewBlock();
      ASSERT_NE(n, 0);
      EXPECT_EQ(f.Block3DTable[n].AnaTenKazu, 300);
    } else {
      EXPECT_EQ(f.Text1->Text(), "穴の頂点が300を越えました。");
      EXPECT_EQ(NewBlock(), 0);
      EXPECT_EQ(BlocksInUse(), 2);
    }
  }
}

TEST_F(PipePlateHole, APipeWithoutItsCentreLineLeavesThePlatesSlots) {
  ThePipe(kSegments, 0, false);
  Block3DRecord& plate = ThePlate({30, 0});
  plate.Chouten[1999] = {1, 2, 3};
  plate.Chouten[2000] = {4, 5, 6};
  PickBoth();
  AnaAke3D(f);
  const int n = NewBlock();
  ASSERT_NE(n, 0);
  EXPECT_EQ(f.Block3DTable[n].ChuusinFlag, 0);
  EXPECT_EQ(At(f.Block3DTable[n].Chouten[1999]), (Vec3{1, 2, 3}));
  EXPECT_EQ(At(f.Block3DTable[n].Chouten[2000]), (Vec3{4, 5, 6}));
}

TEST_F(PipePlateHole, OnlyAPipeOrASphereFirstAndAPlateOrPipeSecondIsHandedOn) {
  struct Case {
    const char* what;
    std::uint8_t first, second;
  };
  const Case cases[] = {
      {"a plate first", 2, 5},
      {"a plate first, a plate second", 1, 2},
      {"a sphere first, a pipe second", 9, 5},
      {"a pipe first, a sphere second", 5, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    ThePipe();
    ThePlate({30, 0});
    f.Block3DTable[1].Kata = c.first;
    f.Block3DTable[2].Kata = c.second;
    PickBoth();
    AnaAke3D(f);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(BlocksInUse(), 2);
    EXPECT_EQ(f.Text1->Text(), "");
  }
}

TEST(HoleRings, TheShorterRingRepeatsItsLastPoint) {
  struct Case {
    int c1, c2;
    int h;
    int repeated_from, repeated_to, source;
  };
  const Case cases[] = {
      {12, 10, 12, 1311, 1312, 1310},
      {10, 12, 12, 311, 312, 310},
      {0, 3, 3, 301, 303, 300},
      {5, 5, 5, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.c1 << " and " << c.c2);
    static Block3DRecord b;
    b = Block3DRecord{};
    for (int i = 0; i <= 20; ++i) {
      b.Chouten[300 + i] = {float(i), 1, 0};
      b.Chouten[1300 + i] = {float(i), 2, 0};
    }
    b.Chouten[300 + c.c1 + 1] = {-1, -1, -1};
    b.Chouten[1300 + c.c2 + 1] = {-1, -1, -1};
    EXPECT_EQ(level_hole_rings(b, c.c1, c.c2), c.h);
    EXPECT_EQ(b.AnaTenKazu, c.h);
    for (int s = c.repeated_from; s <= c.repeated_to; ++s)
      EXPECT_EQ(At(b.Chouten[s]), At(b.Chouten[c.source])) << s;
    // The longer ring is untouched.
    const int longer = c.c1 < c.c2 ? 1300 : 300;
    for (int s = 1; s <= c.h; ++s) EXPECT_EQ(b.Chouten[longer + s].X, float(s)) << longer + s;
  }
}

}  // namespace
}  // namespace vn::test::pipe_plate_hole_test
