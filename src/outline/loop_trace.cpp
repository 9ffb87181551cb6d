#include "outline/loop_trace.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "kernel/point_grid.h"
#include "model/table_traits.h"
#include "outline/loop_search.h"
#include "outline/loop_states.h"
#include "state/form1.h"
#include "state/slot_scan.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "base/color.h"

namespace vn {

namespace {

constexpr float kTol = 0.0008f;
// The outline and colour-blind chain steps take the same tolerance in double precision.
constexpr double kChainTolerance = 0.0008;

// P matches R when it lies strictly inside the square window of half-width t about R.
bool touches(double px, double py, double rx, double ry, double t) {
  return rx - t < px && px < rx + t && ry - t < py && py < ry + t;
}

namespace ls = loop_states;

// Under a LoopStatesTracked the entities in state 4 are listed, and the pass visits the list.
void replace_state(Form1& f, std::int32_t from, std::int32_t to, bool points) {
  ls::BeforeReplace(f, from, to);
  if (from != kJoutaiLoop || !ls::ReplaceTaken(f, to, points)) {
    const bool tracked = ls::Tracked(f);
    // Entries in state `from` are mostly few: the state columns are looked through a block at a
    // time for them.
    const auto in_from = [from](std::int32_t s) { return s == from; };
    const auto replace = [&](auto& states, const std::int32_t& last, ls::Table table) {
      using State = typename std::decay_t<decltype(states)>::Vector::value_type;
      std::int32_t i = 0;
      EachSlotWhere(
          states, i, 1, [&] { return last; }, in_from, [&](std::int32_t k) {
            states[k] = static_cast<State>(to);
            if (tracked) ls::Replaced(f, table, k, to);
          });
    };
    replace(f.SenJoutai, f.SenSaigo, ls::kLines);
    replace(f.EnJoutai, f.EnSaigo, ls::kArcs);
    if (points) replace(f.TenJoutai, f.TenSaigo, ls::kPoints);
  }
  ls::AfterReplace(f, from, to, points);
}

ls::Table table_of(std::uint8_t kind) { return kind == kLoopLine ? ls::kLines : ls::kArcs; }

// The state of line or arc i as the steps ask it (a set-aside kept as a ledger counted).
std::int32_t state_of(const Form1& f, std::uint8_t kind, std::int32_t i) {
  return ls::StateNow(f, table_of(kind), i, kind == kLoopArc ? f.EnJoutai[i] : f.SenJoutai[i]);
}

void take(Form1& f, std::uint8_t kind, std::int32_t i) {
  if (kind == kLoopLine) f.SenJoutai[i] = kJoutaiLoop;
  else f.EnJoutai[i] = kJoutaiLoop;
  ls::NoteTaken(f, table_of(kind), i);
}

// Entity i of table `kind` as the chain holds it: entered at (sx, sy), left at (ex, ey).
LoopRecord chain_element(std::uint8_t kind, std::int32_t i, double sx, double sy, double ex,
                         double ey, std::uint8_t line_type) {
  return {.Shurui = kind, .Bangou = i, .OwariX = ex, .OwariY = ey, .HajimeX = sx, .HajimeY = sy,
          .Senshu = line_type};
}

// Appends the entity found by a step: it joins at the chain end and leaves at (fx, fy).
void append(Form1& f, std::uint8_t kind, std::int32_t i, double fx, double fy,
            std::uint8_t line_type) {
  take(f, kind, i);
  f.LoopGenzai.Redim(f.LoopKazu);
  f.LoopGenzai[f.LoopKazu] = chain_element(kind, i, f.LoopOwariX, f.LoopOwariY, fx, fy, line_type);
  f.LoopOwariX = fx;
  f.LoopOwariY = fy;
  f.LoopKazu += 1;
}

void first_element(Form1& f, std::uint8_t kind, std::int32_t i, double sx, double sy, double ex,
                   double ey, std::uint8_t line_type) {
  if (f.LoopGenzai.Upper() < 0) f.LoopGenzai.Redim(0);
  f.LoopHajimeX = sx;
  f.LoopHajimeY = sy;
  f.LoopOwariX = ex;
  f.LoopOwariY = ey;
  f.LoopGenzai[0] = chain_element(kind, i, sx, sy, ex, ey, line_type);
  f.LoopKazu += 1;
}

// A candidate of a step: which table, which entity, and its far end.
struct Found {
  std::uint8_t kind = kLoopEmpty;
  std::int32_t index = 0;
  double x = 0, y = 0;
};

// The first circle or arc, then the first line, that `accept` admits and that touches the
// chain end with its start (first) point, else its end (second) point, by a scan of both tables.
template <class Accept>
Found scan(Form1& f, double t, Accept accept) {
  const double ox = f.LoopOwariX, oy = f.LoopOwariY;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (!accept(kLoopArc, i)) continue;
    if (touches(f.EnSX[i], f.EnSY[i], ox, oy, t)) return {kLoopArc, i, f.EnEX[i], f.EnEY[i]};
    if (touches(f.EnEX[i], f.EnEY[i], ox, oy, t)) return {kLoopArc, i, f.EnSX[i], f.EnSY[i]};
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (!accept(kLoopLine, i)) continue;
    if (touches(f.SenX1[i], f.SenY1[i], ox, oy, t)) return {kLoopLine, i, f.SenX2[i], f.SenY2[i]};
    if (touches(f.SenX2[i], f.SenY2[i], ox, oy, t)) return {kLoopLine, i, f.SenX1[i], f.SenY1[i]};
  }
  return {};
}

// The end points of every line and arc, filed for the steps of a trace. Each point is ranked in
// the order the scan meets it (arcs before lines, by index, the start or first point before
// the other), so the lowest-ranked admitted point in the window is the scan's answer. The index
// holds places only: states, colours and line types are asked of the tables at each step,
// since the steps change states as they go.
//
// Filing costs several scans, so the filed ends outlive a trace: the next trace compares the end
// points of the tables with the filed ones and files them again only when one of them, or a
// table bound, differs from what was filed (a store, a move, the compaction), so no trace is
// ever answered from places that are no longer the tables'. Under a LoopPlacesHeld the places
// are checked by the first trace only: the pass holding it moves nothing, and a trace of an
// outline then costs what the outline costs, not what the drawing does. During a trace the
// places do not change; a trace that finds the table bounds changed, or the ends filed again
// by another trace, scans.
struct FiledEnds {
  std::int32_t arcs = -1, lines = -1;
  double cell = 0;
  std::uint64_t generation = 0;
  // The LoopPlacesHeld under which the filed ends were last checked or filed, 0 none.
  unsigned long long checked = 0;
  PointGrid grid;  // holds the filed ends, in rank order
};

FiledEnds& filed_ends() {
  static FiledEnds filed;
  return filed;
}

// Calls `point(x, y)` for every end point in rank order, stopping when it answers false.
template <class Point>
bool each_end(const Form1& f, std::int32_t arcs, std::int32_t lines, Point point) {
  for (std::int32_t i = 1; i <= arcs; ++i)
    if (!point(f.EnSX[i], f.EnSY[i]) || !point(f.EnEX[i], f.EnEY[i])) return false;
  for (std::int32_t i = 1; i <= lines; ++i)
    if (!point(f.SenX1[i], f.SenY1[i]) || !point(f.SenX2[i], f.SenY2[i])) return false;
  return true;
}

class StepIndex {
 public:
  StepIndex(const Form1& f, double t) {
    if (LoopStepScan::held()) return;
    FiledEnds& e = filed_ends();
    arcs_ = f.EnSaigo;
    lines_ = f.SenSaigo;
    const std::size_t count = 2 * static_cast<std::size_t>(std::max(0, arcs_) + std::max(0, lines_));
    // Cells at least as wide as the window keep a question to four cells or fewer.
    const double cell = std::max(2 * t, kSmallestCell);
    // Compared bit for bit: a point that is not a number equals nothing, and is filed again.
    const std::vector<GridPoint>& filed = e.grid.ranked();
    bool same = e.arcs == arcs_ && e.lines == lines_ && e.cell == cell && filed.size() == count;
    const unsigned long long held = LoopPlacesHeld::epoch();
    if (same && (held == 0 || e.checked != held)) {
      const GridPoint* at = filed.data();
      same = each_end(f, arcs_, lines_, [&](double x, double y) {
        const GridPoint p{x, y, static_cast<std::uint64_t>(at - filed.data())};
        return std::memcmp(at++, &p, sizeof p) == 0;
      });
    }
    if (!same) {
      std::vector<GridPoint> now = e.grid.release();
      now.clear();
      now.reserve(count);
      std::uint64_t rank = 0;
      each_end(f, arcs_, lines_, [&](double x, double y) {
        now.push_back({x, y, rank++});
        return true;
      });
      e.arcs = arcs_;
      e.lines = lines_;
      e.cell = cell;
      e.grid.build(std::move(now), cell);
      ++e.generation;
    }
    e.checked = held;
    generation_ = e.generation;
    usable_ = e.grid.built();
  }

  // The scan's answer, or false when the index cannot give it (then the caller scans).
  template <class Accept>
  bool find(const Form1& f, double t, Accept accept, Found& out) const {
    const FiledEnds& e = filed_ends();
    if (!usable_ || e.generation != generation_ || f.EnSaigo != arcs_ || f.SenSaigo != lines_)
      return false;
    const auto r = e.grid.first_in_window(f.LoopOwariX, f.LoopOwariY, t, [&](std::uint64_t rank) {
      const Entry n = entry(rank);
      return accept(n.kind, n.index);
    });
    if (r.answer == PointGrid::Answer::kUnknown) return false;
    out = {};
    if (r.answer == PointGrid::Answer::kNone) return true;
    const Entry n = entry(r.rank);
    out.kind = n.kind;
    out.index = n.index;
    if (n.kind == kLoopArc) {
      out.x = n.second ? f.EnSX[n.index] : f.EnEX[n.index];
      out.y = n.second ? f.EnSY[n.index] : f.EnEY[n.index];
    } else {
      out.x = n.second ? f.SenX1[n.index] : f.SenX2[n.index];
      out.y = n.second ? f.SenY1[n.index] : f.SenY2[n.index];
    }
    return true;
  }

 private:
  static constexpr double kSmallestCell = 0.01;
  struct Entry {
    std::uint8_t kind;
    std::int32_t index;
    bool second;  // the end (second) point touched, not the start (first) one
  };
  Entry entry(std::uint64_t rank) const {
    const std::uint64_t arc_points = 2 * static_cast<std::uint64_t>(std::max(0, arcs_));
    const bool arc = rank < arc_points;
    const std::uint64_t r = arc ? rank : rank - arc_points;
    return {arc ? kLoopArc : kLoopLine, static_cast<std::int32_t>(r / 2) + 1, (r & 1) != 0};
  }

  std::int32_t arcs_ = 0, lines_ = 0;
  std::uint64_t generation_ = 0;
  bool usable_ = false;
};

// The entity that continues the chain: through the trace's index when it has one.
template <class Accept>
Found search(Form1& f, double t, const StepIndex* index, Accept accept) {
  Found c;
  if (index != nullptr && index->find(f, t, accept, c)) return c;
  return scan(f, t, accept);
}

bool closes(const Form1& f, double t) {
  return touches(f.LoopOwariX, f.LoopOwariY, f.LoopHajimeX, f.LoopHajimeY, t);
}

// The first half of a step: whether the chain has closed (LoopTojiFlag then 1).
bool chain_closed(Form1& f, double t) {
  if (!closes(f, t)) return false;
  f.LoopTojiFlag = LoopTojiFlag::Closed;
  return true;
}

// The second half: the element `accept` admits at the open end is appended. `added` tells
// whether one was (1) or none was found (0). The element keeps its own line type in the chain
// when `own_type`, else it is recorded solid.
template <class Accept>
void chain_append(Form1& f, double t, const StepIndex* index, std::int32_t& added, bool own_type,
                  Accept accept) {
  added = 0;
  const Found c = search(f, t, index, accept);
  if (c.kind == kLoopEmpty) return;
  std::uint8_t lt = 0;
  if (own_type) lt = c.kind == kLoopArc ? f.EnSenshu[c.index] : f.SenSenshu[c.index];
  append(f, c.kind, c.index, c.x, c.y, lt);
  added = 1;
}

// Repeats the step until the chain closes or a step appends nothing (`added` 0).
template <class Step>
void until_closed(Form1& f, const std::int32_t& added, Step step) {
  f.LoopTojiFlag = LoopTojiFlag::Open;
  for (;;) {
    step();
    if (f.LoopTojiFlag == LoopTojiFlag::Closed || added == 0) break;
  }
}

// The colour-bound step and trace (LoopTsugi, LoopTsuiseki), with the trace's index if any.
void same_colour_step(Form1& f, std::int32_t wanted, float tol, const StepIndex* index) {
  if (chain_closed(f, tol)) return;
  const std::uint8_t type0 = f.LoopGenzai[0].Senshu;
  chain_append(f, tol, index, f.LoopTsuikaFlag, true, [&](std::uint8_t kind, std::int32_t i) {
    if (kind == kLoopArc)
      return f.EnIro[i] == f.PenIro && f.EnSenshu[i] == type0 && state_of(f, kind, i) == wanted;
    return f.SenIro[i] == f.PenIro && f.SenSenshu[i] == type0 && state_of(f, kind, i) == wanted;
  });
}

void trace_same_colour(Form1& f, float tol, const StepIndex* index) {
  until_closed(f, f.LoopTsuikaFlag, [&] { same_colour_step(f, 1, tol, index); });
}

// The outer-contour step (GaikeiLoopTsugi): any colour but magenta, states 1 and 3.
void outer_step(Form1& f, const StepIndex* index) {
  if (chain_closed(f, kChainTolerance)) return;
  chain_append(f, kChainTolerance, index, f.LoopTsuikaFlag, false,
               [&](std::uint8_t kind, std::int32_t i) {
                 const std::int32_t s = state_of(f, kind, i);
                 const std::int32_t colour = kind == kLoopArc ? f.EnIro[i] : f.SenIro[i];
                 return colour != kMagenta && (s == 1 || s == 3);
               });
}

// The colour-blind chain step and pass (LoopRenzokuTuika, LoopRenzokuSet).
void chain_step(Form1& f, const StepIndex* index) {
  if (chain_closed(f, kChainTolerance)) return;
  chain_append(f, kChainTolerance, index, f.LoopHakkenFlag, false,
               [&](std::uint8_t kind, std::int32_t i) {
                 return state_of(f, kind, i) == kJoutaiPlain;
               });
}

void chain_trace(Form1& f, const StepIndex* index) {
  until_closed(f, f.LoopHakkenFlag, [&] { chain_step(f, index); });
}

// The chain started at the picked line, else the picked circle or arc, in that entity's
// colour; false when nothing is picked.
bool start_at_pick(Form1& f) {
  if (f.SenKouho[0] != 0) {
    const std::int32_t n = f.SenKouho[0];
    LoopSenKaishi(f, n);
    f.PenIro = f.SenIro[n];
  } else if (f.EnKouho[0] != 0) {
    const std::int32_t n = f.EnKouho[0];
    LoopEnKaishi(f, n);
    f.PenIro = f.EnIro[n];
  } else {
    return false;
  }
  return true;
}

// Traces the chain, and when it stays open traces it once more from its other end.
template <class Trace>
void trace_both_ways(Form1& f, Trace trace) {
  trace();
  if (f.LoopTojiFlag != LoopTojiFlag::Open) return;
  LoopGyakuSaikai(f);
  trace();
}

// One table's part of start_first: its first entry from *from on (from 1 without it) in state
// 1 and colour PenIro that `ok` admits, started with `start`; *from is left at that entry, or
// past the table's last when there is none.
template <class Traits, class Ok>
bool start_first_in(Form1& f, Ok ok, void (*start)(Form1&, std::int32_t), std::int32_t* from) {
  for (std::int32_t i = from != nullptr ? *from : 1; i <= Traits::loop_bound(f); ++i) {
    if (Traits::state(f, i) == kJoutaiPlain && Traits::colour(f, i) == f.PenIro && ok(i)) {
      if (from != nullptr) *from = i;
      start(f, i);
      return true;
    }
  }
  if (from != nullptr) *from = Traits::loop_bound(f) + 1;
  return false;
}

// The first line, else the first circle or arc, in state 1 and colour PenIro that `start_ok`
// admits, started as a chain; false when there is none.
// The search starts at line `from[0]` and arc `from[1]` (every entity before them known not to
// be admitted) and leaves there where it found its start.
template <class LineOk, class ArcOk>
bool start_first(Form1& f, LineOk line_ok, ArcOk arc_ok, std::int32_t* from = nullptr) {
  // While a part's set-aside is kept as a ledger, only what it keeps plain can start a chain.
  if (from == nullptr && ls::AsideKept(f)) {
    for (const std::int32_t i : *ls::PlainCandidates(f, ls::kLines)) {
      if (f.SenJoutai[i] == kJoutaiPlain && f.SenIro[i] == f.PenIro && line_ok(i)) {
        LoopSenKaishi(f, i);
        return true;
      }
    }
    for (const std::int32_t i : *ls::PlainCandidates(f, ls::kArcs)) {
      if (f.EnJoutai[i] == kJoutaiPlain && f.EnIro[i] == f.PenIro && arc_ok(i)) {
        LoopEnKaishi(f, i);
        return true;
      }
    }
    return false;
  }
  return start_first_in<LineTraits>(f, line_ok, LoopSenKaishi, from) ||
         start_first_in<CircleTraits>(f, arc_ok, LoopEnKaishi,
                                      from != nullptr ? from + 1 : nullptr);
}

// Where the start searches of Loopkset under a LoopStartsOnward go on from: every line and arc
// before these was, at the last search, not a start the search admits, and under the scope
// none becomes one (a trace only takes plain entities, and what an open trace puts back was
// plain and of the pen's colour before, so admitted or left out by the window alone). The
// search it was made for is named by the scope, the pen, the table bounds and the window.
struct StartCursor {
  unsigned long long epoch = 0;
  std::int32_t pen = 0, lines = 0, arcs = 0;
  bool window = false;
  double mado[4] = {};
  std::int32_t from[2] = {1, 1};

  bool Same(const Form1& f, unsigned long long e) const {
    const double m[4] = {f.NcMadoXmin, f.NcMadoXmax, f.NcMadoYmin, f.NcMadoYmax};
    return epoch == e && pen == f.PenIro && lines == f.SenSaigo && arcs == f.EnSaigo &&
           window == LoopsLimitedToNcWindow(f) && std::memcmp(m, mado, sizeof m) == 0;
  }
  void Restart(const Form1& f, unsigned long long e) {
    epoch = e;
    pen = f.PenIro;
    lines = f.SenSaigo;
    arcs = f.EnSaigo;
    window = LoopsLimitedToNcWindow(f);
    const double m[4] = {f.NcMadoXmin, f.NcMadoXmax, f.NcMadoYmin, f.NcMadoYmax};
    std::memcpy(mado, m, sizeof m);
    from[0] = from[1] = 1;
  }
};

StartCursor& start_cursor() {
  static StartCursor c;
  return c;
}

// The search for the next loop under the error trap `tag`: `search` starts (and may trace) a
// chain from an empty one; a chain it leaves open is traced once more from its other end.
template <class Search>
void next_loop(Form1& f, std::string_view tag, Search search) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(tag), [&] {
    LoopClear(f);
    f.LoopTojiFlag = LoopTojiFlag::Open;
    const StepIndex index(f, kTol);
    search(index);
    if (f.LoopKazu != 0 && f.LoopTojiFlag == LoopTojiFlag::Open) {
      LoopGyakuSaikai(f);
      trace_same_colour(f, kTol, &index);
    }
  });
}

// The loop through the picked entity with tolerance t.
void trace_from_pick(Form1& f, float t) {
  LoopClear(f);
  if (!start_at_pick(f)) return;
  const StepIndex index(f, t);
  trace_both_ways(f, [&] { trace_same_colour(f, t, &index); });
}

}  // namespace

void LoopClear(Form1& f) {
  f.LoopGenzai.Fresh(0);
  f.LoopHozonList.Fresh(0);
  f.LoopKazu = 0;
}

void LoopKariClear(Form1& f) { replace_state(f, 4, 1, true); }
void LoopSumiSet(Form1& f) { replace_state(f, 4, 5, true); }
void LoopJoutaiClear(Form1& f) {
  replace_state(f, 4, 1, true);
  replace_state(f, 5, 1, true);
}

void LoopKiiroClear(Form1& f) {
  const bool tracked = ls::Tracked(f);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiLoopDone && f.SenIro[i] == 0xFFFF) {
      f.SenJoutai[i] = kJoutaiPlain;
      if (tracked) ls::Replaced(f, ls::kLines, i, kJoutaiPlain);
    }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == kJoutaiLoopDone && f.EnIro[i] == 0xFFFF) {
      f.EnJoutai[i] = kJoutaiPlain;
      if (tracked) ls::Replaced(f, ls::kArcs, i, kJoutaiPlain);
    }
}

void JoutaiOkikae(Form1& f, std::int32_t from, std::int32_t to) {
  // A part's set-aside kept as a ledger is put back by dropping it (the texts do not follow
  // while one is kept).
  if (from == kJoutaiSetAside && to == kJoutaiPlain && ls::AsideKept(f)) {
    ls::EndAside(f);
    return;
  }
  replace_state(f, from, to, true);
  if (TextsFollowStateChanges(f)) {
    for (std::int32_t c = 1; c <= f.MojiKazu; ++c)
      if (f.JMojiTable[c].Joutai == from) f.JMojiTable[c].Joutai = static_cast<std::int16_t>(to);
  }
}

void LoopSenKaishi(Form1& f, std::int32_t i) {
  take(f, kLoopLine, i);
  first_element(f, kLoopLine, i, f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i], f.SenSenshu[i]);
}

void LoopEnKaishi(Form1& f, std::int32_t i) {
  take(f, kLoopArc, i);
  first_element(f, kLoopArc, i, f.EnSX[i], f.EnSY[i], f.EnEX[i], f.EnEY[i], f.EnSenshu[i]);
}

void LoopTsugi(Form1& f, std::int32_t wanted, float tol) { same_colour_step(f, wanted, tol, nullptr); }

void LoopTsuiseki(Form1& f, float tol) {
  const StepIndex index(f, tol);
  trace_same_colour(f, tol, &index);
}

void LoopGyakuSaikai(Form1& f) {
  if (f.LoopKazu < 1) return;
  const LoopRecord last = f.LoopGenzai[f.LoopKazu - 1];
  LoopKariClear(f);
  LoopClear(f);
  f.LoopKazu = 1;
  if (last.Shurui == kLoopLine || last.Shurui == kLoopArc) take(f, last.Shurui, last.Bangou);
  f.LoopHajimeX = last.OwariX;
  f.LoopHajimeY = last.OwariY;
  f.LoopOwariX = last.HajimeX;
  f.LoopOwariY = last.HajimeY;
  LoopRecord& e = f.LoopGenzai[0];
  e = last;
  e.OwariX = last.HajimeX;
  e.OwariY = last.HajimeY;
  e.HajimeX = last.OwariX;
  e.HajimeY = last.OwariY;
}

void Loopkset(Form1& f) {
  next_loop(f, "Loopkset  ", [&](const StepIndex& index) {
    bool started = false;
    std::int32_t* from = nullptr;
    if (const unsigned long long onward = LoopStartsOnward::epoch(); onward != 0) {
      StartCursor& c = start_cursor();
      if (!c.Same(f, onward)) c.Restart(f, onward);
      from = c.from;
    }
    if (LoopsLimitedToNcWindow(f)) {
      auto inside = [&](double x, double y) {
        return f.NcMadoXmin < x && x < f.NcMadoXmax && f.NcMadoYmin < y && y < f.NcMadoYmax;
      };
      started = start_first(
          f, [&](std::int32_t i) { return inside(f.SenX1[i], f.SenY1[i]); },
          [&](std::int32_t i) { return inside(f.EnSX[i], f.EnSY[i]); }, from);
    } else {
      started = start_first(
          f, [](std::int32_t) { return true; }, [](std::int32_t) { return true; }, from);
    }
    if (started) trace_same_colour(f, kTol, &index);
  });
}

void loopknestset(Form1& f) {
  next_loop(f, "  loopknestset ", [&](const StepIndex&) {
    start_first(
        f, [&](std::int32_t i) { return f.SenY1[i] < 0 && f.SenY2[i] < 0; },
        [&](std::int32_t i) { return f.EnSY[i] < 0; });
  });
}

void LoopKrickset(Form1& f) { trace_from_pick(f, kTol); }

void LoopKrickGosaset(Form1& f) {
  const float t = static_cast<float>(BoxNumber(f.Textx));
  trace_from_pick(f, t);
}

void GaikeiLoopTsugi(Form1& f) { outer_step(f, nullptr); }

void GaikeiLoopKset(Form1& f) {
  const StepIndex index(f, kChainTolerance);
  until_closed(f, f.LoopTsuikaFlag, [&] { outer_step(f, &index); });
}

void LoopRenzokuTuika(Form1& f) { chain_step(f, nullptr); }

void LoopRenzokuSet(Form1& f) {
  const StepIndex index(f, kChainTolerance);
  chain_trace(f, &index);
}

void LoopKrickRenzoku(Form1& f) {
  LoopClear(f);
  if (!start_at_pick(f)) return;
  const StepIndex index(f, kChainTolerance);
  trace_both_ways(f, [&] { chain_trace(f, &index); });
}

}  // namespace vn
