#include "model/line_intersections.h"

#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"
#include "model/geometry.h"
#include "state/pen_set.h"

namespace vn {

namespace {

bool vertical(double a) { return a == 90 || a == 270; }
bool horizontal(double a) { return a == 0 || a == 180; }

}  // namespace

double reduce_to_half_turn(double degrees) {
  const auto n = static_cast<std::int64_t>(RoundHalfEven(degrees * 1000000));
  std::int64_t m = n % 180000000;
  if (m < 0) m += 180000000;
  return static_cast<double>(m) / 1000000;
}

void SensenKoutenKeisan(Form1& f, std::int32_t i, std::int32_t j) {
  f.TenKensakuSu = 0;
  const double a1 = f.SenKakudoArr[i], b1 = f.SenSeppenArr[i];
  const double a2 = f.SenKakudoArr[j], b2 = f.SenSeppenArr[j];
  if (vertical(a1) && horizontal(a2)) {
    f.PenCX = f.SenX1[i];
    f.PenCY = f.SenY1[j];
    f.TenKensakuSu = 1;
    return;
  }
  if (horizontal(a1) && vertical(a2)) {
    f.PenCX = f.SenX1[j];
    f.PenCY = f.SenY1[i];
    f.TenKensakuSu = 1;
    return;
  }
  const auto n1 = static_cast<std::int64_t>(RoundHalfEven(a1 * 100000)) % 18000000;
  const auto n2 = static_cast<std::int64_t>(RoundHalfEven(a2 * 100000)) % 18000000;
  if (n1 == n2) {
    if (b1 != b2) return;
    const double qx = f.SenhozonX[0], qy = f.SenhozonY[0];
    const double d1 = std::hypot(f.SenX1[i] - qx, f.SenY1[i] - qy);
    const double d2 = std::hypot(f.SenX2[i] - qx, f.SenY2[i] - qy);
    if (d1 < d2) {
      f.PenCX = f.SenX1[i];
      f.PenCY = f.SenY1[i];
    } else {
      f.PenCX = f.SenX2[i];
      f.PenCY = f.SenY2[i];
    }
    f.TenKensakuSu = 1;
    return;
  }
  if (vertical(a1) || vertical(a2)) {
    const double x = vertical(a1) ? f.SenX1[i] : f.SenX1[j];
    const double a = vertical(a1) ? a2 : a1;
    const double b = vertical(a1) ? b2 : b1;
    f.PenCX = x;
    f.PenCY = b + x * std::tan(Radians(a));
    f.TenKensakuSu = 1;
    return;
  }
  const double t1 = std::tan(Radians(a1)), t2 = std::tan(Radians(a2));
  const double x = (b2 - b1) / (t1 - t2);
  const double y = b1 + x * t1;
  f.PenCX = x;
  f.PenCY = y;
  if (std::fabs(x) <= 1000000 && std::fabs(y) <= 1000000) f.TenKensakuSu = 1;
}

void KoutenKakudoSeppen(Form1& f, double a1, double b1, double a2, double b2) {
  if ((vertical(a1) && vertical(a2)) || Round15(a1) == Round15(a2)) {
    f.PenCX = kKoutenNashi;
    f.PenCY = kKoutenNashi;
    return;
  }
  double x = 0, y = 0;
  if (vertical(a1)) {
    x = b1;
    y = b2 + x * std::tan(Radians(a2));
  } else if (vertical(a2)) {
    x = b2;
    y = b1 + x * std::tan(Radians(a1));
  } else {
    const double t1 = std::tan(Radians(a1)), t2 = std::tan(Radians(a2));
    x = (b2 - b1) / (t1 - t2);
    y = b1 + x * t1;
  }
  f.PenCX = x;
  f.PenCY = y;
}

void SuichokuNitoubunSen(Form1& f, double& x1, double& y1, double& x2, double& y2) {
  const double th = Atn2(y1 - y2, x1 - x2);
  const double h = std::hypot(x1 - x2, y1 - y2) / 2;
  const double mx = x2 + h * std::cos(th), my = y2 + h * std::sin(th);
  f.PenCX = mx;
  f.PenCY = my;
  x1 = mx + h * std::cos(th + kHalfPi);
  y1 = my + h * std::sin(th + kHalfPi);
  x2 = mx + h * std::cos(th + kThreeHalfPi);
  y2 = my + h * std::sin(th + kThreeHalfPi);
  const SenKakudoSeppenResult r = SenKakudoSeppen(x1, y1, x2, y2);
  f.NitoubunKaku = r.SenKakudo;
  f.NitoubunSeppen = r.SenSeppen;
}

void NitenSenEnchou(Form1& f) {
  set_pen_line(f, f.SakuzuX1, f.SakuzuY1, f.SakuzuX2, f.SakuzuY2);
  const SenKakudoSeppenResult r = SenKakudoSeppen(f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  const double a = r.SenKakudo, b = r.SenSeppen;
  const double t = std::tan(Radians(a));
  if (a < 45 || a > 315 || (135 < a && a < 225)) {
    f.PenX1 = -100000;
    f.PenX2 = 100000;
    f.PenY1 = b + f.PenX1 * t;
    f.PenY2 = b + f.PenX2 * t;
    return;
  }
  f.PenY1 = -100000;
  f.PenY2 = 100000;
  if (a == 90 || a == 270) return;  // both x stay those of the two points
  f.PenX1 = (f.PenY1 - b) / t;
  f.PenX2 = (f.PenY2 - b) / t;
}

}  // namespace vn
