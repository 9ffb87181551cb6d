#include "select/point_markers.h"

#include "state/form1.h"
#include "state/pen_set.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "model/primitives.h"
#include "platform/surface.h"

namespace vn {

namespace {


// The two strokes of an X of half-size h about (x, y), solid, with the canvas draw style kept.
void draw_cross(Form1& f, double x, double y, double h, std::int32_t colour) {
  Surface* s = f.picmain;
  const int style = s != nullptr ? s->DrawStyle() : 0;
  f.EnkoSenshu = static_cast<std::uint8_t>(style);
  if (s != nullptr) s->SetDrawStyle(0);
  SenHdcPrint(f, x - h, y - h, x + h, y + h, colour, 0);
  SenHdcPrint(f, x - h, y + h, x + h, y - h, colour, 0);
  if (s != nullptr) s->SetDrawStyle(style);
}

}  // namespace

double visible_width(const Form1& f) {
  return f.picmain != nullptr ? Single7(f.picmain->ScaleWidth()) : f.GamenHaba;
}

Vec2 marker(const Form1& f, int k) { return {f.BatuTenX[k], f.BatuTenY[k]}; }

void BatuTenStock(Form1& f, double x, double y) {
  f.BatuTenSaigoX = x;
  f.BatuTenSaigoY = y;
  // Every marked point, clicked or typed, is the pending first point of the line commands.
  f.KijunTenX = x;
  f.KijunTenY = y;
  f.KrickJoutai = KrickJoutai::PointHeld;
  f.SentakHaba = static_cast<float>(visible_width(f) / 150);
  const double s = f.SentakHaba;
  set_pen_line(f, x - s, y - s, x + s, y + s);
  draw_cross(f, x, y, s, kRed);
  f.BatuTenBangou = 0;
  for (int k = 0; k <= 1000; ++k) {
    if (f.BatuTenFlag[k] != BatuTenFlag::Free) continue;
    f.BatuTenFlag[k] = BatuTenFlag::InUse;
    f.BatuTenX[k] = x;
    f.BatuTenY[k] = y;
    f.BatuTenBangou = k;
    break;
  }
  if (PointsGoToValueBoxes(f)) {
    TextxSet(f);
  } else if (ChainingSegments(f)) {
    f.PenX2 = f.BatuTenX[0];
    f.PenY2 = f.BatuTenY[0];
  }
}

void BatuTenClear(Form1& f) {
  f.BatuTenBangou = 0;
  f.KrickJoutai = KrickJoutai::Waiting;
  f.SentakHaba = static_cast<float>(visible_width(f) / 150);
  // Every slot is freed, also those whose flag is not a drawn marker (slot 1000's 99 arms the
  // centre-and-radius arc): a flag left over would change what a later command does.
  for (int k = 0; k <= 1000; ++k) {
    const bool drawn = f.BatuTenFlag[k] == BatuTenFlag::InUse;
    f.BatuTenFlag[k] = BatuTenFlag::Free;
    if (!drawn) continue;
    f.BatuTenBangou = k;
    BatuTenKesu(f);
  }
  f.BatuTenBangou = 0;
}

void BatuTenKesu(Form1& f) {
  const std::int32_t k = f.BatuTenBangou;
  draw_cross(f, f.BatuTenX[k], f.BatuTenY[k], f.SentakHaba, f.HaikeiIroL);
}

void GentenBatuKesu(Form1& f) {
  if (f.picmain == nullptr) return;
  refresh_visible_rectangle(f);
  const double h = visible_width(f) / 100;
  if (f.GamenHidari < 0 && 0 < f.GamenMigi && f.GamenShita < 0 && 0 < f.GamenUe)
    draw_cross(f, 0, 0, h, f.HaikeiIroL);
}

}  // namespace vn
