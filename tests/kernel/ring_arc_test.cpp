// The circle through three vertices of a ring, tilted anywhere in space, against the circle the
// vertices were taken from: its centre and radius, and the division points on it at equal angles
// from the first vertex; and the rings it gives up on.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "kernel/ring_arc.h"

namespace vn::test::ring_arc_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Ring {
  Vec3 centre, u, v;  // u, v: orthonormal in the ring's plane
  double r;
  [[nodiscard]] Vec3 at(double rad) const {
    return centre + u * (r * std::cos(rad)) + v * (r * std::sin(rad));
  }
};

Ring random_ring(std::mt19937& rng) {
  std::uniform_real_distribution<double> any(-1, 1), size(5, 500), where(-1000, 1000);
  Vec3 a{any(rng), any(rng), any(rng)}, b{any(rng), any(rng), any(rng)};
  const Vec3 u = a * (1 / length(a));
  Vec3 w = cross(u, b);
  w = w * (1 / length(w));
  const Vec3 v = cross(w, u);
  return {{where(rng), where(rng), where(rng)}, u, v, size(rng)};
}

TEST(RingArc, FitsTheCircleItsVerticesCameFromAndDividesTheFirstArc) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> turn(2, 44), start(0, 360);
  for (int i = 0; i < 100; ++i) {
    const Ring ring = random_ring(rng);
    const double d = turn(rng) * kPi / 180, s = start(rng) * kPi / 180;
    const int n = 1 + i % 12;
    const RingArc a = fit_ring_arc(ring.at(s), ring.at(s + d), ring.at(s + 2 * d), n);
    ASSERT_TRUE(a.fitted) << i;
    const double tol = 1e-6 * (ring.r + 1000);  // the points are rounded to 32 bits
    EXPECT_NEAR(a.radius, ring.r, 1e-6 * ring.r);
    EXPECT_NEAR(distance(a.centre, ring.centre), 0, 1e-7 * (ring.r + 1000));
    ASSERT_EQ(a.divisions, n);
    ASSERT_EQ(a.points.size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)  // point k + 1 at k/n of the way from vertex 1 to vertex 2
      EXPECT_NEAR(distance(a.points[k], ring.at(s + d * k / n)), 0, tol) << i << " point " << k;
  }
}

TEST(RingArc, GivesUpOnRingsThatAreNoFairCircle) {
  const Ring ring{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 100};
  const double deg = kPi / 180;
  const Vec3 p1 = ring.at(0), p2 = ring.at(30 * deg);
  EXPECT_FALSE(fit_ring_arc(p1, p1, ring.at(60 * deg), 4).fitted);  // equal points
  EXPECT_FALSE(fit_ring_arc(p1, p2, ring.at(62 * deg), 4).fitted);  // chords 6 % apart
  EXPECT_FALSE(fit_ring_arc(p1, ring.at(50 * deg), ring.at(100 * deg), 4).fitted);  // a 50° turn
  EXPECT_FALSE(fit_ring_arc(p1, p2, p2 + (p2 - p1), 4).fitted);  // on one line: no turn
  EXPECT_TRUE(fit_ring_arc(p1, p2, ring.at(60 * deg), 4).fitted);
  // Without a count the arc is divided in steps of about 4 along it, 1 to 50 of them.
  const RingArc a = fit_ring_arc(p1, ring.at(10 * deg), ring.at(20 * deg), 0);
  ASSERT_TRUE(a.fitted);
  EXPECT_EQ(a.divisions, static_cast<int>(std::floor(100 * 10 * deg / 4)));  // 17.45 mm: 4
}

}  // namespace
}  // namespace vn::test::ring_arc_test
