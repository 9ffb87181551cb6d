// Diameter and radius dimensions of a circle or arc: the number at the placement point, turned
// in the direction from the centre to it.
#include <cmath>
#include <string>

#include "select/dimension_kinds.h"
#include "select/dimension_number.h"
#include "select/dimension_records.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "kernel/shapes.h"
#include "base/runtime_error.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "base/color.h"

namespace vn {

namespace {

int whole(double deg) { return static_cast<int>(RoundHalfEven(deg)); }
int mod360(int a) { return a % 360; }

// Stores the provisional record of a circle dimension and draws it.
void store_and_draw(Form1& f, std::int16_t kind, double b, double p1x, double p1y, double x,
                    double y, double p3x, double p3y, double p5x, double p5y, double value) {
  SunpouShinkiStock(
      f, kind, {0, b, p1x, p1y, x, y, p3x, p3y, 0, 0, p5x, p5y, value, 0, FormatGeneral(value)},
      kind == SunpouShurui::Diameter ? ChokkeiSunpouHyouji : HankeiSunpouHyouji);
}

}  // namespace

void ChokkeiSunpouSet(Form1& f, double x, double y, std::int32_t n) {
  const double cx = f.EnCX[n], cy = f.EnCY[n], r = f.EnR[n];
  const double t = SenKakudoSeppen(cx, cy, x, y).SenKakudo;
  const double c = std::cos(Radians(t)), s = std::sin(Radians(t));
  store_and_draw(f, 6, t, cx + r * c, cy + r * s, x, y, 0, 0, cx - r * c, cy - r * s,
                 dimension_value(2 * r));
}

void HankeiSunpouSet(Form1& f, double x, double y, std::int32_t n) {
  const double cx = f.EnCX[n], cy = f.EnCY[n], r = f.EnR[n];
  const double s = f.EnKaishiKaku[n], e = f.EnShuuryouKaku[n];
  const double t = SenKakudoSeppen(cx, cy, x, y).SenKakudo;
  double psi = t;
  if (!(s == 0 && e == 360)) {
    const int sweep = (mod360(whole(e)) - mod360(whole(s)) + 360) % 360;
    const int off = (mod360(whole(t)) + 360 - mod360(whole(s))) % 360;
    if (off > sweep) psi = t - 180;
  }
  const double p3x = f.SunpouMigiKrick == 1 ? cx : x;
  const double p3y = f.SunpouMigiKrick == 1 ? cy : y;
  store_and_draw(f, 7, t, cx, cy, x, y, p3x, p3y, cx + r * std::cos(Radians(psi)),
                 cy + r * std::sin(Radians(psi)), dimension_value(r));
}

void ChokkeiSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour) {
  SunpouDrawTrapped(f, "ChokkeiSunpouHyouji", kind, number, [&](const SunpouRecord& d) {
    SunpouSenStock(f, kind, number, colour, d.P1.X, d.P1.Y, d.P2.X, d.P2.Y);
    SunpouSenStock(f, kind, number, colour, d.P1.X, d.P1.Y, d.P5.X, d.P5.Y);
    f.SunpouSize /= 40;
    SunpouRyoutanTenStock(f, kind, f.SunpouSize, number, colour);
    SunpouSuujiSet(f, kind, f.SunpouSize, number, f.SunpouMojiIro);
  });
}

void HankeiSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour) {
  SunpouDrawTrapped(f, "HankeiSunpouHyouji", kind, number, [&](const SunpouRecord& d) {
    SunpouSenStock(f, kind, number, colour, d.P5.X, d.P5.Y, d.P3.X, d.P3.Y);
    f.SunpouSize /= 40;
    SunpouP5TenStock(f, kind, number);
    SunpouSuujiSet(f, kind, f.SunpouSize, number, f.SunpouMojiIro);
  });
}

}  // namespace vn
