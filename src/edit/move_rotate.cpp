// The free move-rotate: the selection follows the cursor as an inverting preview, turned about
// the cursor, and a placement stores the moved and turned copy. Also select-all.
#include <cmath>

#include "base/angle_orders.h"
#include "select/dimension_lists.h"
#include "select/dimension_number.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "edit/copy_walk.h"
#include "select/group_stores.h"
#include "edit/transform.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "interaction/band_pen.h"

namespace vn {

namespace {

bool selected_or_group_member(std::int32_t s) {
  return s == kJoutaiSelected || IsGroopSelectedCode(s);
}

// p moved by (dx, dy), then turned about (cx, cy).
void transform_point(Form1& f, double cx, double cy, double dx, double dy, double angle, double& x,
                     double& y) {
  TenKaiten(f, cx, cy, x + dx, y + dy, angle);
  x = f.KaitenTenX;
  y = f.KaitenTenY;
}

double reduce_angle(double a) {
  return a - 360.0 * static_cast<double>(IntDiv(RoundHalfEven(a), 360));
}

void text_preview(Form1& f, double cx, double cy, double dx, double dy, double angle, bool blank) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    if (f.JMojiTable[i].Joutai != kJoutaiSelected) continue;
    const JMojiRecord r = f.JMojiTable[i];
    double x = r.X, y = r.Y;
    transform_point(f, cx, cy, dx, dy, angle, x, y);
    load_current_text(f, r);
    f.MojiX = x;
    f.MojiY = y;
    f.MojiIro = blank ? f.HaikeiIroL : r.Iro;
    f.MojiFont = r.Font;
    f.MojiKakudo = ToInt32(r.Kakudo + angle);
    JMojiPrintSub(f, f.picmain);
  }
}

}  // namespace

void IdouKaitenStock(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  if (RecordsMovedFigures(f)) f.Up.UgokuZukeiToroku(f);

  const RotateGeometry g(cx, cy, dx, dy, angle);
  StoreRules k;
  k.keep_source_look = true;
  k.line_direction_first = true;
  copy_selection(f, g, k);

  if (f.Groop2000Mode == Groop2000Mode::None) return;
  GroopSentakList(f);
  Groopkk2000(f);
  copy_groups(f, g, 1);
}

void SentakIdouPrint(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  BandDrawMode(f, kDrawModeNotMergePen);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (selected_or_group_member(f.SenJoutai[i])) IdouKaitenSen(f, i, angle, 0);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (selected_or_group_member(f.EnJoutai[i])) IdouKaitenEn(f, i, angle, 0);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (!selected_or_group_member(f.TenJoutai[i])) continue;
    double x = f.TenX[i], y = f.TenY[i];
    transform_point(f, cx, cy, dx, dy, angle, x, y);
    TenPrint(f, x, y, 0);
  }
  BandDrawMode(f, kDrawModeCopyPen);
}

void IdouKaitenSen(Form1& f, std::int32_t i, double angle, std::int32_t colour) {
  double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
  transform_point(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, angle, x1, y1);
  transform_point(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, angle, x2, y2);
  if (f.SaiseiStockFlag == SaiseiStockFlag::Store) {
    set_pen_line(f, x1, y1, x2, y2);
    f.PenIro = colour;
    SenStock(f);
    return;
  }
  // The clipping runs along the turned line, so its direction is the turned one.
  SenClipPrint(f, x1, y1, x2, y2, colour, 0, RadiansDividedFirst(f.SenKakudoArr[i] + angle));
}

void IdouKaitenEn(Form1& f, std::int32_t i, double angle, std::int32_t colour) {
  double x = f.EnCX[i], y = f.EnCY[i];
  transform_point(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, angle, x, y);
  double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
  if (!(s == 0 && e == 360)) {
    s += angle;
    e += angle;
  }
  s = reduce_angle(s);
  e = reduce_angle(e);
  if (s < 0) s += 360;
  if (e <= 0) e += 360;
  if (s > e - 1e-6 && s < e + 1e-6) {
    s = 0;
    e = 360;
  }
  double r = f.EnR[i];
  if (f.SaiseiStockFlag == SaiseiStockFlag::Store) {
    set_pen_arc(f, x, y, r, s, e);
    f.PenIro = colour;
    EnStock(f);
    return;
  }
  EnkoPrint(f, x, y, r, colour, s, e, 0);
}

void IdouKaitenMojiPrint(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  text_preview(f, cx, cy, dx, dy, angle, false);
}

void IdouKaitenMojiWhite(Form1& f, double cx, double cy, double dx, double dy, double angle) {
  text_preview(f, cx, cy, dx, dy, angle, true);
}

void ZenSentak(Form1& f) {
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    const std::int32_t s = f.TenJoutai[i];
    if (s == kJoutaiPlain) f.TenJoutai[i] = kJoutaiSelected;
    else if (s > kSunpouCodeBase && s <= kSunpouCodeLast) Sunpou2Stock(f, s, 0, 0, 0);
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiPlain) f.SenJoutai[i] = kJoutaiSelected;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == kJoutaiPlain) f.EnJoutai[i] = kJoutaiSelected;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai == kJoutaiPlain) f.JMojiTable[i].Joutai = kJoutaiSelected;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (!IsGroopCode(f.TenJoutai[i])) continue;
    f.TenJoutai[i] = static_cast<std::int16_t>(f.TenJoutai[i] + kGroopSelectedBase);
    f.Groop2000Mode = Groop2000Mode::Shown;
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (!IsGroopCode(f.SenJoutai[i])) continue;
    f.SenJoutai[i] += kGroopSelectedBase;
    f.Groop2000Mode = Groop2000Mode::Shown;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (!IsGroopCode(f.EnJoutai[i])) continue;
    f.EnJoutai[i] += kGroopSelectedBase;
    f.Groop2000Mode = Groop2000Mode::Shown;
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (IsGroopCode(f.JMojiTable[i].Joutai)) f.JMojiTable[i].Joutai = kJoutaiSelected;
}

}  // namespace vn
