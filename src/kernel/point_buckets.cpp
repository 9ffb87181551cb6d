#include "kernel/point_buckets.h"

#include <cmath>
#include <limits>

namespace vn {

namespace {

// Cells far beyond any drawing share the border cells; the distances are still exact.
constexpr double kCellLimit = 1e9;

}  // namespace

PointBuckets::PointBuckets(double cell) : cell_(cell > 0 && std::isfinite(cell) ? cell : 1) {}

std::int64_t PointBuckets::cell_of(double v) const {
  const double c = std::floor(v / cell_);
  if (!(c > -kCellLimit)) return static_cast<std::int64_t>(-kCellLimit);
  if (!(c < kCellLimit)) return static_cast<std::int64_t>(kCellLimit);
  return static_cast<std::int64_t>(c);
}

std::uint64_t PointBuckets::key_of(std::int64_t cx, std::int64_t cy) {
  return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xFFFFFFFFu);
}

std::uint64_t PointBuckets::key_of(Vec2 p) const { return key_of(cell_of(p.x), cell_of(p.y)); }

bool PointBuckets::contains(std::int32_t id) const {
  return id >= 0 && static_cast<std::size_t>(id) < where_.size() && where_[id].pos >= 0;
}

void PointBuckets::insert(std::int32_t id, Vec2 p) {
  if (id < 0 || contains(id)) return;
  if (static_cast<std::size_t>(id) >= where_.size())
    where_.resize(static_cast<std::size_t>(id) + 1);
  const std::uint64_t key = key_of(p);
  std::vector<Entry>& bucket = cells_[key];
  where_[id] = {key, static_cast<std::int32_t>(bucket.size())};
  bucket.push_back({id, p});
  ++count_;
}

void PointBuckets::remove(std::int32_t id) {
  if (!contains(id)) return;
  Where& w = where_[id];
  std::vector<Entry>& bucket = cells_[w.key];
  const std::int32_t moved = bucket.back().id;
  bucket[w.pos] = bucket.back();
  where_[moved].pos = w.pos;
  bucket.pop_back();
  w.pos = -1;
  --count_;
}

std::int32_t PointBuckets::stepped_lowest(Vec2 c, int steps, double base, float& radius) const {
  if (count_ == 0 || steps < 0) return -1;
  auto step_radius = [base](int r) { return static_cast<double>(static_cast<float>(r + base)); };
  const std::int64_t cx = cell_of(c.x), cy = cell_of(c.y);
  int best_step = std::numeric_limits<int>::max();
  std::int32_t best = -1;
  const double reach = step_radius(steps);
  const double cells = std::ceil(reach / cell_);
  const std::int64_t span = cells < 1 ? 1 : (cells > 64 ? 64 : static_cast<std::int64_t>(cells));
  for (std::int64_t dx = -span; dx <= span; ++dx) {
    for (std::int64_t dy = -span; dy <= span; ++dy) {
      const auto it = cells_.find(key_of(cx + dx, cy + dy));
      if (it == cells_.end()) continue;
      for (const Entry& e : it->second) {
        const double ex = e.p.x - c.x, ey = e.p.y - c.y;
        const double d = std::sqrt(ex * ex + ey * ey);
        if (!(d < reach)) continue;
        // The first step whose radius holds the point.
        int r = d > base ? static_cast<int>(std::floor(d - base)) - 1 : 0;
        if (r < 0) r = 0;
        while (!(d < step_radius(r))) ++r;
        if (r < best_step || (r == best_step && e.id < best)) {
          best_step = r;
          best = e.id;
        }
      }
    }
  }
  if (best >= 0) radius = static_cast<float>(step_radius(best_step));
  return best;
}

}  // namespace vn
