// What the block insertion (files/dxf/dxf_insert.cpp) counts and checks before it places a copy:
// the blocks by name, the reach of a block through a map, what a block and the blocks inside it
// store, and the copies of an INSERT's array.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/dxf/dxf.h"
#include "files/dxf/dxf_insert_shapes.h"
#include "state/dxf.h"

namespace vn {
struct Form1;
}

namespace vn::dxf_insert {

// The blocks by name: the first of each name. DXF names do not tell letter case apart ("Door"
// and "DOOR" are one block), so they are looked up with their ASCII letters in upper case.
using BlockIndex = std::unordered_map<std::string, std::size_t>;

BlockIndex index_blocks(const Form1& f);
// 0 when the file defines no block of the name.
std::size_t find_block(const BlockIndex& idx, const std::string& name);

// ------------------------------------------------------------------ reach

// The bounds of what a block stores itself (not the blocks it inserts), in its own coordinates.
struct Extent {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
  double x1 = -std::numeric_limits<double>::infinity(), y1 = x1;
  void add(double x, double y, double pad = 0) {
    x0 = std::min(x0, x - pad), y0 = std::min(y0, y - pad);
    x1 = std::max(x1, x + pad), y1 = std::max(y1, y + pad);
  }
  bool empty() const { return !(x0 <= x1); }
};

Extent own_extent(const DxfBlockRecord& b);
// Whether block c may be placed through m: the map finite and not flat, the insertion point and
// the block's own extent within the drawing's reach. Stored when it may.
DxfStored placement_check(const Affine& m, const DxfBlockRecord& c, const Extent& e);

// ------------------------------------------------------------------ counting and limits

inline constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();

inline std::uint64_t add_sat(std::uint64_t a, std::uint64_t b) { return a > kAll - b ? kAll : a + b; }
inline std::uint64_t mul_sat(std::uint64_t a, std::uint64_t b) {
  return (a != 0 && b > kAll / a) ? kAll : a * b;
}

// What one block stores itself, without the blocks it inserts: one per line, arc, circle and
// text, one per polyline segment, per piece of an ellipse and per spline control point.
std::uint64_t own_count(const DxfBlockRecord& b);
// Of what one block stores itself, the arcs and circles: its own and its polylines' bulged
// segments (under a map that keeps circles circles; the others become lines).
std::uint64_t own_arc_count(const DxfBlockRecord& b);
// The columns and the rows of copies an INSERT places (a spacing of 0 puts every copy of that
// direction on the first, so it is placed once).
inline std::int32_t array_cols(const DxfInsertArray& a) {
  return a.col_gap == 0 ? 1 : std::max(1, a.cols);
}
inline std::int32_t array_rows(const DxfInsertArray& a) {
  return a.row_gap == 0 ? 1 : std::max(1, a.rows);
}
// The copies an INSERT places: its columns and rows.
std::uint64_t copies(const DxfInsertArray& a);
// The move of copy (col, row) of an array INSERT turned by `angle_deg`: the spacing turns with
// the insert and is not scaled.
void copy_offset(const DxfInsertArray& a, double angle_deg, std::int32_t col, std::int32_t row,
                 double& dx, double& dy);

// Calls place(dx, dy) for each copy of an INSERT, in rows of columns; false stops.
template <class Place>
void for_each_copy(const DxfInsertArray& a, double angle_deg, Place place) {
  const std::int32_t cols = array_cols(a), rows = array_rows(a);
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t c = 0; c < cols; ++c) {
      double dx, dy;
      copy_offset(a, angle_deg, c, r, dx, dy);
      if (!place(dx, dy)) return;
    }
}

// What one placement of each block stores with every block inside it, counted once per block.
// A block that inserts itself (directly or further down) counts once, as it is placed once.
// The blocks are walked with a list of their own, not by recursion: a file may chain blocks a
// hundred thousand deep, and the count must see all of them (the placement stops at its depth
// limit, and what lies below it is reported as left out).
class BlockCounter {
 public:
  // `own` counts what one block stores itself (own_count, or a part of it).
  using Own = std::uint64_t (*)(const DxfBlockRecord&);
  BlockCounter(const Form1& f, const BlockIndex& idx, Own own = own_count);

  std::uint64_t count(std::size_t root) {
    if (state_[root] == 2) return memo_[root];
    if (state_[root] == 1) return 0;  // a block inside itself
    std::vector<Frame> open;
    enter(open, root);
    while (!open.empty()) {
      Frame& top = open.back();
      if (top.next < top.kids.size()) {
        const auto [ci, k] = top.kids[top.next];
        if (state_[ci] == 0) {
          enter(open, ci);  // `top` is not used after this
          continue;
        }
        // Counted already, or a block inside itself (counted as nothing).
        if (state_[ci] == 2) top.n = add_sat(top.n, mul_sat(k, memo_[ci]));
        ++top.next;
        continue;
      }
      state_[top.bi] = 2;
      memo_[top.bi] = top.n;
      const std::uint64_t n = top.n;
      open.pop_back();
      if (!open.empty()) {
        Frame& parent = open.back();
        parent.n = add_sat(parent.n, mul_sat(parent.kids[parent.next].second, n));
        ++parent.next;
      }
    }
    return memo_[root];
  }

 private:
  struct Frame {
    std::size_t bi;
    std::vector<std::pair<std::size_t, std::uint64_t>> kids;  // block, copies placed
    std::size_t next = 0;
    std::uint64_t n = 0;
  };

  void enter(std::vector<Frame>& open, std::size_t bi);

  const Form1& f_;
  const BlockIndex& idx_;
  Own own_;
  std::vector<std::uint64_t> memo_;
  std::vector<char> state_;  // 0 not counted, 1 being counted, 2 counted
};

// Copies placed at most by one file, counted whatever they hold (an empty block too), with the
// INSERTs and the kinds not read that the placed blocks hold.
constexpr std::uint64_t kMostCopies = 4 * kDxfZukeiJougen;

// What the stores would cost for each own entity of kind k: the entities it counts for.
std::uint64_t entity_cost(const DxfBlockRecord& b, int k, std::size_t j);
std::size_t kind_size(const DxfBlockRecord& b, int k);

}  // namespace vn::dxf_insert
