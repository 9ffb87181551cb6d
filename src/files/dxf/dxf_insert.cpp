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
// much was left out; it shows its progress and stops at Esc like the read.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/color.h"
#include "state/form1.h"
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_ocs.h"
#include "files/dxf/dxf_progress.h"
#include "files/dxf/dxf_reader_internal.h"
#include "model/stores.h"
#include "platform/ui.h"
#include "state/pen_set.h"

namespace vn {

namespace {

constexpr double kPiFull = 3.14159265358979323846;
constexpr int kMaxDepth = 64;
constexpr int kEllipseDivisions = 96;

using Affine = DxfAffine;

// The map of one INSERT: block point p goes to ins + R(angle) S(xs, ys) (p - base).
Affine insert_map(double ix, double iy, double xs, double ys, double angle_deg, double bx,
                  double by) {
  const double t = angle_deg / 180 * kPiFull;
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

// The blocks by name: the first of each name, letter case counting.
using BlockIndex = std::unordered_map<std::string, std::size_t>;

BlockIndex index_blocks(const Form1& f) {
  BlockIndex idx;
  for (std::int32_t k = 1; k <= f.DxfBlockKazu; ++k)
    idx.emplace(f.DxfBlockHyou[static_cast<std::size_t>(k)].name, static_cast<std::size_t>(k));
  return idx;
}

// 0 when the file defines no block of the name.
std::size_t find_block(const BlockIndex& idx, const std::string& name) {
  auto it = idx.find(name);
  return it == idx.end() ? 0 : it->second;
}

// Lines and arcs go into the tables without being drawn one by one: the caller's redraw after
// the placement draws them all at once.
void store_line(Form1& f, const Affine& m, double x1, double y1, double x2, double y2) {
  m.apply(x1, y1, f.PenX1, f.PenY1);
  m.apply(x2, y2, f.PenX2, f.PenY2);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  SenStockQuiet(f);
}

void store_plain_line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  SenStockQuiet(f);
}

// An arc (or a full circle) of the block through the map. The radius scales by the map's
// linear factor; a mirroring map reverses the arc's direction, so its ends swap. A map that
// scales x and y differently makes it elliptic: it is then stored as line segments.
void store_arc(Form1& f, const Affine& m, double cx, double cy, double r, double a0, double a1) {
  if (r <= 0) return;
  DxfArc arc{cx, cy, r, a0, a1, DxfArcIsFull(a0, a1)};
  if (!DxfSimilar(m)) {
    const std::vector<double> p = DxfArcPoints(m, arc);
    for (std::size_t k = 2; k + 1 < p.size(); k += 2)
      store_plain_line(f, p[k - 2], p[k - 1], p[k], p[k + 1]);
    return;
  }
  DxfPenArc(f, DxfMapArc(m, arc));
  f.PenZentaiKaku = 0;
  EnStockQuiet(f);
}

std::size_t polyline_segments(const DxfPointList& pl) {
  const std::size_t n = pl.x.size();
  if (n < 2) return 0;
  return pl.closed ? n : n - 1;
}

// A polyline: straight segments, and the arc of every bulged one.
void store_polyline(Form1& f, const Affine& m, const DxfPointList& pl) {
  const std::size_t n = pl.x.size();
  const std::size_t segs = polyline_segments(pl);
  for (std::size_t j = 0; j < segs; ++j) {
    const std::size_t k = (j + 1) % n;
    const double x1 = pl.x[j], y1 = pl.y[j], x2 = pl.x[k], y2 = pl.y[k];
    const double bulge = j < pl.bulge.size() ? pl.bulge[j] : 0;
    DxfArc arc;
    if (!DxfBulgeArc(x1, y1, x2, y2, bulge, arc)) {
      store_line(f, m, x1, y1, x2, y2);
      continue;
    }
    store_arc(f, m, arc.cx, arc.cy, arc.r, arc.a0, arc.a1);
  }
}

// The pieces an ellipse is drawn in.
int ellipse_pieces(const DxfEllipseRecord& el, double& t0, double& t1) {
  t0 = el.t0;
  t1 = el.t1;
  while (t1 <= t0 + 1e-12) t1 += 2 * kPiFull;
  return std::max(1, static_cast<int>(std::ceil(kEllipseDivisions * (t1 - t0) / (2 * kPiFull))));
}

// An ellipse as line segments, each point taken through the map (which keeps it exact under
// any scale and mirror).
void store_ellipse(Form1& f, const Affine& m, const DxfEllipseRecord& el) {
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
    store_plain_line(f, px, py, x, y);
    px = x;
    py = y;
  }
}

// A spline of the block: its control points through the map, then the B-spline over them (a
// uniform B-spline is carried exactly by an affine map of its control polygon).
void store_spline(Form1& f, const Affine& m, const DxfPointList& sp) {
  std::vector<double> xs(sp.x.size()), ys(sp.x.size());
  for (std::size_t i = 0; i < sp.x.size(); ++i)
    m.apply(sp.x[i], i < sp.y.size() ? sp.y[i] : 0, xs[i], ys[i]);
  f.Up.DxfSplineTsukaten(f, xs, ys, true);
}

double degrees_of(double x, double y) { return std::atan2(y, x) * 180 / kPiFull; }

// A text: its baseline start through the map, its direction and height from the mapped
// baseline and upward vectors. The stored origin is the top-left corner.
void store_text(Form1& f, const Affine& m, const DxfBlockText& t) {
  const double a = t.angle / 180 * kPiFull;
  double x0, y0, dx, dy, ux, uy;
  m.apply(t.x, t.y, x0, y0);
  m.vec(std::cos(a), std::sin(a), dx, dy);
  m.vec(-std::sin(a), std::cos(a), ux, uy);
  const std::int32_t angle = static_cast<std::int32_t>(std::nearbyint(degrees_of(dx, dy)));
  const double height = t.height * std::hypot(ux, uy);
  const double phi = angle / 180.0 * kPiFull;
  f.MojiHabaHi = t.width;
  JMojiStock(f, angle, x0 - height * std::sin(phi), y0 + height * std::cos(phi), height, t.text);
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
  for (const DxfPointList& sp : b.splines) n += sp.x.size();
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
  const double t = angle_deg / 180 * kPiFull;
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
  BlockCounter(const Form1& f, const BlockIndex& idx)
      : f_(f), idx_(idx), memo_(f.DxfBlockHyou.size(), 0), state_(f.DxfBlockHyou.size(), 0) {}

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
    open.push_back(Frame{bi, std::move(kids), 0, own_count(b)});
  }

  const Form1& f_;
  const BlockIndex& idx_;
  std::vector<std::uint64_t> memo_;
  std::vector<char> state_;  // 0 not counted, 1 being counted, 2 counted
};

struct Placement {
  Form1& f;
  const BlockIndex& idx;
  DxfProgress& progress;
  std::uint64_t budget = 0;  // entities this file may still store
  std::uint64_t total = 0;   // entities the INSERTs would store
  std::uint64_t placed = 0;  // entities counted as stored
  bool full = false;         // stopped at the limit
  bool stopped = false;      // stopped by Esc
  bool too_deep = false;     // blocks inserted deeper than kMaxDepth were left out
  // The entities of the placed blocks that the block store did not keep, per placement.
  std::vector<std::pair<std::string, int>> not_read{};
  std::vector<std::size_t> stack{};

  // Whether `cost` more entities may be stored; false stops the placement.
  bool room(std::uint64_t cost) {
    if (full || stopped) return false;
    if (progress.Step(total == 0 ? 0
                                 : static_cast<double>(placed) /
                                       static_cast<double>(std::min(total, budget)))) {
      stopped = true;
      return false;
    }
    if (cost > budget - placed) {
      full = true;
      return false;
    }
    placed += cost;
    return true;
  }
};

void place_block(Placement& pc, std::size_t bi, const Affine& m) {
  Form1& f = pc.f;
  const DxfBlockRecord& b = f.DxfBlockHyou[bi];
  for (const auto& [kind, n] : b.not_read) DxfCountKind(pc.not_read, kind, n);
  for (const DxfBlockLine& l : b.lines) {
    if (!pc.room(1)) return;
    store_line(f, m, l.x1, l.y1, l.x2, l.y2);
  }
  for (const DxfPointList& pl : b.polylines) {
    if (!pc.room(polyline_segments(pl))) return;
    store_polyline(f, m, pl);
  }
  for (const DxfEllipseRecord& el : b.ellipses) {
    double t0, t1;
    if (!pc.room(static_cast<std::uint64_t>(ellipse_pieces(el, t0, t1)))) return;
    store_ellipse(f, m, el);
  }
  for (const DxfPointList& sp : b.splines) {
    if (!pc.room(sp.x.size())) return;
    store_spline(f, m, sp);
  }
  for (const DxfBlockArc& a : b.arcs) {
    if (!pc.room(1)) return;
    store_arc(f, m, a.cx, a.cy, a.r, a.a0, a.a1);
  }
  if (!b.texts.empty()) f.PenIro = kCyan;
  for (const DxfBlockText& t : b.texts) {
    if (!pc.room(1)) return;
    store_text(f, m, t);
  }
  for (const DxfBlockInsert& in : b.inserts) {
    const std::size_t ci = find_block(pc.idx, in.name);
    if (ci == 0) continue;  // not defined: this one only is skipped
    bool cycle = false;
    for (std::size_t s : pc.stack) cycle = cycle || s == ci;
    if (cycle) continue;  // a block inserting itself: placed once, not forever
    if (pc.stack.size() >= kMaxDepth) {
      pc.too_deep = true;  // what it holds is counted as left out
      continue;
    }
    const DxfBlockRecord& c = f.DxfBlockHyou[ci];
    pc.stack.push_back(ci);
    for_each_copy(in.array, in.angle, [&](double dx, double dy) {
      place_block(
          pc, ci,
          DxfCompose(m, insert_map(in.x + dx, in.y + dy, in.xs, in.ys, in.angle, c.bx, c.by)));
      return !(pc.full || pc.stopped);
    });
    pc.stack.pop_back();
    if (pc.full || pc.stopped) return;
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

std::string count_text(std::uint64_t n) {
  return n == kAll ? std::to_string(n) + " 個以上" : std::to_string(n) + " 個";
}

}  // namespace

bool DxfInsertHaichi(Form1& f) {
  // Esc during the read stops the placement too: nothing more is stored.
  if (f.DxfYomikomiChuushi) return false;
  const BlockIndex idx = index_blocks(f);
  DxfProgress progress(f, "配置中");
  Placement pc{f, idx, progress};
  pc.budget = placement_budget(f);
  {
    BlockCounter counter(f, idx);
    for (std::int32_t i = 1; i <= f.InsertKazu; ++i) {
      const std::size_t bi = find_block(idx, f.InsertMei[static_cast<std::size_t>(i)]);
      if (bi != 0) pc.total = add_sat(pc.total, mul_sat(copies(array_of(f, i)), counter.count(bi)));
    }
  }
  const auto trapped = RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    for (std::int32_t i = 1; i <= f.InsertKazu && !pc.full && !pc.stopped; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      const std::size_t bi = find_block(idx, f.InsertMei[k]);
      if (bi == 0) continue;  // an INSERT of a block the file does not define places nothing
      const DxfBlockRecord& b = f.DxfBlockHyou[bi];
      for_each_copy(array_of(f, i), f.InsertKaku[k], [&](double dx, double dy) {
        pc.stack.assign(1, bi);
        place_block(pc, bi,
                    insert_map(f.InsertX[k] + dx, f.InsertY[k] + dy, f.InsertXBai[k],
                               f.InsertYBai[k], f.InsertKaku[k], b.bx, b.by));
        return !(pc.full || pc.stopped);
      });
    }
  });
  // The entities went into the tables undrawn; the caller's redraw shows them all at once.
  DxfTablesTrim(f);
  if (trapped) return false;
  // What the blocks held that is not read is named, as the read names its own.
  const std::string not_read = DxfNotReadText(pc.not_read);
  if (!pc.full && !pc.stopped && !pc.too_deep) {
    if (not_read.empty()) return true;
    if (f.ui) f.ui->MsgBox("ブロックの中に読み込めない図形があります。" + not_read);
    return false;
  }
  const std::uint64_t left = pc.total > pc.placed ? pc.total - pc.placed : 0;
  std::string msg;
  if (pc.stopped) {
    msg = "ブロックの配置を中止しました。";
  } else if (!pc.full) {
    msg = "ブロックの入れ子が深すぎます。" + std::to_string(kMaxDepth) +
          " 段より深いブロックは配置できません。";
  } else {
    msg = "ブロックの図形が多すぎます。1つのファイルから読み込める図形は " +
          std::to_string(kDxfZukeiJougen) + " 個までです。";
  }
  msg += "配置しなかった図形 " + count_text(left) + "を除きました。";
  if (!not_read.empty()) msg += "\nブロックの中に読み込めない図形があります。" + not_read;
  if (f.ui) f.ui->MsgBox(msg);
  return false;
}

}  // namespace vn
