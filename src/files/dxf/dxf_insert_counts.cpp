/*
 * Looks blocks up by name, decides whether a block can be placed through an affine map, and works
 * out how much a placement will store. The box from own_extent goes to placement_check, which
 * tests it after mapping. For totals, BlockCounter starts each block from a function such as
 * own_count; enter opens the block on an explicit stack, and count in the header closes it and
 * adds its multiplied total to its parent's. The index and the counter share the block numbers of
 * DxfBlockHyou.
 */
#include "files/dxf/dxf_insert_counts.h"

#include <algorithm>
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "state/form1.h"

namespace vn::dxf_insert {

namespace {

std::string name_key(const std::string& name) {
  std::string k = name;
  for (char& c : k)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return k;
}

bool in_reach(double x, double y) {
  return std::fabs(x) <= kDxfReach && std::fabs(y) <= kDxfReach;  // false for NaN too
}

}  // namespace

BlockIndex index_blocks(const Form1& f) {
  BlockIndex idx;
  // Numbering starts at 1, which leaves 0 free as find_block's "no such block". emplace does not
  // overwrite, so a later block of the same name is ignored.
  for (std::int32_t k = 1; k <= f.DxfBlockKazu; ++k)
    idx.emplace(name_key(f.DxfBlockHyou[static_cast<std::size_t>(k)].name),
                static_cast<std::size_t>(k));
  return idx;
}

std::size_t find_block(const BlockIndex& idx, const std::string& name) {
  auto it = idx.find(name_key(name));
  return it == idx.end() ? 0 : it->second;
}

Extent own_extent(const DxfBlockRecord& b) {
  Extent e;
  for (const DxfBlockLine& l : b.lines) e.add(l.x1, l.y1), e.add(l.x2, l.y2);
  for (const DxfBlockArc& a : b.arcs) e.add(a.cx, a.cy, std::fabs(a.r));
  for (const DxfBlockText& t : b.texts) e.add(t.x, t.y);
  for (const DxfPointList& pl : b.polylines) {
    const std::size_t n = pl.x.size();
    for (std::size_t j = 0; j < n; ++j) {
      const double y = j < pl.y.size() ? pl.y[j] : 0;
      e.add(pl.x[j], y);
      // A bulged segment's arc bulges out by |bulge| half chords (a half circle and more: it
      // stays within twice as far as its radius from its chord's middle).
      const double b = j < pl.bulge.size() ? std::fabs(pl.bulge[j]) : 0;
      if (b == 0) continue;
      // The last vertex is paired with the first without asking whether the polyline is closed; on
      // an open one this can only widen the box.
      const std::size_t k = (j + 1) % n;
      const double ky = k < pl.y.size() ? pl.y[k] : 0;
      const double h = std::hypot(pl.x[k] - pl.x[j], ky - y) / 2;
      // With a chord of 2, h is 1: a bulge of 1 pads by 1, the half circle's radius; a bulge of 2
      // pads by 2.5, twice its radius of 1.25.
      const double pad = b <= 1 ? b * h : h * (1 + b * b) / b;
      e.add(pl.x[j], y, pad);
      e.add(pl.x[k], ky, pad);
    }
  }
  for (const Nurbs2& sp : b.splines)
    for (const Vec2& p : sp.points) e.add(p.x, p.y);
  // A circle of the longer half axis bounds the ellipse at any rotation; the max covers a ratio
  // above 1.
  for (const DxfEllipseRecord& el : b.ellipses)
    e.add(el.cx, el.cy, std::hypot(el.ax, el.ay) * std::max(1.0, std::fabs(el.ratio)));
  return e;
}

DxfStored placement_check(const Affine& m, const DxfBlockRecord& c, const Extent& e) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!std::isfinite(v)) return DxfStored::OutOfReach;
  // Finite entries can still overflow when multiplied, so the determinant needs its own test.
  const double det = m.det();
  if (!std::isfinite(det)) return DxfStored::OutOfReach;
  if (det == 0) return DxfStored::BadValue;  // a scale of 0: the block flattened to nothing
  double x, y;
  m.apply(c.bx, c.by, x, y);
  if (!in_reach(x, y)) return DxfStored::OutOfReach;
  // An empty box has infinite corners, which would fail the reach test, so such a block is judged
  // by its base point alone.
  if (e.empty()) return DxfStored::Stored;
  // An affine map turns the box into a parallelogram, so its four corners bound everything inside.
  for (double px : {e.x0, e.x1})
    for (double py : {e.y0, e.y1}) {
      m.apply(px, py, x, y);
      if (!in_reach(x, y)) return DxfStored::OutOfReach;
    }
  return DxfStored::Stored;
}

std::uint64_t own_count(const DxfBlockRecord& b) {
  std::uint64_t n = b.lines.size() + b.arcs.size() + b.texts.size();
  for (const DxfPointList& pl : b.polylines) n += polyline_segments(pl);
  for (const DxfEllipseRecord& el : b.ellipses) {
    double t0, t1;
    n += static_cast<std::uint64_t>(ellipse_pieces(el, t0, t1));
  }
  for (const Nurbs2& sp : b.splines) n += sp.points.size();
  return n;
}

std::uint64_t own_arc_count(const DxfBlockRecord& b) {
  std::uint64_t n = b.arcs.size();
  // Vertices without a stored bulge are straight, and a bulge beyond the last segment is not
  // counted.
  for (const DxfPointList& pl : b.polylines)
    for (std::size_t j = 0, segs = polyline_segments(pl); j < segs && j < pl.bulge.size(); ++j)
      n += pl.bulge[j] != 0 ? 1 : 0;
  return n;
}

std::uint64_t copies(const DxfInsertArray& a) {
  // Widened before multiplying: 100000 by 100000 copies would overflow 32 bits. Both factors are
  // positive 32-bit values, so the 64-bit product cannot overflow.
  const std::uint64_t cols = static_cast<std::uint64_t>(array_cols(a));
  const std::uint64_t rows = static_cast<std::uint64_t>(array_rows(a));
  return cols * rows;
}

void copy_offset(const DxfInsertArray& a, double angle_deg, std::int32_t col, std::int32_t row,
                 double& dx, double& dy) {
  const double u = col * a.col_gap, v = row * a.row_gap;
  // Unturned arrays skip the trigonometry and keep their exact spacing.
  if (angle_deg == 0) {
    dx = u;
    dy = v;
    return;
  }
  const double t = RadiansDividedFirstWith(angle_deg, kFullPi);
  const double cs = std::cos(t), sn = std::sin(t);
  dx = u * cs - v * sn;
  dy = u * sn + v * cs;
}

// Uses the same weights as own_count, so the costs over all kinds add up to that total.
std::uint64_t entity_cost(const DxfBlockRecord& b, int k, std::size_t j) {
  switch (k) {
    case kPolylines: return polyline_segments(b.polylines[j]);
    case kEllipses: {
      double t0, t1;
      return static_cast<std::uint64_t>(ellipse_pieces(b.ellipses[j], t0, t1));
    }
    case kSplines: return b.splines[j].points.size();
    default: return 1;
  }
}

std::size_t kind_size(const DxfBlockRecord& b, int k) {
  switch (k) {
    case kLines: return b.lines.size();
    case kPolylines: return b.polylines.size();
    case kEllipses: return b.ellipses.size();
    case kSplines: return b.splines.size();
    case kArcs: return b.arcs.size();
    default: return b.texts.size();
  }
}

BlockCounter::BlockCounter(const Form1& f, const BlockIndex& idx, Own own)
    : f_(f),
      idx_(idx),
      own_(own),
      memo_(f.DxfBlockHyou.size(), 0),
      state_(f.DxfBlockHyou.size(), 0) {}

void BlockCounter::enter(std::vector<Frame>& open, std::size_t bi) {
  state_[bi] = 1;
  const DxfBlockRecord& b = f_.DxfBlockHyou[bi];
  // The same block inserted several times is counted once and multiplied.
  std::unordered_map<std::size_t, std::uint64_t> times;
  std::vector<std::pair<std::size_t, std::uint64_t>> kids;
  for (const DxfBlockInsert& in : b.inserts) {
    const std::size_t ci = find_block(idx_, in.name);
    if (ci == 0) continue;
    // The map holds each child's position in kids: block 4 inserted as a 2 by 3 array and once
    // singly becomes one entry with 7 copies.
    auto [it, fresh] = times.emplace(ci, kids.size());
    if (fresh) kids.emplace_back(ci, 0);
    kids[it->second].second = add_sat(kids[it->second].second, copies(in.array));
  }
  // The total starts with the block's own count; count adds the children as it advances next.
  open.push_back(Frame{bi, std::move(kids), 0, own_(b)});
}

}  // namespace vn::dxf_insert
