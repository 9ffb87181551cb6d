// The hole a sphere cuts through a plate: on each face the sphere reaches, a closed ring at
// six-degree steps of the circle of radius sqrt(R^2 - d^2) about the foot of the centre, checked
// against that circle laid into the face's plane; a face it does not reach refuses the hole and
// changes nothing; a sphere wider than the plate keeps only the crossings inside the outline.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <vector>

#include "../correct/correction_fixture.h"
#include "../correct/mesh_solids.h"
#include "solid/correct/correction_family.h"
#include "solid/holes/hole_builders.h"

namespace vn::test::sphere_plate_hole_test {
namespace {

namespace bg = boost::geometry;
using Flat = bg::model::d2::point_xy<double>;

constexpr double kPi = 3.14159265358979;
constexpr double kStep = kPi / 30;  // the mesh's six degrees
constexpr double kThick = 3;

// The plate's front face: the plane through (40, 40, z0) rising by the angle `along_x` along x
// and by `along_y` along y (radians), over 10..70 in x and y; the back face is the front moved
// up by kThick.
struct Face {
  double z0, along_x = 0, along_y = 0;
  Vec3 normal() const { return Unit({-std::tan(along_x), -std::tan(along_y), 1}); }
  // In-plane axes: up the slope along x, and the one square to it.
  Vec3 across() const { return Unit({1, 0, std::tan(along_x)}); }
  Vec3 up() const { return cross(normal(), across()); }
  Vec3 at(double x, double y, double lift = 0) const {
    return {x, y, z0 + std::tan(along_x) * (x - 40) + std::tan(along_y) * (y - 40) + lift};
  }
  // The origin of the back face's plane: the front's moved up by the thickness.
  Vec3 origin(bool back) const { return at(40, 40, back ? kThick : 0); }
  static Vec3 Unit(Vec3 v) { return v * (1 / length(v)); }
};

class SpherePlateHole : public CorrectionTest {
 protected:
  void SetUp() override { Arm(); }
  void Arm() {
    Fresh();
    f.Henshu3DKind = Henshu3DKind::Hole;
  }
  // Plate 2 over the face; without thickness a plate of type 1.
  Block3DRecord& ThePlate(const Face& p, double thickness = kThick) {
    return Plate(2,
                 {p.at(10, 10), p.at(70, 10), p.at(70, 70), p.at(10, 70)}, thickness,
                 {0, 0, thickness});
  }
  // Sphere 1 through the two picks: the plate by a line of its front face.
  void Cut(Vec3 centre, double r) {
    MeshSphere(f, 1, centre, r);
    f.Senhozon3D[0] = 1;
    PickFace(1, 2);
    KyuuItaAna3D(f);
  }
  // The refused hole leaves the sphere and the plate as they were and no block taken.
  void ExpectNothingChanged() {
    EXPECT_EQ(s.status(), kNoHole);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(BlocksInUse(), 2);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_EQ(f.Block3DTable[3].Kata, 0);
    EXPECT_TRUE(ListEmpty());
  }
};

// The distance of the centre from a face plane must not fall on one of the mesh's rings: a ring
// lying in the plane would count its points twice, once for each meridian segment ending there.
void ExpectOffTheRings(double d, double r) {
  const double steps = std::acos(std::fabs(d) / r) / kStep;
  ASSERT_GT(std::fabs(steps - std::round(steps)), 0.05) << "distance " << d << " radius " << r;
}

TEST_F(SpherePlateHole, EachFaceGetsAClosedRingOnTheCircleTheFaceCutsFromTheSphere) {
  struct Case {
    const char* what;
    double along_x, along_y;  // degrees
    double height;  // of the centre over the front face, along its normal
    double r;
    double u, w;  // the centre's foot on the front face from (40, 40) along its two axes
  };
  const Case cases[] = {
      {"a level plate, centre inside it", 0, 0, 1.2, 5, 0, 0},
      {"rising 30 degrees along y, off the middle", 0, 30, 1.1, 5, 6, -4},
      {"rising 60 degrees along y", 0, 60, 0.6, 4, -8, 7},
      {"rising 30 degrees along x, centre before the front face", 30, 0, -0.6, 5, 3, 3},
      {"rising along both, off the middle", 25, 40, 1.3, 5, -4, 5},
      {"centre beyond the back face", 0, 0, 3.4, 5, -5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    const Face face{30, c.along_x * kPi / 180, c.along_y * kPi / 180};
    ThePlate(face);
    const Vec3 foot = face.origin(false) + face.across() * c.u + face.up() * c.w;
    const Vec3 centre = foot + face.normal() * c.height;
    Cut(centre, c.r);

    const int n = NewBlock();
    ASSERT_NE(n, 0);
    const Block3DRecord& made = f.Block3DTable[n];
    EXPECT_EQ(made.Kata, BlockKata::ThickPlate);
    EXPECT_EQ(made.AnaFlag, BlockFlag::Yes);
    // One point per meridian, the last closing the ring on the first.
    ASSERT_EQ(made.AnaTenKazu, 61);
    for (bool back : {false, true}) {
      SCOPED_TRACE(back ? "back face" : "front face");
      const Vec3 o = face.origin(back);
      const double d = dot(centre - o, face.normal());
      ExpectOffTheRings(d, c.r);
      const double rho = std::sqrt(c.r * c.r - d * d);
      const Vec3 middle = centre - face.normal() * d;
      const std::vector<Vec3> ring = HoleRing(n, back ? 1300 : 300);
      bg::model::polygon<Flat> hole;
      double last_angle = 0;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3 q = ring[i] - middle;
        // On the face, on the circle (the mesh's chords lie a little inside the sphere).
        EXPECT_NEAR(dot(ring[i] - o, face.normal()), 0, 1e-3) << i;
        const double a = dot(q, face.across()), b = dot(q, face.up());
        EXPECT_NEAR(std::hypot(a, b), rho, 0.01) << i;
        // Six degrees on from the point before, all the same way round.
        const double angle = std::atan2(b, a);
        if (i > 0) {
          const double turn = std::remainder(angle - last_angle, 2 * kPi);
          EXPECT_NEAR(std::fabs(turn), kStep, 1e-3) << i;
        }
        last_angle = angle;
        if (i + 1 < ring.size()) bg::append(hole.outer(), Flat(a, b));
      }
      EXPECT_LT(distance(ring.back(), ring.front()), 1e-4);
      bg::correct(hole);
      EXPECT_TRUE(bg::is_simple(hole));
      // The 60-gon in the circle.
      const double want = 30 * rho * rho * std::sin(kStep);
      EXPECT_NEAR(bg::area(hole), want, want * 0.005);
    }
    // The outline is the plate's own and the centre-line slots are left alone.
    EXPECT_EQ(Ring(n), Ring(2));
    EXPECT_EQ(Ring(n, 1000), Ring(2, 1000));
    EXPECT_EQ(made.ChuusinFlag, BlockFlag::No);
  }
}

TEST_F(SpherePlateHole, TheCommitHidesThePlateAndReportsTheDrawing) {
  ThePlate({30, 0});
  f.Text1->SetText("before");
  Cut({40, 40, 32}, 5);
  ExpectHoleCommitted();
  EXPECT_EQ(s.prompt(), "描画しました");
  EXPECT_EQ(s.status(), "");
}

TEST_F(SpherePlateHole, ASphereThatMissesAFaceOfAThickPlateHasNoHole) {
  struct Case {
    const char* what;
    Vec3 centre;
    double r;
  };
  // The front face at z = 30, the back face at 33, over 10..70.
  const Case cases[] = {
      {"reaches only the front face", {40, 40, 27}, 5},
      {"reaches only the back face", {40, 40, 38}, 5},
      {"short of the plate", {40, 40, 22}, 5},
      {"beside the plate", {120, 40, 31.5}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arm();
    ThePlate({30, 0});
    Cut(c.centre, c.r);
    ExpectNothingChanged();
  }
}

TEST_F(SpherePlateHole, ACutSphereCutsAsTheWholeSphereOfItsCentreAndRadius) {
  ThePlate({30, 0});
  MeshSphere(f, 1, {40, 40, 32}, 5);
  // A cap: its mesh stops short of both faces, yet the whole sphere reaches them.
  Block3DRecord& s1 = f.Block3DTable[1];
  s1.AnaFlag = BlockFlag::Yes;
  for (int k = 10; k <= 1900; ++k) s1.Chouten[k] = s1.Chouten[1];
  f.Senhozon3D[0] = 1;
  PickFace(1, 2);
  KyuuItaAna3D(f);
  const int n = NewBlock();
  ASSERT_NE(n, 0);
  for (const Vec3& p : HoleRing(n, 1300))
    EXPECT_NEAR(std::hypot(p.x - 40, p.y - 40), std::sqrt(24.0), 0.01);
}

// A plate without thickness has no back face of its own: the ring on its face is the hole.
TEST_F(SpherePlateHole, APlateWithoutThicknessIsHoledByItsFaceAlone) {
  ThePlate({30, 0}, 0);
  ASSERT_EQ(f.Block3DTable[2].Kata, 1);
  Cut({40, 40, 32}, 5);
  const int n = NewBlock();
  ASSERT_NE(n, 0);
  EXPECT_EQ(f.Block3DTable[n].AnaTenKazu, 61);
  for (const Vec3& p : HoleRing(n, 300)) {
    EXPECT_NEAR(std::hypot(p.x - 40, p.y - 40), std::sqrt(21.0), 0.01);
    EXPECT_NEAR(p.z, 30, 1e-4);
  }
}

TEST_F(SpherePlateHole, ASphereWiderThanThePlateKeepsOnlyTheCrossingsInsideTheOutline) {
  // The face circles (radius 36 on the front, sqrt(1299) on the back) run outside the square of
  // half-width 30 about the centre's foot except near its corners.
  const Vec3 centre{40, 40, 32};
  const double r = std::sqrt(36.0 * 36 + 4);
  ThePlate({30, 0});
  Cut(centre, r);
  const int n = NewBlock();
  ASSERT_NE(n, 0);
  bg::model::polygon<Flat> outline{{{10, 10}, {70, 10}, {70, 70}, {10, 70}, {10, 10}}};
  bg::correct(outline);
  bg::model::linestring<Flat> edges;
  for (const Flat& corner : outline.outer()) bg::append(edges, corner);
  for (bool back : {false, true}) {
    SCOPED_TRACE(back ? "back face" : "front face");
    const double d = back ? 1 : 2, face_z = back ? 33 : 30;
    ExpectOffTheRings(d, r);
    const double rho = std::sqrt(r * r - d * d);
    // The meridians start along the plate's edge from corner 2 to corner 3 (+y) and turn
    // towards corner 1 (-x): the points of the circle at their angles that lie inside.
    std::vector<Flat> want;
    for (int j = 0; j <= 60; ++j) {
      const Flat p(40 - rho * std::sin(j * kStep), 40 + rho * std::cos(j * kStep));
      // Far from the outline on either side, so that the probe radius decides nothing.
      const double margin = bg::distance(p, edges);
      ASSERT_GT(margin, 0.5) << j;
      if (bg::within(p, outline)) want.push_back(p);
    }
    ASSERT_EQ(want.size(), 16u);
    const std::vector<Vec3> ring = HoleRing(n, back ? 1300 : 300);
    // The shorter ring would repeat its last point; here both have the same count.
    ASSERT_EQ(ring.size(), want.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
      EXPECT_NEAR(ring[i].x, want[i].x(), 0.1) << i;
      EXPECT_NEAR(ring[i].y, want[i].y(), 0.1) << i;
      EXPECT_NEAR(ring[i].z, face_z, 1e-3) << i;
      EXPECT_TRUE(bg::within(Flat(ring[i].x, ring[i].y), outline)) << i;
    }
  }
}

TEST_F(SpherePlateHole, ASecondPickOffThePlatesEdgesIsRefusedBeforeAnyBlockIsTaken) {
  ThePlate({30, 0});
  MeshSphere(f, 1, {40, 40, 32}, 5);
  // A line of the sphere given as the plate's line.
  std::int32_t sphere_line = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo && sphere_line == 0; ++i)
    if (f.SenJoutai[i] == kBlockCodeBase + 1) sphere_line = i;
  ASSERT_NE(sphere_line, 0);
  f.Senhozon3D[0] = 1;
  Pick(1, 2, sphere_line);
  KyuuItaAna3D(f);
  EXPECT_EQ(s.prompt(), kNoSecondEdge);
  EXPECT_EQ(NewBlock(), 0);
  EXPECT_EQ(BlocksInUse(), 2);
  EXPECT_TRUE(ListEmpty());
}

TEST_F(SpherePlateHole, NoFreeBlockLeavesEverythingAsItWas) {
  ThePlate({30, 0});
  for (int b = 3; b <= 100; ++b) PointBlock(b, 0, 0, 0);
  Cut({40, 40, 32}, 5);
  EXPECT_EQ(s.prompt(), kTooManyBlocks);
  EXPECT_EQ(NewBlock(), 0);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[2].AnaFlag, 0);
}

}  // namespace
}  // namespace vn::test::sphere_plate_hole_test
