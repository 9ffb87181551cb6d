// The ENTITIES section of the DXF writer: lines, points, circles and arcs, texts and one
// DIMENSION per dimension, naming the block written for it.
#include <cmath>
#include <string>
#include <utility>

#include "base/assert.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "base/color.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_number.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_writer_internal.h"
#include "kernel/right_angles.h"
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
  const double a = Radians(f.SenKakudoArr[i]);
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

// The text attachment (group 71) and the measured value (42), a real with its decimal point.
void dimension_value(DxfOut& o, const SunpouRecord& d) {
  o.pair(" 71", "    5");
  if (d.ChiMoji.find('.') == std::string::npos)
    o.pair(" 42", std::string(DxfTrim(d.ChiMoji)) + ".0");
  else o.pair(" 42", d.ChiMoji);
}

// The text the program shows for the dimension, for the readers that draw a dimension from its
// definition points and would otherwise show a measurement of their own ("200.0000" for
// "200.0", "30.0000" for "φ30.0", an angle for an arc length); two deviations that differ are
// stacked after the number.
std::string shown_text(int kind, const SunpouRecord& d) {
  const DxfSunpouHyouji h = DxfSunpouHyoujiOf(kind, d);
  if (h.upper.empty() && h.lower.empty()) return h.text;
  return h.text + "\\S" + h.upper + "^" + h.lower + ";";
}

void point3(DxfOut& o, const char* cx, const char* cy, const char* cz, double x, double y) {
  o.real(cx, x);
  o.real(cy, y);
  o.pair(cz, "0.0");
}

// The end of a DIMENSION: its prefix, suffix and tolerances for this program's reader, as
// extended data that other readers pass over; for an arc length written as the angle between
// the radii to its ends, also its kind and the point on the arc it measures.
void dimension_tail(DxfOut& o, int kind, const SunpouRecord& d,
                    const SunpouPoint* on_arc = nullptr) {
  o.pair("1001", kDxfAppName);
  o.text("1000", DxfSunpouMojiRetsu(d, kind));
  if (on_arc != nullptr) {
    o.pair("1070", std::to_string(kind));
    point3(o, "1010", "1020", "1030", on_arc->X, on_arc->Y);
  }
  o.line("  0");
}

// The two points of an extension line of a two-line angle in the order readers take its
// direction: from the one nearer the vertex to the one farther out along the ray, so that the
// line points away from the vertex. A pick point where the arc crosses the ray gives the vertex
// as the start.
std::pair<SunpouPoint, SunpouPoint> outward(const SunpouPoint& v, const SunpouPoint& pick,
                                            const SunpouPoint& on_arc) {
  const double r = std::hypot(on_arc.X - v.X, on_arc.Y - v.Y);
  if (r == 0) return {pick, on_arc};
  const double t = ((pick.X - v.X) * (on_arc.X - v.X) + (pick.Y - v.Y) * (on_arc.Y - v.Y)) / r;
  if (std::fabs(t - r) < kPickTolerance) return {v, on_arc};
  if (t < r) return {pick, on_arc};
  return {on_arc, pick};
}

// The DIMENSION entity's opening groups: layer, block, style, definition and text points.
void dimension_head(DxfOut& o, const std::string& block, const SunpouPoint& p10, double x11,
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

// A three-point angle whose vertex P3 lies on a circle of the drawing: its ends P1 and P5,
// the arc through P2. `flags` is the group 70 value of its kind.
void angle_at_circle(DxfOut& o, const std::string& block, int kind, const SunpouRecord& d,
                     double tx, double ty, const char* flags) {
  dimension_head(o, block, d.P3, tx, ty);
  type_and_text(o, flags, kind, d);
  dimension_value(o, d);
  point3(o, " 13", " 23", " 33", d.P1.X, d.P1.Y);
  point3(o, " 14", " 24", " 34", d.P5.X, d.P5.Y);
  point3(o, " 15", " 25", " 35", d.P2.X, d.P2.Y);
  dimension_tail(o, kind, d);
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
  const double a = Radians(f.SenKakudoArr[i]);
  const double t = (d.P3.X - f.SenX1[i]) * std::cos(a) + (d.P3.Y - f.SenY1[i]) * std::sin(a);
  return near(f.SenX1[i] + t * std::cos(a), f.SenY1[i] + t * std::sin(a), d.P4.X, d.P4.Y);
}

void dimension(Form1& f, DxfOut& o, int kind, const SunpouRecord& d, const std::string& block) {
  const double a = Radians(d.A), b = Radians(d.B);
  const SinCos ta = exact_sin_cos(a), tb = exact_sin_cos(b);
  const double tx = d.P2.X + d.C * ta.cos, ty = d.P2.Y + d.C * ta.sin;
  const SunpouPoint on_b{d.P2.X + d.C * tb.cos, d.P2.Y + d.C * tb.sin};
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
      dimension_head(o, block, d.P1, d.P2.X, d.P2.Y);
      type_and_text(o,
                    kind == SunpouShurui::Horizontal || kind == SunpouShurui::Vertical || width
                        ? "    32"
                        : "    1",
                    kind, d);
      dimension_value(o, d);
      point3(o, " 13", " 23", " 33", d.P3.X, d.P3.Y);
      point3(o, " 14", " 24", " 34", d.P4.X, d.P4.Y);
      if (kind == SunpouShurui::Vertical) o.pair(" 50", "90.0");
      if (width) o.real(" 50", std::fmod(d.B, 90) == 0 ? d.B + 360 : d.B);
      dimension_tail(o, kind, d);
      break;
    }
    case SunpouShurui::Diameter:
    case SunpouShurui::Radius:
      f.DxfHandle = static_cast<std::int16_t>(f.DxfHandle + 2);
      dimension_head(o, block, d.P1, d.P2.X, d.P2.Y);
      type_and_text(o, kind == SunpouShurui::Diameter ? "    131" : "    132", kind, d);
      dimension_value(o, d);
      point3(o, " 15", " 25", " 35", d.P5.X, d.P5.Y);
      o.pair(" 40", "0.0");
      dimension_tail(o, kind, d);
      break;
    case SunpouShurui::ArcLength: {
      if (!circle_through(f, d.P3.X, d.P3.Y)) return;
      const double from = std::atan2(d.P1.Y - d.P2.Y, d.P1.X - d.P2.X);
      double sweep = std::atan2(d.P5.Y - d.P2.Y, d.P5.X - d.P2.X) - from;
      if (sweep < 0) sweep += 2 * kPi;
      if (sweep > kPi) {
        // A sweep beyond a half turn is no angle between two lines.
        angle_at_circle(o, block, kind, d, tx, ty, "    165");
        break;
      }
      // Up to a half turn, the angle between the radii to the ends of its arc, which every
      // reader draws (not all draw a three-point angle), with the length as its text; this
      // program's reader knows it by its extended data.
      const double mid = from + sweep / 2;
      dimension_head(o, block, d.P1, tx, ty);
      type_and_text(o, "    2", kind, d);
      dimension_value(o, d);
      point3(o, " 13", " 23", " 33", d.P2.X, d.P2.Y);
      point3(o, " 14", " 24", " 34", d.P5.X, d.P5.Y);
      point3(o, " 15", " 25", " 35", d.P2.X, d.P2.Y);
      const SinCos m = exact_sin_cos(mid);
      point3(o, " 16", " 26", " 36", d.P2.X + d.C * m.cos, d.P2.Y + d.C * m.sin);
      dimension_tail(o, kind, d, &d.P3);
      break;
    }
    case SunpouShurui::Angle:
      if (line_through(f, d.P3.X, d.P3.Y) && line_through(f, d.P4.X, d.P4.Y)) {
        if (LeadingNumber(d.ChiMoji) > 180) {
          // Two lines bound an angle below 180 degrees in DXF (the one holding the arc point):
          // the reflex angle is a three-point angle, from the ray of P4 counter-clockwise to
          // the ray of P3 about the vertex, its arc through the point at B.
          dimension_head(o, block, on_b, tx, ty);
          type_and_text(o, "    37", kind, d);
          dimension_value(o, d);
          const bool on_vertex = near(d.P4.X, d.P4.Y, d.P2.X, d.P2.Y) ||
                                 near(d.P3.X, d.P3.Y, d.P2.X, d.P2.Y);
          const SunpouPoint& from = on_vertex ? d.P1 : d.P4;
          const SunpouPoint& to = on_vertex ? d.P5 : d.P3;
          point3(o, " 13", " 23", " 33", from.X, from.Y);
          point3(o, " 14", " 24", " 34", to.X, to.Y);
          point3(o, " 15", " 25", " 35", d.P2.X, d.P2.Y);
          dimension_tail(o, kind, d);
          break;
        }
        // The first extension line 13 to 14 on the ray of P3, the second 15 to 10 on the ray of
        // P4, each pointing away from the vertex, the arc counter-clockwise from the second.
        const auto [p13, p14] = outward(d.P2, d.P3, d.P5);
        const auto [p15, p10] = outward(d.P2, d.P4, d.P1);
        dimension_head(o, block, p10, tx, ty);
        type_and_text(o, "    2", kind, d);
        dimension_value(o, d);
        point3(o, " 13", " 23", " 33", p13.X, p13.Y);
        point3(o, " 14", " 24", " 34", p14.X, p14.Y);
        point3(o, " 15", " 25", " 35", p15.X, p15.Y);
        point3(o, " 16", " 26", " 36", on_b.X, on_b.Y);
        dimension_tail(o, kind, d);
      } else if (circle_through(f, d.P3.X, d.P3.Y)) {
        angle_at_circle(o, block, kind, d, tx, ty, "    37");
      }
      break;
    default: VN_ASSERT(false, "a dimension kind the writer does not walk");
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
    const double a = Radians(m.Kakudo), h = m.Takasa;
    o.line("TEXT");
    o.pair("8", "0");
    o.pair(" 62", colour_number(m.Iro, ColourOf::Text));
    // Exact at the right angles: a text turned by 90 or 180 degrees sits on round numbers.
    const SinCos t = exact_sin_cos(a);
    o.plain(" 10", m.X + h * t.sin);
    o.plain(" 20", m.Y - h * t.cos);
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
  o.dimension = true;
  DxfEachSunpouBlock(f, [&](int kind, const SunpouRecord& d, const std::string& block) {
    dimension(f, o, kind, d, block);
  });
  o.dimension = false;
}

}  // namespace vn
