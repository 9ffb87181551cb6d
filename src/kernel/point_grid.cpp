#include "kernel/point_grid.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {

// Cells are numbered only this far out; a coordinate beyond it (or not finite) is kept aside.
constexpr double kCellLimit = 1073741824.0;  // 2^30

std::uint64_t mix(std::uint64_t v) {
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  v *= 0xc4ceb9fe1a85ec53ULL;
  v ^= v >> 33;
  return v;
}

bool by_rank(const GridPoint& a, const GridPoint& b) { return a.rank < b.rank; }

}  // namespace

bool PointGrid::cell_of(double v, std::int32_t& i) const {
  const double q = std::floor(v / cell_);
  if (!(std::fabs(q) < kCellLimit)) return false;
  i = static_cast<std::int32_t>(q);
  return true;
}

std::size_t PointGrid::slot(std::int32_t ix, std::int32_t iy) const {
  const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) << 32 |
                            static_cast<std::uint32_t>(iy);
  return static_cast<std::size_t>(mix(key) & (cells_.size() - 1));
}

const PointGrid::Cell* PointGrid::find(std::int32_t ix, std::int32_t iy) const {
  for (std::size_t s = slot(ix, iy);; s = (s + 1) & (cells_.size() - 1)) {
    const Cell& c = cells_[s];
    if (c.begin == kUnused) return nullptr;
    if (c.ix == ix && c.iy == iy) return &c;
  }
}

void PointGrid::build(const std::vector<GridPoint>& points, double cell) {
  cell_ = 0;
  points_.clear();
  aside_.clear();
  if (!(cell > 0) || !std::isfinite(cell)) return;
  cell_ = cell;
  // Each cell keeps its points in the order they come; in rank order they come out ranked.
  if (std::is_sorted(points.begin(), points.end(), by_rank)) {
    file(points);
  } else {
    std::vector<GridPoint> ranked = points;
    std::stable_sort(ranked.begin(), ranked.end(), by_rank);
    file(ranked);
  }
}

void PointGrid::file(const std::vector<GridPoint>& points) {
  std::size_t n = 2;
  while (n < 2 * points.size()) n *= 2;  // at most half the slots are ever used
  cells_.assign(n, Cell{});
  // First pass: each point's cell, counted (in `end`, for now; `begin` marks it used).
  home_.assign(points.size(), kUnused);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const GridPoint& p = points[k];
    std::int32_t ix, iy;
    if (!cell_of(p.x, ix) || !cell_of(p.y, iy)) {
      aside_.push_back(p);
      continue;
    }
    std::size_t s = slot(ix, iy);
    while (cells_[s].begin != kUnused && (cells_[s].ix != ix || cells_[s].iy != iy))
      s = (s + 1) & (n - 1);
    Cell& c = cells_[s];
    if (c.begin == kUnused) {
      c.begin = 0;
      c.ix = ix;
      c.iy = iy;
    }
    ++c.end;
    home_[k] = static_cast<std::uint32_t>(s);
  }
  // The cells' ranges one after another, then the points into them.
  std::uint32_t at = 0;
  for (Cell& c : cells_) {
    if (c.begin == kUnused) continue;
    c.begin = at;
    at += c.end;
    c.end = c.begin;
  }
  points_.resize(at);
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (home_[k] == kUnused) continue;
    Cell& c = cells_[home_[k]];
    points_[c.end++] = points[k];
  }
}

}  // namespace vn
