#include "select/marked_sets.h"

#include <type_traits>

#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "model/redraw_mark_sets.h"
#include "model/table_traits.h"
#include "platform/controls.h"
#include "select/point_markers.h"
#include "select/solid_sets.h"
#include "state/state_codes.h"
#include "select/dimension_lists.h"

namespace vn {

namespace {

// The marked sets blank a circle solid with the solid line style back at 0; the other tables
// blank as their traits do.
template <class T>
void blank_marked(Form1& f, std::int32_t i) {
  if constexpr (std::is_same_v<T, CircleTraits>) f.EnkoSenshu = 0;
  T::blank(f, i);
}

void set_text(TextBox* box, const std::string& s) {
  box->SetText(s);
}

// The new set of one table blanked (flag 2); under a copying transform the selected set too,
// and then both are erased at once (flag 0).
template <class T>
void blank_new_set(Form1& f) {
  auto& flag = T::new_flag(f);
  flag = 2;
  const bool erase = BlankErasesSelectedSet(f);
  const auto member = [erase](std::int32_t s) {
    return s == kJoutaiNew || (erase && s == kJoutaiSelected);
  };
  for_each_entry_where<T>(f, Walk::OnStockNo, member, [&](std::int32_t i) {
    if (!member(T::state(f, i))) return;
    blank_marked<T>(f, i);
    T::set_blanked(f, i, 1);
    if (erase) {
      T::set_state(f, i, kJoutaiErased);
      flag = 0;
    }
  });
}

// Blanks the entries of state `code`; the flag becomes 2 when any was found.
template <class T, class Flag>
void blank_marks(Form1& f, std::int32_t code, Flag& flag, Walk walk) {
  for_each_entry_of<T>(f, walk, code, [&](std::int32_t i) {
    if (T::state(f, i) != code) return;
    blank_marked<T>(f, i);
    T::set_blanked(f, i, 1);
    flag = 2;
  });
}

// Erases the new set of one table at once, blanking it.
template <class T>
void erase_new_set(Form1& f) {
  for_each_entry_of<T>(f, Walk::OnStockNo, kJoutaiNew, [&](std::int32_t i) {
    if (T::state(f, i) != kJoutaiNew) return;
    T::set_state(f, i, kJoutaiErased);
    blank_marked<T>(f, i);
    T::new_flag(f) = 0;
  });
}

// Settles a table's new set (state kJoutaiNew) by its new-set flag, or its selected set (state
// kJoutaiSelected) by its selected-set flag.
template <class T>
void settle_new(Form1& f, Walk walk, unsigned steps) {
  settle_marks<T>(f, kJoutaiNew, T::new_flag(f), walk, steps);
}
template <class T>
void settle_selected(Form1& f, Walk walk, unsigned steps) {
  settle_marks<T>(f, kJoutaiSelected, T::selected_flag(f), walk, steps);
}

// Draws in the selection colour every entry whose state passes `member`, calling `found` for each.
template <class T, class Pred, class Found>
void mark_members(Form1& f, Pred member, Found found) {
  for_each_entry_where<T>(f, Walk::Local, member, [&](std::int32_t i) {
    if (member(T::state(f, i))) T::print(f, i, kSentakIro), found();
  });
}

}  // namespace

// ---- settles

void En3Kakutei(Form1& f) {
  settle_new<CircleTraits>(f, Walk::OnStockNo, kSettleRedraw | kSettleUnblank);
}
void Ten3Kakutei(Form1& f) { settle_new<PointTraits>(f, Walk::OnStockNo, kSettleRedraw); }
void Moji3Kakutei(Form1& f) { settle_new<TextTraits>(f, Walk::Local, kSettleQuiet); }

void Sen2Kakutei(Form1& f) { settle_selected<LineTraits>(f, Walk::Local, kSettleRedraw); }
void En2Kakutei(Form1& f) { settle_selected<CircleTraits>(f, Walk::OnStockNo, kSettleRedraw); }
void Ten2Kakutei(Form1& f) { settle_selected<PointTraits>(f, Walk::OnStockNo, kSettleRedraw); }
void Moji2Kakutei(Form1& f) { settle_selected<TextTraits>(f, Walk::Local, kSettleRedraw); }

void Joutai3Kakutei(Form1& f) {
  Ten3Kakutei(f);
  En3Kakutei(f);
  Sen3Kakutei(f);
  Groop3000Kakutei(f);
  Moji3Kakutei(f);
}

void Joutai2Kakutei(Form1& f) {
  Ten2Kakutei(f);
  En2Kakutei(f);
  Sen2Kakutei(f);
  Moji2Kakutei(f);
  Groop2000Kakutei(f);
}

// ---- blank

void Sen3White(Form1& f) { blank_new_set<LineTraits>(f); }
void En3White(Form1& f) { blank_new_set<CircleTraits>(f); }
void Ten3White(Form1& f) { blank_new_set<PointTraits>(f); }

void Moji3White(Form1& f) {
  f.Moji3Flag = MarkDisplay::Blanked;
  const bool erase = BlankErasesSelectedSet(f);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    const std::int32_t s = f.JMojiTable[i].Joutai;
    if (erase) {
      if (s == kJoutaiNew || s == kJoutaiSelected) {
        JMojiPrint(f, i, f.HaikeiIroL);
        f.JMojiTable[i].Joutai = kJoutaiErased;
        f.Moji3Flag = MarkDisplay::Undecided;
      }
      continue;
    }
    if (s != kJoutaiNew) continue;
    JMojiPrint(f, i, f.HaikeiIroL);
    if (ClearedNewTextsAreErased(f)) f.JMojiTable[i].Joutai = kJoutaiErased;
    set_text(f.Textx3, FormatGeneral(f.MojiX));
    set_text(f.Texty3, FormatGeneral(f.MojiY));
    BatuTenClear(f);
  }
}

void Sen2White(Form1& f) {
  f.Sen2Flag = MarkDisplay::Undecided;
  blank_marks<LineTraits>(f, kJoutaiSelected, f.Sen2Flag, Walk::OnStockNo);
}

void En2White(Form1& f) {
  f.En2Flag = MarkDisplay::Undecided;
  blank_marks<CircleTraits>(f, kJoutaiSelected, f.En2Flag, Walk::OnStockNo);
}

void Ten2White(Form1& f) {
  f.Ten2Flag = MarkDisplay::Undecided;
  blank_marks<PointTraits>(f, kJoutaiSelected, f.Ten2Flag, Walk::OnStockNo);
}

void Moji2White(Form1& f) { blank_marks<TextTraits>(f, kJoutaiSelected, f.Moji2Flag, Walk::Local); }

// ---- show

// ---- toggles

void Sen3Kirikae(Form1& f) {
  if (f.Sen3Flag == MarkDisplay::Shown) {
    f.Sen3Flag = MarkDisplay::Undecided;
    Sen3White(f);
  } else if (f.Sen3Flag == MarkDisplay::Blanked) {
    f.Sen3Flag = MarkDisplay::Undecided;
    Sen3Print(f);
  }
}

void Sen2Kirikae(Form1& f) {
  if (f.Sen2Flag == MarkDisplay::Shown) Sen2White(f);
  else if (f.Sen2Flag == MarkDisplay::Blanked) Sen2Print(f);
}

namespace {

// A marked set shown or blanked as its flag says: 1 blanks it, any other value but 0 draws it.
void toggle_set(Form1& f, std::int16_t flag, void (*white)(Form1&), void (*print)(Form1&)) {
  if (flag == 0) return;
  if (flag == 1) white(f);
  else print(f);
}

}  // namespace

void En3Kirikae(Form1& f) { toggle_set(f, f.En3Flag, En3White, En3Print); }
void Ten3Kirikae(Form1& f) { toggle_set(f, f.Ten3Flag, Ten3White, Ten3Print); }
void Moji3Kirikae(Form1& f) { toggle_set(f, f.Moji3Flag, Moji3White, Moji3Print); }
void En2Kirikae(Form1& f) { toggle_set(f, f.En2Flag, En2White, En2Print); }
void Ten2Kirikae(Form1& f) { toggle_set(f, f.Ten2Flag, Ten2White, Ten2Print); }
void Moji2Kirikae(Form1& f) { toggle_set(f, f.Moji2Flag, Moji2White, Moji2Print); }

// ---- erase at once

void Sen3Kesu(Form1& f) { erase_new_set<LineTraits>(f); }
void En3Kesu(Form1& f) { erase_new_set<CircleTraits>(f); }
void Ten3Kesu(Form1& f) { erase_new_set<PointTraits>(f); }

// ---- pick finishers

void set_new_sets(Form1& f, std::int16_t v) {
  f.Ten3Flag = v;
  f.En3Flag = v;
  f.Sen3Flag = v;
  f.Groop3000Mode = v;
  f.Moji3Flag = v;
}

// Each new set counts as shown, so that its toggle blanks it; no toggle reads another set's flag.
void blank_new_sets(Form1& f) {
  set_new_sets(f, 1);
  toggle_new_sets(f);
}

void Joutai3White(Form1& f) {
  blank_new_sets(f);
  Senstock3D200(f);
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
}

namespace {

// Whether the new sets (the entities marked since the last reset, pending group members and the
// selected dimensions) hold anything.
bool new_sets_hold_any(const Form1& f) {
  const auto marked = [](std::int32_t s) { return s == kJoutaiNew || IsGroopNewCode(s); };
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (marked(f.SenJoutai[i])) return true;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (marked(f.EnJoutai[i])) return true;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (marked(f.TenJoutai[i])) return true;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (marked(f.JMojiTable[i].Joutai)) return true;
  return Sunpou2ListTop(f) != 0;
}

}  // namespace

void Joutai3Sentak(Form1& f, std::uint8_t a) {
  if (ErasingSelection(f)) {
    // What the frame took is blanked for erasing: the drawing the user sees changed, and 戻る
    // can take it back at once.
    if (new_sets_hold_any(f)) ++f.HenkouKaunta;
    Joutai3White(f);
    return;
  }
  auto pending_group = [](std::int32_t s) { return IsGroopNewCode(s); };
  if (UngroupingSelection(f)) {
    auto done = [&] { set_text(f.Text1, "解除しました"); };
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
      if (pending_group(f.TenJoutai[i])) f.TenJoutai[i] = a, done();
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (pending_group(f.SenJoutai[i])) f.SenJoutai[i] = a, done();
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (pending_group(f.EnJoutai[i])) f.EnJoutai[i] = a, done();
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
      const std::int32_t s = f.JMojiTable[i].Joutai;
      if (s == kJoutaiNew || pending_group(s)) f.JMojiTable[i].Joutai = a, done();
    }
    return;
  }
  auto new_or_pending = [&](std::int32_t s) { return s == kJoutaiNew || pending_group(s); };
  auto none = [] {};
  mark_members<LineTraits>(f, new_or_pending, none);
  mark_members<CircleTraits>(f, new_or_pending, none);
  mark_members<PointTraits>(f, new_or_pending, none);
  mark_members<TextTraits>(f, new_or_pending, none);
  set_text(f.Text1, "決定は右マウスクリック");
}

void Joutai2SentakIro(Form1& f) {
  auto selected = [](std::int32_t s) { return s == kJoutaiSelected; };
  mark_members<LineTraits>(f, selected, [&] { f.Sen2Flag = MarkDisplay::Shown; });
  mark_members<CircleTraits>(f, selected, [&] { f.En2Flag = MarkDisplay::Shown; });
  mark_members<PointTraits>(f, selected, [&] { f.Ten2Flag = MarkDisplay::Shown; });
  mark_members<TextTraits>(f, selected, [&] { f.Moji2Flag = MarkDisplay::Shown; });
  auto sel_group = [](std::int32_t s) { return IsGroopSelectedCode(s); };
  auto shown = [&] { f.Groop2000Mode = Groop2000Mode::Shown; };
  mark_members<LineTraits>(f, sel_group, shown);
  mark_members<CircleTraits>(f, sel_group, shown);
  mark_members<PointTraits>(f, sel_group, shown);
  mark_members<TextTraits>(f, sel_group, [] {});
  if (f.MoveONFlag != MoveONFlag::Off) {
    if (f.Groopkk < 10) set_text(f.Text1, "グループ図形をクリックせよ");
    set_text(f.Texty, std::to_string(f.Groopkk));
  }
}

void YMinusJoutaiSet(Form1& f, std::int32_t a, std::int32_t b) {
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == a && f.TenY[i] < 0) f.TenJoutai[i] = static_cast<std::int16_t>(b);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == a && f.SenY1[i] < 0) f.SenJoutai[i] = b;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == a && f.EnSY[i] < 0) f.EnJoutai[i] = b;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == a && f.JMojiTable[i].Y < 0)
      f.JMojiTable[i].Joutai = static_cast<std::int16_t>(b);
}

// ---- pick lists on the canvas

void SenSentakIroPrint(Form1& f, std::int32_t n) { SenPrint(f, n, kSentakIro); }

void SenWhite(Form1& f) { white_entry<LineTraits>(f, f.GenzaiSen); }

void SenhozonWhite(Form1& f) {
  white_picked<LineTraits>(f, f.Senhozon, f.SenhozonKazu, f.GenzaiSen);
}

void EnSentakIroPrint(Form1& f, std::int32_t n) {
  EnPrint(f, n, kSentakIro);
  f.EnWhiteFlag[n] = WhiteFlag::Shown;
  if (PointsGoToValueBoxes(f)) TextxSet(f);
}

void EnSentakIroPrint(Form1& f) { EnSentakIroPrint(f, f.EnKouho[0]); }

namespace {

// The toggles of one kind of marked set in the order Esc runs them: points, circles, lines,
// group members, texts. Each passes over a set whose flag or mode is 0 (nothing to show or
// blank).
using SetToggles = void (*const[5])(Form1&);
constexpr SetToggles kNewSetToggles = {Ten3Kirikae, En3Kirikae, Sen3Kirikae, Groop3000Kirikae,
                                       Moji3Kirikae};
constexpr SetToggles kSelectedSetToggles = {Ten2Kirikae, En2Kirikae, Sen2Kirikae, Groop2000Kirikae,
                                            Moji2Kirikae};

void toggle_sets(Form1& f, const SetToggles& toggles) {
  for (auto toggle : toggles) toggle(f);
}

}  // namespace

void toggle_new_sets(Form1& f) { toggle_sets(f, kNewSetToggles); }
void toggle_selected_sets(Form1& f) { toggle_sets(f, kSelectedSetToggles); }

}  // namespace vn
