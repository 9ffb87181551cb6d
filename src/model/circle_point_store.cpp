#include <cmath>
#include <limits>

#include "base/stored_flag.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "model/table_traits.h"
#include "kernel/arc_angles.h"
#include "model/tables.h"
#include "base/color.h"
#include "base/numeric.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/stores.h"

namespace vn {

namespace {

// The arc's end points into the pen variables and into circle entry i.
void keep_arc_ends(Form1& f, std::int32_t i, double start, double end) {
  f.PenSX = f.PenCX + f.PenR * std::cos(Radians(start));
  f.PenSY = f.PenCY + f.PenR * std::sin(Radians(start));
  f.PenEX = f.PenCX + f.PenR * std::cos(Radians(end));
  f.PenEY = f.PenCY + f.PenR * std::sin(Radians(end));
  f.EnSX[i] = f.PenSX;
  f.EnSY[i] = f.PenSY;
  f.EnEX[i] = f.PenEX;
  f.EnEY[i] = f.PenEY;
}

// The cosine and sine of an angle in degrees. The ends of a whole circle, 0 and 360 degrees,
// come from values worked out once, the very ones the library gives for them: a drawing of many
// circles spends no time on them.
struct CosSin {
  double c, s;
};
CosSin cos_sin(double degrees) {
  static const CosSin kFullTurn = [] {
    volatile double full = 360;  // at run time, through the same library as every other angle
    const double r = Radians(full);
    return CosSin{std::cos(r), std::sin(r)};
  }();
  if (degrees == 0) return {1, degrees};  // the sine of either zero is that zero
  if (degrees == 360) return kFullTurn;
  // Arcs stored one after the other often meet, the end of one at the start of the next (the
  // corners of a rounded outline): the same angle again. The last angle worked out on this
  // thread is kept with its values; an equal angle other than zero has the very same bits.
  thread_local double last = std::numeric_limits<double>::quiet_NaN();
  thread_local CosSin last_values{1, 0};
  if (degrees == last) return last_values;
  const double r = Radians(degrees);
  last_values = {std::cos(r), std::sin(r)};
  last = degrees;
  return last_values;
}

// Round15 of a value that is zero (of either sign) more often than not, as the start and the
// seam of a whole circle and the seam of an arc are: a zero comes back as it is, as Round15
// gives it back, without the call that Round15 takes for it.
double round15_mostly_zero(double v) { return v == 0 ? v : Round15(v); }

}  // namespace

EnStockRow EnStockRowOf(double cx, double cy, double r, double start, double end, double seam) {
  const double pen_r = Round15(r);
  if (std::floor(100000 * start) == std::floor(100000 * end) || pen_r <= 0) {
    EnStockRow refused;
    refused.pen_r = pen_r;
    return refused;
  }
  double s = start, e = end, z = seam;
  wrap_arc_angles(s, e);
  z = reduce360(z);
  if (s > 359.9999) s = 0;
  if (z < 0) z += 360;
  if (s > e - 1e-6 && s < e + 1e-6) {
    s = 0;
    e = 360;
  }
  if (std::fabs(e - s) != 360) z = 0;
  const CosSin at_start = cos_sin(s), at_end = cos_sin(e);
  // Every member given: a row declared first and filled in would be cleared first as well (a
  // block clear, for every circle of a large read or placement). The radius is rounded already:
  // the rounding gives back a value it rounded.
  return EnStockRow{true,
                    pen_r,
                    Round15(cx),
                    Round15(cy),
                    pen_r,
                    s,
                    e,
                    z,
                    round15_mostly_zero(s),
                    Round15(e),
                    round15_mostly_zero(z),
                    cx + pen_r * at_start.c,
                    cy + pen_r * at_start.s,
                    cx + pen_r * at_end.c,
                    cy + pen_r * at_end.s};
}

StockLook EnStockLook(const Form1& f) {
  if (NewCirclesTakePenStyle(f)) return {f.PenSenshu, f.PenIro, true};
  // Pattern parts carry no line type: solid, not the slot's previous occupant's type.
  if (f.PatSyugamen == StoredFlag::On) return {0, f.PenIro, true};
  if (DrawingLeader(f)) return {0, kLeaderIro, false};
  return {canvas_line_type(f), f.GenzaiIro, false};
}

namespace {

// The entry of EnStock; `draw` false leaves the drawing to the caller's redraw and grows the
// columns a block at a time (the caller trims them).
void circle_entry(Form1& f, bool draw) {
  const EnStockRow row =
      EnStockRowOf(f.PenCX, f.PenCY, f.PenR, f.PenKaishiKaku, f.PenShuuryouKaku, f.PenZentaiKaku);
  f.PenR = row.pen_r;
  if (!row.stored) return;

  const std::int32_t i = draw ? open_entry<CircleTraits>(f) : open_entry_ahead<CircleTraits>(f);
  ++f.EnSaigo;
  f.EnJoutai[i] = kJoutaiNew;
  f.EnCX[i] = row.cx;
  f.EnCY[i] = row.cy;
  f.EnR[i] = row.r;

  f.PenKaishiKaku = row.start;
  f.PenShuuryouKaku = row.end;
  f.PenZentaiKaku = row.seam;
  f.EnZentaiKaku[i] = row.stored_seam;
  f.EnKaishiKaku[i] = row.stored_start;
  f.EnShuuryouKaku[i] = row.stored_end;
  f.PenSX = f.EnSX[i] = row.sx;
  f.PenSY = f.EnSY[i] = row.sy;
  f.PenEX = f.EnEX[i] = row.ex;
  f.PenEY = f.EnEY[i] = row.ey;

  const StockLook look = EnStockLook(f);
  f.EnSenshu[i] = look.type;
  f.EnIro[i] = look.colour;
  f.PrintSenshu = f.EnSenshu[i];
  f.PenIro = f.EnIro[i];
  if (draw)
    EnkoPrint(f, f.PenCX, f.PenCY, f.PenR, f.PenIro, f.PenKaishiKaku, f.PenShuuryouKaku,
              f.PrintSenshu);
  f.EnWhiteFlag[i] = WhiteFlag::Shown;
  f.En3Flag = MarkDisplay::Shown;
  append_visible(f.EnHyoujiList, f.EnHyoujiKazu, f.StockNo);
}

}  // namespace

void EnStock(Form1& f) { circle_entry(f, true); }
void EnStockQuiet(Form1& f) { circle_entry(f, false); }

void EnStock2(Form1& f) {
  const std::int32_t i = open_entry<CircleTraits>(f);
  f.EnJoutai[i] = kJoutaiNew;
  f.En3Flag = MarkDisplay::Shown;
  f.EnCX[i] = f.PenCX;
  f.EnCY[i] = f.PenCY;
  f.EnR[i] = f.PenR;
  f.EnKaishiKaku[i] = f.PenKaishiKaku;
  f.EnShuuryouKaku[i] = f.PenShuuryouKaku;
  keep_arc_ends(f, i, f.PenKaishiKaku, f.PenShuuryouKaku);
  f.PrintSenshu = canvas_line_type(f);
  f.EnIro[i] = f.GenzaiIro;
  f.EnSenshu[i] = f.PrintSenshu;
  f.EnWhiteFlag[i] = WhiteFlag::Shown;
  f.PenIro = f.GenzaiIro;
  ++f.EnSaigo;
  EnkoPrint(f, f.PenCX, f.PenCY, f.PenR, f.PenIro, f.PenKaishiKaku, f.PenShuuryouKaku,
            f.PrintSenshu);
  append_visible(f.EnHyoujiList, f.EnHyoujiKazu, f.StockNo);
}

bool is_full_circle_entry(const Form1& f, std::int32_t i) {
  return f.EnKaishiKaku[i] == 0 && f.EnShuuryouKaku[i] == 360;
}

void TenStock(Form1& f) {
  if (f.PenCX < -1000000 || f.PenCX > 1000000 || f.PenCY < -1000000 || f.PenCY > 1000000) return;
  const std::int32_t i = open_entry<PointTraits>(f);
  f.TenJoutai[i] = kJoutaiNew;
  ++f.TenSaigo;
  f.TenX[i] = f.PenCX;
  f.TenY[i] = f.PenCY;
  if (NewPointsTakePenColour(f)) {
    f.TenIro[i] = f.PenIro;
  } else {
    f.PenIro = f.GenzaiIro;
    f.TenIro[i] = f.GenzaiIro;
  }
  TenPrint(f, f.PenCX, f.PenCY, f.PenIro);
  f.Ten3Flag = MarkDisplay::Shown;
  append_visible(f.TenHyoujiList, f.TenHyoujiKazu, i);
}

void Ten5000Stock(Form1& f, double x, double y, std::uint8_t bno) {
  if (x < -1000000 || x > 1000000 || y < -1000000 || y > 1000000) return;
  if (f.PreviewChu == StoredFlag::On) return;
  ++f.TenKazu;
  redim_points(f, f.TenKazu);
  const std::int32_t i = f.TenKazu;
  f.TenJoutai[i] = static_cast<std::int16_t>(kBlockCodeBase + bno);
  ++f.TenSaigo;
  f.TenX[i] = x;
  f.TenY[i] = y;
  // A projection point is drawn by the solid display in its solid's colour; its own colour is
  // black rather than whatever the slot last held.
  f.TenIro[i] = 0;
  append_visible(f.TenHyoujiList, f.TenHyoujiKazu, i);
}

}  // namespace vn
