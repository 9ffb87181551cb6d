#include "kernel/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "kernel/measure.h"

namespace vn::transform_test {
namespace {

const double kTruePi = 3.141592653589793;

// Points spread along the arc, both ends included.
std::vector<Vec2> samples(const Arc& a) {
  std::vector<Vec2> out;
  const double sw = sweep(a) * kTruePi / 180, t0 = a.start * kTruePi / 180;
  for (int k = 0; k <= 16; ++k) {
    const double t = t0 + sw * k / 16;
    out.push_back({a.centre.x + a.r * std::cos(t), a.centre.y + a.r * std::sin(t)});
  }
  return out;
}

Arc random_arc(std::mt19937& gen) {
  std::uniform_real_distribution<> u(-100, 100), r(0.5, 50), deg(0, 360);
  const double s = deg(gen);
  double e = deg(gen);
  if (std::fabs(e - s) < 1) e = s + 30;
  return normalized({{u(gen), u(gen)}, r(gen), s, e});
}

TEST(KernelTransform, PointsAgainstTheirDefinitions) {
  const struct {
    Vec2 p, o;
    double deg;
    Vec2 turned, mirrored;
  } cases[] = {
      {{2, 0}, {0, 0}, 90, {0, 2}, {-2, 0}},
      {{3, 1}, {1, 1}, 180, {-1, 1}, {3, 1}},
      {{1, 2}, {0, 0}, 45, {-std::sqrt(0.5), 3 * std::sqrt(0.5)}, {2, 1}},
      {{5, -3}, {2, 2}, 0, {5, -3}, {5, 7}},
  };
  for (const auto& c : cases) {
    const Vec2 t = rotated(c.p, c.o, c.deg), m = mirrored(c.p, c.o, c.deg);
    EXPECT_NEAR(t.x, c.turned.x, 1e-12);
    EXPECT_NEAR(t.y, c.turned.y, 1e-12);
    EXPECT_NEAR(m.x, c.mirrored.x, 1e-12);
    EXPECT_NEAR(m.y, c.mirrored.y, 1e-12);
  }
  const Vec2 s = scaled(Vec2{3, 4}, Vec2{1, 1}, -2);
  EXPECT_DOUBLE_EQ(s.x, -3);
  EXPECT_DOUBLE_EQ(s.y, -5);
  const Vec2 m = moved(Vec2{3, 4}, Vec2{-1, 0.5});
  EXPECT_DOUBLE_EQ(m.x, 2);
  EXPECT_DOUBLE_EQ(m.y, 4.5);
}

// A transformed arc holds exactly the transformed points of the arc, in both directions: the
// images of the source's points lie on the result, and the result's points come from the source.
TEST(KernelTransform, ArcsKeepTheirPointSet) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<> u(-100, 100), deg(-400, 400), k(-3, 3);
  for (int n = 0; n < 300; ++n) {
    const Arc a = random_arc(gen);
    const Vec2 o{u(gen), u(gen)};
    const double d = deg(gen);
    double f = k(gen);
    if (std::fabs(f) < 0.1) f = 0.5;
    const Arc m = mirrored(a, o, d), t = rotated(a, o, d), s = scaled(a, o, f);
    for (const Vec2 p : samples(a)) {
      EXPECT_TRUE(on_arc(m, mirrored(p, o, d), 1e-9)) << n;
      EXPECT_TRUE(on_arc(t, rotated(p, o, d), 1e-9)) << n;
      EXPECT_TRUE(on_arc(s, scaled(p, o, f), 1e-9)) << n;
    }
    for (const Vec2 p : samples(m)) EXPECT_TRUE(on_arc(a, mirrored(p, o, d), 1e-9)) << n;
    for (const Vec2 p : samples(t)) EXPECT_TRUE(on_arc(a, rotated(p, o, -d), 1e-9)) << n;
    for (const Vec2 p : samples(s)) EXPECT_TRUE(on_arc(a, scaled(p, o, 1 / f), 1e-9)) << n;
    EXPECT_NEAR(sweep(m), sweep(a), 1e-9);
    // The mirror turns the sweep round: the image of the start is the mirrored arc's end.
    const Vec2 ms = mirrored(start_point(a), o, d), me = end_point(m);
    EXPECT_NEAR(distance(ms, me), 0, 1e-9) << n;
  }
}

TEST(KernelTransform, WholeCirclesStayWhole) {
  const Arc c{{1, 2}, 3, 0, 360};
  for (const Arc& a :
       {mirrored(c, {0, 0}, 30), rotated(c, {5, 5}, 77), scaled(c, {0, 0}, -2), moved(c, {1, 1})}) {
    EXPECT_EQ(a.start, 0);
    EXPECT_EQ(a.end, 360);
  }
  EXPECT_DOUBLE_EQ(scaled(c, {0, 0}, -2).r, 6);
}

TEST(KernelTransform, TrianglesCarryPointsCornerByCorner) {
  const Vec2 from[3] = {{0, 0}, {10, 0}, {0, 20}};
  struct Case {
    const char* what;
    Vec2 to[3];
  };
  // A turn with a move, the same laid the other way round (a mirror), and a stretch.
  const Case cases[] = {{"turned", {{5, 5}, {5, 15}, {-15, 5}}},
                        {"mirrored", {{5, 5}, {5, 15}, {25, 5}}},
                        {"stretched", {{0, 0}, {20, 0}, {0, 30}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 3; ++i) {
      Vec2 out;
      ASSERT_TRUE(carried_by_triangles(from[i], from, c.to, out));
      EXPECT_NEAR(out.x, c.to[i].x, 1e-12);
      EXPECT_NEAR(out.y, c.to[i].y, 1e-12);
    }
    // The middle of the long side goes to the middle of its image.
    Vec2 out;
    ASSERT_TRUE(carried_by_triangles({5, 10}, from, c.to, out));
    EXPECT_NEAR(out.x, (c.to[1].x + c.to[2].x) / 2, 1e-12);
    EXPECT_NEAR(out.y, (c.to[1].y + c.to[2].y) / 2, 1e-12);
  }
  Vec2 out{7, 7};
  const Vec2 flat[3] = {{0, 0}, {10, 0}, {20, 1e-9}};
  EXPECT_FALSE(carried_by_triangles({1, 1}, flat, from, out));
  EXPECT_EQ(out.x, 7);
}

}  // namespace
}  // namespace vn::transform_test
