#include "select/groups.h"

#include <array>
#include <string>
#include <type_traits>

#include "state/form1.h"
#include "state/slot_scan.h"
#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "state/state_codes.h"
#include "select/marked_sets.h"
#include "select/value_rows.h"

namespace vn {

namespace {

// The group a state stands for, counting selected members (2001..2999) by their group; 0 else.
std::int32_t group_of(std::int32_t s) {
  if (IsGroopCode(s)) return s;
  if (IsGroopSelectedCode(s)) return s - kGroopSelectedBase;
  return 0;
}

// Calls visit(state&) for every entity of the three shape tables whose state passes `wanted`,
// in the order circles and arcs, lines, points; a state the visit changes (it returns true) is
// written back. `wanted` (free of side effects) must pass every state the visit would do
// anything with: the others are passed over a block at a time.
template <class Visit, class Wanted>
void each_shape_state(Form1& f, Visit visit, Wanted wanted) {
  const auto each = [&](auto& column, const std::int32_t& last) {
    using Entry = typename std::decay_t<decltype(column)>::Vector::value_type;
    std::int32_t i = 0;
    EachSlotWhere(
        column, i, 1, [&] { return last; }, [&](Entry e) { return wanted(std::int32_t{e}); },
        [&](std::int32_t k) {
          std::int32_t s = column[k];
          if (visit(s)) column[k] = static_cast<Entry>(s);
        });
  };
  each(f.EnJoutai, f.EnSaigo);
  each(f.SenJoutai, f.SenSaigo);
  each(f.TenJoutai, f.TenSaigo);
}

// The same for the texts from entry `first` on.
template <class Visit, class Wanted>
void each_text_state(Form1& f, std::int32_t first, Visit visit, Wanted wanted) {
  std::int32_t i = 0;
  EachSlotWhere(
      f.JMojiTable, i, first, [&] { return f.MojiKazu; },
      [&](const JMojiRecord& r) { return wanted(std::int32_t{r.Joutai}); },
      [&](std::int32_t k) {
        std::int32_t s = f.JMojiTable[k].Joutai;
        if (visit(s)) f.JMojiTable[k].Joutai = static_cast<std::int16_t>(s);
      });
}

// Both, texts last (from the scratch entry 0 when with_text_zero).
template <class Visit, class Wanted>
void each_state(Form1& f, bool with_text_zero, Visit visit, Wanted wanted) {
  each_shape_state(f, visit, wanted);
  each_text_state(f, with_text_zero ? 0 : 1, visit, wanted);
}

// A state that stands for a group number, plain or selected.
// (Lambdas rather than functions, so that a walk that takes one as its test inlines it.)
constexpr auto has_group = [](std::int32_t s) { return IsGroopCode(s) || IsGroopSelectedCode(s); };
constexpr auto is_group = [](std::int32_t s) { return IsGroopCode(s); };
constexpr auto is_pending_group = [](std::int32_t s) { return IsGroopNewCode(s); };

}  // namespace

void Groopkk2000(Form1& f) {
  std::int32_t highest = 0;
  each_state(f, false, [&](std::int32_t& s) {
    const std::int32_t g = group_of(s);
    if (g > highest) highest = g;
    return false;
  }, has_group);
  f.Groopkk = highest == 0 ? kGroopFirst : highest + 1;
}

void Groopkk2000PastPending(Form1& f) {
  Groopkk2000(f);
  std::int32_t highest = f.Groopkk - 1;
  each_state(f, false, [&](std::int32_t& s) {
    if (IsGroopNewCode(s) && s - kGroopNewBase > highest) highest = s - kGroopNewBase;
    return false;
  }, is_pending_group);
  if (highest >= f.Groopkk) f.Groopkk = highest + 1;
}

std::int32_t GroopKa(Form1& f, std::uint8_t mark) {
  Groopkk2000(f);
  if (f.Groopkk > kGroopLast) {
    value_keys::prompt(f, "グループ番号が200を越えました");
    return 0;
  }
  const std::int32_t g = f.Groopkk;
  std::int32_t grouped = 0;
  each_state(f, false, [&](std::int32_t& s) {
    if (s != mark && !IsGroopNewCode(s)) return false;
    s = g;
    ++grouped;
    return true;
  }, [mark](std::int32_t s) { return s == mark || IsGroopNewCode(s); });
  // Success is reported only when something was grouped.
  if (grouped > 0) value_keys::prompt(f, "グループ化した");
  return grouped;
}

void GroopBangouKae(Form1& f, std::uint8_t from, std::uint8_t new_number) {
  if (!IsGroopCode(from)) return;
  each_state(f, true, [&](std::int32_t& s) {
    if (s != from) return false;
    s = new_number;
    return true;
  }, [from](std::int32_t s) { return s == from; });
}

void ReplaceState(Form1& f, std::int32_t from, std::int32_t to, bool texts) {
  auto replace = [&](std::int32_t& s) {
    if (s != from) return false;
    s = to;
    return true;
  };
  const auto wanted = [from](std::int32_t s) { return s == from; };
  each_shape_state(f, replace, wanted);
  if (texts) each_text_state(f, 1, replace, wanted);
}

void GroopBangouTsume(Form1& f) {
  // What the packing asks of each number, from one pass: whether a member that is not selected
  // carries it, and whether a selected one does. The scratch text (entry 0) is kept apart: the
  // vacancy test and the renumbering see it, the search for the highest number does not.
  constexpr std::size_t kNumbers = kGroopNewBase - kGroopSelectedBase;  // the reach of group_of
  std::array<bool, kNumbers> plain{}, selected{};
  auto note = [&](std::int32_t& s) {
    if (IsGroopCode(s)) plain[static_cast<std::size_t>(s)] = true;
    else if (IsGroopSelectedCode(s))
      selected[static_cast<std::size_t>(s - kGroopSelectedBase)] = true;
    return false;
  };
  each_shape_state(f, note, has_group);
  each_text_state(f, 1, note, has_group);
  // (A drawing whose text table was never laid out has no scratch entry to look at.)
  const std::int32_t scratch_state =
      f.MojiKazu >= 0 && f.JMojiTable.Upper() >= 0 ? f.JMojiTable[0].Joutai : 0;
  std::int32_t scratch = IsGroopCode(scratch_state) ? scratch_state : 0;
  auto free_of_plain = [&](std::int32_t g) {
    return !plain[static_cast<std::size_t>(g)] && scratch != g;
  };

  // The moves, on the numbers: where each number in use has gone.
  std::array<std::int32_t, kGroopLast + 1> moved_to{};
  for (std::int32_t g = 0; g <= kGroopLast; ++g) moved_to[static_cast<std::size_t>(g)] = g;
  bool moved = false;
  for (;;) {
    std::int32_t highest = 0;
    for (std::int32_t g = static_cast<std::int32_t>(kNumbers) - 1; g > 0 && highest == 0; --g)
      if (plain[static_cast<std::size_t>(g)] || selected[static_cast<std::size_t>(g)]) highest = g;
    f.Groopkk = highest == 0 ? kGroopFirst : highest + 1;
    const std::int32_t h = f.Groopkk - 1;
    if (h < 12 || h > kGroopLast) break;
    std::int32_t gap = 0;
    for (std::int32_t i = kGroopFirst; i <= h && gap == 0; ++i)
      if (free_of_plain(i)) gap = i;
    if (gap == 0) break;
    // The highest group counts its selected members too, but only plain members move: a group
    // whose members are all selected would be moved again and again without end.
    if (free_of_plain(h)) break;
    plain[static_cast<std::size_t>(gap)] = plain[static_cast<std::size_t>(h)];
    plain[static_cast<std::size_t>(h)] = false;
    if (scratch == h) scratch = gap;
    for (std::int32_t& to : moved_to)
      if (to == h) to = gap;
    moved = true;
  }
  if (!moved) return;
  each_state(f, true, [&](std::int32_t& s) {
    if (!IsGroopCode(s) || moved_to[static_cast<std::size_t>(s)] == s) return false;
    s = moved_to[static_cast<std::size_t>(s)];
    return true;
  }, is_group);
}

std::uint8_t GroopAkiHantei(Form1& f, std::uint8_t number) {
  bool used = false;
  each_state(f, true, [&](std::int32_t& s) {
    if (IsGroopCode(s) && s == number) used = true;
    return false;
  }, [number](std::int32_t s) { return IsGroopCode(s) && s == number; });
  return used ? 0 : number;
}

}  // namespace vn
