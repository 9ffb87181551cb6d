// The DXF stores: one line, arc, circle or point read from a file goes into its table with state
// 1 (plain), less the read offset, without being drawn; the canvas is redrawn once after the
// read. Its colour is the one it stands out in from the canvas (dxf_colour.h). Also the layer lookups and the line-type names of the reader.
#include <cmath>
#include <string>

#include "base/color.h"
#include "state/form1.h"
#include "model/tables.h"
#include "base/numeric.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_colour.h"
#include "files/dxf/dxf_ocs.h"
#include "model/geometry.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_reader_internal.h"
#include "state/state_codes.h"
#include "state/pen_set.h"

namespace vn {

namespace {

constexpr double kRange = kDxfReach;

bool outside_range(double x, double y) { return std::fabs(x) > kRange || std::fabs(y) > kRange; }

// The angle brought into the table's range by whole turns of its rounded value. The angles the
// stores see lie within two turns: those take no conversion to a whole number (a rounded value
// from -359 to 359 is no whole turn, from 360 to 719 is one).
double whole_turns_off(double a) {
  if (a > -359.5 && a < 359.5) return a;
  if (a >= 359.5 && a < 719.5) return a - 360.0;
  return a - 360.0 * IntDiv(RoundHalfEven(a), 360);
}

// The first layer of that name in the layer table; 0 when none.
long find_layer(const Form1& f, const std::string& name) {
  const long n = std::min<long>(f.LayerKazu, static_cast<long>(f.LayerMei.size()) - 1);
  for (long i = 1; i <= n; ++i)
    if (f.LayerMei[static_cast<std::size_t>(i)] == name) return i;
  return 0;
}

}  // namespace

unsigned char DxfSenshuFromName(const std::string& name, unsigned char current) {
  auto starts = [&](const char* p) { return name.rfind(p, 0) == 0; };
  if (starts("HIDDEN")) return 1;
  if (starts("DASHED") || starts("DOT")) return 2;
  if (starts("CENTER") || starts("DASHDOT")) return 3;
  if (starts("PHANTO") || starts("DIVIDE")) return 4;
  if (starts("CONTINUOUS")) return 0;
  return current;
}

namespace {

// The pen takes the layer's colour, or `fallback` when the layer is not in the table or its
// colour has no number; the line type goes back to solid. The layer's index, 0 when not found.
long pen_from_layer(Form1& f, const std::string& layer, std::int32_t fallback) {
  f.PenIro = fallback;
  f.Senshu = 0;
  long i = find_layer(f, layer);
  if (i == 0) return 0;
  const std::int32_t c =
      DxfLayerNumberColour(std::abs(static_cast<long>(f.LayerIro[static_cast<std::size_t>(i)])));
  if (c >= 0) f.PenIro = c;
  return i;
}

}  // namespace

void DxfLayerIro(Form1& f, const std::string& layer) {
  const long i = pen_from_layer(f, layer, kGreen);
  if (i == 0) return;
  if (static_cast<std::size_t>(i) < f.LayerSenshuMei.size())
    f.Senshu = DxfSenshuFromName(f.LayerSenshuMei[static_cast<std::size_t>(i)], f.Senshu);
}

// Texts keep a solid line type whatever their layer's.
void DxfMojiLayerIro(Form1& f, const std::string& layer) { pen_from_layer(f, layer, kCyan); }

DxfSenValues DxfSenCompute(double px1, double py1, double px2, double py2, double xmin,
                           double ymin, bool ends_of_fifteen_digits) {
  DxfSenValues v;
  if (px1 == px2 && py1 == py2) return v;
  if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2))
    return v;
  double x1 = px1, y1 = py1, x2 = px2, y2 = py2;
  // The first end has the smaller x; of a vertical line the upper end.
  if (x2 < x1 || (x1 == x2 && y2 > y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  x1 -= xmin;
  x2 -= xmin;
  y1 -= ymin;
  y2 -= ymin;
  v.stored = true;
  v.direction = SenKakudoSeppen(x1, y1, x2, y2);
  // An end read from at most 15 digits, with no offset, is already what the rounding gives.
  const bool as_read = ends_of_fifteen_digits && xmin == 0 && ymin == 0;
  auto end = [as_read](double e) { return as_read && (std::isnormal(e) || e == 0) ? e : Round15(e); };
  v.x1 = end(x1);
  v.y1 = end(y1);
  v.x2 = end(x2);
  v.y2 = end(y2);
  v.kakudo = Round15(v.direction.SenKakudo);
  v.seppen = Round15(v.direction.SenSeppen);
  return v;
}

namespace {

// The row of a line: its x1, y1, x2, y2, angle and intercept (DxfRowOf).
void append_line(Form1& f, const double* row) {
  // A file brings many entities in a row: the columns grow a block at a time, and the reader
  // trims them to the table's bound at its end (DxfTablesTrim). They grow before the count, so
  // that a growth that fails (no memory left) leaves no count ahead of its rows.
  if (f.SenKazu + 1 > f.SenJoutai.Upper()) grow_lines_ahead(f, f.SenKazu + 1);
  f.SenKazu += 1;
  f.SenSaigo = f.SenKazu;
  const std::int32_t n = f.SenKazu;
  f.SenJoutai[n] = kJoutaiPlain;
  f.SenMugen[n] = 0;
  f.SenX1[n] = row[0];
  f.SenY1[n] = row[1];
  f.SenX2[n] = row[2];
  f.SenY2[n] = row[3];
  f.SenKakudoArr[n] = row[4];
  f.SenSeppenArr[n] = row[5];
  f.SenIro[n] = DxfShownColour(f, f.PenIro);
  f.SenSenshu[n] = f.Senshu;
  f.SenWhiteFlag[n] = WhiteFlag::Shown;
  f.StockNo = n;
  ++f.HenkouKaunta;  // the drawing changed since it was last saved
}

}  // namespace

void DxfSenAppend(Form1& f, const DxfSenValues& v) {
  f.SenKakudo = v.direction.SenKakudo;
  f.SenSeppen = v.direction.SenSeppen;
  f.SenNagasa = v.direction.SenNagasa;
  const double row[] = {v.x1, v.y1, v.x2, v.y2, v.kakudo, v.seppen};
  append_line(f, row);
}

const char* DxfRefusalName(DxfStored s) {
  switch (s) {
    case DxfStored::BadValue: return "値が不正";
    case DxfStored::OutOfReach: return "範囲外";
    default: return "";
  }
}

DxfStored DxfSenOutcome(const DxfSenValues& v, double px1, double py1, double px2, double py2) {
  if (v.stored) return DxfStored::Stored;
  const bool finite =
      std::isfinite(px1) && std::isfinite(py1) && std::isfinite(px2) && std::isfinite(py2);
  return finite ? DxfStored::Nothing : DxfStored::BadValue;
}

DxfStored DxfSenStock(Form1& f) {
  const double px1 = f.PenX1, py1 = f.PenY1, px2 = f.PenX2, py2 = f.PenY2;
  const DxfSenValues v = DxfSenCompute(px1, py1, px2, py2, f.HaniXmin, f.HaniYmin);
  if (!v.stored) return DxfSenOutcome(v, px1, py1, px2, py2);
  DxfSenAppend(f, v);
  set_pen_line(f, px1, py1, px2, py2);
  return DxfStored::Stored;
}

namespace {

void append_circle(Form1& f, double cx, double cy, double r, double a1, double a2, double sx,
                   double sy, double ex, double ey) {
  if (f.EnKazu + 1 > f.EnJoutai.Upper()) grow_circles_ahead(f, f.EnKazu + 1);
  f.EnKazu += 1;
  f.EnSaigo = f.EnKazu;
  const std::int32_t n = f.EnKazu;
  f.EnJoutai[n] = kJoutaiPlain;
  f.EnCX[n] = cx;
  f.EnCY[n] = cy;
  f.EnR[n] = r;
  f.EnKaishiKaku[n] = a1;
  f.EnShuuryouKaku[n] = a2;
  f.EnZentaiKaku[n] = 0;
  f.EnSX[n] = sx;
  f.EnSY[n] = sy;
  f.EnEX[n] = ex;
  f.EnEY[n] = ey;
  f.EnIro[n] = DxfShownColour(f, f.PenIro);
  f.EnSenshu[n] = f.Senshu;
  f.EnWhiteFlag[n] = WhiteFlag::Shown;
  f.StockNo = n;
  ++f.HenkouKaunta;  // the drawing changed since it was last saved
}

void append_circle(Form1& f, const DxfEnValues& v) {
  append_circle(f, v.cx, v.cy, v.r, v.a1, v.a2, v.sx, v.sy, v.ex, v.ey);
}

// The row of a circle or arc as the table holds it, from its values less the read's offset.
void circle_row(DxfEnValues& v, double cx, double cy, double r, double a1, double a2, double sx,
                double sy, double ex, double ey) {
  v.stored = DxfStored::Stored;
  v.cx = Round15(cx);
  v.cy = Round15(cy);
  v.r = Round15(r);
  v.a1 = Round15(a1);
  v.a2 = Round15(a2);
  v.sx = sx;
  v.sy = sy;
  v.ex = ex;
  v.ey = ey;
}

}  // namespace

void DxfPenArc(Form1& f, const DxfArc& a) { set_pen_arc(f, a.cx, a.cy, a.r, a.a0, a.a1); }

namespace {

// How far the arc of radius r sweeping `sweep_deg` departs from its chord.
double arc_sagitta(double r, double sweep_deg) {
  const double half = std::fabs(sweep_deg) * kPi / 360;
  return half >= kPi / 2 ? r : r * (1 - std::cos(half));
}

// An arc too large for the circle table: its chord when the two can hardly be told apart,
// else refused.
void huge_arc(DxfEnValues& v, double cx, double cy, double r, double a1, double a2, double xmin,
              double ymin) {
  double sweep = std::fmod(a2 - a1, 360.0);
  if (sweep <= 0) sweep += 360;
  v.stored = DxfStored::OutOfReach;
  if (!(arc_sagitta(r, sweep) < kDxfStraightArc)) return;
  const double s = Radians(a1), e = Radians(a2);
  v.chord = true;
  v.line = DxfSenCompute(cx + r * std::cos(s), cy + r * std::sin(s), cx + r * std::cos(e),
                         cy + r * std::sin(e), xmin, ymin);
  if (v.line.stored) v.stored = DxfStored::Stored;
}

}  // namespace

DxfEnValues DxfEnCompute(double pcx, double pcy, double r, double a1, double a2, double xmin,
                         double ymin) {
  DxfEnValues v;
  const double cx = pcx - xmin, cy = pcy - ymin;
  if (!std::isfinite(r) || !std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(cx) ||
      !std::isfinite(cy))
    return v;
  if (!(r > 0)) return v;
  v.stored = DxfStored::Nothing;
  if (std::floor(100000 * a2) == std::floor(100000 * a1)) return v;
  // A radius so large the arc is a straight line (a bulge near 0, three points nearly in a
  // row) is the chord.
  if (r > kRange) {
    huge_arc(v, pcx, pcy, r, a1, a2, xmin, ymin);
    return v;
  }
  v.stored = DxfStored::OutOfReach;
  if (outside_range(cx, cy)) return v;
  a1 = whole_turns_off(a1);
  a2 = whole_turns_off(a2);
  if (a1 < 0) a1 += 360;
  // An end a rounding error past a whole turn (a computed bulge arc) is the end of the turn.
  if (a2 <= 1e-9) a2 += 360;
  if (a1 > 359.9999) a1 = 0;
  if (std::fabs(a1 - a2) < 1e-5) {
    a1 = 0;
    a2 = 360;
  }
  const double s = Radians(a1), e = Radians(a2);
  circle_row(v, cx, cy, r, a1, a2, cx + r * std::cos(s), cy + r * std::sin(s),
             cx + r * std::cos(e), cy + r * std::sin(e));
  return v;
}

void DxfEnAppend(Form1& f, const DxfEnValues& v) {
  if (v.stored != DxfStored::Stored) return;
  if (v.chord) DxfSenAppend(f, v.line);
  else append_circle(f, v);
}

DxfRowValues DxfRowOf(const DxfSenValues& v) {
  return {DxfRowValues::kLine, {v.x1, v.y1, v.x2, v.y2, v.kakudo, v.seppen, 0, 0, 0}};
}

DxfRowValues DxfRowOf(const DxfEnValues& v) {
  if (v.stored != DxfStored::Stored) return {};
  if (v.chord) return DxfRowOf(v.line);
  return {DxfRowValues::kCircle, {v.cx, v.cy, v.r, v.a1, v.a2, v.sx, v.sy, v.ex, v.ey}};
}

void DxfRowAppend(Form1& f, const DxfRowValues& row) {
  const double* v = row.v;
  if (row.table == DxfRowValues::kLine) append_line(f, v);
  else if (row.table == DxfRowValues::kCircle)
    append_circle(f, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

DxfStored DxfEnStock(Form1& f) {
  const DxfEnValues v = DxfEnCompute(f.PenCX, f.PenCY, f.PenR, f.PenKaishiKaku,
                                     f.PenShuuryouKaku, f.HaniXmin, f.HaniYmin);
  DxfEnAppend(f, v);
  return v.stored;
}

DxfStored DxfCircleStock(Form1& f) {
  const double r = f.PenR;
  const double cx = f.PenCX - f.HaniXmin, cy = f.PenCY - f.HaniYmin;
  if (!std::isfinite(r) || !std::isfinite(cx) || !std::isfinite(cy) || !(r > 0))
    return DxfStored::BadValue;
  if (r > kRange || outside_range(cx, cy)) return DxfStored::OutOfReach;
  DxfEnValues v;
  circle_row(v, cx, cy, r, 0, 360, cx + r, cy, cx + r, cy);
  append_circle(f, v);
  return DxfStored::Stored;
}

DxfStored DxfTenStock(Form1& f) {
  const double x = f.PenCX - f.HaniXmin, y = f.PenCY - f.HaniYmin;
  if (!std::isfinite(x) || !std::isfinite(y)) return DxfStored::BadValue;
  if (outside_range(x, y)) return DxfStored::OutOfReach;
  if (f.TenKazu + 1 > f.TenJoutai.Upper()) grow_points_ahead(f, f.TenKazu + 1);
  f.TenKazu += 1;
  f.TenSaigo = f.TenKazu;
  const std::int32_t n = f.TenKazu;
  f.TenJoutai[n] = kJoutaiPlain;
  f.TenX[n] = x;
  f.TenY[n] = y;
  f.TenIro[n] = DxfShownColour(f, f.PenIro);
  f.StockNo = n;
  ++f.HenkouKaunta;  // the drawing changed since it was last saved
  return DxfStored::Stored;
}

void DxfTablesTrim(Form1& f) {
  if (f.SenJoutai.Upper() > f.SenKazu) redim_lines(f, f.SenKazu);
  if (f.EnJoutai.Upper() > f.EnKazu) redim_circles(f, f.EnKazu);
  if (f.TenJoutai.Upper() > f.TenKazu) redim_points(f, f.TenKazu);
  if (f.JMojiTable.Upper() > f.JMojiKazu) redim_texts(f, f.JMojiKazu);
}

namespace {

// What an arc's bulge alone decides: the half angle it turns through, its sine and cosine, and
// the angle it sweeps in degrees.
struct BulgeTurn {
  double b = -1;  // |bulge|; none yet
  double sin_theta = 0, cos_theta = 0, sweep = 0;
};

// A file's bulges repeat (every rounded corner of a part has the same one): the last one is
// kept, and its values are the very ones computed afresh.
const BulgeTurn& bulge_turn(double b) {
  thread_local BulgeTurn last;
  if (b != last.b) {
    const double half = std::atan(b);
    const double theta = 2 * half;
    last.b = b;
    last.sin_theta = std::sin(theta);
    last.cos_theta = std::cos(theta);
    last.sweep = 720 * half / kPi;
  }
  return last;
}

}  // namespace

DxfBulgeValues DxfBulgeCompute(double px1, double py1, double px2, double py2, double bulge,
                               double xmin, double ymin) {
  DxfBulgeValues v;
  double x1 = px1, y1 = py1, x2 = px2, y2 = py2;
  if (bulge < 0) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double h = std::hypot(x2 - x1, y2 - y1) / 2;
  const BulgeTurn& turn = bulge_turn(std::fabs(bulge));
  const double st = turn.sin_theta, ct = turn.cos_theta, sweep = turn.sweep;
  if (!std::isfinite(h) || !std::isfinite(bulge)) return v;
  v.stored = DxfStored::Nothing;
  if (!(h > 0)) return v;
  // The arc departs from its chord by |bulge| times half the chord. One too large for the
  // circle table that can hardly be told from its chord is that chord, between the very
  // vertices (an arc through a centre far away would not meet them exactly).
  if ((st == 0 || h / st > kRange) && std::fabs(bulge) * h < kDxfStraightArc) {
    v.made = DxfBulgeValues::kLine;
    v.arc.line = DxfSenCompute(px1, py1, px2, py2, xmin, ymin);
    v.stored = DxfSenOutcome(v.arc.line, px1, py1, px2, py2);
    return v;
  }
  if (st == 0) return v;
  const double r = h / st;
  const double alpha = Radians(SenKakudoSeppen(x1, y1, x2, y2).SenKakudo + 90);
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  const double cx = mx + r * ct * std::cos(alpha);
  const double cy = my + r * ct * std::sin(alpha);
  v.made = DxfBulgeValues::kArc;
  v.direction = SenKakudoSeppen(cx, cy, x1, y1);
  v.cx = cx;
  v.cy = cy;
  v.r = r;
  v.a0 = v.direction.SenKakudo;
  v.a1 = v.direction.SenKakudo + sweep;
  v.arc = DxfEnCompute(v.cx, v.cy, v.r, v.a0, v.a1, xmin, ymin);
  v.stored = v.arc.stored;
  return v;
}

void DxfBulgeAppend(Form1& f, const DxfBulgeValues& v) {
  if (v.made == DxfBulgeValues::kLine) {
    if (v.arc.line.stored) DxfSenAppend(f, v.arc.line);
  } else if (v.made == DxfBulgeValues::kArc) {
    // The direction from the centre to the first end is left behind, and the pen holds the arc.
    f.SenKakudo = v.direction.SenKakudo;
    f.SenSeppen = v.direction.SenSeppen;
    f.SenNagasa = v.direction.SenNagasa;
    set_pen_arc(f, v.cx, v.cy, v.r, v.a0, v.a1);
    DxfEnAppend(f, v.arc);
  }
}

DxfStored DxfBulgeEnko(Form1& f) {
  const DxfBulgeValues v =
      DxfBulgeCompute(f.PenX1, f.PenY1, f.PenX2, f.PenY2, f.PenBulge, f.HaniXmin, f.HaniYmin);
  DxfBulgeAppend(f, v);
  return v.stored;
}

}  // namespace vn
