#include "outline/loop_states.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "state/command_queries.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace loop_states {

namespace {

constexpr int kTables = 3;

struct Ref {
  Table table;
  std::int32_t index;
};

// The test points of one table filed in square cells over their extents, each cell's entities
// ascending. Points that are not finite are kept aside and given to every question.
class BoxGrid {
 public:
  void Build(std::vector<std::int32_t> index, std::vector<double> xs, std::vector<double> ys) {
    *this = {};
    built_ = true;
    std::vector<std::size_t> finite;
    for (std::size_t k = 0; k < index.size(); ++k) {
      if (std::isfinite(xs[k]) && std::isfinite(ys[k])) finite.push_back(k);
      else aside_.push_back(index[k]);
    }
    if (finite.empty()) {
      usable_ = true;
      return;
    }
    double x0 = xs[finite[0]], x1 = x0, y0 = ys[finite[0]], y1 = y0;
    for (const std::size_t k : finite) {
      x0 = std::min(x0, xs[k]);
      x1 = std::max(x1, xs[k]);
      y0 = std::min(y0, ys[k]);
      y1 = std::max(y1, ys[k]);
    }
    const double w = x1 - x0, h = y1 - y0;
    if (!std::isfinite(w) || !std::isfinite(h)) return;  // too far apart to file: scan
    const double n = static_cast<double>(finite.size());
    double cell = w > 0 && h > 0 ? std::sqrt(w * h / n) : std::max(w, h) / n;
    if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
    const double limit = 4 * n + 64;
    for (;;) {
      const double cx = std::floor(w / cell) + 1, cy = std::floor(h / cell) + 1;
      if (cx * cy <= limit) {
        nx_ = static_cast<std::int32_t>(cx);
        ny_ = static_cast<std::int32_t>(cy);
        break;
      }
      cell *= 2;
    }
    x0_ = x0;
    y0_ = y0;
    cell_ = cell;
    const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    starts_.assign(cells + 1, 0);
    std::vector<std::uint32_t> cell_of(finite.size());
    for (std::size_t j = 0; j < finite.size(); ++j) {
      const std::size_t k = finite[j];
      cell_of[j] = static_cast<std::uint32_t>(cell_number(column(xs[k]), row(ys[k])));
      ++starts_[cell_of[j] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) starts_[c + 1] += starts_[c];
    items_.resize(finite.size());
    std::vector<std::uint32_t> at(starts_.begin(), starts_.end() - 1);
    // The entities come in ascending, so each cell's stay so.
    for (std::size_t j = 0; j < finite.size(); ++j) items_[at[cell_of[j]]++] = index[finite[j]];
    usable_ = true;
  }

  bool built() const { return built_; }

  // The entities whose point may lie within the box (every one that does), ascending; false
  // when the box takes in so many cells that a scan is as cheap.
  bool Within(double qx0, double qy0, double qx1, double qy1,
              std::vector<std::int32_t>& out) const {
    if (!usable_ || !(qx0 <= qx1) || !(qy0 <= qy1)) return false;
    const std::size_t first = out.size();
    out.insert(out.end(), aside_.begin(), aside_.end());
    if (nx_ > 0) {
      const std::int32_t ix0 = column(qx0), ix1 = column(qx1);
      const std::int32_t iy0 = row(qy0), iy1 = row(qy1);
      const long long cells = static_cast<long long>(ix1 - ix0 + 1) * (iy1 - iy0 + 1);
      if (cells > 64 && cells * 4 > static_cast<long long>(nx_) * ny_) {
        out.resize(first);
        return false;
      }
      for (std::int32_t iy = iy0; iy <= iy1; ++iy)
        for (std::int32_t ix = ix0; ix <= ix1; ++ix) {
          const std::size_t c = cell_number(ix, iy);
          out.insert(out.end(), items_.begin() + starts_[c], items_.begin() + starts_[c + 1]);
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    return true;
  }

 private:
  // Monotone in the coordinate, so a box's cells hold every point within it.
  std::int32_t column(double x) const { return clamp_cell((x - x0_) / cell_, nx_); }
  std::int32_t row(double y) const { return clamp_cell((y - y0_) / cell_, ny_); }
  static std::int32_t clamp_cell(double v, std::int32_t n) {
    if (!(v > 0)) return 0;
    if (v >= n - 1) return n - 1;
    return static_cast<std::int32_t>(std::floor(v));
  }
  std::size_t cell_number(std::int32_t ix, std::int32_t iy) const {
    return static_cast<std::size_t>(iy) * static_cast<std::size_t>(nx_) +
           static_cast<std::size_t>(ix);
  }

  bool built_ = false, usable_ = false;
  double x0_ = 0, y0_ = 0, cell_ = 1;
  std::int32_t nx_ = 0, ny_ = 0;
  std::vector<std::uint32_t> starts_;
  std::vector<std::int32_t> items_, aside_;
};

struct Ledger {
  Form1* f = nullptr;
  int held = 0;
  bool stopped = false;
  std::int32_t bound[kTables] = {};
  // Every entity in state 4 is listed (an entity listed may have left it since).
  std::vector<Ref> taken;
  // State 6 may be in the tables (written by a plain pass or found as the pass began).
  bool written_aside = false;
  // The set-aside kept as a ledger: the entities kept plain, marked and listed.
  bool aside = false;
  std::vector<std::uint8_t> kept_mark[kTables];
  std::vector<std::int32_t> kept[kTables];
  bool kept_sorted[kTables] = {true, true, true};
  // No entity above top[t] is plain and of a colour other than top_skip (points: any colour).
  std::int32_t top[kTables] = {};
  std::int32_t top_skip = -1;
  // The first points of each table, then the second points of the lines and the arcs.
  BoxGrid grid[kTables + 2];
};

Ledger& ledger() {
  static Ledger l;
  return l;
}

std::int32_t table_bound(const Form1& f, Table t) {
  return t == kLines ? f.SenSaigo : t == kArcs ? f.EnSaigo : f.TenSaigo;
}

std::int32_t stored(const Form1& f, Table t, std::int32_t i) {
  if (t == kLines) return f.SenJoutai[i];
  if (t == kArcs) return f.EnJoutai[i];
  return f.TenJoutai[i];
}

void store(Form1& f, Table t, std::int32_t i, std::int32_t s) {
  if (t == kLines) f.SenJoutai[i] = s;
  else if (t == kArcs) f.EnJoutai[i] = s;
  else f.TenJoutai[i] = static_cast<std::int16_t>(s);
}

void drop_kept(Ledger& l) {
  for (int t = 0; t < kTables; ++t) {
    for (const std::int32_t i : l.kept[t]) l.kept_mark[t][static_cast<std::size_t>(i)] = 0;
    l.kept[t].clear();
    l.kept_sorted[t] = true;
  }
  l.aside = false;
}

void reset_tops(Ledger& l) {
  for (int t = 0; t < kTables; ++t) l.top[t] = l.bound[t];
}

void write_out(Ledger& l, Form1& f) {
  if (!l.aside) return;
  for (int k = 0; k < kTables; ++k) {
    const Table t = static_cast<Table>(k);
    const std::int32_t n = std::min(l.bound[k], table_bound(f, t));
    for (std::int32_t i = 1; i <= n; ++i)
      if (stored(f, t, i) == kJoutaiPlain && l.kept_mark[k][static_cast<std::size_t>(i)] == 0)
        store(f, t, i, kJoutaiSetAside);
  }
  drop_kept(l);
  l.written_aside = true;
}

// The ledger of `f` while it holds: a table bound changed stops it (the set-aside kept so far
// written out first).
Ledger* live(const Form1& f) {
  Ledger& l = ledger();
  if (l.f != &f || l.held == 0 || l.stopped) return nullptr;
  if (l.bound[kLines] != f.SenSaigo || l.bound[kArcs] != f.EnSaigo ||
      l.bound[kPoints] != f.TenSaigo) {
    write_out(l, *l.f);
    l.stopped = true;
    l.taken.clear();
    return nullptr;
  }
  return &l;
}

}  // namespace

bool Tracked(const Form1& f) { return live(f) != nullptr; }

void NoteTaken(const Form1& f, Table t, std::int32_t i) {
  if (Ledger* l = live(f)) l->taken.push_back({t, i});
}

bool ReplaceTaken(Form1& f, std::int32_t to, bool points) {
  Ledger* l = live(f);
  if (l == nullptr) return false;
  std::vector<Ref> left;
  std::vector<Ref> list;
  list.swap(l->taken);
  for (const Ref& r : list) {
    if (stored(f, r.table, r.index) != kJoutaiLoop) continue;
    if (r.table == kPoints && !points) {
      left.push_back(r);
      continue;
    }
    store(f, r.table, r.index, to);
    Replaced(f, r.table, r.index, to);
  }
  // Entities given state 4 by the pass itself (4 -> 4) are listed again by Replaced.
  l->taken.insert(l->taken.end(), left.begin(), left.end());
  return true;
}

bool AsideKept(const Form1& f) {
  const Ledger* l = live(f);
  return l != nullptr && l->aside;
}

std::int32_t StateNow(const Form1& f, Table t, std::int32_t i, std::int32_t s) {
  if (s != kJoutaiPlain || !ledger().aside) return s;
  const Ledger* l = live(f);
  if (l == nullptr || !l->aside) return s;
  return l->kept_mark[t][static_cast<std::size_t>(i)] != 0 ? s : kJoutaiSetAside;
}

bool BeginAside(Form1& f, bool texts_follow, bool kept_after) {
  Ledger* l = live(f);
  if (l == nullptr || l->aside || l->written_aside) return false;
  // Texts that follow the states, and a pick that keeps the set-aside for a later step, see the
  // tables as they are: those get the set-aside written.
  if (TextsFollowStateChanges(f) || texts_follow || kept_after) return false;
  for (int t = 0; t < kTables; ++t)
    if (l->kept_mark[t].size() != static_cast<std::size_t>(l->bound[t]) + 1)
      l->kept_mark[t].assign(static_cast<std::size_t>(l->bound[t]) + 1, 0);
  l->aside = true;
  return true;
}

void KeepPlain(Form1& f, Table t, std::int32_t i) {
  Ledger* l = live(f);
  if (l == nullptr || !l->aside) return;
  std::uint8_t& m = l->kept_mark[t][static_cast<std::size_t>(i)];
  if (m != 0) return;
  m = 1;
  if (!l->kept[t].empty() && l->kept[t].back() > i) l->kept_sorted[t] = false;
  l->kept[t].push_back(i);
}

void EndAside(Form1& f) {
  if (Ledger* l = live(f)) drop_kept(*l);
}

const std::vector<std::int32_t>* PlainCandidates(Form1& f, Table t) {
  Ledger* l = live(f);
  if (l == nullptr || !l->aside) return nullptr;
  if (!l->kept_sorted[t]) {
    std::sort(l->kept[t].begin(), l->kept[t].end());
    l->kept_sorted[t] = true;
  }
  return &l->kept[t];
}

void BeforeReplace(Form1& f, std::int32_t from, std::int32_t to) {
  Ledger* l = live(f);
  if (l == nullptr || !l->aside) return;
  if (from == kJoutaiPlain || from == kJoutaiSetAside || to == kJoutaiSetAside) write_out(*l, f);
}

void Replaced(Form1& f, Table t, std::int32_t i, std::int32_t to) {
  Ledger* l = live(f);
  if (l == nullptr) return;
  if (to == kJoutaiLoop) {
    l->taken.push_back({t, i});
  } else if (to == kJoutaiPlain) {
    if (l->aside) KeepPlain(f, t, i);
    l->top[t] = std::max(l->top[t], i);
  }
}

void AfterReplace(Form1& f, std::int32_t from, std::int32_t to, bool points) {
  Ledger* l = live(f);
  if (l == nullptr) return;
  if (to == kJoutaiSetAside) {
    l->written_aside = true;
  } else if (from == kJoutaiSetAside && points) {
    // Every state 6 is gone; what comes back plain may lie above the cursors.
    l->written_aside = false;
    reset_tops(*l);
  }
}

bool WithinBox(Form1& f, Table t, double x0, double y0, double x1, double y1,
               std::vector<std::int32_t>& out, bool far_end) {
  Ledger* l = live(f);
  if (l == nullptr || !l->aside) return false;
  far_end = far_end && t != kPoints;
  BoxGrid& g = l->grid[far_end ? kTables + t : t];
  if (!g.built()) {
    const std::int32_t n = l->bound[t];
    std::vector<std::int32_t> index;
    std::vector<double> xs, ys;
    index.reserve(static_cast<std::size_t>(std::max(0, n)));
    xs.reserve(index.capacity());
    ys.reserve(index.capacity());
    for (std::int32_t i = 1; i <= n; ++i) {
      index.push_back(i);
      if (t == kPoints) {
        xs.push_back(f.TenX[i]);
        ys.push_back(f.TenY[i]);
      } else if (t == kLines) {
        xs.push_back(far_end ? f.SenX2[i] : f.SenX1[i]);
        ys.push_back(far_end ? f.SenY2[i] : f.SenY1[i]);
      } else {
        xs.push_back(far_end ? f.EnEX[i] : f.EnSX[i]);
        ys.push_back(far_end ? f.EnEY[i] : f.EnSY[i]);
      }
    }
    g.Build(std::move(index), std::move(xs), std::move(ys));
  }
  return g.Within(x0, y0, x1, y1, out);
}

std::int32_t LastAside(Form1& f, Table t, std::int32_t skip_colour) {
  Ledger* l = live(f);
  if (l == nullptr) return 0;
  if (t != kPoints && skip_colour != l->top_skip) {
    l->top_skip = skip_colour;
    l->top[kLines] = l->bound[kLines];
    l->top[kArcs] = l->bound[kArcs];
  }
  std::int32_t& i = l->top[t];
  for (; i > 0; --i) {
    if (stored(f, t, i) != kJoutaiPlain) continue;
    if (t == kPoints) break;
    const std::int32_t colour = t == kLines ? f.SenIro[i] : f.EnIro[i];
    if (colour != skip_colour) break;
  }
  return i;
}

}  // namespace loop_states

LoopStatesTracked::LoopStatesTracked(Form1& f) {
  loop_states::Ledger& l = loop_states::ledger();
  if (LoopStatesWritten::held()) return;
  if (l.held > 0) {
    // Another drawing's pass (or this one's, held again) goes on as it was.
    if (l.f == &f) {
      ++l.held;
      counted_ = true;
    }
    return;
  }
  owner_ = true;
  l = {};
  l.f = &f;
  l.held = 1;
  l.bound[loop_states::kLines] = f.SenSaigo;
  l.bound[loop_states::kArcs] = f.EnSaigo;
  l.bound[loop_states::kPoints] = f.TenSaigo;
  loop_states::reset_tops(l);
  for (int k = 0; k < loop_states::kTables; ++k) {
    const auto t = static_cast<loop_states::Table>(k);
    for (std::int32_t i = 1; i <= l.bound[k]; ++i) {
      const std::int32_t s = loop_states::stored(f, t, i);
      if (s == kJoutaiLoop) l.taken.push_back({t, i});
      else if (s == kJoutaiSetAside) l.written_aside = true;
    }
  }
}

LoopStatesTracked::~LoopStatesTracked() {
  loop_states::Ledger& l = loop_states::ledger();
  if (!owner_) {
    if (counted_) --l.held;
    return;
  }
  // A conversion left by a run-time error leaves the set-aside in the tables, as written.
  if (l.f != nullptr && !l.stopped) loop_states::write_out(l, *l.f);
  l = {};
}

}  // namespace vn
