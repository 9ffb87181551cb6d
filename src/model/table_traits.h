// One traits type per entity table (lines, circles and arcs, points, texts): its state column,
// its bounds, its columns, how one entry is drawn and blanked. The steps that every table goes
// through alike (settling marks, growing, copying, the compaction) are written once below as
// templates on these traits; each table's procedure is a call with its traits.
//
// For .cpp files of the model layer and above that already work on Form1: it includes the
// aggregate.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/numeric.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/slot_scan.h"
#include "state/state_codes.h"

namespace vn {

// Not a colour: each entry is drawn in its own colour.
inline constexpr std::int32_t kOwnColour = -1;

struct LineTraits {
  using Table = SenTable;
  static std::int32_t& loop_bound(Form1& f) { return f.SenSaigo; }
  static std::int32_t& array_bound(Form1& f) { return f.SenKazu; }
  static std::int32_t state(const Form1& f, std::int32_t i) { return f.SenJoutai[i]; }
  // The state column and the state an entry of it holds.
  static const Slots<std::int32_t>& states(const Form1& f) { return f.SenJoutai; }
  static std::int32_t state_of(std::int32_t s) { return s; }
  static void set_state(Form1& f, std::int32_t i, std::int32_t s) { f.SenJoutai[i] = s; }
  static std::int32_t colour(const Form1& f, std::int32_t i) { return f.SenIro[i]; }
  static std::uint8_t line_type(const Form1& f, std::int32_t i) { return f.SenSenshu[i]; }
  // Drawn in its own line type.
  static void print(Form1& f, std::int32_t i, std::int32_t colour) { SenPrint(f, i, colour); }
  static void blank(Form1& f, std::int32_t i) { SenPrint(f, i, f.HaikeiIroL); }
  static void set_blanked(Form1& f, std::int32_t i, std::uint8_t v) { f.SenWhiteFlag[i] = v; }
  static bool blanked(const Form1& f, std::int32_t i) { return f.SenWhiteFlag[i] != WhiteFlag::Shown; }
  static std::int16_t& new_flag(Form1& f) { return f.Sen3Flag; }
  static std::int16_t& selected_flag(Form1& f) { return f.Sen2Flag; }
  // One line as the stores take it.
  struct Value {
    double x1, y1, x2, y2;
    std::int32_t colour;
    std::uint8_t type, infinite;
  };
  static Value take(const Form1& f, std::int32_t i) {
    return {f.SenX1[i],  f.SenY1[i],     f.SenX2[i],   f.SenY2[i],
            f.SenIro[i], f.SenSenshu[i], f.SenMugen[i]};
  }
  // Through the pen variables and SenStock: the line may be refused.
  static void store(Form1& f, const Value& v) {
    set_pen_line(f, v.x1, v.y1, v.x2, v.y2);
    f.MugenSenFlag = v.infinite;
    f.PenIro = v.colour;
    f.PenSenshu = v.type;
    SenStock(f);
  }
  // The stored entry i takes the colour and line type of v whatever the store chose.
  static void keep_look(Form1& f, std::int32_t i, const Value& v) {
    f.SenIro[i] = v.colour;
    f.SenSenshu[i] = v.type;
  }
  template <class Fn>
  static void columns(Table& t, Fn fn) {
    fn(t.SenJoutai), fn(t.SenMugen), fn(t.SenX1), fn(t.SenY1), fn(t.SenX2), fn(t.SenY2);
    fn(t.SenSeppenArr), fn(t.SenKakudoArr), fn(t.SenIro), fn(t.SenSenshu), fn(t.SenWhiteFlag);
  }
};

struct CircleTraits {
  using Table = EnTable;
  static std::int32_t& loop_bound(Form1& f) { return f.EnSaigo; }
  static std::int32_t& array_bound(Form1& f) { return f.EnKazu; }
  static std::int32_t state(const Form1& f, std::int32_t i) { return f.EnJoutai[i]; }
  static const Slots<std::int32_t>& states(const Form1& f) { return f.EnJoutai; }
  static std::int32_t state_of(std::int32_t s) { return s; }
  static void set_state(Form1& f, std::int32_t i, std::int32_t s) { f.EnJoutai[i] = s; }
  static std::int32_t colour(const Form1& f, std::int32_t i) { return f.EnIro[i]; }
  static std::uint8_t line_type(const Form1& f, std::int32_t i) { return f.EnSenshu[i]; }
  static void print(Form1& f, std::int32_t i, std::int32_t colour) { EnPrint(f, i, colour); }
  // Blanked solid through the pen variables, so that a dashed circle is wholly covered.
  static void blank(Form1& f, std::int32_t i) {
    set_pen_arc(f, f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]);
    EnkoPrint(f, f.PenCX, f.PenCY, f.PenR, f.HaikeiIroL, f.PenKaishiKaku, f.PenShuuryouKaku, 0);
  }
  static void set_blanked(Form1& f, std::int32_t i, std::uint8_t v) { f.EnWhiteFlag[i] = v; }
  static bool blanked(const Form1& f, std::int32_t i) { return f.EnWhiteFlag[i] != WhiteFlag::Shown; }
  static std::int16_t& new_flag(Form1& f) { return f.En3Flag; }
  static std::int16_t& selected_flag(Form1& f) { return f.En2Flag; }
  struct Value {
    double cx, cy, r, start, end, seam;
    std::int32_t colour;
    std::uint8_t type;
  };
  static Value take(const Form1& f, std::int32_t i) {
    return {f.EnCX[i],           f.EnCY[i],         f.EnR[i],   f.EnKaishiKaku[i],
            f.EnShuuryouKaku[i], f.EnZentaiKaku[i], f.EnIro[i], f.EnSenshu[i]};
  }
  static void store(Form1& f, const Value& v) {
    set_pen_arc(f, v.cx, v.cy, v.r, v.start, v.end);
    f.PenZentaiKaku = v.seam;
    f.PenIro = v.colour;
    f.PenSenshu = v.type;
    EnStock(f);
  }
  static void keep_look(Form1& f, std::int32_t i, const Value& v) {
    f.EnIro[i] = v.colour;
    f.EnSenshu[i] = v.type;
  }
  template <class Fn>
  static void columns(Table& t, Fn fn) {
    fn(t.EnJoutai), fn(t.EnIro), fn(t.EnCX), fn(t.EnCY), fn(t.EnR), fn(t.EnKaishiKaku);
    fn(t.EnShuuryouKaku), fn(t.EnZentaiKaku), fn(t.EnSX), fn(t.EnSY), fn(t.EnEX), fn(t.EnEY);
    fn(t.EnSenshu), fn(t.EnWhiteFlag);
  }
};

struct PointTraits {
  using Table = TenTable;
  static std::int32_t& loop_bound(Form1& f) { return f.TenSaigo; }
  static std::int32_t& array_bound(Form1& f) { return f.TenKazu; }
  static std::int32_t state(const Form1& f, std::int32_t i) { return f.TenJoutai[i]; }
  static const Slots<std::int16_t>& states(const Form1& f) { return f.TenJoutai; }
  static std::int32_t state_of(std::int16_t s) { return s; }
  static void set_state(Form1& f, std::int32_t i, std::int32_t s) {
    f.TenJoutai[i] = static_cast<std::int16_t>(s);
  }
  // The colour column holds whole RGB values as floating-point numbers.
  static std::int32_t colour(const Form1& f, std::int32_t i) { return ToInt32(f.TenIro[i]); }
  // Through the pen variables (PenCX, PenCY come back rounded).
  static void print(Form1& f, std::int32_t i, std::int32_t colour) {
    f.PenCX = f.TenX[i];
    f.PenCY = f.TenY[i];
    f.PenIro = colour;
    TenPrint(f, f.PenCX, f.PenCY, f.PenIro);
  }
  static void blank(Form1& f, std::int32_t i) { print(f, i, f.HaikeiIroL); }
  // A point has no blanked column: it is drawn or not.
  static void set_blanked(Form1&, std::int32_t, std::uint8_t) {}
  static std::int16_t& new_flag(Form1& f) { return f.Ten3Flag; }
  static std::int16_t& selected_flag(Form1& f) { return f.Ten2Flag; }
  struct Value {
    double x, y;
    double colour;
  };
  static Value take(const Form1& f, std::int32_t i) { return {f.TenX[i], f.TenY[i], f.TenIro[i]}; }
  static void store(Form1& f, const Value& v) {
    f.PenCX = v.x;
    f.PenCY = v.y;
    f.PenIro = static_cast<std::int32_t>(v.colour);
    TenStock(f);
  }
  // TenStock keeps the caller's colour already and a point has no line type.
  static void keep_look(Form1&, std::int32_t, const Value&) {}
  template <class Fn>
  static void columns(Table& t, Fn fn) {
    fn(t.TenJoutai), fn(t.TenX), fn(t.TenY), fn(t.TenIro);
  }
};

struct TextTraits {
  using Table = JMojiTableState;
  static std::int32_t& loop_bound(Form1& f) { return f.MojiKazu; }
  static std::int32_t& array_bound(Form1& f) { return f.JMojiKazu; }
  static std::int32_t state(const Form1& f, std::int32_t i) { return f.JMojiTable[i].Joutai; }
  static const Slots<JMojiRecord>& states(const Form1& f) { return f.JMojiTable; }
  static std::int32_t state_of(const JMojiRecord& r) { return r.Joutai; }
  static void set_state(Form1& f, std::int32_t i, std::int32_t s) {
    f.JMojiTable[i].Joutai = static_cast<std::int16_t>(s);
  }
  static std::int32_t colour(const Form1& f, std::int32_t i) { return f.JMojiTable[i].Iro; }
  static void print(Form1& f, std::int32_t i, std::int32_t colour) { JMojiPrint(f, i, colour); }
  static void blank(Form1& f, std::int32_t i) { JMojiPrint(f, i, f.HaikeiIroL); }
  static void set_blanked(Form1&, std::int32_t, std::uint8_t) {}
  static std::int16_t& new_flag(Form1& f) { return f.Moji3Flag; }
  static std::uint8_t& selected_flag(Form1& f) { return f.Moji2Flag; }
  // A text: its record with the origin, angle (whole degrees) and height to store it at.
  struct Value {
    JMojiRecord record;
    double x = 0, y = 0, height = 0;
    std::int32_t angle = 0;
  };
  static Value take(const Form1& f, std::int32_t i) {
    const JMojiRecord& r = f.JMojiTable[i];
    return {r, r.X, r.Y, r.Takasa, ToInt32(r.Kakudo)};
  }
  // The current-text variables loaded from the record, then JMojiStock.
  static void load(Form1& f, const Value& v) {
    f.MojiTakasa = v.record.Takasa;
    f.MojiHabaHi = v.record.HabaHi;
    f.MojiText = v.record.Text;
    f.MojiIro = v.record.Iro;
    f.MojiFont = v.record.Font;
    f.MojiX = v.x;
    f.MojiY = v.y;
    f.MojiKakudo = v.angle;
  }
  static void store(Form1& f, const Value& v) {
    load(f, v);
    JMojiStock(f, v.angle, v.x, v.y, v.height, v.record.Text);
  }
  // JMojiStock takes the loaded colour and a text has no line type.
  static void keep_look(Form1&, std::int32_t, const Value&) {}
  template <class Fn>
  static void columns(Table& t, Fn fn) {
    fn(t.JMojiTable);
  }
};

// ---- the walks

// How a walk counts: on a local index, or on StockNo as several of the mark procedures do
// (StockNo is then one past the loop bound afterwards, which later steps may read).
enum class Walk { Local, OnStockNo };

// Calls step(i) for i = 1 to the loop bound, the bound read again before every entry.
template <class T, class Step>
void for_each_entry(Form1& f, Walk walk, Step step) {
  if (walk == Walk::OnStockNo) {
    for (f.StockNo = 1; f.StockNo <= T::loop_bound(f); ++f.StockNo) step(f.StockNo);
  } else {
    for (std::int32_t i = 1; i <= T::loop_bound(f); ++i) step(i);
  }
}

// The same for the entries whose state passes `member` (a test on the state alone, free of side
// effects), the others passed over a block at a time: for a step that does nothing for an entry
// whose state fails `member`, the walk does what for_each_entry does, StockNo included.
template <class T, class Member, class Step>
void for_each_entry_where(Form1& f, Walk walk, Member member, Step step) {
  const auto wanted = [member](const auto& e) { return member(T::state_of(e)); };
  const auto last = [&f] { return T::loop_bound(f); };
  if (walk == Walk::OnStockNo) {
    EachSlotWhere(T::states(f), f.StockNo, 1, last, wanted, step);
  } else {
    std::int32_t i = 0;
    EachSlotWhere(T::states(f), i, 1, last, wanted, step);
  }
}

// The entries of state `code` alone.
template <class T, class Step>
void for_each_entry_of(Form1& f, Walk walk, std::int32_t code, Step step) {
  for_each_entry_where<T>(f, walk, [code](std::int32_t s) { return s == code; }, step);
}

// Draws every entry of state `code`: in its own colour when `colour` is -1, else in `colour`.
template <class T>
void print_state(Form1& f, std::int32_t code, std::int32_t colour = -1) {
  for_each_entry_of<T>(f, Walk::Local, code, [&](std::int32_t i) {
    if (T::state(f, i) == code) T::print(f, i, colour == kOwnColour ? T::colour(f, i) : colour);
  });
}

// Entry i drawn in the background colour and marked blanked.
template <class T>
void white_entry(Form1& f, std::int32_t i) {
  T::print(f, i, f.HaikeiIroL);
  T::set_blanked(f, i, 1);
}

// Each entry of a pick list, slots 0 to `last` with the empty ones (0) passed over, made the
// current entry and drawn in the background colour, marked blanked.
template <class T, class List>
void white_picked(Form1& f, const List& list, const std::int32_t& last, std::int32_t& current) {
  for (std::int32_t k = 0; k <= last; ++k) {
    if (list[k] == 0) continue;
    current = list[k];
    white_entry<T>(f, current);
  }
}

// Every entry of state `from` gets state `to`.
template <class T>
void recode_state(Form1& f, std::int32_t from, std::int32_t to) {
  for_each_entry_of<T>(f, Walk::Local, from, [&](std::int32_t i) {
    if (T::state(f, i) == from) T::set_state(f, i, to);
  });
}

// What settling a kept entry does besides making it plain again.
enum SettleSteps : unsigned {
  kSettleQuiet = 0,
  kSettleRedraw = 1,   // drawn in its own colour
  kSettleUnblank = 2,  // its blanked mark cleared
};

// Settles the entries of state `code` by `flag`: 1 keeps them (plain again, with `steps`),
// 2 erases them; the flag goes back to 0.
template <class T, class Flag>
void settle_marks(Form1& f, std::int32_t code, Flag& flag, Walk walk, unsigned steps) {
  for_each_entry_of<T>(f, walk, code, [&](std::int32_t i) {
    if (T::state(f, i) != code) return;
    if (flag == 1) {
      T::set_state(f, i, kJoutaiPlain);
      if (steps & kSettleUnblank) T::set_blanked(f, i, 0);
      if (steps & kSettleRedraw) T::print(f, i, T::colour(f, i));
    } else if (flag == 2) {
      T::set_state(f, i, kJoutaiErased);
    }
  });
  flag = 0;
}

// ---- growing, copying, compaction

// Every column of the table set to entries 0 to upper, keeping the entries below.
template <class T>
void redim_table(typename T::Table& t, long long upper) {
  T::columns(t, [&](auto& column) {
    // The stores and readers grow a table by one entry at a time: with room for it, that is one
    // fresh entry at the end, without the library's general resize.
    auto& v = column.vec();
    if (upper >= 0 && static_cast<std::size_t>(upper) == v.size() && v.size() < v.capacity())
      v.emplace_back();
    else
      column.Redim(upper);
  });
}

// Room in every column for entries 0 to upper; entries and sizes unchanged.
template <class T>
void reserve_table(typename T::Table& t, long long upper) {
  if (upper < 0) return;
  T::columns(t, [&](auto& column) { column.Reserve(upper); });
}

// Every column grown so that entry `upper` exists, a block of entries at a time (an eighth
// more and at least 1024), never past the room reserved when that room holds `upper`; the
// entries beyond `upper` are fresh (state 0). For a reader that appends many entries: it calls
// this only when `upper` is past the columns, and trims them with redim_table at its end.
template <class T>
void grow_table_ahead(typename T::Table& t, long long upper) {
  if (upper < 0) return;
  T::columns(t, [&](auto& column) {
    if (upper <= column.Upper()) return;
    long long want = upper + upper / 8 + 1024;
    const long long reserved = static_cast<long long>(column.vec().capacity()) - 1;
    if (reserved >= upper) want = std::min(want, reserved);
    column.Redim(want);
  });
}

// Every column of entry `from` copied into entry `to`.
template <class T>
void copy_entry(typename T::Table& t, long long from, long long to) {
  T::columns(t, [&](auto& column) { column[to] = column[from]; });
}

// A new entry at the end of the table: the array bound one up and every column grown to it
// (`ahead`: a block at a time, see open_entry_ahead); StockNo gets its index and the drawing
// counts as changed since it was saved. The loop bound is left to the store, which raises it at
// its own step.
template <class T, bool ahead = false>
std::int32_t open_entry(Form1& f) {
  const std::int32_t i = ++T::array_bound(f);
  if constexpr (ahead)
    grow_table_ahead<T>(f, i);
  else
    redim_table<T>(f, i);
  f.StockNo = i;
  ++f.HenkouKaunta;
  return i;
}

// The same, for a store that appends many entries in a row: the columns grow a block at a
// time (grow_table_ahead) and are trimmed to the array bound by the caller at its end.
template <class T>
std::int32_t open_entry_ahead(Form1& f) {
  return open_entry<T, true>(f);
}

// The last index 1..array bound whose state is above 0; 0 when there is none.
template <class T>
std::int32_t last_live(Form1& f) {
  for (std::int32_t i = T::array_bound(f); i >= 1; --i)
    if (T::state(f, i) > 0) return i;
  return 0;
}

// Moves the last live entries into the erased slots from index 1 upward, the moved-from slot
// getting state 0, and lowers the loop bound to the last live entry left. Returns true when
// anything moved.
template <class T>
bool compact_table(Form1& f) {
  bool moved = false;
  std::int32_t b = T::loop_bound(f);
  std::int32_t a = 0;
  while (a < b) {
    // The next free entry up to b, the live ones before it passed over a block at a time (an
    // entry past the state column raises at the read below, as it would have).
    a = static_cast<std::int32_t>(
        NextSlotWhere(T::states(f), a + 1, b, [](const auto& e) { return T::state_of(e) == 0; }));
    if (a > b) break;
    if (T::state(f, a) != 0) continue;
    // Entry a is free: take the last live entry above it.
    while (b > a && T::state(f, b) == 0) --b;
    if (b <= a) {
      // Nothing live above a: a itself is free, so the table ends below it.
      b = a - 1;
      break;
    }
    copy_entry<T>(f, b, a);
    T::set_state(f, b, kJoutaiErased);
    moved = true;
    --b;
  }
  T::loop_bound(f) = b < 1 ? 0 : b;
  return moved;
}

}  // namespace vn
