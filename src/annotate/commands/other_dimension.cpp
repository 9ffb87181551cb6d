// The arc-length, angle, diameter, radius and width dimensions on the canvas. A left click
// commits the provisional dimension left on the screen and picks what is to be measured; a
// middle click (for the angle and the radius also a right one) places the provisional dimension
// through the click; further placing clicks move it, with the same picks.
#include "annotate/commands/other_dimension.h"

#include <cmath>

#include "base/assert.h"
#include "select/dimension_kinds.h"
#include "select/dimension_lists.h"
#include "select/dimension_records.h"
#include "select/pick_slots.h"
#include "state/form1.h"
#include "model/construction.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"

namespace vn {

namespace {

void commit(Form1& f, std::int16_t kind) {
  SunpouKariKettei(f, kind, 0);
  Sunpou2Kesu(f);
}

// Takes the provisional dimension off the screen before it is built again.
bool remove_provisional(Form1& f, std::int16_t kind) {
  if (f.SunpouKariHyouji == 0) return false;
  f.SunpouBangou = 0;
  SunpouZukeiKesu(f, kind, f.SunpouBangou);
  return true;
}

void arc_length(Form1& f, const MouseDownPress& p) {
  const std::int16_t kind = SunpouShurui::ArcLength;
  if (p.Button == kLeftButton) {
    commit(f, kind);
    EnSentak(f, p.X, p.Y);
    return;
  }
  if (p.Button != kMiddleButton) return;
  if (remove_provisional(f, kind)) {
    EnkoSunpouSet(f, p.X, p.Y, f.SunpouEnNo);
    EnhozonClear(f);
  } else if (slot_or_none(f.Enhozon, 0) != 0) {
    f.SunpouEnNo = f.Enhozon[0];
    EnkoSunpouSet(f, p.X, p.Y, f.SunpouEnNo);
    EnhozonClear(f);
  }
}

void angle(Form1& f, const MouseDownPress& p) {
  const std::int16_t kind = SunpouShurui::Angle;
  if (p.Button == kLeftButton) {
    commit(f, kind);
    SenSentak(f, p.X, p.Y);
    EnSentak(f, p.X, p.Y);
    return;
  }
  if (p.Button != kMiddleButton && p.Button != kRightButton) return;
  f.SunpouMigiKrick = p.Button == kRightButton ? 1 : 0;
  if (remove_provisional(f, kind)) {
    set_slot(f.SenhozonX, 0, f.KakudoKrickX1);
    set_slot(f.SenhozonY, 0, f.KakudoKrickY1);
    set_slot(f.SenhozonX, 1, f.KakudoKrickX2);
    set_slot(f.SenhozonY, 1, f.KakudoKrickY2);
    KakudoSunpouSet(f, p.X, p.Y, f.KakudoSen1, f.KakudoSen2);
  } else if (slot_or_none(f.Senhozon, 1) != 0) {
    f.KakudoSen1 = f.Senhozon[0];
    f.KakudoSen2 = f.Senhozon[1];
    KakudoSunpouSet(f, p.X, p.Y, f.KakudoSen1, f.KakudoSen2);
    f.KakudoKrickX1 = f.SenhozonX[0];
    f.KakudoKrickY1 = f.SenhozonY[0];
    f.KakudoKrickX2 = f.SenhozonX[1];
    f.KakudoKrickY2 = f.SenhozonY[1];
    SenhozonClear(f);
  } else if (slot_or_none(f.Enhozon, 0) != 0) {
    KakudoSunpouSet(f, p.X, p.Y, f.KakudoSen1, f.KakudoSen2);
  }
}

// A stored direction above 180 degrees taken once half a turn back, so that the two directions
// of one line compare equal.
double half_turn_once(double a) { return a > 180 ? a - 180 : a; }

void width(Form1& f, const MouseDownPress& p) {
  const std::int16_t kind = SunpouShurui::Width;
  if (p.Button == kLeftButton) {
    commit(f, kind);
    if (slot_or_none(f.Senhozon, 1) == 0) SenSentak(f, p.X, p.Y);
    if (slot_or_none(f.Enhozon, 1) == 0) EnSentak(f, p.X, p.Y);
    return;
  }
  if (p.Button != kMiddleButton) return;
  if (remove_provisional(f, kind)) {
    if (slot_or_none(f.Enhozon, 1) != 0) DoushinEnAtsumiSunpou(f, p.X, p.Y);
    else HeikouSunpouSet(f, p.X, p.Y);
    return;
  }
  if (slot_or_none(f.Senhozon, 1) == 0) {
    if (slot_or_none(f.Enhozon, 1) != 0) DoushinEnAtsumiSunpou(f, p.X, p.Y);
    return;
  }
  const std::int32_t l1 = f.Senhozon[0], l2 = f.Senhozon[1];
  const double a1 = half_turn_once(f.SenKakudoArr[l1]);
  const double a2 = half_turn_once(f.SenKakudoArr[l2]);
  if (std::fabs(a2 - a1) < 0.0008) {
    const double px = f.SenhozonX[0], py = f.SenhozonY[0];
    SuisenAshi(f, l1, px, py);
    BatuTenStock(f, f.SuisenAshiX, f.SuisenAshiY);
    SuisenAshi(f, l2, px, py);
    BatuTenStock(f, f.SuisenAshiX, f.SuisenAshiY);
    HeikouSunpouSet(f, p.X, p.Y);
    BatuTenClear(f);
  } else {
    f.Text1->SetText("平行線を選択せよ");
  }
  SenhozonClear(f);
  EnhozonClear(f);
  f.SenKouho[100] = 0;
  f.SenKouho[101] = 0;
}

void diameter_radius(Form1& f, const MouseDownPress& p) {
  const std::int16_t kind = f.SunpouShurui;
  if (p.Button == kLeftButton) {
    commit(f, kind);
    EnhozonClear(f);
    EnSentak(f, p.X, p.Y);
    if (f.EnKouho[0] != 0) f.SunpouEnKouho = f.EnKouho[0];
    return;
  }
  const bool place_click =
      p.Button == kMiddleButton || (kind == SunpouShurui::Radius && p.Button == kRightButton);
  if (!place_click) return;
  if (kind == SunpouShurui::Radius) f.SunpouMigiKrick = p.Button == kRightButton ? 1 : 0;
  auto create = [&](std::int32_t n) {
    if (kind == SunpouShurui::Diameter) ChokkeiSunpouSet(f, p.X, p.Y, n);
    else HankeiSunpouSet(f, p.X, p.Y, n);
    EnhozonClear(f);
  };
  if (remove_provisional(f, kind)) {
    create(f.SunpouEnNo);
  } else if (slot_or_none(f.Enhozon, 0) != 0) {
    f.SunpouEnNo = f.Enhozon[0];
    create(f.SunpouEnNo);
  } else if (f.SunpouEnKouho != 0) {
    f.SunpouEnNo = f.SunpouEnKouho;
    create(f.SunpouEnNo);
    f.SunpouEnKouho = 0;
  }
}

}  // namespace

StepFlow other_dimension_block(Form1& f, MouseDownPress& p) {
  switch (f.SunpouShurui) {
    case SunpouShurui::ArcLength: arc_length(f, p); break;
    case SunpouShurui::Angle: angle(f, p); break;
    case SunpouShurui::Diameter:
    case SunpouShurui::Radius: diameter_radius(f, p); break;
    case SunpouShurui::Width: width(f, p); break;
    default: VN_ASSERT(false, "a dimension kind outside arc length to width");
  }
  return StepFlow::kGoOn;
}

}  // namespace vn
