#include "select/pick_list_ops.h"

#include "base/stored_flag.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/marked_sets.h"
#include "base/color.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "model/redraw.h"
#include "model/table_traits.h"
#include "model/view.h"

namespace vn {

namespace {


struct ListRef {
  Slots<std::int32_t>& idx;
  Slots<double>& x;
  Slots<double>& y;
  std::int32_t& count;
};

ListRef picked_lines(Form1& f) { return {f.Senhozon, f.SenhozonX, f.SenhozonY, f.SenhozonKazu}; }
ListRef picked_circles(Form1& f) { return {f.Enhozon, f.EnhozonX, f.EnhozonY, f.EnhozonKazu}; }
ListRef picked_points(Form1& f) { return {f.Tenhozon, f.TenhozonX, f.TenhozonY, f.TenhozonKazu}; }
ListRef edit_lines(Form1& f) { return {f.Senhozon2, f.Senhozon2X, f.Senhozon2Y, f.Senhozon2Kazu}; }
ListRef edit_circles(Form1& f) { return {f.Enhozon2, f.Enhozon2X, f.Enhozon2Y, f.Enhozon2Kazu}; }

// Appends index v with its click point into the first free slot; returns the slot.
void append(ListRef l, std::int32_t v, double x, double y) {
  const long long upper = static_cast<long long>(l.count) + 5;
  l.idx.Redim(upper);
  l.x.Redim(upper);
  l.y.Redim(upper);
  for (long long k = 0; k <= l.count + 2; ++k) {
    if (l.idx[k] != 0) continue;
    l.idx[k] = v;
    l.x[k] = x;
    l.y[k] = y;
    break;
  }
  ++l.count;
}

void fresh(ListRef l) {
  l.idx.Fresh(5);
  l.x.Fresh(5);
  l.y.Fresh(5);
  l.count = 0;
}

// Every listed entity in slots 0..last of the list (bounded by the array).
template <class Fn>
void each_listed(ListRef l, long long last, Fn fn) {
  if (last > l.idx.Upper()) last = l.idx.Upper();
  for (long long k = 0; k <= last; ++k) {
    if (l.idx[k] == 0) continue;
    fn(l.idx[k]);
    l.idx[k] = 0;
  }
}

// A line or circle list's other parts: the candidates of the last pick and their count, the
// erase switch and the variable a clear walks the listed entities on.
struct Picks {
  Slots<std::int32_t>& candidates;
  std::int32_t& count;
  double& erase_mode;
  std::int32_t& current;
};

Picks line_candidates(Form1& f) { return {f.SenKouho, f.SenKouhoKazu, f.SenKesuMode, f.SentakNo}; }
Picks circle_candidates(Form1& f) { return {f.EnKouho, f.EnKouhoKazu, f.EnKesuMode, f.GenzaiEn}; }

template <class T>
void redraw_unless_erased(Form1& f, std::int32_t n) {
  if (T::state(f, n) != kJoutaiErased) T::print(f, n, T::colour(f, n));
}

// Each listed entity erased when the erase switch is on, else unblanked and redrawn in its own
// colour; the candidate count and the switch back to 0 and the list emptied. (The line and
// circle switches share their values.)
template <class T>
void clear_listed(Form1& f, ListRef l, Picks p) {
  each_listed(l, l.count, [&](std::int32_t n) {
    p.current = n;
    if (p.erase_mode == SenKesuMode::Erase) {
      T::set_state(f, n, kJoutaiErased);
    } else {
      T::set_blanked(f, n, 0);
      redraw_unless_erased<T>(f, n);
    }
  });
  p.count = 0;
  p.erase_mode = 0;
  fresh(l);
}

void clear_lines(Form1& f, ListRef l) { clear_listed<LineTraits>(f, l, line_candidates(f)); }
void clear_circles(Form1& f, ListRef l) { clear_listed<CircleTraits>(f, l, circle_candidates(f)); }

// The candidates of the last pick taken out of the list, each redrawn in its own colour unless
// selections go uncoloured.
template <class T>
void drop_candidates(Form1& f, ListRef l, Picks p) {
  if (p.count <= 0) return;
  for (std::int32_t c = 0; c <= p.count - 1; ++c) {
    const std::int32_t n = p.candidates[c];
    for (std::int32_t k = 0; k <= l.count - 1 && k <= l.idx.Upper(); ++k) {
      if (l.idx[k] != n || n == 0) continue;
      l.idx[k] = 0;
      if (f.SentakIroNashi != StoredFlag::On) T::print(f, n, T::colour(f, n));
    }
  }
}

void zero_candidates(Slots<std::int32_t>& c) {
  for (long long k = 0; k <= 200 && k <= c.Upper(); ++k) c[k] = 0;
}

void forget(ListRef l) {
  for (auto& v : l.idx) v = 0;
  fresh(l);
}

// The list forgotten with its candidates.
void forget_with_candidates(ListRef l, Picks p) {
  forget(l);
  p.count = 0;
  zero_candidates(p.candidates);
}

}  // namespace

Vec2 line_pick(const Form1& f, int k) { return {f.SenhozonX[k], f.SenhozonY[k]}; }
Vec2 circle_pick(const Form1& f, int k) { return {f.EnhozonX[k], f.EnhozonY[k]}; }

void SenhozonStock(Form1& f, double x, double y) {
  if (f.SenKouho[0] == 0 || f.EnKouhoKazu != 0 || f.SenKouhoKazu <= 0) return;
  const std::int32_t n = f.SenKouho[0];
  append(picked_lines(f), n, x, y);
  f.GenzaiSen = n;
  if (f.SentakIroNashi != StoredFlag::On && !ErasingSelection(f) && f.SenJoutai[n] <= kBlockCodeBase)
    SenSentakIroPrint(f, n);
}

void EnhozonStock(Form1& f, double x, double y) {
  if (f.SenKouhoKazu != 0 || f.EnKouhoKazu <= 0) return;
  const std::int32_t n = f.EnKouho[0];
  append(picked_circles(f), n, x, y);
  f.GenzaiEn = n;
  if (f.SentakIroNashi != StoredFlag::On) EnSentakIroPrint(f, n);
}

void TenhozonStock(Form1& f, double x, double y) {
  append(picked_points(f), ToInt32(f.TenKouho[0]), x, y);
  TenSentakIroPrint(f, x, y);
}

void Senhozon2Stock(Form1& f, double x, double y) { append(edit_lines(f), f.SenKouho[0], x, y); }

void Enhozon2Stock(Form1& f, double x, double y) {
  if (f.EnKouhoKazu != 1 || f.SenKouhoKazu != 0) return;
  append(edit_circles(f), f.EnKouho[0], x, y);
}

void SenhozonClear(Form1& f) { clear_lines(f, picked_lines(f)); }

void EnhozonClear(Form1& f) {
  clear_circles(f, picked_circles(f));
  zero_candidates(f.EnKouho);
}

void TenhozonClear(Form1& f) {
  ListRef l = picked_points(f);
  each_listed(l, static_cast<long long>(l.count) - 1, [&](std::int32_t n) {
    f.SentakNo = n;
    if (f.TenKesuMode == TenKesuMode::Erase) f.TenJoutai[n] = kJoutaiErased;
    else TenMotoIroPrint(f);
  });
  f.TenKesuMode = TenKesuMode::Keep;
  f.TenhozonKazu = 0;
}

void Senhozon2Clear(Form1& f) {
  clear_lines(f, edit_lines(f));
  zero_candidates(f.SenKouho);
}

void Enhozon2Clear(Form1& f) { clear_circles(f, edit_circles(f)); }

void SenhozonReset(Form1& f) {
  forget_with_candidates(picked_lines(f), line_candidates(f));
  f.SenKesuMode = SenKesuMode::Keep;
}

void SenhozonReset2(Form1& f) {
  forget(picked_lines(f));
  f.SenKouhoKazu = 0;
  f.SenKesuMode = SenKesuMode::Keep;
}

void EnhozonReset(Form1& f) {
  forget_with_candidates(picked_circles(f), circle_candidates(f));
  f.EnKesuMode = EnKesuMode::Keep;
  f.GenzaiEn = 0;
}

void Senhozon2Reset(Form1& f) { forget_with_candidates(edit_lines(f), line_candidates(f)); }
void Enhozon2Reset(Form1& f) { forget_with_candidates(edit_circles(f), circle_candidates(f)); }

void SenhozonNozoku(Form1& f) {
  drop_candidates<LineTraits>(f, picked_lines(f), line_candidates(f));
}
void EnhozonNozoku(Form1& f) {
  drop_candidates<CircleTraits>(f, picked_circles(f), circle_candidates(f));
}

void TenhozonWhite(Form1& f) {
  for (f.StockNo = 0; f.StockNo <= f.TenhozonKazu && f.StockNo <= f.Tenhozon.Upper(); ++f.StockNo) {
    const std::int32_t n = f.Tenhozon[f.StockNo];
    if (n == 0) continue;
    f.EnkoSenshu = 0;
    f.PenIro = f.HaikeiIroL;
    f.PenCX = f.TenX[n];
    f.PenCY = f.TenY[n];
    TenPrint(f, f.PenCX, f.PenCY, f.PenIro);
  }
}

void SenIroPrint(Form1& f, std::int32_t n, std::int32_t colour) {
  SenPrint(f, n, colour);
  f.SenWhiteFlag[n] = colour == f.HaikeiIroL ? 1 : 0;
}

void EnIroPrint(Form1& f, std::int32_t n, std::int32_t colour) {
  EnPrint(f, n, colour);
  f.EnWhiteFlag[n] = colour == f.HaikeiIroL ? 1 : 0;
}

void SenMotoIroPrint(Form1& f, std::int32_t n) { redraw_unless_erased<LineTraits>(f, n); }
void EnMotoIroPrint(Form1& f) { redraw_unless_erased<CircleTraits>(f, f.GenzaiEn); }

void TenMotoIroPrint(Form1& f) {
  const std::int32_t n = f.SentakNo;
  if (f.TenJoutai[n] == kJoutaiErased) return;
  f.PenCX = f.TenX[n];
  f.PenCY = f.TenY[n];
  f.PenIro = ToInt32(f.TenIro[n]);
  TenPrint(f, f.PenCX, f.PenCY, f.PenIro);
}

void TenSentakIroPrint(Form1& f, double x, double y) {
  if (f.picmain == nullptr) return;
  f.picmain->SetDrawWidth(4);
  f.picmain->PSet(x, y, kMarkPink);
  f.picmain->SetDrawWidth(1);
}

void clear_pick_lists_keeping_erase_modes(Form1& f) {
  const double line_erase_mode = f.SenKesuMode;
  const double circle_erase_mode = f.EnKesuMode;
  Senhozon2Clear(f);
  Enhozon2Clear(f);
  f.SenKesuMode = line_erase_mode;
  f.EnKesuMode = circle_erase_mode;
  SenhozonClear(f);
  EnhozonClear(f);
  TenhozonClear(f);
}

void SenhozonIroClear(Form1& f) {
  Joutai3Kakutei(f);
  Joutai2Kakutei(f);
  clear_pick_lists_keeping_erase_modes(f);
  for (CommandButton* b : f.cmdIro)
    if (b != nullptr) b->SetBackColor(kButtonFace);
}

void start_menu_command(Form1& f) {
  FocusOn(f, f.Picmain);
  FocusOn(f, f.Optclear);
  zukeibackcolorreset(f);
  SaigaCls(f);
  SenhozonClear(f);
  EnhozonClear(f);
  ZuumReset(f);
}

}  // namespace vn
