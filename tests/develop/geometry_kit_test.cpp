// The small 3D geometry the development tests measure patterns against.
#include <gtest/gtest.h>

#include <cmath>

#include "support/develop_kit.h"

namespace vn::test::geometry_kit_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;

TEST(GeometryKit, SurfacePointsLieOnTheirSurfaces) {
  const Cylinder cyl{{1, 2, 3}, {0, 0, 1}, 50};
  const Cone cone{{0, 0, 100}, {0, 0, -1}, std::atan(0.5)};
  for (double t : {0.0, 0.7, 2.5, 4.0}) {
    const P3 p = cyl.At({1, 0, 0}, t, 33);
    EXPECT_NEAR(cyl.DistanceFromSurface(p), 0, 1e-12);
    EXPECT_NEAR(p.z, 36, 1e-12);
    // On the cone, 40 below the apex the radius is 20.
    const P3 q{20 * std::cos(t), 20 * std::sin(t), 60};
    EXPECT_NEAR(cone.DistanceFromSurface(q), 0, 1e-12);
  }
  EXPECT_GT(cone.DistanceFromSurface({30, 0, 60}), 0);
  EXPECT_LT(cone.DistanceFromSurface({10, 0, 60}), 0);
}

TEST(GeometryKit, IntersectionsOfLinesWithACylinderAndAPlane) {
  const Cylinder cyl{{0, 0, 0}, {0, 0, 1}, 10};
  const auto ts = LineCylinder({-20, 0, 5}, {1, 0, 0}, cyl);
  ASSERT_EQ(ts.size(), 2u);
  EXPECT_NEAR(ts[0], 10, 1e-12);
  EXPECT_NEAR(ts[1], 30, 1e-12);
  EXPECT_TRUE(LineCylinder({-20, 15, 5}, {1, 0, 0}, cyl).empty());
  EXPECT_TRUE(LineCylinder({0, 0, 0}, {0, 0, 1}, cyl).empty());  // along the axis
  P3 at;
  ASSERT_TRUE(SegmentPlane({0, 0, -1}, {0, 0, 3}, Plane{{0, 0, 2}, {0, 0, 5}}, at));
  EXPECT_NEAR(at.z, 2, 1e-12);
  EXPECT_FALSE(SegmentPlane({0, 0, -1}, {0, 0, 1}, Plane{{0, 0, 2}, {0, 0, 1}}, at));
}

TEST(GeometryKit, EllipseAndSpheroidMeasures) {
  EXPECT_NEAR(QuarterEllipse(3, 3), kPiTrue * 3 / 2, 1e-12);
  EXPECT_NEAR(4 * QuarterEllipse(1, 0.5), 4.844224110273838, 1e-12);
  EXPECT_NEAR(4 * QuarterEllipse(0.5, 1), 4.844224110273838, 1e-12);
  EXPECT_NEAR(SpheroidArea(2, 2), 16 * kPiTrue, 1e-9);
  // Oblate and prolate spheroids of nearly equal axes come close to the sphere.
  EXPECT_NEAR(SpheroidArea(2, 1.9999) / (16 * kPiTrue), 1, 1e-4);
  EXPECT_NEAR(SpheroidArea(1.9999, 2) / (16 * kPiTrue), 1, 1e-4);
  // A flat spheroid comes close to a disc with both faces: 2 pi a^2.
  EXPECT_NEAR(SpheroidArea(1, 1e-4) / (2 * kPiTrue), 1, 1e-3);
}

}  // namespace
}  // namespace vn::test::geometry_kit_test
