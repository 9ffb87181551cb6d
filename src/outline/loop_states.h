// The state codes of the lines, arcs and points through a pass that converts the parts of a
// drawing one after another (the automatic cutting path of a sheet). Each part's conversion sets
// the rest of the drawing aside (state 6), takes what lies inside the part, and puts the rest
// back; its traces take entities into state 4 and the collectors into state 5. Done by passes
// over the whole tables, a sheet of n parts costs n passes of n parts each.
//
// While a LoopStatesTracked is held for a drawing, those steps keep to what they change:
// - the entities in state 4 are listed as the traces take them, so turning state 4 into another
//   visits the list, not the tables;
// - the set-aside of a part is kept as a ledger instead of being written: every plain entity
//   counts as set aside unless the ledger says the part's inside selection (or a step that gave
//   an entity back) kept it plain. The steps of the conversion ask the states through
//   StateNow and walk the kept entities (PlainCandidates) where they would scan a table for
//   plain entities. Putting the rest back is dropping the ledger. A step that could tell the
//   difference (a state change from the plain or the set-aside state or to the set-aside one)
//   first has the set-aside written out as the tables would hold it; so has a table bound found
//   changed at the next question to the ledger, and a run-time error leaving the conversion
//   (when the pass ends). Only the table itself, read directly while a ledger is kept, shows
//   the set-aside entities as plain.
// The pass moves no entity and changes no table bound (it also holds a LoopPlacesHeld); should a
// bound change anyway, the tracking stops and the plain passes take over.
#pragma once

#include <cstdint>
#include <vector>

#include "outline/loop_hold.h"

namespace vn {

struct Form1;

class LoopStatesTracked {
 public:
  explicit LoopStatesTracked(Form1& f);
  ~LoopStatesTracked();
  LoopStatesTracked(const LoopStatesTracked&) = delete;
  LoopStatesTracked& operator=(const LoopStatesTracked&) = delete;

 private:
  bool owner_ = false, counted_ = false;
};

// While held, a LoopStatesTracked made then tracks nothing: every pass writes the states into
// the tables as it goes. For checks and timings that compare the two ways; the program itself
// never holds one.
using LoopStatesWritten = LoopHold<struct LoopStatesWrittenKind>;

namespace loop_states {

enum Table : std::uint8_t { kLines = 0, kArcs = 1, kPoints = 2 };

// Whether the state-4 list of `f` is kept (a LoopStatesTracked is held for it, bounds unchanged).
bool Tracked(const Form1& f);
// A line or arc (or point) just given state 4.
void NoteTaken(const Form1& f, Table t, std::int32_t i);
// State 4 -> `to` for every listed entity (points too when `points`); false when not tracked.
bool ReplaceTaken(Form1& f, std::int32_t to, bool points);

// Whether the set-aside of a part is kept as a ledger for `f` now.
bool AsideKept(const Form1& f);
// The state the tables would hold: state 6 for a plain entity the ledger does not keep plain.
std::int32_t StateNow(const Form1& f, Table t, std::int32_t i, std::int32_t stored);
// Sets the plain entities aside as a ledger; false when it cannot (then the caller writes the
// states): tracking off, state 6 in the tables, texts that follow the states or the pick
// (`texts_follow`), or a pick that keeps the set-aside for a later step (`kept_after`).
bool BeginAside(Form1& f, bool texts_follow, bool kept_after);
// Entity i, set aside in the ledger, is plain again (the inside selection keeps it).
void KeepPlain(Form1& f, Table t, std::int32_t i);
// Drops the ledger: everything set aside is plain again (state 6 -> 1 as the tables do it).
void EndAside(Form1& f);
// The entities of table t that may be plain while the ledger is kept, ascending; every plain one
// is among them. Null when no ledger is kept (then every entity of the table may be).
const std::vector<std::int32_t>* PlainCandidates(Form1& f, Table t);

// The hooks of the whole-table passes: before a pass turning `from` into `to` (writes the ledger
// out when the pass could tell), for every entity the pass changes, and after the pass.
void BeforeReplace(Form1& f, std::int32_t from, std::int32_t to);
void Replaced(Form1& f, Table t, std::int32_t i, std::int32_t to);
void AfterReplace(Form1& f, std::int32_t from, std::int32_t to, bool points);

// The inside selection of a part: the entities whose test point (a line's first point, an arc's
// start, a point; with `far_end`, a line's second point, an arc's end) may lie within
// [x0, x1] x [y0, y1] (every one that does is among them), ascending, appended to `out`; false
// when no ledger is kept or the box is too large to be worth it (then the caller scans).
bool WithinBox(Form1& f, Table t, double x0, double y0, double x1, double y1,
               std::vector<std::int32_t>& out, bool far_end = false);
// The highest entity of table t that is set aside in the ledger and of a colour other than
// `skip_colour` (tables of lines and arcs; any colour for points), 0 when none.
std::int32_t LastAside(Form1& f, Table t, std::int32_t skip_colour);

}  // namespace loop_states

}  // namespace vn
