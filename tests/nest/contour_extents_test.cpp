// The extents of the shared contour points: every point but the closing one, which repeats the
// first.
#include <gtest/gtest.h>

#include <vector>

#include "nest/nesting.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::contour_extents_test {
namespace {

struct P {
  double x, y, z;
};

void fill(Form1& f, const std::vector<P>& points) {
  f.ImtoTen.Fresh(static_cast<long long>(points.size()) - 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    GaikeiRecord& r = f.ImtoTen[static_cast<long long>(i)];
    r.X = points[i].x;
    r.Y = points[i].y;
    r.Z = points[i].z;
  }
  f.ImtoKazu = static_cast<std::int32_t>(points.size()) - 1;
}

TEST(ContourExtents, AllPointsButTheClosingOneInXYAndZ) {
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  // The closing point lies beyond the others: it must not count.
  fill(f, {{-3, 2, 7}, {5, -4, -1}, {1, 9, 0}, {40, 40, 40}});
  ImtoMinMaxZ(f);
  EXPECT_EQ(f.HaniXmax, 5);
  EXPECT_EQ(f.HaniXmin, -3);
  EXPECT_EQ(f.HaniYmax, 9);
  EXPECT_EQ(f.HaniYmin, -4);
  EXPECT_EQ(f.HaniZmax, 7);
  EXPECT_EQ(f.HaniZmin, -1);
  // No contour: the start values stay.
  fill(f, {{1, 1, 1}});
  ImtoMinMaxZ(f);
  EXPECT_EQ(f.HaniXmax, -1000000);
  EXPECT_EQ(f.HaniXmin, 1000000);
  EXPECT_EQ(f.HaniYmax, -1000000);
  EXPECT_EQ(f.HaniYmin, 1000000);
  EXPECT_EQ(f.HaniZmax, -1000000);
  EXPECT_EQ(f.HaniZmin, 1000000);
}

}  // namespace
}  // namespace vn::contour_extents_test
