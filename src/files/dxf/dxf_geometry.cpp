#include "files/dxf/dxf_geometry.h"

#include <cmath>

#include "app/form1.h"
#include "base/numeric.h"

namespace vn {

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
