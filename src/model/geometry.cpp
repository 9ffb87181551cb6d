#include "model/geometry.h"

#include <cmath>
#include <utility>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "kernel/intersect.h"
#include "kernel/measure.h"

namespace vn {

namespace {

// Direction in degrees with the 15-digit pi, 0 <= a <= 360.
double direction_degrees(double dx, double dy) {
  double a;
  if (dx == 0) {
    a = dy == 0 ? 0 : Sign(dy) * kPi / 2;
  } else if (dy == 0) {
    a = dx < 0 ? kPi : std::atan(dy / dx);  // the sign of a zero dy kept, NaN for a NaN dx
  } else {
    // The half turn of the left half, chosen by the signs of the differences (known long
    // before the arctangent is).
    const double t = std::atan(dy / dx);  // NaN when dx or dy is
    const double left = t + (dy > 0 ? kPi : -kPi);
    a = dx < 0 ? left : t;
  }
  // The full turn of a negative angle is worked out beside it and chosen: a branch on the angle
  // would wait for the arctangent, and off the axes it goes either way as good as at random, so
  // that a wrong guess would throw away everything begun after it.
  const double deg = DegreesDividedFirst(a), turned = deg + 360;
  return deg < 0 ? turned : deg;
}

bool within(double v, double lo, double hi) { return v > lo && v < hi; }

// A direction within a millionth of a degree of an axis is taken as the axis itself: a
// vertical line's intercept is its x, a horizontal line's its y.
struct AxisSnap {
  double lo, hi, degrees;
  bool vertical;
};
constexpr AxisSnap kAxisSnaps[] = {{89.999999, 90.000001, 90, true},
                                   {269.999999, 270.000001, 270, true},
                                   {-0.000001, 0.000001, 0, false},
                                   {179.999999, 180.000001, 180, false}};

}  // namespace

double HoukouKakuSub(double x1, double y1, double x2, double y2) {
  return direction_degrees(Round15(x2 - x1), Round15(y2 - y1));
}

double HoukouKaku(double x1, double y1, double x2, double y2) {
  return direction_degrees(x2 - x1, y2 - y1);
}

SenKakudoSeppenResult SenKakudoSeppen(double x1, double y1, double x2, double y2) {
  SenKakudoSeppenResult r;
  r.SenKakudo = HoukouKakuSub(x1, y1, x2, y2);
  double dx = x2 - x1;
  double dy = y2 - y1;
  const AxisSnap* snap = nullptr;
  for (const AxisSnap& s : kAxisSnaps) {
    if (!within(r.SenKakudo, s.lo, s.hi)) continue;
    snap = &s;
    break;
  }
  if (snap == nullptr) {
    // dx is not 0 here: a zero dx gives exactly 0, 90 or 270 degrees.
    r.SenSeppen = y1 - x1 * (dy / dx);
  } else if (snap->vertical) {
    r.SenKakudo = snap->degrees;
    r.SenSeppen = x2;
    dx = 0;
  } else {
    r.SenKakudo = snap->degrees;
    r.SenSeppen = y2;
    dy = 0;
  }
  if (r.SenKakudo > 359.999999) r.SenKakudo = 0;
  r.SenNagasa = std::sqrt(dx * dx + dy * dy);
  return r;
}

void SenKakudoSeppen(Form1& f, double x1, double y1, double x2, double y2) {
  const SenKakudoSeppenResult r = SenKakudoSeppen(x1, y1, x2, y2);
  f.SenKakudo = r.SenKakudo;
  f.SenSeppen = r.SenSeppen;
  f.SenNagasa = r.SenNagasa;
}

void HoukouKakuSub(Form1& f, double x1, double y1, double x2, double y2) {
  f.SenKakudo = HoukouKakuSub(x1, y1, x2, y2);
}

double HoukouKaku(Form1& f, double x1, double y1, double x2, double y2) {
  f.SenKakudo = HoukouKaku(x1, y1, x2, y2);
  return f.SenKakudo;
}

double Atn2(double y, double x) { return angle_of({x, y}); }

namespace {
// Rounding in the callers can leave a cosine a few units in the last place below -1.
constexpr double kBelowMinusOneNoise = 1e-12;
}  // namespace

double ArcCos(double x) {
  const double pi = Pai();
  if (x >= 1) return 0;
  if (x == -1 || (x < -1 && x >= -1 - kBelowMinusOneNoise)) return pi;
  return std::atan(-x / Sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

double ArcSin(double x) {
  const double pi = Pai();
  if (x >= 1) return pi / 2;
  if (x == -1 || (x < -1 && x >= -1 - kBelowMinusOneNoise)) return -pi / 2;
  return std::atan(x / Sqrt(1 - x * x));
}

bool EnEnKouten(double x1, double y1, double x2, double y2, double r2, double r1, std::uint8_t side,
                double& x, double& y) {
  Vec2 p;
  if (!circle_meet_on_side({{x1, y1}, r1}, {{x2, y2}, r2}, side != 0, p)) return false;
  x = p.x;
  y = p.y;
  return true;
}

void EnEnKouten(Form1& f, double x1, double y1, double x2, double y2, double r2, double r1,
                std::uint8_t side) {
  EnEnKouten(x1, y1, x2, y2, r2, r1, side, f.EnEnKoutenX, f.EnEnKoutenY);
}

void Narabikae(std::int32_t n, Slots<double>& xs, Slots<double>& ys) {
  for (std::int32_t j = 1; j <= n - 1; ++j) {
    for (std::int32_t i = n - 1; i >= j; --i) {
      if (xs[i] > xs[i - 1]) {
        std::swap(xs[i], xs[i - 1]);
        std::swap(ys[i], ys[i - 1]);
      }
    }
  }
}

void Narabikae(Form1& f, std::int32_t n) { Narabikae(n, f.KousaTenX, f.KousaTenY); }

std::uint8_t Saishou4(float a, float b, float c, float d) {
  if (a <= b) {
    if (a <= c) return a > d ? 4 : 1;
    return c > d ? 4 : 3;
  }
  if (b < c) return b >= d ? 4 : 2;
  return c < d ? 3 : 4;
}

}  // namespace vn
