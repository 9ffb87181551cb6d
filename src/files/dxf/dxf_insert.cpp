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
//
// This file is the walk; the shapes of one copy are dxf_insert_shapes, the counts and checks
// dxf_insert_counts, the rows worked out off the main thread dxf_insert_rows, on the threads of
// dxf_insert_pool.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "state/form1.h"
#include "platform/error_trap.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_chunks.h"
#include "files/dxf/dxf_insert_counts.h"
#include "files/dxf/dxf_insert_rows.h"
#include "files/dxf/dxf_insert_shapes.h"
#include "files/dxf/dxf_ocs.h"
#include "files/dxf/dxf_progress.h"
#include "files/dxf/dxf_reader_internal.h"
#include "model/table_traits.h"
#include "model/tables.h"
#include "platform/ui.h"

namespace vn {

namespace {

using namespace dxf_insert;

constexpr int kMaxDepth = 64;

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
    if (progress.EventRuns() != runs) {
      batch.drain();
      batch.look_may_change();
    }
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
    pc.batch.look_may_change();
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

// Room in the line and circle columns, and in their visible lists, for what the placement is
// about to append, so that they are not moved as they grow; on large pages where the system has
// them (fewer faults as the rows come in). A guess below the truth only means the columns grow
// as they do otherwise.
template <class Traits>
void make_room(typename Traits::Table& t, Slots<std::int32_t>& visible, std::int32_t shown,
               std::int32_t now, std::uint64_t more) {
  if (more == 0) return;
  reserve_table<Traits>(t, static_cast<long long>(now) + static_cast<long long>(more));
  if (visible.Upper() == shown)
    visible.Reserve(static_cast<long long>(shown) + static_cast<long long>(more));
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
    make_room<LineTraits>(f, f.SenHyoujiList, f.SenHyoujiKazu, f.SenKazu, all - arc_total);
    make_room<CircleTraits>(f, f.EnHyoujiList, f.EnHyoujiKazu, f.EnKazu, arc_total);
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
