// Points filed in square cells, for questions of the kind "which is the first point, in the
// order a caller would scan them, that lies strictly inside this small square window and that
// the caller admits". Each point carries its rank in that order; the answer is the admitted
// point of lowest rank, exactly the one a scan in rank order would stop at, found by looking
// only at the few cells the window overlaps.
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

struct GridPoint {
  double x = 0, y = 0;
  std::uint64_t rank = 0;
};

class PointGrid {
 public:
  enum class Answer : std::uint8_t {
    kFound,    // `rank` holds the first admitted point
    kNone,     // no admitted point lies in the window
    kUnknown,  // the window is too large for the grid (or the grid is empty of cells): scan
  };
  struct Result {
    Answer answer = Answer::kUnknown;
    std::uint64_t rank = 0;
  };

  PointGrid() = default;
  // Files the points in cells of the given size (positive and finite, else the grid answers
  // nothing). Points whose cell cannot be numbered (not finite, or very far out) are kept aside
  // and looked at by every question. A grid built again keeps its storage; given its points to
  // keep, it files them without a copy.
  void build(const std::vector<GridPoint>& points, double cell);
  void build(std::vector<GridPoint>&& points, double cell);
  [[nodiscard]] bool built() const { return cell_ > 0; }
  [[nodiscard]] std::size_t size() const { return built() ? ranked_.size() : 0; }
  // The points it was given, in ascending rank: a caller can tell from them whether filing
  // again would change anything.
  [[nodiscard]] const std::vector<GridPoint>& ranked() const { return ranked_; }
  // Hands back the points' storage, for filing again into memory already in use; the grid is
  // then empty.
  [[nodiscard]] std::vector<GridPoint> release();

  // The admitted point of lowest rank with rx - t < x < rx + t and ry - t < y < ry + t (the
  // bounds computed in double exactly so). `admit(rank)` is asked only of points inside the
  // window.
  template <class Admit>
  [[nodiscard]] Result first_in_window(double rx, double ry, double t, Admit admit) const;

 private:
  // The cell number of a coordinate; false when it has none.
  [[nodiscard]] bool cell_of(double v, std::int32_t& i) const;
  // The bucket a point's cell hashes to; false when the point has no cell.
  [[nodiscard]] bool bucket_of(double x, double y, std::uint32_t& b) const;
  [[nodiscard]] std::uint32_t bucket(std::int32_t ix, std::int32_t iy) const;
  void file();

  // Several cells may share a bucket: a question looks at a bucket's points only through the
  // window, so a neighbour's points cost a comparison and never change the answer. Holding
  // positions instead of cells and points keeps the memory a filing first touches small.
  double cell_ = 0;
  std::uint32_t mask_ = 0;               // buckets - 1, the count a power of two
  std::vector<GridPoint> ranked_;        // ascending rank
  std::vector<std::uint32_t> starts_;    // bucket b: at_[starts_[b]] .. at_[starts_[b + 1]]
  std::vector<std::uint32_t> at_;        // positions in ranked_, ascending in each bucket
  std::vector<std::uint32_t> aside_;     // positions of the points with no cell, ascending
};

namespace point_grid_detail {
[[nodiscard]] inline bool inside(const GridPoint& p, double x0, double x1, double y0, double y1) {
  return x0 < p.x && p.x < x1 && y0 < p.y && p.y < y1;
}
}  // namespace point_grid_detail

inline std::uint32_t PointGrid::bucket(std::int32_t ix, std::int32_t iy) const {
  std::uint64_t v = static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) << 32 |
                    static_cast<std::uint32_t>(iy);
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  v *= 0xc4ceb9fe1a85ec53ULL;
  v ^= v >> 33;
  return static_cast<std::uint32_t>(v) & mask_;
}

template <class Admit>
PointGrid::Result PointGrid::first_in_window(double rx, double ry, double t, Admit admit) const {
  using point_grid_detail::inside;
  const double x0 = rx - t, x1 = rx + t, y0 = ry - t, y1 = ry + t;
  // No point lies strictly between bounds that do not stand apart (a tolerance of 0 or less,
  // or not a number).
  if (!(x0 < x1) || !(y0 < y1)) return {Answer::kNone, 0};
  if (!built()) return {};
  std::int32_t ix0, ix1, iy0, iy1;
  if (!cell_of(x0, ix0) || !cell_of(x1, ix1) || !cell_of(y0, iy0) || !cell_of(y1, iy1)) return {};
  // Rounding is monotone, so a point strictly inside the window has its cell in this range.
  constexpr std::int32_t kMaxCellsAcross = 8;
  if (ix1 - ix0 >= kMaxCellsAcross || iy1 - iy0 >= kMaxCellsAcross) return {};
  bool found = false;
  std::uint64_t best = 0;
  for (const std::uint32_t k : aside_) {
    const GridPoint& p = ranked_[k];
    if (!inside(p, x0, x1, y0, y1) || !admit(p.rank)) continue;
    found = true;
    best = p.rank;
    break;
  }
  for (std::int32_t ix = ix0; ix <= ix1; ++ix) {
    for (std::int32_t iy = iy0; iy <= iy1; ++iy) {
      const std::uint32_t b = bucket(ix, iy);
      for (std::uint32_t k = starts_[b]; k < starts_[b + 1]; ++k) {
        const GridPoint& p = ranked_[at_[k]];
        if (found && p.rank >= best) break;
        if (!inside(p, x0, x1, y0, y1) || !admit(p.rank)) continue;
        found = true;
        best = p.rank;
        break;
      }
    }
  }
  return found ? Result{Answer::kFound, best} : Result{Answer::kNone, 0};
}

}  // namespace vn
