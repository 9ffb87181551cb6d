#include "state/form1.h"
#include "model/tables.h"
#include "state/pick_lists.h"
#include "state/state_codes.h"

namespace vn {

void HairetsuShokika(Form1& f) {
  f.SunpouHyou.Clear();

  f.SenJoutai.Free();
  f.EnJoutai.Free();
  f.TenJoutai.Free();
  f.JMojiTable.Free();

  f.SenSaigo = 1;
  f.EnSaigo = 1;
  f.TenSaigo = 1;

  // Lines: entries 0 and 1; the second ends and the intercept are cleared, the state column is
  // new (0), the other columns keep whatever entries 0 and 1 held.
  f.SenKazu = 1;
  redim_lines(f, 1);
  f.SenX2.Fresh(1);
  f.SenY2.Fresh(1);
  f.SenSeppenArr.Fresh(1);
  f.SenJoutai.Fresh(1);

  f.EnKazu = 1;
  redim_circles(f, 1);
  f.EnJoutai.Fresh(1);

  f.TenKazu = 1;
  redim_points(f, 1);
  f.TenJoutai.Fresh(1);

  pick_lists_initialise(f);

  f.IroHenkanKiroku.Fresh(1);
  f.IroHenkanKirokuKazu = 0;

  f.JMojiKazu = 1;
  f.MojiKazu = 1;
  f.JMojiTable.Fresh(1);
}

namespace {

// Last index 1..upper whose state is above 0; 0 when there is none.
template <class Column>
std::int32_t last_live(const Column& state, std::int32_t upper) {
  for (std::int32_t i = upper; i >= 1; --i)
    if (state[i] > 0) return i;
  return 0;
}

// Moves the top live entries into the erased slots below them. `state(i)` reads the state of
// entry i, `move(from, to)` copies an entry and clears the state of `from`. Returns the new
// bound through `bound`, true when something moved.
template <class State, class Move>
bool compact(std::int32_t& bound, State state, Move move) {
  bool moved = false;
  std::int32_t b = bound;
  std::int32_t a = 0;
  while (a < b) {
    ++a;
    if (state(a) != 0) continue;
    // Entry a is free: take the last live entry above it.
    while (b > a && state(b) == 0) --b;
    if (b <= a) {
      // Nothing live above a: a itself is free, so the table ends below it.
      b = a - 1;
      break;
    }
    move(b, a);
    moved = true;
    --b;
  }
  bound = b < 1 ? 0 : b;
  return moved;
}

}  // namespace

bool CompactTables(Form1& f) {
  f.EnSaigo = last_live(f.EnJoutai, f.EnKazu);
  f.SenSaigo = last_live(f.SenJoutai, f.SenKazu);
  f.TenSaigo = last_live(f.TenJoutai, f.TenKazu);
  f.MojiKazu = 0;
  for (std::int32_t i = f.JMojiKazu; i >= 1; --i)
    if (f.JMojiTable[i].Joutai > kJoutaiErased) {
      f.MojiKazu = i;
      break;
    }

  bool moved = false;
  moved |= compact(
      f.MojiKazu, [&](std::int32_t i) { return f.JMojiTable[i].Joutai; },
      [&](std::int32_t from, std::int32_t to) {
        f.JMojiTable[to] = f.JMojiTable[from];
        f.JMojiTable[from].Joutai = kJoutaiErased;
      });
  moved |= compact(
      f.SenSaigo, [&](std::int32_t i) { return f.SenJoutai[i]; },
      [&](std::int32_t from, std::int32_t to) {
        copy_line(f, from, to);
        f.SenJoutai[from] = kJoutaiErased;
      });
  moved |= compact(
      f.EnSaigo, [&](std::int32_t i) { return f.EnJoutai[i]; },
      [&](std::int32_t from, std::int32_t to) {
        copy_circle(f, from, to);
        f.EnJoutai[from] = kJoutaiErased;
      });
  moved |= compact(
      f.TenSaigo, [&](std::int32_t i) { return static_cast<std::int32_t>(f.TenJoutai[i]); },
      [&](std::int32_t from, std::int32_t to) {
        copy_point(f, from, to);
        f.TenJoutai[from] = kJoutaiErased;
      });

  f.SenKazu = f.SenSaigo;
  f.EnKazu = f.EnSaigo;
  f.TenKazu = f.TenSaigo;
  f.JMojiKazu = f.MojiKazu;
  return moved;
}

}  // namespace vn
