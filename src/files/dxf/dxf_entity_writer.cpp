// The ENTITIES section of the DXF writer: lines, points, circles and arcs, texts and one
// DIMENSION per dimension, naming the block written for it.
#include <cmath>
#include <string>

#include "base/assert.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "base/color.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_number.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_writer_internal.h"
#include "model/dimension_text.h"
#include "model/stores.h"
#include "state/colours.h"
#include "state/kinds.h"
#include "state/state_codes.h"

namespace vn {

namespace {

constexpr double kPickTolerance = 0.0008;

bool written(std::int32_t s) { return IsSavedEntityCode(s); }

enum class ColourOf { Line, Circle, Point, Text };

// Colour 7 is the foreground colour: white on the dark canvas, and black, the same colour on
// the white canvas, reads back as black there.
const char* colour_number(double c, ColourOf kind) {
  if (c == kWhite || c == kBlack) return "7";
  if (c == kYellow) return "2";
  if (c == kGreen) return "3";
  if (c == kCyan) return "4";
  if (c == kBlue) return "5";
  if (c == kMagenta) return "6";
  if (c == kLeaderIro) return kind == ColourOf::Line ? "150" : kind == ColourOf::Text ? "4" : "1";
  if (c == kRed) return "1";
  return kind == ColourOf::Text ? "4" : "1";
}

const char* line_type_name(std::uint8_t t) {
  switch (t) {
    case 1: return "HIDDEN";
    case 2: return "DASHED";
    case 3: return "CENTER";
    case 4: return "PHANTOM";
    default: return "CONTINUOUS";
  }
}

// The distance of the point from line i taken as infinite, by its stored direction.
double line_distance(const Form1& f, std::int32_t i, double x, double y) {
  const double a = f.SenKakudoArr[i] * kPi / 180;
  return std::fabs((x - f.SenX1[i]) * std::sin(a) - (y - f.SenY1[i]) * std::cos(a));
}

// Whether a line of the drawing (state 1..198 or 2000 and above), taken as infinite, passes
// within the pick tolerance of the point; the pick lists of the user are left alone.
bool line_through(const Form1& f, double x, double y) {
  for (std::int32_t i = 1; i <= f.SenSaigo && i <= f.SenJoutai.Upper(); ++i) {
    const std::int32_t s = f.SenJoutai[i];
    if (!((s >= kJoutaiPlain && s < kGroopLast) || s >= kGroopSelectedBase)) continue;
    if (line_distance(f, i, x, y) < kPickTolerance) return true;
  }
  return false;
}

bool circle_through(const Form1& f, double x, double y) {
  for (std::int32_t i = 1; i <= f.EnSaigo && i <= f.EnJoutai.Upper(); ++i) {
    const std::int32_t s = f.EnJoutai[i];
    if (!((s >= kJoutaiPlain && s < kGroopLast) || s >= kGroopSelectedBase)) continue;
    const double d = std::hypot(x - f.EnCX[i], y - f.EnCY[i]);
    if (std::fabs(d - f.EnR[i]) < kPickTolerance) return true;
  }
  return false;
}

void sunpou_chi(DxfOut& o, const SunpouRecord& d) {
  o.pair(" 71", "    5");
  if (d.ChiMoji.find('.') == std::string::npos)
    o.pair(" 42", std::string(DxfTrim(d.ChiMoji)) + ".0");
  else o.pair(" 42", d.ChiMoji);
}

// The text the program shows for the dimension, for the readers that draw a dimension from its
// definition points and would otherwise show a measurement of their own ("200.0000" for
// "200.0", "30.0000" for "φ30.0", an angle for an arc length): the number with its decimals,
// symbol, prefix and suffix; the arc sign before an arc length; the tolerance after the number,
// one "±" value or the two deviations stacked.
std::string shown_text(int kind, const SunpouRecord& d) {
  const int k = SunpouHyoujiKeta(d, kind);
  std::string t = SunpouHyoujiMoji(d, kind, k, SunpouHyoujiChi(d, k));
  if (kind == SunpouShurui::ArcLength) t = "⌒" + t;
  const std::string upper = SunpouKousaMoji(d.P8.X), lower = SunpouKousaMoji(d.P8.Y);
  if (upper != lower) {
    if (std::fabs(d.P8.Y) != std::fabs(d.P8.X)) t += "\\S" + upper + "^" + lower + ";";
    else t += "±" + FormatGeneral(std::fabs(d.P8.X));
  }
  return t;
}

void sunpou_head(DxfOut& o, const std::string& block, const SunpouPoint& p10, double x11,
                 double y11) {
  o.line("DIMENSION");
  o.pair("8", "0");
  o.pair("2", block);
  o.pair("  3", "ISO-25");
  o.real(" 10", p10.X);
  o.real(" 20", p10.Y);
  o.pair(" 30", "0.0");
  o.real(" 11", x11);
  o.real(" 21", y11);
  o.pair(" 31", "0.0");
}

// The dimension type and, after it, the text shown.
void type_and_text(DxfOut& o, const char* flags, int kind, const SunpouRecord& d) {
  o.pair(" 70", flags);
  o.text("  1", shown_text(kind, d));
}

void point3(DxfOut& o, const char* cx, const char* cy, const char* cz, double x, double y) {
  o.real(cx, x);
  o.real(cy, y);
  o.pair(cz, "0.0");
}

// A three-point angle whose vertex P3 lies on a circle of the drawing: its ends P1 and P5,
// the arc through P2. `flags` is the group 70 value of its kind.
void angle_at_circle(DxfOut& o, const std::string& block, int kind, const SunpouRecord& d,
                     double tx, double ty, const char* flags) {
  sunpou_head(o, block, d.P3, tx, ty);
  type_and_text(o, flags, kind, d);
  sunpou_chi(o, d);
  point3(o, " 13", " 23", " 33", d.P1.X, d.P1.Y);
  point3(o, " 14", " 24", " 34", d.P5.X, d.P5.Y);
  point3(o, " 15", " 25", " 35", d.P2.X, d.P2.Y);
  o.line("  0");
}

bool near(double ax, double ay, double bx, double by) {
  return std::hypot(ax - bx, ay - by) < kPickTolerance;
}

// The first written line whose infinite extension passes near both points, as the reader takes
// it; 0 when none.
std::int32_t line_through_both(const Form1& f, const SunpouPoint& a, const SunpouPoint& b) {
  for (std::int32_t i = 1; i <= f.SenSaigo && i <= f.SenJoutai.Upper(); ++i) {
    if (!written(f.SenJoutai[i])) continue;
    if (line_distance(f, i, a.X, a.Y) < kPickTolerance &&
        line_distance(f, i, b.X, b.Y) < kPickTolerance)
      return i;
  }
  return 0;
}

// Whether the reader finds the width again from a rotated dimension: the line through P1 and
// P4 is in the drawing and P3's foot on it is P4.
bool width_comes_back(const Form1& f, const SunpouRecord& d) {
  const std::int32_t i = line_through_both(f, d.P1, d.P4);
  if (i == 0) return false;
  const double a = f.SenKakudoArr[i] * kPi / 180;
  const double t = (d.P3.X - f.SenX1[i]) * std::cos(a) + (d.P3.Y - f.SenY1[i]) * std::sin(a);
  return near(f.SenX1[i] + t * std::cos(a), f.SenY1[i] + t * std::sin(a), d.P4.X, d.P4.Y);
}

void dimension(Form1& f, DxfOut& o, int kind, const SunpouRecord& d, const std::string& block) {
  const double a = d.A * kPi / 180, b = d.B * kPi / 180;
  const double tx = d.P2.X + d.C * std::cos(a), ty = d.P2.Y + d.C * std::sin(a);
  switch (kind) {
    case SunpouShurui::Horizontal:
    case SunpouShurui::Vertical:
    case SunpouShurui::Parallel:
    case SunpouShurui::Width: {
      f.DxfHandle = static_cast<std::int16_t>(f.DxfHandle + 2);
      // A width is a rotated dimension along its direction, from P3 across to the line through
      // P4, which the reader finds again; written on an axis direction its angle is given a
      // turn more, so that it is not read as a horizontal or vertical distance. A width whose
      // line is gone is written as the aligned distance it measures.
      const bool width = kind == SunpouShurui::Width && width_comes_back(f, d);
      sunpou_head(o, block, d.P1, d.P2.X, d.P2.Y);
      type_and_text(o,
                    kind == SunpouShurui::Horizontal || kind == SunpouShurui::Vertical || width
                        ? "    32"
                        : "    1",
                    kind, d);
      sunpou_chi(o, d);
      point3(o, " 13", " 23", " 33", d.P3.X, d.P3.Y);
      point3(o, " 14", " 24", " 34", d.P4.X, d.P4.Y);
      if (kind == SunpouShurui::Vertical) o.pair(" 50", "90.0");
      if (width) o.real(" 50", std::fmod(d.B, 90) == 0 ? d.B + 360 : d.B);
      o.line("  0");
      break;
    }
    case SunpouShurui::Diameter:
    case SunpouShurui::Radius:
      f.DxfHandle = static_cast<std::int16_t>(f.DxfHandle + 2);
      sunpou_head(o, block, d.P1, d.P2.X, d.P2.Y);
      type_and_text(o, kind == SunpouShurui::Diameter ? "    131" : "    132", kind, d);
      sunpou_chi(o, d);
      point3(o, " 15", " 25", " 35", d.P5.X, d.P5.Y);
      o.pair(" 40", "0.0");
      o.line("  0");
      break;
    case SunpouShurui::ArcLength:
      if (!circle_through(f, d.P3.X, d.P3.Y)) return;
      angle_at_circle(o, block, kind, d, tx, ty, "    165");
      break;
    case SunpouShurui::Angle:
      if (line_through(f, d.P3.X, d.P3.Y) && line_through(f, d.P4.X, d.P4.Y)) {
        if (LeadingNumber(d.ChiMoji) > 180) {
          // Two lines bound an angle below 180 degrees in DXF (the one holding the arc point):
          // the reflex angle is a three-point angle, from the ray of P4 counter-clockwise to
          // the ray of P3 about the vertex, its arc through the point at B.
          sunpou_head(o, block, {d.P2.X + d.C * std::cos(b), d.P2.Y + d.C * std::sin(b)}, tx, ty);
          type_and_text(o, "    37", kind, d);
          sunpou_chi(o, d);
          const bool on_vertex = near(d.P4.X, d.P4.Y, d.P2.X, d.P2.Y) ||
                                 near(d.P3.X, d.P3.Y, d.P2.X, d.P2.Y);
          const SunpouPoint& from = on_vertex ? d.P1 : d.P4;
          const SunpouPoint& to = on_vertex ? d.P5 : d.P3;
          point3(o, " 13", " 23", " 33", from.X, from.Y);
          point3(o, " 14", " 24", " 34", to.X, to.Y);
          point3(o, " 15", " 25", " 35", d.P2.X, d.P2.Y);
          o.line("  0");
          break;
        }
        sunpou_head(o, block, d.P1, tx, ty);
        type_and_text(o, "    2", kind, d);
        sunpou_chi(o, d);
        point3(o, " 13", " 23", " 33", d.P3.X, d.P3.Y);
        point3(o, " 14", " 24", " 34", d.P5.X, d.P5.Y);
        point3(o, " 15", " 25", " 35", d.P4.X, d.P4.Y);
        point3(o, " 16", " 26", " 36", d.P2.X + d.C * std::cos(b), d.P2.Y + d.C * std::sin(b));
        o.line("  0");
      } else if (circle_through(f, d.P3.X, d.P3.Y)) {
        angle_at_circle(o, block, kind, d, tx, ty, "    37");
      }
      break;
    default: VN_ASSERT(false && "a dimension kind the writer does not walk");
  }
}

// The head every line, circle and arc entity starts with: its name, layer 0, its line type
// and colour.
void drawn_entity_head(DxfOut& o, std::string_view name, std::uint8_t line_type,
                       const char* colour) {
  o.line(name);
  o.pair("8", "0");
  o.pair("6", line_type_name(line_type));
  o.pair("62", colour);
}

}  // namespace

void DxfMojiHozon(Form1& f, DxfOut& o) {
  for (std::int32_t i = 1; i <= f.MojiKazu && i <= f.JMojiTable.Upper(); ++i) {
    const JMojiRecord& m = f.JMojiTable[i];
    if (!written(m.Joutai)) continue;
    const double a = m.Kakudo * kPi / 180, h = m.Takasa;
    o.line("TEXT");
    o.pair("8", "0");
    o.pair(" 62", colour_number(m.Iro, ColourOf::Text));
    o.plain(" 10", m.X + h * std::sin(a));
    o.plain(" 20", m.Y - h * std::cos(a));
    o.pair(" 30", "0.0");
    o.plain(" 40", h);
    o.text("  1", m.Text);
    o.plain(" 50", m.Kakudo);
    o.plain(" 41", m.HabaHi);
    o.pair(" 7", "STANDARD");
    o.line("0");
  }
}

void DxfEntitiesHozon(Form1& f, DxfOut& o) {
  for (std::int32_t i = 1; i <= f.SenSaigo && i <= f.SenJoutai.Upper(); ++i) {
    if (!written(f.SenJoutai[i])) continue;
    drawn_entity_head(o, "LINE", f.SenSenshu[i], colour_number(f.SenIro[i], ColourOf::Line));
    o.real("10", f.SenX1[i]);
    o.real("20", f.SenY1[i]);
    o.real("11", f.SenX2[i]);
    o.real("21", f.SenY2[i]);
    o.line("0");
  }
  for (std::int32_t i = 1; i <= f.TenSaigo && i <= f.TenJoutai.Upper(); ++i) {
    if (!written(f.TenJoutai[i])) continue;
    o.line("POINT");
    o.pair("8", "0");
    o.pair("62", colour_number(f.TenIro[i], ColourOf::Point));
    o.plain("10", f.TenX[i]);
    o.plain("20", f.TenY[i]);
    o.line("0");
  }
  for (std::int32_t i = 1; i <= f.EnSaigo && i <= f.EnJoutai.Upper(); ++i) {
    if (!written(f.EnJoutai[i])) continue;
    const bool full = is_full_circle_entry(f, i);
    drawn_entity_head(o, full ? "CIRCLE" : "ARC", f.EnSenshu[i],
                      colour_number(f.EnIro[i], ColourOf::Circle));
    o.real("10", f.EnCX[i]);
    o.real("20", f.EnCY[i]);
    o.real("40", f.EnR[i]);
    if (!full) {
      o.real("50", f.EnKaishiKaku[i]);
      o.real("51", f.EnShuuryouKaku[i]);
    }
    o.line("0");
  }
  DxfMojiHozon(f, o);
  DxfEachSunpouBlock(f, [&](int kind, const SunpouRecord& d, const std::string& block) {
    dimension(f, o, kind, d, block);
  });
}

}  // namespace vn
