// A set of numbered points bucketed in square cells, for searches near one point that would
// otherwise walk every point of a large drawing. Points come and go one at a time.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "kernel/vec.h"

namespace vn {

class PointBuckets {
 public:
  // cell: the side of a cell; about the largest search radius keeps a search to the nine cells
  // around its centre (it reaches as many cells as its radius needs, up to 64 each way).
  explicit PointBuckets(double cell);

  void insert(std::int32_t id, Vec2 p);  // id >= 0; a point already held is left as it is
  void remove(std::int32_t id);          // a point not held is ignored
  [[nodiscard]] bool contains(std::int32_t id) const;
  [[nodiscard]] std::size_t size() const { return count_; }

  // The stepped search: for r = 0, 1, ..., steps in turn, the radius (r + base) rounded to
  // single precision; the first radius within which (strictly) some point lies wins, and among
  // the points within it the one of lowest id. Returns that id, or -1 when no point lies within
  // the last radius; `radius` is the winning radius.
  [[nodiscard]] std::int32_t stepped_lowest(Vec2 c, int steps, double base, float& radius) const;

 private:
  struct Entry {
    std::int32_t id;
    Vec2 p;
  };
  struct Where {
    std::uint64_t key = 0;
    std::int32_t pos = -1;  // -1: not held
  };
  [[nodiscard]] std::uint64_t key_of(Vec2 p) const;
  [[nodiscard]] static std::uint64_t key_of(std::int64_t cx, std::int64_t cy);
  [[nodiscard]] std::int64_t cell_of(double v) const;

  double cell_;
  std::unordered_map<std::uint64_t, std::vector<Entry>> cells_;
  std::vector<Where> where_;
  std::size_t count_ = 0;
};

}  // namespace vn
