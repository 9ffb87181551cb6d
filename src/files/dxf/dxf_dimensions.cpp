// The dimensions of a DXF file made again after the read. The file's own graphics of a
// dimension (its anonymous block) are not used: each DIMENSION is matched with the points,
// lines and circles it measures in the drawing just read, and the dimension commands build it
// anew from them, with the value measured again. The block's text gives back the text size and,
// from files this program wrote, the prefix, suffix and tolerances.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_pairs.h"
#include "kernel/vec.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "state/form1.h"
#include "select/dimension_kinds.h"
#include "select/dimension_lists.h"
#include "select/dimension_records.h"

namespace vn {

namespace {

constexpr double kOnTolerance = 0.0008;
constexpr std::int16_t kMostRebuilt = 1000;

void set_box(TextBox* box, const std::string& text) {
  if (box != nullptr) box->SetText(text);
}

std::vector<std::string> split_commas(const std::string& s) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = s.find(',', from);
    pieces.push_back(s.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return pieces;
    from = comma + 1;
  }
}

// The boxes as a user would fill them for this dimension: text size, tolerances and extra text
// from the first text of its block. Without a text of its block the boxes stay as they are.
void fill_boxes(Form1& f, const DxfSunpouRecord& d) {
  for (std::int32_t i = 1; i <= f.DxfAnonMojiKazu; ++i) {
    const DxfAnonMojiRecord& t = f.DxfAnonMojiHyou[static_cast<std::size_t>(i)];
    if (t.name != d.block) continue;
    set_box(f.TxtBairitu, FormatSingle(t.height));
    set_box(f.Textx, "0");
    set_box(f.Texty, "0");
    set_box(f.TextMoji, "");
    const std::string& packed = d.packed.empty() ? t.text : d.packed;
    if (DxfTrim(d.text).empty() || DxfTrim(packed).empty()) return;
    if (packed.find(',') == std::string::npos) return;
    const std::vector<std::string> p = split_commas(packed);
    if (p.size() == 5) {
      set_box(f.Textx, p[3]);
      set_box(f.Texty, p[4]);
    }
    // A suffix without a prefix keeps its comma: the box's text without one is a prefix.
    if (p.size() == 5 || p.size() == 3) set_box(f.TextMoji, p[0] + "," + p[2]);
    return;
  }
}

bool on_line(Form1& f, std::int32_t i, double x, double y) {
  SuisenAshi(f, i, x, y);
  return std::hypot(x - f.SuisenAshiX, y - f.SuisenAshiY) < kOnTolerance;
}

// The first line of the drawing that passes through both points, taken as infinite; 0 when none.
std::int32_t line_through(Form1& f, double ax, double ay, double bx, double by) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased) continue;
    if (on_line(f, i, ax, ay) && on_line(f, i, bx, by)) return i;
  }
  return 0;
}

// The circles and arcs through the point as candidates, the first also in the picked list.
void circles_through(Form1& f, double x, double y) {
  f.SenKouhoKazu = 0;
  EnSentak2(f, x, y);
}

bool inside_sweep(double a, double s, double e) {
  if (s < e) return s < a && a < e;
  return a > s || a < e;
}

// Whether a rotated dimension runs along its two points (p13 to p14): the distance between
// them, as an aligned dimension measures it (how some programs write an aligned dimension).
bool along_its_points(const DxfSunpouRecord& d) {
  const double dx = d.p14x - d.p13x, dy = d.p14y - d.p13y;
  if (!(std::hypot(dx, dy) > 0)) return false;
  const double t = Radians(d.angle);
  const Vec2 u{std::cos(t), std::sin(t)};
  const Vec2 w{dx, dy};
  return std::fabs(cross(u, w)) < 1e-9 * std::hypot(dx, dy);
}

void aligned(Form1& f, const DxfSunpouRecord& d, double width);

// False when the record's geometry is not in the drawing (nothing was made).
bool linear(Form1& f, const DxfSunpouRecord& d, double width) {
  BatuTenClear(f);
  std::int16_t kind = SunpouShurui::None;
  if (d.angle == 90 || d.angle == 270) {
    BatuTenStock(f, d.p13x, d.p13y);
    BatuTenStock(f, d.p14x, d.p14y);
    kind = SunpouShurui::Vertical;
  } else if (d.angle != 0 && d.angle != 180) {
    // A rotated dimension measures from p13 across to the line through p10 and p14.
    f.DxfSunpouSen1 = line_through(f, d.p10x, d.p10y, d.p14x, d.p14y);
    BatuTenStock(f, d.p13x, d.p13y);
    if (f.DxfSunpouSen1 != 0) {
      SuisenAshi(f, f.DxfSunpouSen1, d.p13x, d.p13y);
      BatuTenStock(f, f.SuisenAshiX, f.SuisenAshiY);
      kind = SunpouShurui::Width;
    } else if (along_its_points(d)) {
      aligned(f, d, width);
      return true;
    }
  } else {
    BatuTenStock(f, d.p13x, d.p13y);
    BatuTenStock(f, d.p14x, d.p14y);
    kind = SunpouShurui::Horizontal;
  }
  if (kind == SunpouShurui::None) return false;
  f.SunpouShurui = kind;
  f.GamenHaba = width;
  HeikouSunpouSet(f, d.p11x, d.p11y);
  BatuTenClear(f);
  return true;
}

void aligned(Form1& f, const DxfSunpouRecord& d, double width) {
  BatuTenClear(f);
  BatuTenStock(f, d.p13x, d.p13y);
  BatuTenStock(f, d.p14x, d.p14y);
  f.SunpouShurui = SunpouShurui::Parallel;
  f.GamenHaba = width;
  HeikouSunpouSet(f, d.p11x, d.p11y);
  BatuTenClear(f);
}

Vec2 line_direction(const Form1& f, std::int32_t i) {
  const double a = Radians(f.SenKakudoArr[i]);
  return {std::cos(a), std::sin(a)};
}

// The two pick points of an angle between two lines, and the point it is placed through; the
// arc point (group 16) or else the text point tells on which side of the lines it lies.
void angle_between(Form1& f, std::int32_t l1, std::int32_t l2, Vec2 pick1, Vec2 pick2, Vec2 place,
                   double width) {
  f.SenhozonX.Redim(std::max<long long>(f.SenhozonX.Upper(), 1));
  f.SenhozonY.Redim(std::max<long long>(f.SenhozonY.Upper(), 1));
  f.SenhozonX[0] = pick1.x, f.SenhozonY[0] = pick1.y;
  f.SenhozonX[1] = pick2.x, f.SenhozonY[1] = pick2.y;
  f.GamenHaba = width;
  f.SunpouMigiKrick = 0;
  f.EnKouho[0] = 0;
  KakudoSunpouSet(f, place.x, place.y, l1, l2);
}

// An angle between two lines (p10 and p15 on one, p13 and p14 on the other) is the angle of the
// sector their crossing cuts out that holds the arc point: below 180 degrees, as DXF has it. Its
// rays are taken through the file's points on them that lie in that sector (the points the
// angle was measured from, in our own files), else through points the sector's radius out.
bool angle_of_lines(Form1& f, const DxfSunpouRecord& d, double width) {
  f.DxfSunpouSen1 = line_through(f, d.p10x, d.p10y, d.p15x, d.p15y);
  f.DxfSunpouSen2 = line_through(f, d.p13x, d.p13y, d.p14x, d.p14y);
  f.SunpouShurui = SunpouShurui::Angle;
  const std::int32_t l1 = f.DxfSunpouSen1, l2 = f.DxfSunpouSen2;
  if (l1 == 0 || l2 == 0) return false;
  const Vec2 u1 = line_direction(f, l1), u2 = line_direction(f, l2);
  const Vec2 a1{f.SenX1[l1], f.SenY1[l1]}, a2{f.SenX1[l2], f.SenY1[l2]};
  const Vec2 text{d.p11x, d.p11y};
  const double det = cross(u1, u2);
  if (std::fabs(det) < 1e-12) {
    // Parallel lines: the angle command says there is no crossing.
    angle_between(f, l1, l2, text, text, text, width);
    return true;
  }
  const Vec2 v = a1 + (cross(a2 - a1, u2) / det) * u1;
  const Vec2 arc = std::isfinite(d.p16x) && std::isfinite(d.p16y) ? Vec2{d.p16x, d.p16y} : text;
  const Vec2 w = arc - v;
  const Vec2 r1 = cross(w, u2) / det < 0 ? -u1 : u1;
  const Vec2 r2 = cross(u1, w) / det < 0 ? -u2 : u2;
  const double reach = std::max(std::hypot(w.x, w.y), 1.0);
  const bool arc_given = std::isfinite(d.p16x) && std::isfinite(d.p16y);
  auto on_arc = [&](Vec2 q) {
    return std::fabs(std::hypot(q.x - v.x, q.y - v.y) - reach) < kOnTolerance;
  };
  auto on_ray = [&](Vec2 ray, Vec2 first, Vec2 second) {
    const bool first_on = dot(first - v, ray) > kOnTolerance;
    const bool second_on = dot(second - v, ray) > kOnTolerance;
    // Of two points on the ray, the one off the dimension arc: our own files give the point
    // measured from with the end of the arc, in the order that points the line outwards.
    if (first_on && second_on && arc_given && on_arc(first) && !on_arc(second)) return second;
    if (first_on) return first;
    if (second_on) return second;
    return v + reach * ray;
  };
  const Vec2 pick1 = on_ray(r1, {d.p15x, d.p15y}, {d.p10x, d.p10y});
  const Vec2 pick2 = on_ray(r2, {d.p13x, d.p13y}, {d.p14x, d.p14y});
  // The text point places the angle when it lies in the sector too.
  const Vec2 t = text - v;
  const bool text_inside = cross(t, r2) / cross(r1, r2) > 0 && cross(r1, t) / cross(r1, r2) > 0;
  angle_between(f, l1, l2, pick1, pick2, text_inside ? text : arc, width);
  return true;
}

// Whether the direction of a from c is the direction `degrees`.
bool same_direction(Vec2 c, Vec2 a, double degrees) {
  const Vec2 u = a - c;
  const double t = Radians(degrees);
  const Vec2 e{std::cos(t), std::sin(t)};
  return std::hypot(u.x, u.y) > 0 && std::fabs(std::atan2(cross(u, e), dot(u, e))) < 1e-6;
}

// Of the circles and arcs through p10, one centred at p15: preferably the one whose ends lie in
// the directions of p13 and p14 (the ends of the dimension arc written with it), else the first.
std::int32_t arc_of_three_points(Form1& f, const DxfSunpouRecord& d, bool& ends_match) {
  EnhozonClear(f);
  circles_through(f, d.p10x, d.p10y);
  ends_match = false;
  std::int32_t first = 0;
  const Vec2 c{d.p15x, d.p15y};
  for (std::int32_t k = 0; k < f.EnKouhoKazu; ++k) {
    const std::int32_t i = f.EnKouho[k];
    if (!(std::fabs(f.EnCX[i] - d.p15x) < kOnTolerance &&
          std::fabs(f.EnCY[i] - d.p15y) < kOnTolerance))
      continue;
    if (first == 0) first = i;
    const double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
    const Vec2 a{d.p13x, d.p13y}, b{d.p14x, d.p14y};
    if ((same_direction(c, a, s) && same_direction(c, b, e)) ||
        (same_direction(c, a, e) && same_direction(c, b, s))) {
      ends_match = true;
      return i;
    }
  }
  return first;
}

// An angle of three points: the angle of an arc of the drawing (p10 on it, p15 its centre), or
// the angle between the two lines through the vertex p15 and p13, p14 (how a reflex angle
// between lines is written); the text point places it on its side.
bool angle_of_three_points(Form1& f, const DxfSunpouRecord& d, double width) {
  bool ends_match = false;
  const std::int32_t arc = arc_of_three_points(f, d, ends_match);
  f.SunpouShurui = SunpouShurui::Angle;
  const std::int32_t l1 = line_through(f, d.p15x, d.p15y, d.p13x, d.p13y);
  const std::int32_t l2 = line_through(f, d.p15x, d.p15y, d.p14x, d.p14y);
  if ((arc == 0 || !ends_match) && l1 != 0 && l2 != 0 && l1 != l2) {
    const Vec2 v{d.p15x, d.p15y}, text{d.p11x, d.p11y}, at{d.p10x, d.p10y};
    // The arc point decides the side; the text point places the angle when it agrees.
    auto inside = [&](Vec2 q) {
      const Vec2 a = Vec2{d.p13x, d.p13y} - v, b = Vec2{d.p14x, d.p14y} - v, t = q - v;
      double lo = std::atan2(a.y, a.x), hi = std::atan2(b.y, b.x), m = std::atan2(t.y, t.x);
      if (lo > hi) std::swap(lo, hi);
      return lo < m && m < hi;
    };
    angle_between(f, l1, l2, {d.p13x, d.p13y}, {d.p14x, d.p14y},
                  inside(text) == inside(at) ? text : at, width);
    return true;
  }
  if (arc == 0) return false;
  f.GamenHaba = width;
  f.SunpouMigiKrick = 0;
  f.EnKouho[0] = arc;
  KakudoSunpouSet(f, d.p11x, d.p11y, f.DxfSunpouSen1, f.DxfSunpouSen2);
  f.EnKouho[0] = 0;
  return true;
}

bool arc_length(Form1& f, const DxfSunpouRecord& d, double width) {
  bool ends_match = false;
  std::int32_t arc = arc_of_three_points(f, d, ends_match);
  if (arc == 0) {
    f.EnKouho[0] = 0;
    return false;
  }
  f.GamenHaba = width;
  f.SunpouMigiKrick = 0;
  if (!ends_match && f.EnKouhoKazu > 1) {
    // Of the arcs through p10, the one whose sweep holds the text point.
    arc = 0;
    for (std::int32_t k = 0; k < f.EnKouhoKazu && arc == 0; ++k) {
      const std::int32_t c = f.EnKouho[k];
      const double a = SenKakudoSeppen(f.EnCX[c], f.EnCY[c], d.p11x, d.p11y).SenKakudo;
      if (inside_sweep(a, f.EnKaishiKaku[c], f.EnShuuryouKaku[c])) arc = c;
    }
  }
  if (arc != 0) {
    f.SunpouShurui = SunpouShurui::ArcLength;
    EnkoSunpouSet(f, d.p11x, d.p11y, arc);
  }
  f.EnKouho[0] = 0;
  return arc != 0;
}

// A diameter (p10 and p15 the ends of the diameter) or a radius (p10 the centre, p15 on the
// circle): of the circles through p15, the one of that centre, else the first.
bool circle_kind(Form1& f, const DxfSunpouRecord& d, double width, bool diameter) {
  SenhozonClear(f);
  EnhozonClear(f);
  circles_through(f, d.p15x, d.p15y);
  if (f.Enhozon.Upper() < 0 || f.Enhozon[0] == 0) return false;
  std::int32_t c = f.Enhozon[0];
  const double cx = diameter ? (d.p10x + d.p15x) / 2 : d.p10x;
  const double cy = diameter ? (d.p10y + d.p15y) / 2 : d.p10y;
  for (std::int32_t k = 0; k < f.EnKouhoKazu; ++k) {
    const std::int32_t i = f.EnKouho[k];
    if (std::fabs(f.EnCX[i] - cx) < kOnTolerance && std::fabs(f.EnCY[i] - cy) < kOnTolerance) {
      c = i;
      break;
    }
  }
  f.SunpouShurui = diameter ? SunpouShurui::Diameter : SunpouShurui::Radius;
  f.GamenHaba = width;
  if (diameter) ChokkeiSunpouSet(f, d.p11x, d.p11y, c);
  else HankeiSunpouSet(f, d.p11x, d.p11y, c);
  return true;
}

// The three-point form of an arc length written as a two-line angle: p10 on the arc, p15 its
// centre, p13 and p14 the ends of the dimension arc.
DxfSunpouRecord arc_length_of_two_lines(const DxfSunpouRecord& d) {
  DxfSunpouRecord a = d;
  a.type = 165;
  a.p15x = d.p13x, a.p15y = d.p13y;
  a.p13x = d.p10x, a.p13y = d.p10y;
  a.p10x = d.on_arc_x, a.p10y = d.on_arc_y;
  return a;
}

}  // namespace

int DxfSunpouFukugen(Form1& f) {
  set_box(f.TextMoji, "");
  const double width = f.GamenHaba;
  set_box(f.Textx, "0");
  set_box(f.Texty, "0");
  f.DxfSunpouFlag = DxfSunpouFlag::Reading;
  // Past the first 1000 records nothing is made: those are not made, as a record whose
  // geometry is missing is not.
  int not_made = f.DxfSunpouKazu > kMostRebuilt ? f.DxfSunpouKazu - kMostRebuilt : 0;
  if (f.DxfSunpouKazu > kMostRebuilt) f.DxfSunpouKazu = kMostRebuilt;
  // The values are the measured ones: the automatic size would change every text size.
  f.JidouBairitu = JidouBairitu::Off;
  if (f.Commandjibairitu != nullptr) f.Commandjibairitu->SetBackColor(kButtonFace);
  const std::int16_t count = f.DxfSunpouKazu;
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < f.DxfSunpouTable.size();
       ++i) {
    DxfSunpouRecord d = f.DxfSunpouTable[static_cast<std::size_t>(i)];
    fill_boxes(f, d);
    bool made = true;
    if (d.packed_kind == SunpouShurui::ArcLength && (d.type & 0x0F) == 2) {
      // This program's arc length, written as the angle between the radii to its ends (13 and
      // 15 the centre, 10 and 14 the ends of the dimension arc): read as the three-point form.
      d = arc_length_of_two_lines(d);
    }
    switch (d.type) {
      case 32:
      case 128:
      case 160: made = linear(f, d, width); break;
      case 1:
      case 33:
      case 129:
      case 161: aligned(f, d, width); break;
      case 2:
      case 34:
      case 130:
      case 162: made = angle_of_lines(f, d, width); break;
      case 37: made = angle_of_three_points(f, d, width); break;
      case 165: made = arc_length(f, d, width); break;
      case 3:
      case 35:
      case 131:
      case 163: made = circle_kind(f, d, width, true); break;
      case 4:
      case 36:
      case 132:
      case 164: made = circle_kind(f, d, width, false); break;
      default: made = false; break;
    }
    if (!made) ++not_made;
    f.Senshu = 0;
    SunpouKariKettei(f, f.SunpouShurui, 0);
  }
  f.DxfSunpouFlag = DxfSunpouFlag::Drawn;
  Sunpou2Kesu(f);
  EnhozonClear(f);
  SenhozonClear(f);
  // A marker left by a rotated dimension whose line was not found goes with the pass.
  BatuTenClear(f);
  f.GamenHaba = width;
  return not_made;
}

int DxfYomikomiAto(Form1& f) { return f.DxfSunpouKazu > 0 ? DxfSunpouFukugen(f) : 0; }

std::string DxfSunpouFukugenHoukoku(int not_made) {
  if (not_made <= 0) return "";
  return "寸法にできなかった図形: DIMENSION " + std::to_string(not_made);
}

}  // namespace vn
