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
  // and looked at by every question. A grid built again keeps its storage.
  void build(const std::vector<GridPoint>& points, double cell);
  bool built() const { return cell_ > 0; }
  std::size_t size() const { return points_.size() + aside_.size(); }

  // The admitted point of lowest rank with rx - t < x < rx + t and ry - t < y < ry + t (the
  // bounds computed in double exactly so). `admit(rank)` is asked only of points inside the
  // window.
  template <class Admit>
  Result first_in_window(double rx, double ry, double t, Admit admit) const;

 private:
  static constexpr std::uint32_t kUnused = 0xFFFFFFFFu;
  struct Cell {
    std::int32_t ix = 0, iy = 0;
    std::uint32_t begin = kUnused, end = 0;  // its points in points_, ascending rank
  };
  // The cell number of a coordinate; false when it has none.
  bool cell_of(double v, std::int32_t& i) const;
  const Cell* find(std::int32_t ix, std::int32_t iy) const;
  std::size_t slot(std::int32_t ix, std::int32_t iy) const;
  void file(const std::vector<GridPoint>& points);

  double cell_ = 0;
  std::vector<Cell> cells_;  // open addressing, a power of two long
  std::vector<GridPoint> points_;
  std::vector<GridPoint> aside_;     // ascending rank
  std::vector<std::uint32_t> home_;  // while filing: each point's slot in cells_
};

namespace point_grid_detail {
inline bool inside(const GridPoint& p, double x0, double x1, double y0, double y1) {
  return x0 < p.x && p.x < x1 && y0 < p.y && p.y < y1;
}
}  // namespace point_grid_detail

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
  for (const GridPoint& p : aside_) {
    if (!inside(p, x0, x1, y0, y1) || !admit(p.rank)) continue;
    found = true;
    best = p.rank;
    break;
  }
  for (std::int32_t ix = ix0; ix <= ix1; ++ix) {
    for (std::int32_t iy = iy0; iy <= iy1; ++iy) {
      const Cell* c = find(ix, iy);
      if (c == nullptr) continue;
      for (std::uint32_t k = c->begin; k < c->end; ++k) {
        const GridPoint& p = points_[k];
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
