#include "kernel/point_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vn {

namespace {

// Cells are numbered only this far out; a coordinate beyond it (or not finite) is kept aside.
constexpr double kCellLimit = 1073741824.0;  // 2^30

bool by_rank(const GridPoint& a, const GridPoint& b) { return a.rank < b.rank; }

}  // namespace

bool PointGrid::cell_of(double v, std::int32_t& i) const {
  const double q = std::floor(v / cell_);
  if (!(std::fabs(q) < kCellLimit)) return false;
  i = static_cast<std::int32_t>(q);
  return true;
}

bool PointGrid::bucket_of(double x, double y, std::uint32_t& b) const {
  std::int32_t ix, iy;
  if (!cell_of(x, ix) || !cell_of(y, iy)) return false;
  b = bucket(ix, iy);
  return true;
}

void PointGrid::build(const std::vector<GridPoint>& points, double cell) {
  if (&points == &ranked_) {  // filed again from its own points
    build(std::vector<GridPoint>(points), cell);
    return;
  }
  std::vector<GridPoint> kept = release();
  kept.assign(points.begin(), points.end());
  build(std::move(kept), cell);
}

void PointGrid::build(std::vector<GridPoint>&& points, double cell) {
  cell_ = 0;
  at_.clear();
  aside_.clear();
  ranked_ = std::move(points);
  if (!(cell > 0) || !std::isfinite(cell)) return;
  cell_ = cell;
  // Each bucket keeps its points in the order they come; in rank order they come out ranked.
  if (!std::is_sorted(ranked_.begin(), ranked_.end(), by_rank))
    std::stable_sort(ranked_.begin(), ranked_.end(), by_rank);
  file();
}

std::vector<GridPoint> PointGrid::release() {
  cell_ = 0;
  at_.clear();
  aside_.clear();
  return std::exchange(ranked_, {});
}

void PointGrid::file() {
  // About two points a bucket: the counts stay small enough to sit in the cache while filing.
  const std::size_t n = ranked_.size();
  std::size_t buckets = 1;
  while (2 * buckets < n) buckets *= 2;
  mask_ = static_cast<std::uint32_t>(buckets - 1);
  // First each bucket's count, summed into where its range ends; then the points from the last
  // to the first into their ranges, from the end, so each range ends up in ascending rank and
  // starts_[b] where bucket b begins.
  starts_.assign(buckets + 1, 0);
  for (std::size_t k = 0; k < n; ++k) {
    std::uint32_t b;
    if (bucket_of(ranked_[k].x, ranked_[k].y, b)) {
      ++starts_[b];
    } else {
      aside_.push_back(static_cast<std::uint32_t>(k));
    }
  }
  std::uint32_t sum = 0;
  for (std::size_t b = 0; b < buckets; ++b) {
    sum += starts_[b];
    starts_[b] = sum;
  }
  starts_[buckets] = sum;
  at_.resize(sum);
  for (std::size_t k = n; k-- > 0;) {
    std::uint32_t b;
    if (bucket_of(ranked_[k].x, ranked_[k].y, b)) at_[--starts_[b]] = static_cast<std::uint32_t>(k);
  }
}

}  // namespace vn
