// The corners that fix a polygon's plane frame: the usual corners 1, 2 and the last when they
// span the polygon, other corners where those line up or coincide, and no plane for a polygon
// on one line.
#include <gtest/gtest.h>

#include <vector>

#include "kernel/spanning_corners.h"

namespace vn::test::spanning_corners_test {
namespace {

SpanningCorners corners_of(const std::vector<Vec3>& p) {
  return spanning_corners(static_cast<int>(p.size()), [&](int i) { return p[i - 1]; });
}

TEST(SpanningCorners, UsualCornersOrTheFarthestOffTheirLine) {
  struct Case {
    const char* what;
    std::vector<Vec3> corners;
    int origin, x, y;
    bool flat;
  } cases[] = {
      {"a square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1, 2, 4, true},
      // Starting in the middle of the bottom side: 1, 2 and the last lie on one line; the corner
      // farthest off the line 1–2 is the top one.
      {"mid-side start",
       {{5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}},
       1,
       2,
       4,
       true},
      // A cone's apex repeated: corner 2 coincides with corner 1.
      {"repeated corner", {{0, 0, 5}, {0, 0, 5}, {4, 0, 0}, {0, 4, 0}}, 1, 3, 4, true},
      {"on one line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, 1, 2, 0, false},
      {"one point", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 1, 0, 3, false},
  };
  for (const Case& c : cases) {
    const SpanningCorners s = corners_of(c.corners);
    EXPECT_EQ(s.origin, c.origin) << c.what;
    EXPECT_EQ(s.x, c.x) << c.what;
    EXPECT_EQ(s.y, c.y) << c.what;
    EXPECT_EQ(s.flat, c.flat) << c.what;
    if (!s.flat) continue;
    // The three corners chosen span the plane: they are not on one line.
    const Vec3 o = c.corners[s.origin - 1];
    EXPECT_GT(length(cross(c.corners[s.x - 1] - o, c.corners[s.y - 1] - o)), 0) << c.what;
  }
}

}  // namespace
}  // namespace vn::test::spanning_corners_test
