// The block insertion after a DXF read: every INSERT of the ENTITIES section becomes ordinary
// drawing entities, stored as the interactive stores store them (state 3), undrawn: the redraw
// after the open draws them all at once. An INSERT with rows and columns places one copy per
// cell of its array. The
// transform of an INSERT is an affine map (scale, then rotation, then the move to the insertion
// point); a block inserted inside a block composes its own map with its parent's, so nested
// blocks of any depth are placed, and negative scale factors mirror.
//
// Blocks that insert blocks multiply: ten copies of ten copies, twelve levels deep, are a
// million million entities from a file of a few kilobytes. What the INSERTs would store is
// counted first (per block, once), and the placement stops at the limit with a word on how
// much was left out; it shows its progress and stops at Esc like the read. Every copy placed
// counts towards a limit of its own too, so that copies of empty blocks cannot run on unbounded.
//
// The walk over the blocks (counting, limits, refusals of whole INSERTs) runs on the main thread
// and lists the copies to place; the rows of their lines and arcs are worked out in batches on a
// pool of threads (DxfPlaceThreads) and appended in the walk's order, exactly as the stores, one
// after the other, would have appended them. Blocks with splines or texts are placed through the
// stores, in their turn; so is everything when the command state gives new entities the pen's
// own colour.
//
// A placement the drawing cannot hold is refused whole and named, as the read names what its
// stores refuse: an INSERT of a block the file does not define, a scale of 0, or a copy whose
// map or whose block's own extent reaches beyond the drawing's reach (an array spacing of
// 1e308, a scale of 1e300). An array is refused when a corner copy is: the copies between lie
// within them.
#include <algorithm>
#include <array>
#include <atomic>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include <sys/mman.h>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "state/form1.h"
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_chunks.h"
#include "files/dxf/dxf_ocs.h"
#include "files/dxf/dxf_progress.h"
#include "files/dxf/dxf_reader_internal.h"
#include "files/dxf/dxf_spline.h"
#include "model/stores.h"
#include "model/table_traits.h"
#include "model/tables.h"
#include "platform/ui.h"
#include "state/pen_set.h"

namespace vn {

namespace {

constexpr int kMaxDepth = 64;
constexpr int kEllipseDivisions = 96;

using Affine = DxfAffine;

// The map of one INSERT: block point p goes to ins + R(angle) S(xs, ys) (p - base).
Affine insert_map(double ix, double iy, double xs, double ys, double angle_deg, double bx,
                  double by) {
  const double t = RadiansDividedFirstWith(angle_deg, kFullPi);
  const double cs = std::cos(t), sn = std::sin(t);
  Affine m;
  m.a = xs * cs;
  m.b = -ys * sn;
  m.c = xs * sn;
  m.d = ys * cs;
  m.tx = ix - (m.a * bx + m.b * by);
  m.ty = iy - (m.c * bx + m.d * by);
  return m;
}

// The blocks by name: the first of each name. DXF names do not tell letter case apart ("Door"
// and "DOOR" are one block), so they are looked up with their ASCII letters in upper case.
using BlockIndex = std::unordered_map<std::string, std::size_t>;

std::string name_key(const std::string& name) {
  std::string k = name;
  for (char& c : k)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return k;
}

BlockIndex index_blocks(const Form1& f) {
  BlockIndex idx;
  for (std::int32_t k = 1; k <= f.DxfBlockKazu; ++k)
    idx.emplace(name_key(f.DxfBlockHyou[static_cast<std::size_t>(k)].name),
                static_cast<std::size_t>(k));
  return idx;
}

// 0 when the file defines no block of the name.
std::size_t find_block(const BlockIndex& idx, const std::string& name) {
  auto it = idx.find(name_key(name));
  return it == idx.end() ? 0 : it->second;
}

// Where the lines and arcs of a placed block go. StoreSink puts each through its store, on the
// main thread; RowSink (below) works out the rows the stores would keep, on any thread, for the
// main thread to append in the file's order. Both see the very same values.
struct StoreSink {
  Form1& f;
  void line(double x1, double y1, double x2, double y2) {
    set_pen_line(f, x1, y1, x2, y2);
    f.MugenSenFlag = MugenSenFlag::Ordinary;
    SenStockQuiet(f);
  }
  void arc(const DxfArc& a) {
    DxfPenArc(f, a);
    f.PenZentaiKaku = 0;
    EnStockQuiet(f);
  }
};

// Lines and arcs go into the tables without being drawn one by one: the caller's redraw after
// the placement draws them all at once.
template <class Sink>
void store_line(Sink& sink, const Affine& m, double x1, double y1, double x2, double y2) {
  double ax, ay, bx, by;
  m.apply(x1, y1, ax, ay);
  m.apply(x2, y2, bx, by);
  sink.line(ax, ay, bx, by);
}

// What a block's arc is whatever map places it: whether it is a full circle, and the directions
// of its ends (DxfEndsOf), worked out once for all its copies.
struct BlockArcTurn {
  bool full = false;
  DxfArcEnds ends{};
};

// An arc (or a full circle) of the block through the map. The radius scales by the map's
// linear factor; a mirroring map reverses the arc's direction, so its ends swap. A map that
// scales x and y differently makes it elliptic: it is then stored as line segments. An arc that
// comes out too large for the circle table is its chord when the two can hardly be told apart;
// otherwise it is refused (false). `turn`, when given, is the arc's BlockArcTurn.
template <class Sink>
bool store_arc(Sink& sink, const Affine& m, double cx, double cy, double r, double a0, double a1,
               const BlockArcTurn* turn = nullptr) {
  if (!(r > 0)) return false;
  DxfArc arc{cx, cy, r, a0, a1, turn != nullptr ? turn->full : DxfArcIsFull(a0, a1)};
  if (!DxfSimilar(m)) {
    const std::vector<double> p = DxfArcPoints(m, arc);
    for (std::size_t k = 2; k + 1 < p.size(); k += 2) sink.line(p[k - 2], p[k - 1], p[k], p[k + 1]);
    return true;
  }
  const DxfArc out = turn != nullptr ? DxfMapArc(m, arc, turn->ends) : DxfMapArc(m, arc);
  if (!(out.r <= kDxfReach)) {
    double sweep = out.full ? 360 : std::fmod(out.a1 - out.a0, 360.0);
    if (sweep <= 0) sweep += 360;
    const double half = sweep * kFullPi / 360;
    if (!(half < kFullPi / 2 && out.r * (1 - std::cos(half)) < kDxfStraightArc)) return false;
    const double s = RadiansWith(out.a0, kFullPi), e = RadiansWith(out.a1, kFullPi);
    sink.line(out.cx + out.r * std::cos(s), out.cy + out.r * std::sin(s),
              out.cx + out.r * std::cos(e), out.cy + out.r * std::sin(e));
    return true;
  }
  sink.arc(out);
  return true;
}

std::size_t polyline_segments(const DxfPointList& pl) {
  const std::size_t n = pl.x.size();
  if (n < 2) return 0;
  return pl.closed ? n : n - 1;
}

// A polyline: straight segments, and the arc of every bulged one. A bulged segment whose arc
// departs from its chord by less than kDxfStraightArc and is too large for the circle table is
// that chord, between the very vertices. False when a segment was refused.
template <class Sink>
bool store_polyline(Sink& sink, const Affine& m, const DxfPointList& pl) {
  const std::size_t n = pl.x.size();
  const std::size_t segs = polyline_segments(pl);
  const double scale = std::sqrt(std::fabs(m.det()));
  bool whole = true;
  for (std::size_t j = 0; j < segs; ++j) {
    const std::size_t k = (j + 1) % n;
    const double x1 = pl.x[j], y1 = pl.y[j], x2 = pl.x[k], y2 = pl.y[k];
    const double bulge = j < pl.bulge.size() ? pl.bulge[j] : 0;
    DxfArc arc;
    if (!DxfBulgeArc(x1, y1, x2, y2, bulge, arc) ||
        (DxfSimilar(m) && arc.r * scale > kDxfReach &&
         std::fabs(bulge) * std::hypot(x2 - x1, y2 - y1) / 2 * scale < kDxfStraightArc)) {
      store_line(sink, m, x1, y1, x2, y2);
      continue;
    }
    whole = store_arc(sink, m, arc.cx, arc.cy, arc.r, arc.a0, arc.a1) && whole;
  }
  return whole;
}

// The pieces an ellipse is drawn in.
int ellipse_pieces(const DxfEllipseRecord& el, double& t0, double& t1) {
  t0 = el.t0;
  t1 = el.t1;
  while (t1 <= t0 + 1e-12) t1 += 2 * kFullPi;
  return std::max(1, static_cast<int>(std::ceil(kEllipseDivisions * (t1 - t0) / (2 * kFullPi))));
}

// An ellipse as line segments, each point taken through the map (which keeps it exact under
// any scale and mirror).
template <class Sink>
void store_ellipse(Sink& sink, const Affine& m, const DxfEllipseRecord& el) {
  double t0, t1;
  const int n = ellipse_pieces(el, t0, t1);
  const double bx = -el.ay * el.ratio, by = el.ax * el.ratio;  // the minor axis
  auto at = [&](double t, double& x, double& y) {
    m.apply(el.cx + el.ax * std::cos(t) + bx * std::sin(t),
            el.cy + el.ay * std::cos(t) + by * std::sin(t), x, y);
  };
  double px, py;
  at(t0, px, py);
  for (int k = 1; k <= n; ++k) {
    double x, y;
    at(t0 + (t1 - t0) * k / n, x, y);
    sink.line(px, py, x, y);
    px = x;
    py = y;
  }
}

// A spline of the block: its control points through the map (an affine map of the control
// points, weights kept, is the map of the curve), then the curve as lines and arcs. False when
// it would take more pieces than one spline may.
template <class Sink>
bool store_spline(Sink& sink, const Affine& m, const Nurbs2& sp) {
  Nurbs2 curve = sp;
  for (Vec2& p : curve.points) m.apply(p.x, p.y, p.x, p.y);
  std::vector<CurvePiece> pieces;
  if (!DxfSplinePieces(curve, pieces)) return false;
  for (const CurvePiece& piece : pieces) {
    if (piece.arc) sink.arc(DxfPieceArc(piece));
    else sink.line(piece.a.x, piece.a.y, piece.b.x, piece.b.y);
  }
  return true;
}

double degrees_of(double x, double y) { return DegreesWith(std::atan2(y, x), kFullPi); }

// A text: its baseline start through the map, its direction and height from the mapped
// baseline and upward vectors. The stored origin is the top-left corner.
void store_text(Form1& f, const Affine& m, const DxfBlockText& t) {
  const double a = RadiansDividedFirstWith(t.angle, kFullPi);
  double x0, y0, dx, dy, ux, uy;
  m.apply(t.x, t.y, x0, y0);
  m.vec(std::cos(a), std::sin(a), dx, dy);
  m.vec(-std::sin(a), std::cos(a), ux, uy);
  const std::int32_t angle = static_cast<std::int32_t>(std::nearbyint(degrees_of(dx, dy)));
  const double height = t.height * std::hypot(ux, uy);
  const double phi = RadiansDividedFirstWith(angle, kFullPi);
  f.MojiHabaHi = t.width;
  JMojiStock(f, angle, x0 - height * std::sin(phi), y0 + height * std::cos(phi), height, t.text);
}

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
      const std::size_t k = (j + 1) % n;
      const double ky = k < pl.y.size() ? pl.y[k] : 0;
      const double h = std::hypot(pl.x[k] - pl.x[j], ky - y) / 2;
      const double pad = b <= 1 ? b * h : h * (1 + b * b) / b;
      e.add(pl.x[j], y, pad);
      e.add(pl.x[k], ky, pad);
    }
  }
  for (const Nurbs2& sp : b.splines)
    for (const Vec2& p : sp.points) e.add(p.x, p.y);
  for (const DxfEllipseRecord& el : b.ellipses)
    e.add(el.cx, el.cy, std::hypot(el.ax, el.ay) * std::max(1.0, std::fabs(el.ratio)));
  return e;
}

bool in_reach(double x, double y) {
  return std::fabs(x) <= kDxfReach && std::fabs(y) <= kDxfReach;  // false for NaN too
}

// Whether block c may be placed through m: the map finite and not flat, the insertion point and
// the block's own extent within the drawing's reach. Stored when it may.
DxfStored placement_check(const Affine& m, const DxfBlockRecord& c, const Extent& e) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!std::isfinite(v)) return DxfStored::OutOfReach;
  const double det = m.det();
  if (!std::isfinite(det)) return DxfStored::OutOfReach;
  if (det == 0) return DxfStored::BadValue;  // a scale of 0: the block flattened to nothing
  double x, y;
  m.apply(c.bx, c.by, x, y);
  if (!in_reach(x, y)) return DxfStored::OutOfReach;
  if (e.empty()) return DxfStored::Stored;
  for (double px : {e.x0, e.x1})
    for (double py : {e.y0, e.y1}) {
      m.apply(px, py, x, y);
      if (!in_reach(x, y)) return DxfStored::OutOfReach;
    }
  return DxfStored::Stored;
}

// ------------------------------------------------------------------ counting and limits

constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();

std::uint64_t add_sat(std::uint64_t a, std::uint64_t b) { return a > kAll - b ? kAll : a + b; }
std::uint64_t mul_sat(std::uint64_t a, std::uint64_t b) {
  return (a != 0 && b > kAll / a) ? kAll : a * b;
}

// What one block stores itself, without the blocks it inserts: one per line, arc, circle and
// text, one per polyline segment, per piece of an ellipse and per spline control point.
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

// Of what one block stores itself, the arcs and circles: its own and its polylines' bulged
// segments (under a map that keeps circles circles; the others become lines).
std::uint64_t own_arc_count(const DxfBlockRecord& b) {
  std::uint64_t n = b.arcs.size();
  for (const DxfPointList& pl : b.polylines)
    for (std::size_t j = 0, segs = polyline_segments(pl); j < segs && j < pl.bulge.size(); ++j)
      n += pl.bulge[j] != 0 ? 1 : 0;
  return n;
}

// The copies an INSERT places: its columns and rows (a spacing of 0 puts every copy of that
// direction on the first, so it is placed once).
std::uint64_t copies(const DxfInsertArray& a) {
  const std::uint64_t cols = a.col_gap == 0 ? 1 : static_cast<std::uint64_t>(std::max(1, a.cols));
  const std::uint64_t rows = a.row_gap == 0 ? 1 : static_cast<std::uint64_t>(std::max(1, a.rows));
  return cols * rows;
}

// The move of copy (col, row) of an array INSERT turned by `angle_deg`: the spacing turns with
// the insert and is not scaled.
void copy_offset(const DxfInsertArray& a, double angle_deg, std::int32_t col, std::int32_t row,
                 double& dx, double& dy) {
  const double u = col * a.col_gap, v = row * a.row_gap;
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

// Calls place(dx, dy) for each copy of an INSERT, in rows of columns; false stops.
template <class Place>
void for_each_copy(const DxfInsertArray& a, double angle_deg, Place place) {
  const std::int32_t cols = a.col_gap == 0 ? 1 : std::max(1, a.cols);
  const std::int32_t rows = a.row_gap == 0 ? 1 : std::max(1, a.rows);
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
  BlockCounter(const Form1& f, const BlockIndex& idx, Own own = own_count)
      : f_(f),
        idx_(idx),
        own_(own),
        memo_(f.DxfBlockHyou.size(), 0),
        state_(f.DxfBlockHyou.size(), 0) {}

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

  void enter(std::vector<Frame>& open, std::size_t bi) {
    state_[bi] = 1;
    const DxfBlockRecord& b = f_.DxfBlockHyou[bi];
    // The same block inserted several times is counted once and multiplied.
    std::unordered_map<std::size_t, std::uint64_t> times;
    std::vector<std::pair<std::size_t, std::uint64_t>> kids;
    for (const DxfBlockInsert& in : b.inserts) {
      const std::size_t ci = find_block(idx_, in.name);
      if (ci == 0) continue;
      auto [it, fresh] = times.emplace(ci, kids.size());
      if (fresh) kids.emplace_back(ci, 0);
      kids[it->second].second = add_sat(kids[it->second].second, copies(in.array));
    }
    open.push_back(Frame{bi, std::move(kids), 0, own_(b)});
  }

  const Form1& f_;
  const BlockIndex& idx_;
  Own own_;
  std::vector<std::uint64_t> memo_;
  std::vector<char> state_;  // 0 not counted, 1 being counted, 2 counted
};

// Copies placed at most by one file, counted whatever they hold (an empty block too), with the
// INSERTs and the kinds not read that the placed blocks hold.
constexpr std::uint64_t kMostCopies = 4 * kDxfZukeiJougen;

using KindCounts = std::vector<std::pair<std::string, int>>;

void refuse_into(KindCounts& refused, std::string_view kind, DxfStored why) {
  DxfCountKind(refused, std::string(kind) + "(" + DxfRefusalName(why) + ")");
}

// The kinds of a block's own entities, in the order they are placed.
enum OwnKind : int { kLines, kPolylines, kEllipses, kSplines, kArcs, kTexts, kAllKinds };

// How much of a block's own entities one copy places: every kind before `kind` whole, the first
// `n` of `kind`, nothing after it (the limit of one file was reached there).
struct Cut {
  int kind = kAllKinds;
  std::size_t n = 0;
  std::size_t of(int k, std::size_t size) const {
    return k < kind ? size : k == kind ? std::min(n, size) : 0;
  }
};

// What the stores would cost for each own entity of kind k: the entities it counts for.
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

// The block's own lines, polylines, ellipses and arcs of one copy through the map, as far as
// the cut lets them, into the sink; what the drawing cannot hold goes into `refused`. Splines
// and texts are not placed here (they go through the interactive stores).
template <class Sink>
void place_shapes(Sink& sink, const DxfBlockRecord& b, const Affine& m, const Cut& cut,
                  KindCounts& refused) {
  for (std::size_t j = 0, n = cut.of(kLines, b.lines.size()); j < n; ++j) {
    const DxfBlockLine& l = b.lines[j];
    store_line(sink, m, l.x1, l.y1, l.x2, l.y2);
  }
  for (std::size_t j = 0, n = cut.of(kPolylines, b.polylines.size()); j < n; ++j)
    if (!store_polyline(sink, m, b.polylines[j]))
      refuse_into(refused, "POLYLINE", DxfStored::OutOfReach);
  for (std::size_t j = 0, n = cut.of(kEllipses, b.ellipses.size()); j < n; ++j)
    store_ellipse(sink, m, b.ellipses[j]);
}

// `turns`: the BlockArcTurn of each of the block's arcs, or none.
template <class Sink>
void place_arcs(Sink& sink, const DxfBlockRecord& b, const Affine& m, const Cut& cut,
                KindCounts& refused, const std::vector<BlockArcTurn>* turns = nullptr) {
  for (std::size_t j = 0, n = cut.of(kArcs, b.arcs.size()); j < n; ++j) {
    const DxfBlockArc& a = b.arcs[j];
    if (!store_arc(sink, m, a.cx, a.cy, a.r, a.a0, a.a1, turns ? &(*turns)[j] : nullptr))
      refuse_into(refused, DxfArcIsFull(a.a0, a.a1) ? "CIRCLE" : "ARC",
                  a.r > 0 ? DxfStored::OutOfReach : DxfStored::BadValue);
  }
}

// One copy of a block, through its stores on the main thread, in the order the kinds are placed.
void place_copy_here(Form1& f, const DxfBlockRecord& b, const Affine& m, const Cut& cut,
                     KindCounts& refused) {
  StoreSink sink{f};
  place_shapes(sink, b, m, cut, refused);
  for (std::size_t j = 0, n = cut.of(kSplines, b.splines.size()); j < n; ++j)
    if (!store_spline(sink, m, b.splines[j])) refuse_into(refused, "SPLINE", DxfStored::BadValue);
  place_arcs(sink, b, m, cut, refused);
  if (cut.kind >= kTexts && !b.texts.empty()) f.PenIro = kCyan;
  for (std::size_t j = 0, n = cut.of(kTexts, b.texts.size()); j < n; ++j)
    store_text(f, m, b.texts[j]);
}

// ------------------------------------------------------------------ rows off the main thread

// The rows of lines and arcs as the stores keep them, column by column as the tables hold them.
enum LineColumn : int { kX1, kY1, kX2, kY2, kKakudo, kSeppen, kLineColumns };
enum ArcColumn : int { kCx, kCy, kR, kStart, kEnd, kSeam, kSx, kSy, kEx, kEy, kArcColumns };
using LineRows = std::array<std::vector<double>, kLineColumns>;
using ArcRows = std::array<std::vector<double>, kArcColumns>;

// The rows of some copies, worked out on one thread, with what the last store of each kind
// leaves in the pen variables.
struct RowChunk {
  std::size_t first = 0, last = 0;  // the copies [first, last) of the batch
  std::uint64_t cost = 0;           // what they cost
  LineRows lines;
  ArcRows arcs;
  KindCounts refused;
  // The last line given to the store (stored or not) and the last one stored.
  bool line_tried = false, line_kept = false;
  double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
  SenKakudoSeppenResult direction{};
  double kakudo = 0;
  // The last arc given to the store, its row, and whether one was stored.
  bool arc_tried = false, arc_kept = false;
  DxfArc arc_pen{};
  EnStockRow arc_row{};
  double sx = 0, sy = 0, ex = 0, ey = 0;
  int last_kept = 0;  // 1: a line was stored last, 2: an arc
  std::exception_ptr error;

  void clear() {
    for (auto& column : lines) column.clear();
    for (auto& column : arcs) column.clear();
    refused.clear();
    line_tried = line_kept = arc_tried = arc_kept = false;
    last_kept = 0;
    error = nullptr;
  }
};

// The sink of a chunk: the rows SenStockQuiet and EnStockQuiet would keep.
struct RowSink {
  RowChunk& c;
  double pick_width;
  void line(double x1, double y1, double x2, double y2) {
    c.line_tried = true;
    c.lx1 = x1, c.ly1 = y1, c.lx2 = x2, c.ly2 = y2;
    if (SenStockTooShort(x1, y1, x2, y2)) return;
    const SenStockRow r = SenStockRowOf(pick_width, x1, y1, x2, y2);
    for (const auto& [column, v] : {std::pair{kX1, r.x1},
                                    {kY1, r.y1},
                                    {kX2, r.x2},
                                    {kY2, r.y2},
                                    {kKakudo, r.kakudo},
                                    {kSeppen, r.seppen}})
      c.lines[column].push_back(v);
    c.line_kept = true;
    c.direction = r.direction;
    c.kakudo = r.kakudo;
    c.last_kept = 1;
  }
  void arc(const DxfArc& a) {
    c.arc_tried = true;
    c.arc_pen = a;
    c.arc_row = EnStockRowOf(a.cx, a.cy, a.r, a.a0, a.a1, 0);
    const EnStockRow& r = c.arc_row;
    if (!r.stored) return;
    for (const auto& [column, v] : {std::pair{kCx, r.cx},
                                    {kCy, r.cy},
                                    {kR, r.r},
                                    {kStart, r.stored_start},
                                    {kEnd, r.stored_end},
                                    {kSeam, r.stored_seam},
                                    {kSx, r.sx},
                                    {kSy, r.sy},
                                    {kEx, r.ex},
                                    {kEy, r.ey}})
      c.arcs[column].push_back(v);
    c.arc_kept = true;
    c.sx = r.sx, c.sy = r.sy, c.ex = r.ex, c.ey = r.ey;
    c.last_kept = 2;
  }
};

// A few threads that work through groups of numbered tasks, the group asked for first before
// the others, with the floating-point settings of the thread that made them. The thread that
// waits for a group works on it too, so at most 1 + `threads` threads work at once. A task does
// not throw.
class TaskPool {
 public:
  struct Group {
    std::function<void(std::size_t)> task;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;  // under the pool's lock: the tasks finished
    int active = 0;        // under the pool's lock: the threads taking its tasks
    bool first = false;    // put before the groups that were waiting
  };

  explicit TaskPool(int threads) {
    std::fenv_t env;
    std::fegetenv(&env);
    try {
      for (int t = 0; t < threads; ++t)
        threads_.emplace_back([this, env] {
          std::fesetenv(&env);
          work();
        });
    } catch (const std::system_error&) {
      // No more threads to be had: the ones there are (and the waiting thread) do the work.
    }
  }
  ~TaskPool() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // Tasks 0 .. count - 1 of g, handed to the threads; `first` puts them before the groups
  // already waiting, and the threads working on those turn to them after the task in hand.
  // g is not used again before Wait(g).
  void Start(Group& g, std::size_t count, std::function<void(std::size_t)> task,
             bool first = false) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      g.task = std::move(task);
      g.count = count;
      g.next = 0;
      g.done = 0;
      g.active = 0;
      g.first = first;
      if (count == 0) return;  // nothing to hand out: Wait(g) returns at once
      if (first) {
        queue_.insert(queue_.begin(), &g);
        ++firsts_;
      } else {
        queue_.push_back(&g);
      }
    }
    wake_.notify_all();
  }

  // Works on g's tasks, and on those of a group put first meanwhile, then waits until every
  // one of g's tasks is done and no thread holds g.
  void Wait(Group& g) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto open = [](const Group& h) { return h.next.load() < h.count; };
    while (g.done != g.count || g.active != 0) {
      Group* front = queue_.empty() ? nullptr : queue_.front();
      if (front != nullptr && front->first && open(*front)) take(*front, lock);
      else if (open(g)) take(g, lock);
      else finished_.wait(lock);
    }
  }

 private:
  // Runs tasks of g until none is left, or, when g was not put first, until a group that was is
  // waiting (the lock is let go meanwhile). g leaves the queue once its last task is taken.
  void take(Group& g, std::unique_lock<std::mutex>& lock) {
    ++g.active;
    lock.unlock();
    std::size_t n = 0;
    bool all_taken = false;
    for (;;) {
      const std::size_t k = g.next.fetch_add(1);
      if (k >= g.count) {
        all_taken = true;
        break;
      }
      g.task(k);
      ++n;
      if (!g.first && firsts_.load() > 0) break;
    }
    lock.lock();
    all_taken = all_taken || g.next.load() >= g.count;
    const auto at = std::find(queue_.begin(), queue_.end(), &g);
    if (all_taken && at != queue_.end()) {
      if (g.first) --firsts_;
      queue_.erase(at);
    }
    g.done += n;
    --g.active;
    finished_.notify_all();
  }
  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      take(*queue_.front(), lock);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<Group*> queue_;
  std::atomic<int> firsts_{0};  // the groups put first that are still in the queue
  std::vector<std::thread> threads_;
  bool stop_ = false;
};

// One copy waiting for its rows: the block, its map and how much of it is placed.
struct Job {
  std::size_t bi;
  Affine m;
  Cut cut;
  std::uint64_t cost;
};

// The copies whose rows are worked out together, on the threads the placement may use, and then
// appended to the tables in the file's order, as the stores would have appended them. While
// the threads work out the batches listed before, the main thread walks on and lists the next;
// the appends go before the batches waiting, so that no batch waits long for its turn.
class RowBatch {
 public:
  RowBatch(Form1& f, int threads)
      : f_(f), turns_(f.DxfBlockHyou.size()), pool_(std::max(0, threads)) {}
  ~RowBatch() {
    // A batch still being worked out (after a failure) is waited for: its chunks stay until then.
    for (Batch& b : batches_)
      if (b.started) pool_.Wait(b.group);
  }
  RowBatch(const RowBatch&) = delete;
  RowBatch& operator=(const RowBatch&) = delete;

  // Whether the rows may be worked out away from the stores: the look of what they store does
  // not follow the pen from one entity to the next.
  bool usable() const { return !SenStockLook(f_).from_pen && !EnStockLook(f_).from_pen; }

  void add(std::size_t bi, const Affine& m, const Cut& cut, std::uint64_t cost) {
    std::vector<BlockArcTurn>& turns = turns_[bi];
    const std::vector<DxfBlockArc>& arcs = f_.DxfBlockHyou[bi].arcs;
    if (turns.size() != arcs.size()) {
      // What the block's arcs are in any copy: worked out once, before any thread reads it.
      turns.clear();
      for (const DxfBlockArc& a : arcs)
        turns.push_back(BlockArcTurn{DxfArcIsFull(a.a0, a.a1),
                                     DxfEndsOf(DxfArc{a.cx, a.cy, a.r, a.a0, a.a1, false})});
    }
    Batch& b = batches_[cur_];
    if (b.jobs.empty()) {
      // The state the stores would see: the same for every copy of the batch (the walk drains
      // the batches when the window's events have run).
      b.line_look = SenStockLook(f_);
      b.arc_look = EnStockLook(f_);
      b.pick_width = f_.SentakHaba;
    }
    b.jobs.push_back(Job{bi, m, cut, cost});
    b.pending += cost;
    if (b.pending >= batch_entities_) {
      // Handed to the threads. The oldest batch still out, worked out meanwhile, is appended,
      // and its place takes the next copies.
      start(b);
      cur_ = (cur_ + 1) % kBatches;
      finish(batches_[cur_], *refused_);
    }
  }

  // Where the batches' refusals go, in their order.
  void refusals_into(KindCounts& refused) { refused_ = &refused; }

  // Works out and appends every copy listed so far. An error of a store is raised here, after
  // the rows stored before it are appended.
  void drain() {
    Batch& now = batches_[cur_];
    if (!now.jobs.empty() && !now.started) start(now);
    // The oldest first: the one after the current in the ring.
    for (int k = 1; k <= kBatches; ++k) finish(batches_[(cur_ + k) % kBatches], *refused_);
  }

 private:
  const std::uint64_t batch_entities_ = std::max<std::uint64_t>(1, DxfChunkPlanInUse().place_batch);
  const std::uint64_t chunk_entities_ = std::max<std::uint64_t>(1, DxfChunkPlanInUse().place_chunk);

  struct Batch {
    std::vector<Job> jobs;
    std::uint64_t pending = 0;
    std::vector<RowChunk> chunks;  // kept from one batch to the next with their memory
    std::size_t count = 0;         // the chunks in use
    TaskPool::Group group;
    bool started = false;
    StockLook line_look, arc_look;
    double pick_width = 0;
  };

  void start(Batch& b);
  void work_out(Batch& b, std::size_t k);
  void finish(Batch& b, KindCounts& refused);
  void append(Batch& b, std::size_t chunks);

  Form1& f_;
  // The batch being listed, and those listed before it still being worked out: while the
  // threads work out the batch before, the main thread does not wait for the one before that.
  static constexpr int kBatches = 3;
  std::array<Batch, kBatches> batches_;
  int cur_ = 0;  // the batch being listed
  KindCounts* refused_ = nullptr;
  std::vector<std::vector<BlockArcTurn>> turns_;  // per block, what its arcs are in any copy
  TaskPool pool_;                                 // last: its threads end before the batches go
};

void RowBatch::start(Batch& b) {
  // Chunks of about chunk_entities_, in the copies' order.
  b.count = 0;
  for (std::size_t j = 0; j < b.jobs.size();) {
    if (b.chunks.size() <= b.count) b.chunks.emplace_back();
    RowChunk& c = b.chunks[b.count++];
    c.clear();
    c.first = j;
    std::uint64_t cost = 0;
    while (j < b.jobs.size() && (cost == 0 || cost + b.jobs[j].cost <= chunk_entities_))
      cost += b.jobs[j++].cost;
    c.last = j;
    c.cost = cost;
  }
  b.started = true;
  pool_.Start(b.group, b.count, [this, &b](std::size_t k) { work_out(b, k); });
}

void RowBatch::work_out(Batch& b, std::size_t k) {
  RowChunk& c = b.chunks[k];
  try {
    // Room for what the copies cost, so that the rows do not move as they come in (a copy
    // whose arcs turn into lines may still go past it).
    for (auto& column : c.lines) column.reserve(c.cost);
    for (auto& column : c.arcs) column.reserve(c.cost);
    RowSink sink{c, b.pick_width};
    for (std::size_t j = c.first; j < c.last; ++j) {
      const Job& job = b.jobs[j];
      const DxfBlockRecord& block = f_.DxfBlockHyou[job.bi];
      place_shapes(sink, block, job.m, job.cut, c.refused);
      place_arcs(sink, block, job.m, job.cut, c.refused, &turns_[job.bi]);
    }
  } catch (...) {
    c.error = std::current_exception();
  }
}

void RowBatch::finish(Batch& b, KindCounts& refused) {
  if (!b.started) return;
  pool_.Wait(b.group);
  b.started = false;
  b.jobs.clear();
  b.pending = 0;
  // As the stores fail: what was stored before the failure stays, nothing after it is stored.
  std::size_t failed_at = b.count;
  for (std::size_t k = 0; k < b.count && failed_at == b.count; ++k)
    if (b.chunks[k].error) failed_at = k;
  const std::size_t kept = failed_at < b.count ? failed_at + 1 : b.count;
  for (std::size_t k = 0; k < kept; ++k)
    for (const auto& [kind, n] : b.chunks[k].refused) DxfCountKind(refused, kind, n);
  append(b, kept);
  if (failed_at < b.count) std::rethrow_exception(b.chunks[failed_at].error);
}

void RowBatch::append(Batch& b, std::size_t chunks) {
  Form1& f = f_;
  std::size_t lines = 0, arcs = 0;
  for (std::size_t k = 0; k < chunks; ++k)
    lines += b.chunks[k].lines[0].size(), arcs += b.chunks[k].arcs[0].size();
  const std::int32_t l0 = f.SenKazu, a0 = f.EnKazu;
  const long long l_end = l0 + static_cast<long long>(lines);
  const long long a_end = a0 + static_cast<long long>(arcs);
  // One task per column: each grows its column and fills its new rows chunk by chunk. A column
  // that ends at the table's bound (as the read leaves it) takes them at its end, written once.
  std::vector<std::function<void()>> tasks;
  auto fill = [&](auto& column, long long from, long long to, auto value) {
    if (to > from)
      tasks.push_back([&column, from, to, value] {
        auto& v = column.vec();
        if (column.Upper() == from) {
          v.insert(v.end(), static_cast<std::size_t>(to - from), value);
          return;
        }
        if (column.Upper() < to) column.Redim(to);
        for (long long i = from + 1; i <= to; ++i) column[i] = value;
      });
  };
  auto rows = [&](auto& column, long long from, auto list, int field) {
    tasks.push_back([&b, &column, from, list, field, chunks] {
      auto& out = column.vec();
      if (column.Upper() == from) {
        for (std::size_t k = 0; k < chunks; ++k) {
          const std::vector<double>& v = (b.chunks[k].*list)[field];
          out.insert(out.end(), v.begin(), v.end());
        }
        return;
      }
      std::size_t n = 0;
      for (std::size_t k = 0; k < chunks; ++k) n += (b.chunks[k].*list)[field].size();
      const long long to = from + static_cast<long long>(n);
      if (column.Upper() < to) column.Redim(to);
      double* at = &out[static_cast<std::size_t>(from) + 1];
      for (std::size_t k = 0; k < chunks; ++k) {
        const std::vector<double>& v = (b.chunks[k].*list)[field];
        at = std::copy(v.begin(), v.end(), at);
      }
    });
  };
  // The visible list takes the new indices as append_visible takes them one by one.
  auto shown = [&](Slots<std::int32_t>& list, std::int32_t& count, long long from, long long to) {
    tasks.push_back([&list, &count, from, to] {
      if (list.Upper() == count) {
        auto& v = list.vec();
        v.reserve(v.size() + static_cast<std::size_t>(to - from));
        for (long long i = from + 1; i <= to; ++i) v.push_back(static_cast<std::int32_t>(i));
        count += static_cast<std::int32_t>(to - from);
        return;
      }
      for (long long i = from + 1; i <= to; ++i)
        append_visible(list, count, static_cast<std::int32_t>(i));
    });
  };
  if (lines > 0) {
    fill(f.SenJoutai, l0, l_end, kJoutaiNew);
    fill(f.SenMugen, l0, l_end, static_cast<std::uint8_t>(MugenSenFlag::Ordinary));
    fill(f.SenIro, l0, l_end, b.line_look.colour);
    fill(f.SenSenshu, l0, l_end, b.line_look.type);
    fill(f.SenWhiteFlag, l0, l_end, WhiteFlag::Shown);
    rows(f.SenX1, l0, &RowChunk::lines, kX1);
    rows(f.SenY1, l0, &RowChunk::lines, kY1);
    rows(f.SenX2, l0, &RowChunk::lines, kX2);
    rows(f.SenY2, l0, &RowChunk::lines, kY2);
    rows(f.SenKakudoArr, l0, &RowChunk::lines, kKakudo);
    rows(f.SenSeppenArr, l0, &RowChunk::lines, kSeppen);
    shown(f.SenHyoujiList, f.SenHyoujiKazu, l0, l_end);
  }
  if (arcs > 0) {
    fill(f.EnJoutai, a0, a_end, kJoutaiNew);
    fill(f.EnIro, a0, a_end, b.arc_look.colour);
    fill(f.EnSenshu, a0, a_end, b.arc_look.type);
    fill(f.EnWhiteFlag, a0, a_end, WhiteFlag::Shown);
    rows(f.EnCX, a0, &RowChunk::arcs, kCx);
    rows(f.EnCY, a0, &RowChunk::arcs, kCy);
    rows(f.EnR, a0, &RowChunk::arcs, kR);
    rows(f.EnKaishiKaku, a0, &RowChunk::arcs, kStart);
    rows(f.EnShuuryouKaku, a0, &RowChunk::arcs, kEnd);
    rows(f.EnZentaiKaku, a0, &RowChunk::arcs, kSeam);
    rows(f.EnSX, a0, &RowChunk::arcs, kSx);
    rows(f.EnSY, a0, &RowChunk::arcs, kSy);
    rows(f.EnEX, a0, &RowChunk::arcs, kEx);
    rows(f.EnEY, a0, &RowChunk::arcs, kEy);
    shown(f.EnHyoujiList, f.EnHyoujiKazu, a0, a_end);
  }
  // Before the batch being worked out meanwhile: its rows wait for these.
  std::vector<std::exception_ptr> errors(tasks.size());
  TaskPool::Group group;
  pool_.Start(
      group, tasks.size(),
      [&](std::size_t i) {
        try {
          tasks[i]();
        } catch (...) {
          errors[i] = std::current_exception();
        }
      },
      true);
  pool_.Wait(group);
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);

  // The bounds and what the last stores leave in the pen variables, as if they had run here.
  f.SenKazu = static_cast<std::int32_t>(l_end);
  f.SenSaigo += static_cast<std::int32_t>(lines);
  f.EnKazu = static_cast<std::int32_t>(a_end);
  f.EnSaigo += static_cast<std::int32_t>(arcs);
  f.HenkouKaunta += static_cast<std::int32_t>(lines + arcs);
  int last_kept = 0;
  for (std::size_t k = 0; k < chunks; ++k) {
    const RowChunk& c = b.chunks[k];
    if (c.line_tried) {
      set_pen_line(f, c.lx1, c.ly1, c.lx2, c.ly2);
      f.MugenSenFlag = MugenSenFlag::Ordinary;
    }
    if (c.line_kept) {
      f.SenKakudo = c.direction.SenKakudo;
      f.SenSeppen = c.direction.SenSeppen;
      f.SenNagasa = c.direction.SenNagasa;
      f.SenPrintKakudo = RadiansDividedFirst(c.kakudo);
      f.Sen3Flag = MarkDisplay::Shown;
    }
    if (c.arc_tried) {
      DxfPenArc(f, c.arc_pen);
      f.PenR = c.arc_row.pen_r;
      f.PenZentaiKaku = 0;
      if (c.arc_row.stored) {
        f.PenKaishiKaku = c.arc_row.start;
        f.PenShuuryouKaku = c.arc_row.end;
        f.PenZentaiKaku = c.arc_row.seam;
      }
    }
    if (c.arc_kept) {
      f.PenSX = c.sx, f.PenSY = c.sy, f.PenEX = c.ex, f.PenEY = c.ey;
      f.En3Flag = MarkDisplay::Shown;
    }
    if (c.last_kept != 0) last_kept = c.last_kept;
  }
  if (last_kept != 0) {
    const StockLook& look = last_kept == 1 ? b.line_look : b.arc_look;
    f.PenIro = look.colour;
    f.PrintSenshu = look.type;
    f.StockNo = last_kept == 1 ? f.SenKazu : f.EnKazu;
  }
}

// ------------------------------------------------------------------ the walk over the blocks

struct Placement {
  Form1& f;
  const BlockIndex& idx;
  DxfProgress& progress;
  RowBatch& batch;
  std::uint64_t budget = 0;  // entities this file may still store
  std::uint64_t total = 0;   // entities the INSERTs would store
  std::uint64_t placed = 0;  // entities counted as stored
  std::uint64_t copies = 0;  // copies of blocks placed
  bool full = false;         // stopped at the limit of entities
  bool too_many = false;     // stopped at the limit of copies
  bool stopped = false;      // stopped by Esc
  bool too_deep = false;     // blocks inserted deeper than kMaxDepth were left out
  // The entities of the placed blocks that the block store did not keep, per placement.
  KindCounts not_read{};
  // The INSERTs (and the entities of placed blocks) refused, by kind and reason.
  KindCounts refused{};
  std::vector<std::size_t> stack{};
  std::vector<Extent> extents{};  // per block, made on first use
  std::vector<char> extent_made{};
  std::vector<std::uint64_t> own_costs{};  // per block, what one copy stores itself
  std::vector<char> by_stores{};           // per block: it holds splines or texts
  // Per block, its INSERTs: the block each names (0 for none) and, for an INSERT of one copy,
  // its own map, the same every time the block is placed.
  struct Kid {
    std::size_t block = 0;
    bool single = false;
    Affine inner{};
  };
  std::vector<std::vector<Kid>> kids{};
  std::vector<char> kids_made{};

  bool ended() const { return full || too_many || stopped; }

  const std::vector<Kid>& kids_of(std::size_t bi);

  // Whether `cost` more entities may be stored; false stops the placement.
  bool room(std::uint64_t cost) {
    if (ended()) return false;
    const unsigned runs = progress.EventRuns();
    if (progress.Step(total == 0 ? 0
                                 : static_cast<double>(placed) /
                                       static_cast<double>(std::min(total, budget)))) {
      stopped = true;
      return false;
    }
    // The window's events ran (and may have changed what the stores go by): the copies listed
    // before them are placed as things stood.
    if (progress.EventRuns() != runs) batch.drain();
    if (cost > budget - placed) {
      full = true;
      return false;
    }
    placed += cost;
    return true;
  }
  // Whether one more copy may be placed; false stops the placement.
  bool copy() {
    if (ended()) return false;
    if (++copies > kMostCopies) {
      too_many = true;
      return false;
    }
    return true;
  }
  void made_per_block() {
    if (!extents.empty()) return;
    const std::size_t n = f.DxfBlockHyou.size();
    extents.resize(n);
    extent_made.assign(n, 0);
    own_costs.resize(n);
    by_stores.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
      own_costs[k] = own_count(f.DxfBlockHyou[k]);
      by_stores[k] = !f.DxfBlockHyou[k].splines.empty() || !f.DxfBlockHyou[k].texts.empty();
    }
  }
  const Extent& extent(std::size_t bi) {
    made_per_block();
    if (!extent_made[bi]) {
      extents[bi] = own_extent(f.DxfBlockHyou[bi]);
      extent_made[bi] = 1;
    }
    return extents[bi];
  }
  // A refusal of the walk itself. The kinds are named in the order they were first met: a kind
  // met for the first time waits for the copies before it, which may name kinds of their own.
  void refuse_kind(const std::string& kind) {
    bool known = false;
    for (const auto& counted : refused) known = known || counted.first == kind;
    if (!known) batch.drain();
    DxfCountKind(refused, kind);
  }
  void refuse(std::string_view kind, DxfStored why) {
    refuse_kind(std::string(kind) + "(" + DxfRefusalName(why) + ")");
  }
  // An INSERT of a block the file does not define: it places nothing.
  void refused_undefined() { refuse_kind("INSERT(ブロックなし)"); }
  // An INSERT of a block inside that very block (directly or further down): it would place
  // the block inside itself for ever, so it places nothing.
  void refused_cycle() { refuse_kind("INSERT(ブロック自身の挿入)"); }
};

// One INSERT: its block, point, scales, rotation and array.
struct InsertCall {
  double x, y, xs, ys, angle;
  const DxfInsertArray& array;
};

std::int32_t array_cols(const DxfInsertArray& a) {
  return a.col_gap == 0 ? 1 : std::max(1, a.cols);
}
std::int32_t array_rows(const DxfInsertArray& a) {
  return a.row_gap == 0 ? 1 : std::max(1, a.rows);
}

// The map of copy (col, row) of an INSERT of block c inside a placement through `parent`.
Affine copy_map(const Affine& parent, const InsertCall& in, const DxfBlockRecord& c,
                std::int32_t col, std::int32_t row) {
  double dx, dy;
  copy_offset(in.array, in.angle, col, row, dx, dy);
  return DxfCompose(parent, insert_map(in.x + dx, in.y + dy, in.xs, in.ys, in.angle, c.bx, c.by));
}

const std::vector<Placement::Kid>& Placement::kids_of(std::size_t bi) {
  if (kids.empty()) {
    kids.resize(f.DxfBlockHyou.size());
    kids_made.assign(f.DxfBlockHyou.size(), 0);
  }
  if (!kids_made[bi]) {
    for (const DxfBlockInsert& in : f.DxfBlockHyou[bi].inserts) {
      Kid k;
      k.block = find_block(idx, in.name);
      k.single = k.block != 0 && array_cols(in.array) == 1 && array_rows(in.array) == 1;
      if (k.single) {
        // The map copy_map composes with its parent, worked out the same way.
        const DxfBlockRecord& c = f.DxfBlockHyou[k.block];
        double dx, dy;
        copy_offset(in.array, in.angle, 0, 0, dx, dy);
        k.inner = insert_map(in.x + dx, in.y + dy, in.xs, in.ys, in.angle, c.bx, c.by);
      }
      kids[bi].push_back(k);
    }
    kids_made[bi] = 1;
  }
  return kids[bi];
}

// Whether the copies of an INSERT of block ci, inside a placement through `parent`, may all be
// placed: checked at its corner copies.
DxfStored array_check(Placement& pc, const Affine& parent, const InsertCall& in, std::size_t ci) {
  const DxfBlockRecord& c = pc.f.DxfBlockHyou[ci];
  const Extent& e = pc.extent(ci);
  const std::int32_t cols = array_cols(in.array), rows = array_rows(in.array);
  for (std::int32_t col : {0, cols - 1})
    for (std::int32_t row : {0, rows - 1}) {
      const DxfStored ok = placement_check(copy_map(parent, in, c, col, row), c, e);
      if (ok != DxfStored::Stored) return ok;
    }
  return DxfStored::Stored;
}

void place_block(Placement& pc, std::size_t bi, const Affine& m);

// Places every copy of an INSERT of block ci inside a placement through `parent`, or refuses
// it whole.
// `inner`, when given, is the INSERT's own map of its one copy, the one copy_map composes with
// `parent`.
void place_insert(Placement& pc, const Affine& parent, const InsertCall& in, std::size_t ci,
                  const Affine* inner = nullptr) {
  const DxfBlockRecord& c = pc.f.DxfBlockHyou[ci];
  if (array_cols(in.array) == 1 && array_rows(in.array) == 1) {
    // One copy: its map is the one its check looks at.
    const Affine m = inner != nullptr ? DxfCompose(parent, *inner) : copy_map(parent, in, c, 0, 0);
    const DxfStored ok = placement_check(m, c, pc.extent(ci));
    if (ok != DxfStored::Stored) {
      pc.refuse("INSERT", ok);
      return;
    }
    if (pc.copy()) place_block(pc, ci, m);
    return;
  }
  const DxfStored ok = array_check(pc, parent, in, ci);
  if (ok != DxfStored::Stored) {
    pc.refuse("INSERT", ok);
    return;
  }
  for_each_copy(in.array, in.angle, [&](double dx, double dy) {
    if (!pc.copy()) return false;
    place_block(
        pc, ci,
        DxfCompose(parent, insert_map(in.x + dx, in.y + dy, in.xs, in.ys, in.angle, c.bx, c.by)));
    return !pc.ended();
  });
}

// How much of block b one copy may place: its whole cost at once when the limit allows it,
// else entity by entity up to the limit. False when the placement ends there.
bool own_room(Placement& pc, const DxfBlockRecord& b, std::uint64_t cost, Cut& cut) {
  if (cost == 0) return true;
  if (cost <= pc.budget - pc.placed || pc.ended()) {
    if (!pc.room(cost)) {
      // Stopped (Esc) or ended before: nothing of this copy.
      cut = Cut{kLines, 0};
      return false;
    }
    return true;
  }
  for (int k = kLines; k < kAllKinds; ++k)
    for (std::size_t j = 0, n = kind_size(b, k); j < n; ++j)
      if (!pc.room(entity_cost(b, k, j))) {
        cut = Cut{k, j};
        return false;
      }
  return true;
}

void place_block(Placement& pc, std::size_t bi, const Affine& m) {
  Form1& f = pc.f;
  const DxfBlockRecord& b = f.DxfBlockHyou[bi];
  for (const auto& [kind, n] : b.not_read) {
    if (!pc.copy()) return;
    DxfCountKind(pc.not_read, kind, n);
  }
  pc.made_per_block();
  Cut cut;
  const bool whole = own_room(pc, b, pc.own_costs[bi], cut);
  if (pc.by_stores[bi] || !pc.batch.usable()) {
    // Splines and texts go through the interactive stores: the copies before go first.
    pc.batch.drain();
    place_copy_here(f, b, m, cut, pc.refused);
  } else if (pc.own_costs[bi] > 0 && (whole || cut.kind > kLines || cut.n > 0)) {
    pc.batch.add(bi, m, cut, pc.own_costs[bi]);
  }
  if (!whole) return;
  const std::vector<Placement::Kid>& kids = pc.kids_of(bi);
  for (std::size_t j = 0; j < b.inserts.size(); ++j) {
    const DxfBlockInsert& in = b.inserts[j];
    // Each INSERT looked at counts as a copy, placed or not: a block of many INSERTs that place
    // nothing, itself placed many times, takes its time too.
    if (!pc.copy()) return;
    const std::size_t ci = kids[j].block;
    if (ci == 0) {
      pc.refused_undefined();
      continue;
    }
    bool cycle = false;
    for (std::size_t s : pc.stack) cycle = cycle || s == ci;
    if (cycle) {
      pc.refused_cycle();  // a block inserting itself: placed once, not forever
      continue;
    }
    if (pc.stack.size() >= kMaxDepth) {
      pc.too_deep = true;  // what it holds is counted as left out
      continue;
    }
    pc.stack.push_back(ci);
    place_insert(pc, m, InsertCall{in.x, in.y, in.xs, in.ys, in.angle, in.array}, ci,
                 kids[j].single ? &kids[j].inner : nullptr);
    pc.stack.pop_back();
    if (pc.ended()) return;
  }
}

std::uint64_t table_rows(const Form1& f) {
  return static_cast<std::uint64_t>(std::max(0, f.SenKazu)) +
         static_cast<std::uint64_t>(std::max(0, f.EnKazu)) +
         static_cast<std::uint64_t>(std::max(0, f.TenKazu)) +
         static_cast<std::uint64_t>(std::max(0, f.JMojiKazu));
}

// How many entities the placement may still store: what is left of the limit of one file after
// the entities the read stored itself, and never past the room left in any table.
std::uint64_t placement_budget(const Form1& f) {
  const std::uint64_t rows = table_rows(f);
  const std::uint64_t before =
      static_cast<std::uint64_t>(std::max<std::int64_t>(0, f.DxfYomikomiMae));
  const std::uint64_t from_file = rows > before ? rows - before : 0;
  std::uint64_t budget = from_file >= kDxfZukeiJougen ? 0 : kDxfZukeiJougen - from_file;
  const std::int32_t biggest = std::max({f.SenKazu, f.EnKazu, f.TenKazu, f.JMojiKazu});
  const std::uint64_t room =
      static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max() - 1) -
      static_cast<std::uint64_t>(std::max(0, biggest));
  return std::min(budget, room);
}

// The rows and columns of INSERT i of the InsertList (one copy when the list does not say).
const DxfInsertArray& array_of(const Form1& f, std::int32_t i) {
  static const DxfInsertArray kOne{};
  const std::size_t k = static_cast<std::size_t>(i);
  return k < f.InsertHairetsu.size() ? f.InsertHairetsu[k] : kOne;
}

// Room in the line and circle columns for what the placement is about to append, so that they
// are not moved as they grow; on large pages where the system has them (fewer faults as the
// rows come in). A guess below the truth only means the columns grow as they do otherwise.
template <class Traits>
void make_room(typename Traits::Table& t, std::int32_t now, std::uint64_t more) {
  if (more == 0) return;
  const long long upper = static_cast<long long>(now) + static_cast<long long>(more);
  reserve_table<Traits>(t, upper);
  Traits::columns(t, [](auto& column) {
    auto& v = column.vec();
    const std::size_t bytes = v.capacity() * sizeof(v[0]);
    if (bytes < (8u << 20)) return;
    constexpr std::uintptr_t kLarge = 2u << 20;
    const std::uintptr_t from =
        (reinterpret_cast<std::uintptr_t>(v.data()) + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(v.data()) + bytes) & ~(kLarge - 1);
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
  });
}

std::string count_text(std::uint64_t n) {
  return n == kAll ? std::to_string(n) + " 個以上" : std::to_string(n) + " 個";
}

}  // namespace

std::string DxfInsertHaichiHoukoku(Form1& f) {
  // Esc during the read stops the placement too: nothing more is stored.
  if (f.DxfYomikomiChuushi) return "";
  const BlockIndex idx = index_blocks(f);
  DxfProgress progress(f, "配置中");
  RowBatch batch(f, DxfPlaceThreads(DxfChunkPlanInUse()));
  Placement pc{f, idx, progress, batch};
  batch.refusals_into(pc.refused);
  pc.budget = placement_budget(f);
  {
    BlockCounter counter(f, idx), arcs(f, idx, own_arc_count);
    std::uint64_t arc_total = 0;
    for (std::int32_t i = 1; i <= f.InsertKazu; ++i) {
      const std::size_t bi = find_block(idx, f.InsertMei[static_cast<std::size_t>(i)]);
      if (bi == 0) continue;
      pc.total = add_sat(pc.total, mul_sat(copies(array_of(f, i)), counter.count(bi)));
      arc_total = add_sat(arc_total, mul_sat(copies(array_of(f, i)), arcs.count(bi)));
    }
    const std::uint64_t all = std::min(pc.total, pc.budget);
    arc_total = std::min(arc_total, all);
    make_room<LineTraits>(f, f.SenKazu, all - arc_total);
    make_room<CircleTraits>(f, f.EnKazu, arc_total);
  }
  const auto trapped = RunUnderErrorTrap(f.ui, ErrorBox::Silent(), [&] {
    for (std::int32_t i = 1; i <= f.InsertKazu && !pc.ended(); ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      const std::size_t bi = find_block(idx, f.InsertMei[k]);
      if (bi == 0) {
        pc.refused_undefined();  // the others go on
        continue;
      }
      pc.stack.assign(1, bi);
      place_insert(pc, Affine{},
                   InsertCall{f.InsertX[k], f.InsertY[k], f.InsertXBai[k], f.InsertYBai[k],
                              f.InsertKaku[k], array_of(f, i)},
                   bi);
    }
    batch.drain();
  });
  // The entities went into the tables undrawn; the caller's redraw shows them all at once.
  DxfTablesTrim(f);
  if (trapped) return ErrorTrapText(ErrorBox::NoTag(), *trapped);
  std::string msg;
  if (pc.ended() || pc.too_deep) {
    const std::uint64_t left = pc.total > pc.placed ? pc.total - pc.placed : 0;
    if (pc.stopped) {
      msg = "ブロックの配置を中止しました。";
    } else if (pc.too_many) {
      msg = "ブロックの配置が多すぎます。1つのファイルから配置できるブロックは " +
            std::to_string(kMostCopies) + " 個までです。";
    } else if (!pc.full) {
      msg = "ブロックの入れ子が深すぎます。" + std::to_string(kMaxDepth) +
            " 段より深いブロックは配置できません。";
    } else {
      msg = "ブロックの図形が多すぎます。1つのファイルから読み込める図形は " +
            std::to_string(kDxfZukeiJougen) + " 個までです。";
    }
    msg += "配置しなかった図形 " + count_text(left) + "を除きました。";
  }
  auto line = [&msg](const std::string& text) {
    if (!text.empty()) msg += (msg.empty() ? "" : "\n") + text;
  };
  // What the drawing cannot hold is named, as the read names what its stores refuse.
  line(DxfNotReadText(pc.refused));
  // What the blocks held that is not read is named, as the read names its own.
  if (const std::string not_read = DxfNotReadText(pc.not_read); !not_read.empty())
    line("ブロックの中に読み込めない図形があります。" + not_read);
  return msg;
}

bool DxfInsertHaichi(Form1& f) {
  const bool stopped_before = f.DxfYomikomiChuushi;
  const std::string msg = DxfInsertHaichiHoukoku(f);
  if (!msg.empty() && f.ui) f.ui->MsgBox(msg);
  return msg.empty() && !stopped_before;
}

}  // namespace vn
