// The plane and space vectors against the closed forms of their products and lengths.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/vec.h"

namespace vn::test::vec_test {
namespace {

TEST(Vec, ProductsAndLengthsMatchTheirClosedForms) {
  const Vec2 a{3, 4}, b{-4, 3};
  EXPECT_EQ(length(a), 5);
  EXPECT_EQ(dot(a, b), 0);     // a quarter turn apart
  EXPECT_EQ(cross(a, b), 25);  // |a||b| sin 90°, counter-clockwise positive
  EXPECT_EQ(cross(b, a), -25);
  EXPECT_EQ(distance(Vec2{1, 1}, Vec2{4, 5}), 5);
  EXPECT_EQ(a + b, (Vec2{-1, 7}));
  EXPECT_EQ(a - b, (Vec2{7, 1}));
  EXPECT_EQ(-a, (Vec2{-3, -4}));
  EXPECT_EQ(2.0 * a, a * 2.0);

  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  EXPECT_EQ(cross(x, y), z);  // right-handed
  EXPECT_EQ(cross(y, z), x);
  EXPECT_EQ(cross(z, x), y);
  EXPECT_EQ(length(Vec3{2, 3, 6}), 7);
  EXPECT_EQ(distance(Vec3{1, 2, 3}, Vec3{3, 5, 9}), 7);
  const Vec3 u{1.5, -2, 0.25}, v{-3, 0.5, 4};
  const Vec3 w = cross(u, v);
  EXPECT_NEAR(dot(w, u), 0, 1e-12);  // the cross product is normal to both
  EXPECT_NEAR(dot(w, v), 0, 1e-12);
  // |u × v|² = |u|²|v|² − (u·v)²
  EXPECT_NEAR(dot(w, w), dot(u, u) * dot(v, v) - dot(u, v) * dot(u, v), 1e-9);
}

}  // namespace
}  // namespace vn::test::vec_test
