#include "model/construction.h"

#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"
#include "kernel/measure.h"
#include "kernel/transform.h"

namespace vn {

void SuisenAshi(Form1& f, std::int32_t n, double px, double py) {
  if (n > f.SenSaigo) return;
  const Foot ft =
      perpendicular_foot({f.SenX1[n], f.SenY1[n]}, Radians(f.SenKakudoArr[n]), {px, py});
  const double d = -ft.offset;  // measured to the right of the line's direction
  f.SuisenKyori = d;
  f.PenR = std::fabs(d);
  f.SuisenAshiX = ft.point.x;
  f.SuisenAshiY = ft.point.y;
  f.PenCX = px;
  f.PenCY = py;
}

void TenKaitenSoutai(Form1& f, double cx, double cy, double dx, double dy, double a) {
  const Vec2 p = rotated_offset({cx, cy}, {dx, dy}, a);
  f.KaitenTenX = p.x;
  f.KaitenTenY = p.y;
}

void TenKaiten(Form1& f, double cx, double cy, double px, double py, double a) {
  TenKaitenSoutai(f, cx, cy, px - cx, py - cy, a);
}

}  // namespace vn
