// The dimensions of a DXF file made again after the read. The file's own graphics of a
// dimension (its anonymous block) are not used: each DIMENSION is matched with the points,
// lines and circles it measures in the drawing just read, and the dimension commands build it
// anew from them, with the value measured again. The block's text gives back the text size and,
// from files this program wrote, the prefix, suffix and tolerances.
#include <cmath>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_pairs.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "state/form1.h"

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
    if (DxfTrim(d.text).empty() || DxfTrim(t.text).empty()) return;
    if (t.text.find(',') == std::string::npos) return;
    const std::vector<std::string> p = split_commas(t.text);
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
    if (f.SenJoutai[i] == 0) continue;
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

void linear(Form1& f, const DxfSunpouRecord& d, double width) {
  BatuTenClear(f);
  std::int16_t kind = 0;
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
    }
  } else {
    BatuTenStock(f, d.p13x, d.p13y);
    BatuTenStock(f, d.p14x, d.p14y);
    kind = SunpouShurui::Horizontal;
  }
  if (kind == 0) return;
  f.SunpouShurui = kind;
  f.GamenHaba = width;
  f.Up.HeikouSunpouSet(f, d.p11x, d.p11y);
  BatuTenClear(f);
}

void aligned(Form1& f, const DxfSunpouRecord& d, double width) {
  BatuTenClear(f);
  BatuTenStock(f, d.p13x, d.p13y);
  BatuTenStock(f, d.p14x, d.p14y);
  f.SunpouShurui = SunpouShurui::Parallel;
  f.GamenHaba = width;
  f.Up.HeikouSunpouSet(f, d.p11x, d.p11y);
  BatuTenClear(f);
}

void angle_of_lines(Form1& f, const DxfSunpouRecord& d, double width) {
  f.DxfSunpouSen1 = line_through(f, d.p10x, d.p10y, d.p15x, d.p15y);
  f.DxfSunpouSen2 = line_through(f, d.p13x, d.p13y, d.p14x, d.p14y);
  f.SunpouShurui = SunpouShurui::Angle;
  if (f.DxfSunpouSen1 == 0 || f.DxfSunpouSen2 == 0) return;
  f.GamenHaba = width;
  // The text point stands for the pick point on both lines.
  f.SunpouMigiKrick = 1;
  f.EnKouho[0] = 0;
  f.Up.KakudoSunpouSet(f, d.p11x, d.p11y, f.DxfSunpouSen1, f.DxfSunpouSen2);
  f.SunpouMigiKrick = 0;
}

void angle_of_arc(Form1& f, const DxfSunpouRecord& d, double width) {
  EnhozonClear(f);
  circles_through(f, d.p10x, d.p10y);
  const std::int32_t first = f.EnKouhoKazu > 0 ? f.EnKouho[0] : 0;
  if (first != 0 && std::fabs(f.EnCX[first] - d.p15x) < kOnTolerance &&
      std::fabs(f.EnCY[first] - d.p15y) < kOnTolerance) {
    f.GamenHaba = width;
    f.SunpouMigiKrick = 0;
    if (d.type == 37) {
      f.SunpouShurui = SunpouShurui::Angle;
      f.Up.KakudoSunpouSet(f, d.p11x, d.p11y, f.DxfSunpouSen1, f.DxfSunpouSen2);
    } else {
      // An arc length: of the arcs through p10, the one whose sweep holds the text point.
      std::int32_t arc = 0;
      if (f.EnKouhoKazu == 1) {
        arc = first;
      } else {
        for (std::int32_t k = 0; k < f.EnKouhoKazu && arc == 0; ++k) {
          const std::int32_t c = f.EnKouho[k];
          const double a = SenKakudoSeppen(f.EnCX[c], f.EnCY[c], d.p11x, d.p11y).SenKakudo;
          if (inside_sweep(a, f.EnKaishiKaku[c], f.EnShuuryouKaku[c])) arc = c;
        }
      }
      if (arc != 0) {
        f.SunpouShurui = SunpouShurui::ArcLength;
        f.Up.EnkoSunpouSet(f, d.p11x, d.p11y, arc);
      }
    }
  }
  f.EnKouho[0] = 0;
}

void circle_kind(Form1& f, const DxfSunpouRecord& d, double width, bool diameter) {
  SenhozonClear(f);
  EnhozonClear(f);
  circles_through(f, d.p15x, d.p15y);
  if (f.Enhozon.Upper() < 0 || f.Enhozon[0] == 0) return;
  const std::int32_t c = f.Enhozon[0];
  f.SunpouShurui = diameter ? SunpouShurui::Diameter : SunpouShurui::Radius;
  f.GamenHaba = width;
  if (diameter) f.Up.ChokkeiSunpouSet(f, d.p11x, d.p11y, c);
  else f.Up.HankeiSunpouSet(f, d.p11x, d.p11y, c);
}

}  // namespace

void DxfSunpouFukugen(Form1& f) {
  set_box(f.TextMoji, "");
  const double width = f.GamenHaba;
  set_box(f.Textx, "0");
  set_box(f.Texty, "0");
  f.DxfSunpouFlag = -1;
  if (f.DxfSunpouKazu > kMostRebuilt) f.DxfSunpouKazu = kMostRebuilt;
  // The values are the measured ones: the automatic size would change every text size.
  f.JidouBairitu = 0;
  if (f.Commandjibairitu != nullptr) f.Commandjibairitu->SetBackColor(kButtonFace);
  const std::int16_t count = f.DxfSunpouKazu;
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < f.DxfSunpouTable.size();
       ++i) {
    const DxfSunpouRecord d = f.DxfSunpouTable[static_cast<std::size_t>(i)];
    fill_boxes(f, d);
    switch (d.type) {
      case 32:
      case 128:
      case 160: linear(f, d, width); break;
      case 1:
      case 33:
      case 129:
      case 161: aligned(f, d, width); break;
      case 2:
      case 34:
      case 130:
      case 162: angle_of_lines(f, d, width); break;
      case 37:
      case 165: angle_of_arc(f, d, width); break;
      case 3:
      case 35:
      case 131:
      case 163: circle_kind(f, d, width, true); break;
      case 4:
      case 36:
      case 132:
      case 164: circle_kind(f, d, width, false); break;
      default: break;
    }
    f.Senshu = 0;
    f.Up.SunpouKariKettei(f, f.SunpouShurui, 0);
  }
  f.DxfSunpouFlag = 0;
  f.Up.Sunpou2Kesu(f);
  EnhozonClear(f);
  SenhozonClear(f);
  // A marker left by a rotated dimension whose line was not found goes with the pass.
  BatuTenClear(f);
  f.GamenHaba = width;
}

void DxfYomikomiAto(Form1& f) {
  if (f.DxfSunpouKazu > 0) DxfSunpouFukugen(f);
}

}  // namespace vn
