// The distance dimensions (horizontal, vertical, aligned) on the canvas. Left clicks collect
// what is to be measured (snapped points, lines, circles) and commit the provisional dimension
// left on the screen; a middle click decides the two measured points, marks them and places the
// provisional dimension with its line through the click; further middle clicks move it. In
// continuous mode a left click on a point or an axis-parallel line chains the next dimension at
// once.
#include "annotate/commands/linear_dimension.h"

#include <cmath>
#include <string>

#include "select/dimension_kinds.h"
#include "select/dimension_lists.h"
#include "select/dimension_records.h"
#include "state/form1.h"
#include "base/color.h"
#include "base/numeric.h"
#include "select/snap.h"
#include "interaction/value_boxes.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "select/value_rows.h"

namespace vn {

namespace {

bool marker_used(const Form1& f, int slot) { return f.BatuTenFlag[slot] == BatuTenFlag::InUse; }

bool axis_parallel(double a) { return a == 0 || a == 90 || a == 180 || a == 270; }

using value_keys::prompt;

// Into register 100, else 101, else nowhere.
bool take_register(Slots<std::int32_t>& reg, std::int32_t n) {
  if (reg[100] == 0) {
    reg[100] = n;
    return true;
  }
  if (reg[101] == 0) reg[101] = n;
  return false;
}

// Whether a provisional dimension stands: a full kind places none, and its message stays in
// the prompt box instead of the name of the measurement.
bool place(Form1& f, double x, double y) {
  f.SunpouIchiX = static_cast<float>(x);
  f.SunpouIchiY = y;
  HeikouSunpouSet(f, x, y);
  EnhozonClear(f);
  BatuTenClear(f);
  return f.SunpouKariHyouji != 0;
}

void clear_lines(Form1& f) {
  SenhozonClear(f);
  f.SenKouho[100] = 0;
  f.SenKouho[101] = 0;
}

// The dimension placed at (x, y) and the picked lines let go; the measurement is named in the
// prompt box when the dimension stands.
StepFlow place_and_name(Form1& f, double x, double y, const char* measurement) {
  const bool placed = place(f, x, y);
  clear_lines(f);
  if (placed) prompt(f, measurement);
  return StepFlow::kGoOn;
}

// Where circle i of the pick list was picked; the circle's centre when the list has no such
// entry.
double picked_x(const Form1& f, int i, std::int32_t c) {
  return f.EnhozonX.Upper() >= i ? f.EnhozonX[i] : f.EnCX[c];
}
double picked_y(const Form1& f, int i, std::int32_t c) {
  return f.EnhozonY.Upper() >= i ? f.EnhozonY[i] : f.EnCY[c];
}

// The next dimension of a chain to (lx, ly): a line's first end or the snapped point.
// Returns false for the aligned kind, which does not chain.
bool chain(Form1& f, double lx, double ly, bool on_line) {
  const std::int16_t kind = f.SunpouShurui;
  if (kind != SunpouShurui::Horizontal && kind != SunpouShurui::Vertical) return false;
  const double p4x = f.BatuTenX[4], p4y = f.BatuTenY[4];
  const double p5x = f.BatuTenX[5], p5y = f.BatuTenY[5];
  const double p6x = f.BatuTenX[6], p6y = f.BatuTenY[6];
  if (f.CtrlFlag == CtrlFlag::Up) {
    if (kind == SunpouShurui::Horizontal) {
      const bool near4 = std::fabs(lx - p4x) < std::fabs(lx - p5x);
      const double kx = near4 ? p4x : p5x, ky = near4 ? p4y : p5y;
      BatuTenStock(f, lx, on_line ? ky : ly);
      BatuTenStock(f, kx, ky);
      HeikouSunpouSet(f, (lx + kx) / 2, p6y);
    } else {
      const bool near4 = std::fabs(ly - p4y) < std::fabs(ly - p5y);
      const double kx = near4 ? p4x : p5x, ky = near4 ? p4y : p5y;
      BatuTenStock(f, on_line ? kx : lx, ly);
      BatuTenStock(f, kx, ky);
      HeikouSunpouSet(f, p6x, (ly + ky) / 2);
    }
    BatuTenClear(f);
    if (on_line) EnhozonClear(f);
    return true;
  }
  const double kx = f.RenzokuKitenX, ky = f.RenzokuKitenY;
  if (kind == SunpouShurui::Horizontal) {
    BatuTenStock(f, lx, on_line ? ky : ly);
    BatuTenStock(f, kx, ky);
    const double s = Sign(p6y - f.SunpouIchiY + 0.1);
    HeikouSunpouSet(f, (kx + lx) / 2, p6y + s * 1.5 * f.MojiTakasa);
  } else {
    BatuTenStock(f, on_line ? kx : lx, ly);
    BatuTenStock(f, kx, ky);
    const double s = Sign(p6x - f.SunpouIchiX + 0.1);
    HeikouSunpouSet(f, p6x + s * 1.5 * f.MojiTakasa, (ly + ky) / 2);
  }
  BatuTenClear(f);
  return true;
}

StepFlow left_click(Form1& f, double x, double y) {
  SunpouKariKettei(f, f.SunpouShurui, static_cast<std::uint8_t>(f.SunpouBangou));
  Sunpou2Kesu(f);
  KrickTenKensaku(f, x, y);
  if (f.TenKensakuSu == 0) {
    SenSentak(f, x, y);
    EnSentak(f, x, y);
    if (f.SenKouho[0] != 0) {
      const std::int32_t l = f.SenKouho[0];
      if (!axis_parallel(f.SenKakudoArr[l])) {
        take_register(f.SenKouho, l);
        return StepFlow::kGoOn;
      }
      if (f.SunpouRenzokuMode == SunpouRenzokuMode::Chained)
        return chain(f, f.SenX1[l], f.SenY1[l], true) ? StepFlow::kEnd : StepFlow::kGoOn;
      if (take_register(f.SenKouho, l)) {
        f.RenzokuKitenX = f.SenX1[l];
        f.RenzokuKitenY = f.SenY1[l];
      }
      return StepFlow::kGoOn;
    }
    if (f.EnKouho[0] != 0) {
      if (take_register(f.EnKouho, f.EnKouho[0]) && f.Enhozon.Upper() >= 1) f.Enhozon[1] = 0;
    }
    return StepFlow::kGoOn;
  }
  const double tx = f.TenKensakuX[0], ty = f.TenKensakuY[0];
  if (f.SenKouho[0] != 0) f.SenKouho[102] = f.SenKouho[0];
  if (f.EnKouho[0] != 0) take_register(f.EnKouho, f.EnKouho[0]);
  if (f.SunpouRenzokuMode == SunpouRenzokuMode::Chained)
    return chain(f, tx, ty, false) ? StepFlow::kEnd : StepFlow::kGoOn;
  if (!marker_used(f, 0)) {
    BatuTenStock(f, tx, ty);
    if (f.SenKouho[100] == 0) {
      f.RenzokuKitenX = tx;
      f.RenzokuKitenY = ty;
    }
  } else if (!marker_used(f, 1)) {
    BatuTenStock(f, tx, ty);
  }
  return StepFlow::kGoOn;
}

// Both ends of line n measured (cases 8 and 9); an infinite construction line ends the press.
StepFlow measure_line(Form1& f, std::int32_t n, double x, double y) {
  if (f.SenMugen[n] == 1) return StepFlow::kEnd;
  BatuTenClear(f);
  BatuTenStock(f, f.SenX1[n], f.SenY1[n]);
  BatuTenStock(f, f.SenX2[n], f.SenY2[n]);
  place(f, x, y);
  clear_lines(f);
  return StepFlow::kGoOn;
}

StepFlow middle_click(Form1& f, double x, double y) {
  const std::int16_t kind = f.SunpouShurui;
  if (f.SunpouKariHyouji > 0) {
    f.SunpouBangou = 0;
    SunpouZukeiKesu(f, kind, f.SunpouBangou);
    HeikouSunpouSet(f, x, y);
    EnhozonClear(f);
    return StepFlow::kEnd;
  }
  if (marker_used(f, 1)) {
    return place_and_name(f, x, y, "点と点の距離");
  }
  if (marker_used(f, 0) && f.SenKouho[100] != 0) {
    SuisenAshi(f, f.SenKouho[100], f.BatuTenX[0], f.BatuTenY[0]);
    BatuTenStock(f, f.SuisenAshiX, f.SuisenAshiY);
    SenhozonClear(f);
    return place_and_name(f, x, y, "点と垂直線点の距離");
  }
  if (marker_used(f, 0) && f.EnKouho[100] != 0) {
    const std::int32_t c = f.EnKouho[100];
    const double px = f.BatuTenX[0], py = f.BatuTenY[0];
    const double cx = f.EnCX[c], cy = f.EnCY[c], r = f.EnR[c];
    const double d = std::hypot(cx - px, cy - py);
    SenKakudoSeppen(f, px, py, cx, cy);
    const double a = Radians(f.SenKakudo);
    const double e = std::hypot(picked_x(f, 0, c) - px, picked_y(f, 0, c) - py);
    const double t = std::fabs(std::fabs(r - d) - e) < std::fabs((r + d) - e) ? d - r : d + r;
    BatuTenStock(f, px + t * std::cos(a), py + t * std::sin(a));
    return place_and_name(f, x, y, "点と円周点の距離");
  }
  if (f.EnKouho[101] != 0) {
    const std::int32_t c1 = f.EnKouho[100], c2 = f.EnKouho[101];
    const double x1 = f.EnCX[c1], y1 = f.EnCY[c1], r1 = f.EnR[c1];
    const double x2 = f.EnCX[c2], y2 = f.EnCY[c2], r2 = f.EnR[c2];
    const double a = Atn2(y2 - y1, x2 - x1);
    const double ux = std::cos(a), uy = std::sin(a);
    const double D = std::hypot(x2 - x1, y2 - y1);
    const double t1 = (picked_x(f, 0, c1) - x1) * ux + (picked_y(f, 0, c1) - y1) * uy;
    const double t2 = (picked_x(f, 1, c2) - x1) * ux + (picked_y(f, 1, c2) - y1) * uy;
    const double s1 = t1 < 0 ? -r1 : r1;
    const double s2 = t2 < D ? D - r2 : D + r2;
    BatuTenStock(f, x1 + s1 * ux, y1 + s1 * uy);
    BatuTenStock(f, x1 + s2 * ux, y1 + s2 * uy);
    const bool placed = place(f, x, y);
    f.EnKouho[100] = 0;
    f.EnKouho[101] = 0;
    clear_lines(f);
    if (placed) prompt(f, "円周点と円周点の距離 ");
    return StepFlow::kGoOn;
  }
  if (f.SenKouho[100] != 0 && f.EnKouho[100] != 0) {
    const std::int32_t c = f.EnKouho[100];
    const double cx = f.EnCX[c], cy = f.EnCY[c], r = f.EnR[c];
    SuisenAshi(f, f.SenKouho[100], cx, cy);
    const double fx = f.SuisenAshiX, fy = f.SuisenAshiY;
    BatuTenStock(f, fx, fy);
    SenKakudoSeppen(f, cx, cy, fx, fy);
    const double a = Radians(f.SenKakudo);
    const double ux = std::cos(a), uy = std::sin(a);
    const double t = (picked_x(f, 0, c) - cx) * ux + (picked_y(f, 0, c) - cy) * uy;
    const double s = t > 0 ? r : -r;
    BatuTenStock(f, cx + s * ux, cy + s * uy);
    return place_and_name(f, x, y, "円周点と円からの垂直線点の距離 ");
  }
  if (f.SenKouho[101] != 0) {
    const std::int32_t l1 = f.SenKouho[100], l2 = f.SenKouho[101];
    // Two lines of one direction on a horizontal or vertical dimension measure their first
    // ends; other pairs give no two points, so nothing is measured.
    if ((kind == SunpouShurui::Horizontal || kind == SunpouShurui::Vertical) && l1 != 0 &&
        f.SenKakudoArr[l1] == f.SenKakudoArr[l2]) {
      BatuTenStock(f, f.SenX1[l1], f.SenY1[l1]);
      BatuTenStock(f, f.SenX1[l2], f.SenY1[l2]);
      SenhozonClear(f);
      const bool placed = place(f, x, y);
      if (placed) prompt(f, "線と線の距離");
    }
    clear_lines(f);
    return StepFlow::kGoOn;
  }
  if (f.SenKouho[0] != 0) return measure_line(f, f.SenKouho[0], x, y);
  if (f.SenKouho[102] != 0) return measure_line(f, f.SenKouho[102], x, y);
  if (f.EnKouho[100] != 0) {
    const std::int32_t c = f.EnKouho[100];
    const double cx = f.EnCX[c], cy = f.EnCY[c], r = f.EnR[c];
    BatuTenClear(f);
    if (kind == SunpouShurui::Horizontal) {
      BatuTenStock(f, cx - r, cy);
      BatuTenStock(f, cx + r, cy);
      place(f, x, y);
    } else if (kind == SunpouShurui::Vertical) {
      BatuTenStock(f, cx, cy + r);
      BatuTenStock(f, cx, cy - r);
      place(f, x, y);
    }
    BatuTenClear(f);
    f.EnKouho[100] = 0;
    f.EnKouho[101] = 0;
    EnhozonClear(f);
    clear_lines(f);
    return StepFlow::kGoOn;
  }
  clear_lines(f);
  return StepFlow::kGoOn;
}

}  // namespace

StepFlow distance_dimension_block(Form1& f, MouseDownPress& p) {
  if (p.Button == 1) return left_click(f, p.X, p.Y);
  if (p.Button == 4) return middle_click(f, p.X, p.Y);
  return StepFlow::kGoOn;
}

// 連続: switches continuous horizontal or vertical dimensioning on and off.
void Commandsunlenzoku_GotFocus(Form1& f) {
  Text1Kakudai(f);
  if (f.SunpouRenzokuMode == SunpouRenzokuMode::On) {
    f.Commandsunlenzoku->SetBackColor(kButtonFace);
    f.SunpouRenzokuMode = SunpouRenzokuMode::None;
    return;
  }
  // Only the horizontal and vertical dimensions chain; a chain under way starts again.
  if (f.SunpouShurui != SunpouShurui::Horizontal && f.SunpouShurui != SunpouShurui::Vertical)
    return;
  f.Text1->SetText(
      "相対寸法表示\r\n[Ctrl]キーを押さえながら寸法を表示すると、絶対連続表示となる。");
  f.Commandsunlenzoku->SetBackColor(kArmedButtonColour);
  f.SunpouRenzokuMode = SunpouRenzokuMode::On;
}

void continuous_dimension_reset(Form1& f) {
  f.Commandsunlenzoku->SetBackColor(kButtonFace);
  f.SunpouRenzokuMode = SunpouRenzokuMode::None;
}

}  // namespace vn
