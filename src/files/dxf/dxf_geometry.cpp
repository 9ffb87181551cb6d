#include "files/dxf/dxf_geometry.h"

#include <cmath>

#include "app/form1.h"
#include "base/numeric.h"

namespace vn {

void DxfKakudoSeppen(Form1& f, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  double a = std::atan2(dy, dx) * 180.0 / kPi;
  if (a < 0) a += 360;
  for (double q : {0.0, 90.0, 180.0, 270.0, 360.0})
    if (std::fabs(a - q) < 1e-6) a = q;
  if (a >= 359.999999) a = 0;
  f.SenKakudo = a;
  if (a == 90 || a == 270) f.SenSeppen = x1;
  else if (a == 0 || a == 180) f.SenSeppen = y1;
  else f.SenSeppen = dx != 0 ? y1 - dy / dx * x1 : x1;
  f.SenNagasa = std::hypot(dx, dy);
}

namespace {

void widen(Form1& f, double x, double y) {
  if (x == 1000000 || x == -1000000 || y == 1000000 || y == -1000000) return;
  if (x > f.HaniXmax) f.HaniXmax = x;
  if (x < f.HaniXmin) f.HaniXmin = x;
  if (y > f.HaniYmax) f.HaniYmax = y;
  if (y < f.HaniYmin) f.HaniYmin = y;
  f.HaniAri = 1;
}

bool drawable(std::int32_t s) { return s >= 1 && s <= 4999; }

// True when the angle a (degrees) lies on the arc from a1 counter-clockwise to a2.
bool on_arc(double a, double a1, double a2) {
  if (a2 - a1 >= 360) return true;
  if (a1 <= a2) return a >= a1 && a <= a2;
  return a >= a1 || a <= a2;
}

}  // namespace

void DxfZentaiHani(Form1& f) {
  f.HaniXmax = -10000000;
  f.HaniYmax = -10000000;
  f.HaniXmin = 10000000;
  f.HaniYmin = 10000000;
  f.HaniAri = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo && i <= f.SenJoutai.Upper(); ++i) {
    if (!drawable(f.SenJoutai[i])) continue;
    widen(f, f.SenX1[i], f.SenY1[i]);
    widen(f, f.SenX2[i], f.SenY2[i]);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo && i <= f.EnJoutai.Upper(); ++i) {
    if (!drawable(f.EnJoutai[i])) continue;
    const double cx = f.EnCX[i], cy = f.EnCY[i], r = f.EnR[i];
    const double a1 = f.EnKaishiKaku[i], a2 = f.EnShuuryouKaku[i];
    widen(f, f.EnSX[i], f.EnSY[i]);
    widen(f, f.EnEX[i], f.EnEY[i]);
    if (on_arc(0, a1, a2) || on_arc(360, a1, a2)) widen(f, cx + r, cy);
    if (on_arc(90, a1, a2)) widen(f, cx, cy + r);
    if (on_arc(180, a1, a2)) widen(f, cx - r, cy);
    if (on_arc(270, a1, a2)) widen(f, cx, cy - r);
  }
  for (std::int32_t i = 1; i <= f.TenSaigo && i <= f.TenJoutai.Upper(); ++i)
    if (drawable(f.TenJoutai[i])) widen(f, f.TenX[i], f.TenY[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu && i <= f.JMojiTable.Upper(); ++i) {
    const JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai > 0 && m.Joutai <= 4999) widen(f, m.X, m.Y);
  }
}

}  // namespace vn
