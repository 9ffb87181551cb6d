#include "model/redraw_mark_sets.h"

#include "base/angle_orders.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "model/table_traits.h"
#include "state/colours.h"
#include "state/state_codes.h"

namespace vn {

namespace {

// Lambdas rather than functions, so that a walk that takes one as its test inlines it.
constexpr auto in3000 = [](std::int32_t s) { return IsGroopNewCode(s); };
constexpr auto in2000 = [](std::int32_t s) { return IsGroopSelectedCode(s); };

// Blanks every member whose state passes `member`; returns whether any was found.
template <class T, class Pred>
bool blank_members(Form1& f, Pred member) {
  bool any = false;
  for_each_entry_where<T>(f, Walk::Local, member, [&](std::int32_t i) {
    if (!member(T::state(f, i))) return;
    T::blank(f, i);
    T::set_blanked(f, i, 1);
    any = true;
  });
  return any;
}

template <class Pred>
bool blank_members(Form1& f, Pred member) {
  bool any = blank_members<LineTraits>(f, member);
  any |= blank_members<PointTraits>(f, member);
  any |= blank_members<CircleTraits>(f, member);
  any |= blank_members<TextTraits>(f, member);
  return any;
}

// Shows every member in its own colour (`colour` kOwnColour) or in `colour`.
template <class T, class Pred>
bool show_members(Form1& f, Pred member, std::int32_t colour) {
  bool any = false;
  for_each_entry_where<T>(f, Walk::Local, member, [&](std::int32_t i) {
    if (!member(T::state(f, i))) return;
    T::print(f, i, colour == kOwnColour ? T::colour(f, i) : colour);
    T::set_blanked(f, i, 0);
    any = true;
  });
  return any;
}

template <class Pred>
bool show_members(Form1& f, Pred member, std::int32_t colour) {
  bool any = show_members<LineTraits>(f, member, colour);
  any |= show_members<PointTraits>(f, member, colour);
  any |= show_members<CircleTraits>(f, member, colour);
  any |= show_members<TextTraits>(f, member, colour);
  return any;
}

// Settles the marked members of one table: shown ones (keep) go back to their group, blanked
// ones (erase) are erased; Groopkk gets the group of the last line, circle or point kept.
template <class T, class In>
void settle_members(Form1& f, bool keep, bool erase, In in, std::int32_t base, bool track_group) {
  for_each_entry_where<T>(f, Walk::Local, in, [&](std::int32_t i) {
    const std::int32_t s = T::state(f, i);
    if (!in(s)) return;
    if (keep) {
      if (track_group) f.Groopkk = s - base;
      T::set_state(f, i, s - base);
    } else if (erase) {
      T::set_state(f, i, kJoutaiErased);
    }
  });
}

// The new (3) and new-group (3000 + g) marks of one table become plain and are drawn again.
template <class T>
void drop_new_marks(Form1& f) {
  const auto marked = [](std::int32_t s) { return s == kJoutaiNew || in3000(s); };
  for_each_entry_where<T>(f, Walk::Local, marked, [&](std::int32_t i) {
    if (T::state(f, i) == kJoutaiNew)
      T::set_state(f, i, kJoutaiPlain), T::print(f, i, T::colour(f, i));
    if (in3000(T::state(f, i)))
      T::set_state(f, i, T::state(f, i) - kGroopNewBase), T::print(f, i, T::colour(f, i));
  });
}

// The selected (2) and selected-group (2000 + g) marks of one table go back and are redrawn.
template <class T>
void drop_selected_marks(Form1& f) {
  const auto marked = [](std::int32_t s) { return s == kJoutaiSelected || in2000(s); };
  for_each_entry_where<T>(f, Walk::Local, marked, [&](std::int32_t i) {
    const std::int32_t s = T::state(f, i);
    if (s == kJoutaiSelected) T::set_state(f, i, kJoutaiPlain), T::print(f, i, T::colour(f, i));
    else if (in2000(s)) T::set_state(f, i, s - kGroopSelectedBase), T::print(f, i, T::colour(f, i));
  });
}

template <class T>
void blank_state(Form1& f, std::int32_t code) {
  for_each_entry_of<T>(f, Walk::Local, code, [&](std::int32_t i) {
    if (T::state(f, i) == code) T::blank(f, i);
  });
}

// Shows the entries of state `code` in their own colour (`colour` kOwnColour) or in `colour`; the flag
// becomes 1 when any was found.
template <class T, class Flag>
void show_marks(Form1& f, std::int32_t code, Flag& flag, Walk walk, std::int32_t colour) {
  for_each_entry_of<T>(f, walk, code, [&](std::int32_t i) {
    if (T::state(f, i) != code) return;
    T::set_blanked(f, i, 0);
    T::print(f, i, colour == kOwnColour ? T::colour(f, i) : colour);
    flag = 1;
  });
}

}  // namespace

void Groop3000White(Form1& f) {
  blank_members(f, in3000);
  f.Groop3000Mode = Groop3000Mode::Blanked;
}

// Settles the marked members of one kind (2000 + g or 3000 + g) by the kind's mode: shown ones
// (mode 1) go back to their group g, blanked ones (mode 2) are erased; the last group met is
// redrawn and the mode goes back to none (0). Nothing happens with no mode set.
template <class Mode, class In>
static void settle_members(Form1& f, Mode& mode, In in, std::int32_t base) {
  if (mode == 0) return;
  const bool keep = mode == 1;
  const bool erase = mode == 2;
  f.Groopkk = 0;
  settle_members<LineTraits>(f, keep, erase, in, base, true);
  settle_members<CircleTraits>(f, keep, erase, in, base, true);
  settle_members<PointTraits>(f, keep, erase, in, base, true);
  settle_members<TextTraits>(f, keep, erase, in, base, false);
  GroopPrint(f, f.Groopkk);
  mode = 0;
}

// Shown members of a kind (mode 1) are blanked, blanked ones (mode 2) shown again.
template <class Mode>
static void toggle_members(Form1& f, Mode mode, void (*blank)(Form1&), void (*show)(Form1&)) {
  if (mode == 1) blank(f);
  else if (mode == 2) show(f);
}

void Groop3000Print(Form1& f) {
  if (show_members(f, in3000, kOwnColour)) f.Groop3000Mode = Groop3000Mode::Shown;
}

void Groop3000Kirikae(Form1& f) {
  toggle_members(f, f.Groop3000Mode, Groop3000White, Groop3000Print);
}

void Groop3000Kakutei(Form1& f) { settle_members(f, f.Groop3000Mode, in3000, kGroopNewBase); }

void Groop2000White(Form1& f) {
  if (blank_members(f, in2000)) f.Groop2000Mode = Groop2000Mode::Blanked;
}

void Groop2000Print(Form1& f) {
  if (show_members(f, in2000, kSentakIro)) f.Groop2000Mode = Groop2000Mode::Shown;
}

void Groop2000Kirikae(Form1& f) {
  toggle_members(f, f.Groop2000Mode, Groop2000White, Groop2000Print);
}

void Groop2000Kakutei(Form1& f) { settle_members(f, f.Groop2000Mode, in2000, kGroopSelectedBase); }

void Sen3Kakutei(Form1& f) {
  settle_marks<LineTraits>(f, kJoutaiNew, f.Sen3Flag, Walk::Local, kSettleRedraw | kSettleUnblank);
}

void JoutaiZenKakutei(Form1& f) {
  if (f.Ten3Flag == MarkDisplay::Undecided) drop_new_marks<PointTraits>(f);
  if (f.Sen3Flag == MarkDisplay::Undecided) drop_new_marks<LineTraits>(f);
  if (f.En3Flag == MarkDisplay::Undecided) drop_new_marks<CircleTraits>(f);
  if (f.Moji3Flag == MarkDisplay::Undecided) drop_new_marks<TextTraits>(f);
  if (f.Groop2000Mode == Groop2000Mode::None && f.Sen2Flag == MarkDisplay::Undecided &&
      f.En2Flag == MarkDisplay::Undecided && f.Ten2Flag == MarkDisplay::Undecided)
    Joutai2Modosu(f);
  auto drop_solids = [&](std::uint8_t state) {
    for (int n = 1; n <= kLastUserBlock; ++n) {
      Block3DRecord& b = f.Block3DTable[n];
      if (b.Joutai != state) continue;
      b.Joutai = Block3DJoutai::Shown;
      f.PenIro = b.Iro;
      f.EnkoSenshu = b.SenShu;
      f.Up.Block3DIroPrint(f, n, f.PenIro);
    }
  };
  if (f.Sentak3DHyoujiJoutai == HyoujiJoutai3D::Rest) drop_solids(2);
  if (f.Shinki3DHyoujiJoutai == HyoujiJoutai3D::Rest) drop_solids(3);
}

void Joutai2Modosu(Form1& f) {
  drop_selected_marks<PointTraits>(f);
  drop_selected_marks<LineTraits>(f);
  drop_selected_marks<CircleTraits>(f);
  drop_selected_marks<TextTraits>(f);
}

void GroopBackPrint(Form1& f, std::uint8_t g) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != g) continue;
    f.PenIro = f.HaikeiIroL;
    f.SenPrintX1 = f.SenX1[i];
    f.SenPrintY1 = f.SenY1[i];
    f.SenPrintX2 = f.SenX2[i];
    f.SenPrintY2 = f.SenY2[i];
    f.SenPrintKakudo = RadiansDividedFirst(f.SenKakudoArr[i]);
    SenClipPrint(f, f.SenPrintX1, f.SenPrintY1, f.SenPrintX2, f.SenPrintY2, f.HaikeiIroL, 0,
                 f.SenPrintKakudo);
  }
  blank_state<PointTraits>(f, g);
  blank_state<CircleTraits>(f, g);
  blank_state<TextTraits>(f, g);
}

void Zukei5000Kesu(Form1& f, std::uint8_t n) {
  recode_state<LineTraits>(f, kBlockCodeBase + n, kJoutaiErased);
  recode_state<PointTraits>(f, kBlockCodeBase + n, kJoutaiErased);
}

void Sen3Print(Form1& f) { show_marks<LineTraits>(f, kJoutaiNew, f.Sen3Flag, Walk::OnStockNo, kOwnColour); }
void En3Print(Form1& f) { show_marks<CircleTraits>(f, kJoutaiNew, f.En3Flag, Walk::OnStockNo, kOwnColour); }
void Ten3Print(Form1& f) {
  show_marks<PointTraits>(f, kJoutaiNew, f.Ten3Flag, Walk::OnStockNo, kOwnColour);
}
void Moji3Print(Form1& f) { show_marks<TextTraits>(f, kJoutaiNew, f.Moji3Flag, Walk::Local, kOwnColour); }

void Sen2Print(Form1& f) {
  f.Sen2Flag = MarkDisplay::Undecided;
  show_marks<LineTraits>(f, kJoutaiSelected, f.Sen2Flag, Walk::OnStockNo, kSentakIro);
}

void En2Print(Form1& f) {
  f.En2Flag = MarkDisplay::Undecided;
  show_marks<CircleTraits>(f, kJoutaiSelected, f.En2Flag, Walk::OnStockNo, kSentakIro);
}

// Selected points are shown white, not in the selection colour.
void Ten2Print(Form1& f) {
  f.Ten2Flag = MarkDisplay::Undecided;
  show_marks<PointTraits>(f, kJoutaiSelected, f.Ten2Flag, Walk::OnStockNo, 0xFFFFFF);
}

void Moji2Print(Form1& f) {
  show_marks<TextTraits>(f, kJoutaiSelected, f.Moji2Flag, Walk::Local, kSentakIro);
}

void SenhozonSentakIro(Form1& f) {
  for (std::int32_t k = 0; k <= f.SenhozonKazu - 1; ++k) {
    const std::int32_t n = f.Senhozon[k];
    if (n < 1 || n > 4999) continue;
    f.GenzaiSen = n;
    f.SenWhiteFlag[n] = WhiteFlag::Shown;
    SenPrint(f, n, kSentakIro);
  }
}

void Senhozon2SentakIro(Form1& f) {
  for (f.StockNo = 0; f.StockNo <= f.Senhozon2Kazu; ++f.StockNo) {
    const std::int32_t n = f.Senhozon2[f.StockNo];
    if (n == 0) continue;
    f.SenWhiteFlag[n] = WhiteFlag::Shown;
    SenPrint(f, n, kSentakIro);
  }
}

void EnWhite(Form1& f) { white_entry<CircleTraits>(f, f.GenzaiEn); }

void EnhozonWhite(Form1& f) { white_picked<CircleTraits>(f, f.Enhozon, f.EnhozonKazu, f.GenzaiEn); }

void EnhozonSentakIro(Form1& f) {
  for (std::int32_t k = 0; k <= f.EnhozonKazu - 1; ++k) {
    const std::int32_t n = f.Enhozon[k];
    if (n == 0) continue;
    f.GenzaiEn = n;
    f.EnWhiteFlag[n] = WhiteFlag::Shown;
    EnPrint(f, n, kSentakIro);
  }
}

void Enhozon2SentakIro(Form1& f) {
  for (std::int32_t k = 0; k <= f.Enhozon2Kazu; ++k) {
    const std::int32_t n = f.Enhozon2[k];
    if (n == 0) continue;
    EnPrint(f, n, kSentakIro);
    f.EnWhiteFlag[n] = WhiteFlag::Shown;
  }
}

void GroopPrint(Form1& f, std::int32_t g) {
  if (g < 10) return;
  print_state<CircleTraits>(f, g);
  print_state<PointTraits>(f, g);
  print_state<LineTraits>(f, g);
  print_state<TextTraits>(f, g);
}

}  // namespace vn
