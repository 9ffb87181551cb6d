#include "select/groups.h"

#include <string>

#include "state/form1.h"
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

// Calls visit(state&) for every entity of the three shape tables, in the order circles and
// arcs, lines, points; a state the visit changes (it returns true) is written back.
template <class Visit>
void each_shape_state(Form1& f, Visit visit) {
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    std::int32_t s = f.EnJoutai[i];
    if (visit(s)) f.EnJoutai[i] = s;
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    std::int32_t s = f.SenJoutai[i];
    if (visit(s)) f.SenJoutai[i] = s;
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    std::int32_t s = f.TenJoutai[i];
    if (visit(s)) f.TenJoutai[i] = static_cast<std::int16_t>(s);
  }
}

// The same for the texts from entry `first` on.
template <class Visit>
void each_text_state(Form1& f, std::int32_t first, Visit visit) {
  for (std::int32_t i = first; i <= f.MojiKazu; ++i) {
    std::int32_t s = f.JMojiTable[i].Joutai;
    if (visit(s)) f.JMojiTable[i].Joutai = static_cast<std::int16_t>(s);
  }
}

// Both, texts last (from the scratch entry 0 when with_text_zero).
template <class Visit>
void each_state(Form1& f, bool with_text_zero, Visit visit) {
  each_shape_state(f, visit);
  each_text_state(f, with_text_zero ? 0 : 1, visit);
}

}  // namespace

void Groopkk2000(Form1& f) {
  std::int32_t highest = 0;
  each_state(f, false, [&](std::int32_t& s) {
    const std::int32_t g = group_of(s);
    if (g > highest) highest = g;
    return false;
  });
  f.Groopkk = highest == 0 ? kGroopFirst : highest + 1;
}

void Groopkk2000PastPending(Form1& f) {
  Groopkk2000(f);
  std::int32_t highest = f.Groopkk - 1;
  each_state(f, false, [&](std::int32_t& s) {
    if (IsGroopNewCode(s) && s - kGroopNewBase > highest) highest = s - kGroopNewBase;
    return false;
  });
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
  });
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
  });
}

void ReplaceState(Form1& f, std::int32_t from, std::int32_t to, bool texts) {
  auto replace = [&](std::int32_t& s) {
    if (s != from) return false;
    s = to;
    return true;
  };
  each_shape_state(f, replace);
  if (texts) each_text_state(f, 1, replace);
}

std::uint8_t GroopAkiHantei(Form1& f, std::uint8_t number) {
  bool used = false;
  each_state(f, true, [&](std::int32_t& s) {
    if (IsGroopCode(s) && s == number) used = true;
    return false;
  });
  return used ? 0 : number;
}

}  // namespace vn
