#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "kernel/point_grid.h"

namespace vn::point_grid_test {
namespace {

// What a scan in rank order over the same points answers.
PointGrid::Result scanned(const std::vector<GridPoint>& pts, double rx, double ry, double t,
                          const std::vector<bool>& admitted) {
  PointGrid::Result best{PointGrid::Answer::kNone, 0};
  for (const GridPoint& p : pts) {
    if (!(rx - t < p.x && p.x < rx + t && ry - t < p.y && p.y < ry + t)) continue;
    if (!admitted[p.rank]) continue;
    if (best.answer == PointGrid::Answer::kNone || p.rank < best.rank)
      best = {PointGrid::Answer::kFound, p.rank};
  }
  return best;
}

TEST(PointGrid, AnswersWhatTheScanInRankOrderAnswers) {
  // Clusters of points on a coarse lattice, some exactly coincident, some just inside or just
  // outside the window, on cell borders, far out and not finite; half of them admitted.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> lattice(-4, 4);
  const double nudges[] = {0, 0, 0.0008, -0.0008, 0.0007, -0.0007, 0.00079999, 0.01, 0.02, -0.01};
  std::uniform_int_distribution<int> nudge(0, 9);
  std::vector<GridPoint> pts;
  std::uint64_t rank = 0;
  for (int k = 0; k < 600; ++k) {
    const double x = lattice(rng) * 0.01 + nudges[nudge(rng)];
    const double y = lattice(rng) * 0.01 + nudges[nudge(rng)];
    pts.push_back({x, y, rank++});
  }
  const double inf = std::numeric_limits<double>::infinity();
  pts.push_back({inf, 0, rank++});
  pts.push_back({std::nan(""), 0, rank++});
  pts.push_back({1e300, 1e300, rank++});
  std::vector<bool> admitted(pts.size());
  for (std::size_t i = 0; i < admitted.size(); ++i) admitted[i] = (rng() & 1) != 0;
  // Shuffled: the grid does not rely on being given the points in rank order.
  std::vector<GridPoint> given = pts;
  std::shuffle(given.begin(), given.end(), rng);
  for (const double t : {0.0008, 0.0016, 0.005}) {
    PointGrid g;
    g.build(given, 2 * t);
    ASSERT_EQ(g.size(), pts.size());
    for (int q = 0; q < 400; ++q) {
      SCOPED_TRACE(testing::Message() << "t " << t << " query " << q);
      const double rx = lattice(rng) * 0.01 + nudges[nudge(rng)];
      const double ry = lattice(rng) * 0.01 + nudges[nudge(rng)];
      const auto r = g.first_in_window(rx, ry, t, [&](std::uint64_t k) { return admitted[k]; });
      const auto want = scanned(pts, rx, ry, t, admitted);
      ASSERT_EQ(r.answer, want.answer);
      if (want.answer == PointGrid::Answer::kFound) {
        EXPECT_EQ(r.rank, want.rank);
      }
    }
  }
}

TEST(PointGrid, WindowsItCannotOrNeedNotLookInto) {
  PointGrid g;
  g.build({{0, 0, 0}, {1e300, 0, 1}}, 0.01);
  const auto all = [](std::uint64_t) { return true; };
  struct Case {
    double t;
    PointGrid::Answer answer;
  } cases[] = {
      {0, PointGrid::Answer::kNone},  // no point lies strictly between equal bounds
      {-1, PointGrid::Answer::kNone},
      {std::nan(""), PointGrid::Answer::kNone},
      {1, PointGrid::Answer::kUnknown},  // many cells across: the caller scans
      {std::numeric_limits<double>::infinity(), PointGrid::Answer::kUnknown},
      {0.001, PointGrid::Answer::kFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(g.first_in_window(0, 0, c.t, all).answer, c.answer);
  }
  PointGrid unbuilt;
  EXPECT_EQ(unbuilt.first_in_window(0, 0, 0.001, all).answer, PointGrid::Answer::kUnknown);
  PointGrid bad;
  bad.build({{0, 0, 0}}, 0);
  EXPECT_FALSE(bad.built());
}

TEST(PointGrid, FiledAgainFromItsOwnPointsOrHandingThemBack) {
  const std::vector<GridPoint> pts = {{0.5, 0.5, 2}, {0.5, 0.5, 0}, {3, 3, 1}};
  const auto all = [](std::uint64_t) { return true; };
  PointGrid g;
  g.build(pts, 0.01);
  ASSERT_EQ(g.ranked().size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(g.ranked()[k].rank, k);
  // Its own points, given back by reference, are filed again and not lost on the way.
  g.build(g.ranked(), 0.01);
  ASSERT_EQ(g.size(), 3u);
  const auto r = g.first_in_window(0.5, 0.5, 0.001, all);
  EXPECT_EQ(r.answer, PointGrid::Answer::kFound);
  EXPECT_EQ(r.rank, 0u);
  const std::vector<GridPoint> back = g.release();
  EXPECT_EQ(back.size(), 3u);
  EXPECT_FALSE(g.built());
  EXPECT_EQ(g.size(), 0u);
  EXPECT_EQ(g.first_in_window(0.5, 0.5, 0.001, all).answer, PointGrid::Answer::kUnknown);
  g.build(std::vector<GridPoint>(back), 0.01);
  EXPECT_EQ(g.first_in_window(3, 3, 0.001, all).rank, 1u);
}

}  // namespace
}  // namespace vn::point_grid_test
