#include "model/construction.h"

#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"

namespace vn {

void SuisenAshi(Form1& f, std::int32_t n, double px, double py) {
  if (n > f.SenSaigo) return;
  const double t = f.SenKakudoArr[n] * kPi / 180;
  const double x1 = f.SenX1[n];
  const double y1 = f.SenY1[n];
  const double d = (y1 - py) * std::cos(t) - (x1 - px) * std::sin(t);
  f.SuisenKyori = d;
  f.PenR = std::fabs(d);
  f.SuisenAshiX = px - d * std::sin(t);
  f.SuisenAshiY = py + d * std::cos(t);
  f.PenCX = px;
  f.PenCY = py;
}

void TenKaitenSoutai(Form1& f, double cx, double cy, double dx, double dy, double a) {
  const double r = a * kPi / 180;
  f.KaitenTenX = cx + dx * std::cos(r) - dy * std::sin(r);
  f.KaitenTenY = cy + dy * std::cos(r) + dx * std::sin(r);
}

void TenKaiten(Form1& f, double cx, double cy, double px, double py, double a) {
  TenKaitenSoutai(f, cx, cy, px - cx, py - cy, a);
}

}  // namespace vn
