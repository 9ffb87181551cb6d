// The bucketed point set against a plain scan of every point: the stepped search's winner and
// radius, as points come and go, across cell borders and at searches far larger than a cell.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "kernel/point_buckets.h"

namespace vn::test::point_buckets_test {
namespace {

// The search written out over every point: the first radius of the steps within which some
// point lies strictly, and the lowest id among the points within it.
std::int32_t scan_lowest(const std::map<std::int32_t, Vec2>& points, Vec2 c, int steps, double base,
                         float& radius) {
  for (int r = 0; r <= steps; ++r) {
    const float rad = static_cast<float>(r + base);
    for (const auto& [id, p] : points)  // in id order: the first hit is the lowest id
      if (distance(p, c) < rad) {
        radius = rad;
        return id;
      }
  }
  return -1;
}

TEST(PointBuckets, TheSteppedSearchFindsWhatAScanOfEveryPointFinds) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> coord(-60, 60);
  std::uniform_int_distribution<int> id_of(0, 299);
  for (const double cell : {0.5, 4.0, 25.0}) {
    PointBuckets set(cell);
    std::map<std::int32_t, Vec2> ref;
    for (int step = 0; step < 3000; ++step) {
      const std::int32_t id = id_of(rng);
      if (step % 3 == 2) {
        set.remove(id);
        ref.erase(id);
      } else {
        const Vec2 p{coord(rng), coord(rng)};
        set.insert(id, p);
        ref.emplace(id, p);  // a point already held keeps its place
      }
      ASSERT_EQ(set.size(), ref.size());
      ASSERT_EQ(set.contains(id), ref.count(id) == 1);
      if (step % 10) continue;
      const Vec2 c{coord(rng), coord(rng)};
      const int steps = step % 40;
      float got_r = -1, want_r = -1;
      const std::int32_t got = set.stepped_lowest(c, steps, 0.5, got_r);
      const std::int32_t want = scan_lowest(ref, c, steps, 0.5, want_r);
      ASSERT_EQ(got, want) << "cell " << cell << " step " << step;
      if (want >= 0) {
        EXPECT_EQ(got_r, want_r);
      }
    }
  }
}

TEST(PointBuckets, StrictlyWithinAndTheLowestIdAmongTies) {
  PointBuckets set(1);
  set.insert(7, {2, 0});
  set.insert(3, {0, 2});
  set.insert(9, {-1.5, 0});
  float r = 0;
  // Radius 2 (0 + 2) holds only the point 1.5 away; 2 away is not strictly within.
  EXPECT_EQ(set.stepped_lowest({0, 0}, 3, 2, r), 9);
  EXPECT_EQ(r, 2.0f);
  set.remove(9);
  // Radius 2 holds nothing now; radius 3 holds both points 2 away, and 3 is the lower id.
  EXPECT_EQ(set.stepped_lowest({0, 0}, 3, 2, r), 3);
  EXPECT_EQ(r, 3.0f);
  EXPECT_EQ(set.stepped_lowest({100, 100}, 3, 2, r), -1);
  set.remove(42);  // not held: ignored
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace vn::test::point_buckets_test
