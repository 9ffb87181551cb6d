#include <cmath>
#include <utility>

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

namespace {

bool too_short(const Form1& f) {
  return std::sqrt((f.PenX1 - f.PenX2) * (f.PenX1 - f.PenX2) +
                   (f.PenY1 - f.PenY2) * (f.PenY1 - f.PenY2)) < 1e-6;
}

// The entry of SenStock; `draw` false leaves the drawing to the caller's redraw and grows the
// columns a block at a time (the caller trims them).
void line_entry(Form1& f, bool draw) {
  double x1 = f.PenX1, y1 = f.PenY1, x2 = f.PenX2, y2 = f.PenY2;
  const double lo = Round15(x2 - f.SentakHaba);
  const double hi = Round15(x2 + f.SentakHaba);
  if (x1 > lo && x1 < hi) {
    // Vertical within the pick tolerance: the upper end first.
    if (y1 < y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
  } else if (!(x1 < x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double caller_x1 = f.PenX1, caller_y1 = f.PenY1;
  const double caller_x2 = f.PenX2, caller_y2 = f.PenY2;

  const std::int32_t i = draw ? open_entry<LineTraits>(f) : open_entry_ahead<LineTraits>(f);
  ++f.SenSaigo;
  f.SenJoutai[i] = kJoutaiNew;
  f.SenMugen[i] = static_cast<std::uint8_t>(f.MugenSenFlag);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  f.SenX1[i] = Round15(x1);
  f.SenY1[i] = Round15(y1);
  f.SenX2[i] = Round15(x2);
  f.SenY2[i] = Round15(y2);

  set_pen_line(f, x1, y1, x2, y2);
  SenKakudoSeppen(f, x1, y1, x2, y2);
  f.SenKakudoArr[i] = Round15(f.SenKakudo);
  f.SenSeppenArr[i] = Round15(f.SenSeppen);

  if (f.CyusenMode) {
    f.SenSenshu[i] = 3;
    f.SenIro[i] = kCyusenIro;
  } else if (DrawingLeader(f)) {
    f.SenSenshu[i] = 0;
    f.SenIro[i] = kLeaderIro;
  } else if (NewLinesTakePenStyle(f)) {
    f.SenSenshu[i] = f.PenSenshu;
    f.SenIro[i] = f.PenIro;
  } else if (f.PatSyugamen == StoredFlag::On) {
    // Pattern parts carry no line type: they are drawn solid rather than in whatever type
    // the slot's previous occupant had.
    f.SenSenshu[i] = 0;
    f.SenIro[i] = f.PenIro;
  } else if (DrawingEnclosingFrame(f)) {
    f.SenSenshu[i] = 4;
    f.SenIro[i] = kWhite;
  } else {
    f.SenSenshu[i] = canvas_line_type(f);
    f.SenIro[i] = f.GenzaiIro;
  }

  f.PenIro = f.SenIro[i];
  f.PrintSenshu = f.SenSenshu[i];
  f.SenPrintKakudo = f.SenKakudoArr[i] / 180 * kPi;
  if (draw) SenClipPrint(f, x1, y1, x2, y2, f.PenIro, f.PrintSenshu, f.SenPrintKakudo);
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
