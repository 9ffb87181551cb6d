#include "kernel/flat_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vn::flat_outline_test {
namespace {

void expect_vec(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-12) << what;
  EXPECT_NEAR(got.y, want.y, 1e-12) << what;
  EXPECT_NEAR(got.z, want.z, 1e-12) << what;
}

// The frame of an outline in the plane x + z = 10 (a 45° slope): u along the first edge, v square
// to it in the plane, and the corners laid flat keep their distances.
TEST(KernelFlatOutline, TheFrameOfASlopedOutlineLaysItFlatTrue) {
  const double h = std::sqrt(0.5);
  // An L-shaped (concave) outline on the slope: 40 wide along y, 30 up the slope.
  std::vector<Vec3> l;
  const double flat[][2] = {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}};
  for (const auto& p : flat) l.push_back({10 - p[1] * h, p[0], p[1] * h});
  const PlaneFrame fr = plane_frame(l);
  expect_vec(fr.origin, l[0], "origin");
  expect_vec(fr.u, {0, 1, 0}, "u");
  // Counter-clockwise seen from the normal: v goes up the slope.
  expect_vec(fr.v, {-h, 0, h}, "v");
  for (std::size_t i = 0; i < l.size(); ++i) {
    const Vec2 q = fr.at(l[i]);
    EXPECT_NEAR(q.x, flat[i][0], 1e-12) << i;
    EXPECT_NEAR(q.y, flat[i][1], 1e-12) << i;
  }
}

TEST(KernelFlatOutline, ADegenerateOutlineGivesTheXYAxes) {
  const std::vector<std::vector<Vec3>> outlines = {
      {}, {{5, 5, 5}}, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}};  // nothing, a point, a line
  for (const auto& o : outlines) {
    const PlaneFrame fr = plane_frame(o);
    expect_vec(fr.u, {1, 0, 0}, "u");
    expect_vec(fr.v, {0, 1, 0}, "v");
  }
}

TEST(KernelFlatOutline, InsideTheConcaveOutline) {
  const std::vector<Vec2> l = {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}};
  const struct {
    Vec2 p;
    bool in;
  } cases[] = {{{5, 5}, true},   {{35, 5}, true},   {{5, 25}, true},  {{20, 20}, false},
               {{-1, 5}, false}, {{41, 5}, false},  {{5, 31}, false}, {{35, 15}, false},
               {{9.999, 29}, true}, {{10.001, 29}, false}};
  for (const auto& c : cases) EXPECT_EQ(inside_outline(l, c.p), c.in) << c.p.x << "," << c.p.y;
  EXPECT_FALSE(inside_outline({}, {0, 0}));
}

TEST(KernelFlatOutline, SegmentsMeetCrossingOrTouchingButNotApart) {
  const struct {
    Vec2 a, b, c, d;
    bool meet;
  } cases[] = {
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},     // crossing
      {{0, 0}, {10, 0}, {5, 0}, {5, 5}, true},        // one end on the other segment
      {{0, 0}, {10, 0}, {10, 0}, {20, 5}, true},      // sharing an end
      {{0, 0}, {10, 0}, {5, 0}, {15, 0}, true},       // overlapping on one line
      {{0, 0}, {10, 0}, {11, 0}, {15, 0}, false},     // on one line, apart
      {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false},      // parallel
      {{0, 0}, {10, 0}, {5, 0.001}, {5, 5}, false},   // stops just short
      {{0, 0}, {10, 10}, {4, 5}, {20, 5}, true},      // crossing off the middle
      {{0, 0}, {10, 10}, {6, 5}, {20, 5}, false},     // would cross on the line, not the segment
  };
  for (const auto& c : cases) {
    EXPECT_EQ(segments_meet(c.a, c.b, c.c, c.d), c.meet) << c.c.x << "," << c.c.y;
    EXPECT_EQ(segments_meet(c.c, c.d, c.a, c.b), c.meet) << "swapped " << c.c.x;
  }
}

}  // namespace
}  // namespace vn::flat_outline_test
