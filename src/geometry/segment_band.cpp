#include "geometry/segment_band.h"

#include <cmath>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "select/snap.h"
#include "model/construction.h"
#include "geometry/tangents.h"
#include "interaction/band_pen.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "state/constants.h"

namespace vn {

namespace {

// The angle text of the status line: cut (not rounded) to three decimals.
std::string angle_text(double a) { return FormatGeneral(std::floor(a * 1000) / 1000); }

// Line entry 0 := from (x, y) at angle a (degrees) to the foot of the perpendicular from the
// cursor (cx, cy) on that direction.
void snapped_scratch(Form1& f, double x, double y, double a, double cx, double cy) {
  const double r = RadiansDividedFirst(a);
  f.SenX1[0] = x;
  f.SenY1[0] = y;
  f.SenX2[0] = x + 100 * std::cos(r);
  f.SenY2[0] = y + 100 * std::sin(r);
  f.SenKakudoArr[0] = a;
  SuisenAshi(f, 0, cx, cy);
  f.SenX2[0] = f.SuisenAshiX;
  f.SenY2[0] = f.SuisenAshiY;
}

}  // namespace

void SegmentBandLine(Form1& f, double x1, double y1, double x2, double y2) {
  Surface* s = f.picmain;
  if (s == nullptr) return;
  s->SetDrawMode(kDrawModeNotMergePen);
  s->Line(x1, y1, x2, y2, 0);
  s->SetDrawMode(kDrawModeCopyPen);
}

double SnapTangentAngle(double a) {
  const double sign = Sign(a);
  return 15.0 * IntDiv(sign * 7.5 + a, 15);
}

void SegmentPointBandMove(Form1& f, double x, double y) {
  SegmentBandLine(f, f.BatuTenSaigoX, f.BatuTenSaigoY, f.PenX2, f.PenY2);
  f.PenX2 = x;
  f.PenY2 = y;
  double a = Degrees(Atn2(f.PenY2 - f.BatuTenSaigoY, f.PenX2 - f.BatuTenSaigoX));
  if (f.CtrlFlag == CtrlFlag::Held) {
    a = std::floor(a);
    snapped_scratch(f, f.BatuTenSaigoX, f.BatuTenSaigoY, a, x, y);
  }
  LblStatusSet(f, angle_text(a));
  SegmentBandLine(f, f.BatuTenSaigoX, f.BatuTenSaigoY, x, y);
  f.BatuTenX[kBandEndSlot] = f.BatuTenSaigoX;
  f.BatuTenY[kBandEndSlot] = f.BatuTenSaigoY;
}

void SessenGomuSen(Form1& f, double px, double py) {
  f.PenX1 = px;
  f.PenY1 = py;
  TenEnSessen(f);
  double a = Degrees(Atn2(f.PenY1 - f.PenY2, f.PenX1 - f.PenX2));
  if (f.CtrlFlag == CtrlFlag::Held) {
    a = SnapTangentAngle(a);
    const std::int32_t c = f.EnKouho[0];
    if (c > 0 && c <= f.EnSaigo) {
      const double phi = Radians(a);
      const double qx = f.EnCX[c] + f.EnR[c] * std::cos(phi + kPi / 2);
      const double qy = f.EnCY[c] + f.EnR[c] * std::sin(phi + kPi / 2);
      snapped_scratch(f, qx, qy, a, px, py);
    }
  }
  LblStatusSet(f, angle_text(a));
  SegmentBandLine(f, px, py, f.PenX2, f.PenY2);
  f.BatuTenX[kBandEndSlot] = f.PenX2;
  f.BatuTenY[kBandEndSlot] = f.PenY2;
}

void GomuSenOwari(Form1& f, double x, double y) {
  if (!ChainingSegments(f) || f.GomuMode != GomuMode::Shown) return;
  // The band was drawn inverted; inverting it once more restores what lay beneath. Painting it
  // black with the copy pen would leave a black line on the white canvas.
  SegmentBandLine(f, f.WakuKaishiX, f.WakuKaishiY, x, y);
  f.GomuMode = GomuMode::None;
  BandDrawMode(f, kDrawModeCopyPen);
}

void GomuSenKesu(Form1& f) {
  if (f.GomuMode != GomuMode::Shown) return;
  // The band was drawn inverted: inverting it again restores what lay beneath, whatever mode
  // the canvas was left in since.
  BandDrawMode(f, 2);
  if (ChainingSegments(f)) {
    BandLine(f, f.BatuTenX[0], f.BatuTenY[0], f.PenX2, f.PenY2);
  } else if (RubberBandIsFence(f)) {
    BandLine(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
  } else {
    return;
  }
  BandDrawMode(f, 13);
  f.GomuMode = GomuMode::None;
}

}  // namespace vn
