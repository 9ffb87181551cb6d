// The three 3D view regions of the canvas: which quadrant is which view, and that a point shown
// in a region and read back with its dropped coordinate is the point itself.
#include <gtest/gtest.h>

#include "kernel/view_region.h"

namespace vn::test::view_region_test {
namespace {

TEST(ViewRegion, QuadrantsAndAxes) {
  EXPECT_EQ(ViewRegionOf(-1, 1), ViewRegion::UpperLeft);
  EXPECT_EQ(ViewRegionOf(-1, -1), ViewRegion::LowerLeft);
  EXPECT_EQ(ViewRegionOf(1, -1), ViewRegion::LowerRight);
  EXPECT_EQ(ViewRegionOf(1, 1), ViewRegion::None);
  EXPECT_EQ(ViewRegionOf(0, -1), ViewRegion::None);  // the axes show nothing
  EXPECT_EQ(ViewRegionOf(-1, 0), ViewRegion::None);
}

TEST(ViewRegion, AProjectedPointReadsBackWithItsDroppedCoordinate) {
  const Vec3 p{3, 5, 7};  // in the positive octant
  struct Case {
    ViewRegion r;
    Vec2 shown;
    double hidden;
  } cases[] = {
      {ViewRegion::UpperLeft, {-3, 7}, 5},   // from the front: x to the left, z up
      {ViewRegion::LowerLeft, {-3, -5}, 7},  // from above
      {ViewRegion::LowerRight, {7, -5}, 3},  // from the side
  };
  for (const Case& c : cases) {
    const Vec2 q = ViewProjection(c.r, p);
    EXPECT_EQ(q, c.shown);
    EXPECT_EQ(ViewRegionOf(q.x, q.y), c.r);  // a point of the octant shows in its own region
    EXPECT_EQ(ViewHidden(c.r, p), c.hidden);
    EXPECT_EQ(ViewPoint(c.r, q.x, q.y, c.hidden), p);
  }
  EXPECT_EQ(ViewProjection(ViewRegion::None, p), (Vec2{0, 0}));
  EXPECT_EQ(ViewHidden(ViewRegion::None, p), 0);
}

TEST(ViewRegion, CoordinatesMatchToTheThousandthWithHalvesUp) {
  EXPECT_FALSE(SameThousandth(2.0004, 2.0006));
  EXPECT_TRUE(SameThousandth(2.0001, 1.9996));
  EXPECT_EQ(Thousandths(1.0006), 1001);
  EXPECT_EQ(Thousandths(1.0004), 1000);
  EXPECT_EQ(Thousandths(-1.0006), -1001);
  EXPECT_EQ(Thousandths(-1.0004), -1000);
}

}  // namespace
}  // namespace vn::test::view_region_test
