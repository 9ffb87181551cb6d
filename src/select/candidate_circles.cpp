#include "select/candidate_circles.h"

#include "state/form1.h"
#include "state/pen_set.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "select/marked_sets.h"
#include "base/color.h"

namespace vn {

namespace {

bool slot_ok(std::int32_t n) { return n >= 0 && n < kSetsuEnKouhoSlots; }

void load_pen(Form1& f, std::int32_t n) {
  set_pen_arc(f, f.SetsuEnKouhoX[n], f.SetsuEnKouhoY[n], f.SetsuEnKouhoR[n],
              f.SetsuEnKouhoKaishi[n], f.SetsuEnKouhoShuuryou[n]);
}

void draw_slot(Form1& f, std::int32_t n, std::int32_t colour) {
  load_pen(f, n);
  if (f.picmain == nullptr || !(f.PenR > 0)) return;
  double cx = f.PenCX, cy = f.PenCY, r = f.PenR, s = f.PenKaishiKaku, e = f.PenShuuryouKaku;
  if (s == e) return;
  EnkoPrint(f, cx, cy, r, colour, s, e, f.GenzaiSenshu);
}

}  // namespace

void SetsuEnKouhoStock(Form1& f, double x, double y, double r, double colour, double start,
                       double end, std::int32_t n) {
  if (!slot_ok(n)) return;
  f.SetsuEnKouhoX[n] = x;
  f.SetsuEnKouhoY[n] = y;
  f.SetsuEnKouhoR[n] = r;
  f.SetsuEnKouhoIro[n] = colour;
  f.SetsuEnKouhoKaishi[n] = start;
  f.SetsuEnKouhoShuuryou[n] = end;
}

bool SetsuEnKouhoTsuika(Form1& f, double x, double y, double r, double start, double end) {
  // A twelfth answer (only possible through repeated double roots) is dropped.
  if (!slot_ok(f.SetsuEnKouhoKazu)) return false;
  SetsuEnKouhoStock(f, x, y, r, f.GenzaiIro, start, end, f.SetsuEnKouhoKazu);
  ++f.SetsuEnKouhoKazu;
  return true;
}

void SetsuEnKouhoClear(Form1& f) {
  for (std::int32_t n = 0; n < kSetsuEnKouhoSlots; ++n) SetsuEnKouhoStock(f, 0, 0, 0, 0, 0, 0, n);
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
}

void SetsuEnKouhoPrint(Form1& f, int no) {
  if (!slot_ok(no)) return;
  draw_slot(f, no, f.SetsuEnKouhoKazu == 1 ? f.GenzaiIro : kRed);
}

void SetsuEnKouhoKesu(Form1& f, int n) {
  if (!slot_ok(n)) return;
  draw_slot(f, n, f.HaikeiIroL);
}

void SetsuEnKouhoHyouji(Form1& f) {
  if (f.SetsuEnKouhoKazu <= 0) return;
  if (f.SetsuEnKouhoKazu == 1) f.SetsuEnKouhoNo = 0;
  SetsuEnKouhoPrint(f, f.SetsuEnKouhoNo);
}

void SetsuEnKouhoKettei(Form1& f) {
  if (f.SetsuEnKouhoKazu == 0) return;
  const std::int32_t n = slot_ok(f.SetsuEnKouhoNo) ? f.SetsuEnKouhoNo : 0;
  load_pen(f, n);
  f.GenzaiIro = static_cast<std::int32_t>(f.SetsuEnKouhoIro[n]);
  SetsuEnKouhoClear(f);
  EnStock(f);
  Joutai3Kakutei(f);
}

}  // namespace vn
