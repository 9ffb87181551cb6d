#include <cmath>

#include "base/angle_orders.h"
#include "base/stored_flag.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "model/table_traits.h"
#include "model/tables.h"
#include "base/color.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "kernel/vec.h"
#include "model/colors.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "state/pen_set.h"
#include "platform/error_trap.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace vn {

// The canvas's current draw style: the current line type.
std::uint8_t canvas_line_type(const Form1& f) {
  return f.picmain != nullptr ? static_cast<std::uint8_t>(f.picmain->DrawStyle()) : f.GenzaiSenshu;
}

SenStockRow SenStockRowOf(double pick_width, double px1, double py1, double px2, double py2) {
  // Vertical when px1 lies strictly between px2 -+ the pick width, each rounded to 15 digits.
  // The rounding moves a value by less than 1e-14 of itself: an x1 beyond that margin is
  // decided without it.
  const double below = px2 - pick_width, above = px2 + pick_width;
  const bool clear =
      px1 <= below - std::fabs(below) * 1e-14 || px1 >= above + std::fabs(above) * 1e-14;
  const bool vertical = !clear && px1 > Round15(below) && px1 < Round15(above);
  // A vertical line starts at its upper end, any other at its smaller x. Which end comes first
  // is as good as random in a drawing: the ends are chosen rather than swapped in a branch.
  const bool swap = vertical ? py1 < py2 : !(px1 < px2);
  const double x1 = swap ? px2 : px1, y1 = swap ? py2 : py1;
  const double x2 = swap ? px1 : px2, y2 = swap ? py1 : py2;
  const SenKakudoSeppenResult direction = SenKakudoSeppen(x1, y1, x2, y2);
  // Every member given: a row declared first and filled in would be cleared first as well (a
  // block clear, for every line of a large read or placement).
  return SenStockRow{x1,
                     y1,
                     x2,
                     y2,
                     Round15(x1),
                     Round15(y1),
                     Round15(x2),
                     Round15(y2),
                     direction,
                     Round15(direction.SenKakudo),
                     Round15(direction.SenSeppen)};
}

bool SenStockTooShort(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)) < 1e-6;
}

StockLook SenStockLook(const Form1& f) {
  if (f.CyusenMode) return {3, kCyusenIro, false};
  if (DrawingLeader(f)) return {0, kLeaderIro, false};
  if (NewLinesTakePenStyle(f)) return {f.PenSenshu, f.PenIro, true};
  // Pattern parts carry no line type: they are drawn solid rather than in whatever type the
  // slot's previous occupant had.
  if (f.PatSyugamen == StoredFlag::On) return {0, f.PenIro, true};
  if (DrawingEnclosingFrame(f)) return {4, kWhite, false};
  return {canvas_line_type(f), f.GenzaiIro, false};
}

namespace {

bool too_short(const Form1& f) { return SenStockTooShort(f.PenX1, f.PenY1, f.PenX2, f.PenY2); }

// The entry of SenStock; `draw` false leaves the drawing to the caller's redraw and grows the
// columns a block at a time (the caller trims them).
void line_entry(Form1& f, bool draw) {
  const SenStockRow row = SenStockRowOf(f.SentakHaba, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  const double caller_x1 = f.PenX1, caller_y1 = f.PenY1;
  const double caller_x2 = f.PenX2, caller_y2 = f.PenY2;

  const std::int32_t i = draw ? open_entry<LineTraits>(f) : open_entry_ahead<LineTraits>(f);
  ++f.SenSaigo;
  f.SenJoutai[i] = kJoutaiNew;
  f.SenMugen[i] = static_cast<std::uint8_t>(f.MugenSenFlag);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  f.SenX1[i] = row.x1;
  f.SenY1[i] = row.y1;
  f.SenX2[i] = row.x2;
  f.SenY2[i] = row.y2;

  // The pen held the ordered ends while the direction was worked out.
  set_pen_line(f, row.ox1, row.oy1, row.ox2, row.oy2);
  f.SenKakudo = row.direction.SenKakudo;
  f.SenSeppen = row.direction.SenSeppen;
  f.SenNagasa = row.direction.SenNagasa;
  f.SenKakudoArr[i] = row.kakudo;
  f.SenSeppenArr[i] = row.seppen;

  const StockLook look = SenStockLook(f);
  f.SenSenshu[i] = look.type;
  f.SenIro[i] = look.colour;

  f.PenIro = f.SenIro[i];
  f.PrintSenshu = f.SenSenshu[i];
  f.SenPrintKakudo = RadiansDividedFirst(f.SenKakudoArr[i]);
  if (draw)
    SenClipPrint(f, row.ox1, row.oy1, row.ox2, row.oy2, f.PenIro, f.PrintSenshu, f.SenPrintKakudo);
  f.Sen3Flag = MarkDisplay::Shown;

  set_pen_line(f, caller_x1, caller_y1, caller_x2, caller_y2);
  append_visible(f.SenHyoujiList, f.SenHyoujiKazu, f.StockNo);
  f.SenWhiteFlag[i] = WhiteFlag::Shown;
}

}  // namespace

void SenStock(Form1& f) {
  if (too_short(f)) return;
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { line_entry(f, true); });
}

void SenStockQuiet(Form1& f) {
  if (!too_short(f)) line_entry(f, false);
}

void SenStockPub(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                 std::uint8_t line_type) {
  f.PenIro = (f.HaikeiIro == kWhite && colour == kWhite) ? kBlack : colour;
  f.PenSenshu = line_type;
  stock_line(f, x1, y1, x2, y2);
}

void stock_line(Form1& f, Vec2 a, Vec2 b) { stock_line(f, a.x, a.y, b.x, b.y); }

void stock_line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenStock(f);
}

void stock_line(Form1& f, double x1, double y1, double x2, double y2, bool infinite) {
  f.MugenSenFlag = infinite ? 1 : 0;
  stock_line(f, x1, y1, x2, y2);
}

}  // namespace vn
