// The pipe piece with two cut ends and the equal-diameter pipe that is just one such piece.
#include "develop/pipes/pipe_piece.h"

#include <cmath>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

void store_line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenStock(f);
}

// A curve counts as flat when it changes by less than 0.0008 from each quarter point to the
// next. A twisted cut can come back to its first height at the first quarter point while
// rising and falling in between, so one pair of points is not enough.
bool is_flat(const std::vector<double>& y, int m) {
  const int q[5] = {0, m / 4, m / 2, 3 * m / 4, m};
  for (int k = 0; k < 4; ++k)
    if (std::abs(y[q[k]] - y[q[k + 1]]) >= 0.0008) return false;
  return true;
}

void print_curve(Form1& f, const std::vector<double>& x, const std::vector<double>& y) {
  const int m = f.DoukeiKazu;
  if (is_flat(y, m)) {
    store_line(f, x[0], y[0], x[m], y[m]);
    return;
  }
  std::vector<Vec2> p;
  for (int i = 0; i <= m; ++i) p.push_back({x[i], y[i]});
  StoreArcChain(f, p);
}

}  // namespace

bool DoukeiCutKeisan(Form1& f) {
  const std::int32_t m = 2 * static_cast<std::int32_t>(f.TenkaiBunkatu.Number());
  if (m < 4) return false;
  f.DoukeiD = f.TenkaiD;
  f.DoukeiH = f.TenkaiH;
  f.DoukeiU2 = f.TenkaiU2;
  f.DoukeiS2 = f.TenkaiS2;
  f.DoukeiS1 = f.TenkaiS1;
  f.DoukeiItaatu = f.TenkaiItaatu;
  f.DoukeiKazu = m;
  const double dt = kTwoPi / m;
  f.DoukeiKakudoHaba = dt;
  const double d = f.DoukeiD, t = f.DoukeiItaatu;
  f.DoukeiTenkaiKei = DevelopedDiameter(f, d - t);
  f.DoukeiXHaba = kPi * f.DoukeiTenkaiKei / m;
  const double ro = d / 2, ri = d / 2 - t;
  const double u2 = f.DoukeiU2, s2 = f.DoukeiS2, s1 = f.DoukeiS1;

  // Each list holds points 0 ... M, so every division count the dialog admits develops.
  for (auto* v : {&f.DoukeiTakasa1, &f.DoukeiTakasa2, &f.DoukeiKiri1X, &f.DoukeiKiri1Y,
                  &f.DoukeiKiri2X, &f.DoukeiKiri2Y})
    v->assign(m + 1, 0.0);
  const double tan_u2 = std::tan(u2), tan_s2 = std::tan(s2);
  for (int i = 0; i <= m; ++i) {
    double r1 = ro, r2 = ro;
    switch (f.TenkaiTakasaKijun) {
      case TenkaiTakasaKijun::Inner: r1 = r2 = ri; break;
      case TenkaiTakasaKijun::Outer: r1 = r2 = ro; break;
      default:
        // Inner and outer: the radius that makes the piece the shorter, the outer one where the
        // cut shortens it, the inner one where it lengthens it.
        if (4 * i >= m && 4 * i <= 3 * m) {
          r1 = u2 > 0 ? ri : ro;
          r2 = s2 > 0 ? ri : ro;
        } else {
          r1 = u2 > 0 ? ro : ri;
          r2 = s2 > 0 ? ro : ri;
        }
        break;
    }
    const double c = std::cos(i * dt);
    f.DoukeiTakasa1[i] = -r1 * c * tan_u2;
    f.DoukeiTakasa2[i] = r2 * c * tan_s2;
  }
  const double mid = f.DoukeiTakasa1[m / 2];
  const std::int32_t k = static_cast<std::int32_t>(std::floor(s1 / dt));
  const double frac = s1 - k * dt;
  auto wrap = [m](std::int64_t j) { return static_cast<int>(((j % m) + m) % m); };
  for (int i = 0; i <= m; ++i) {
    const double x = i * f.DoukeiXHaba;
    f.DoukeiKiri1X[i] = x;
    f.DoukeiKiri1Y[i] = f.DoukeiTakasa1[i] - mid;
    const int a = wrap(static_cast<std::int64_t>(i) + k);
    const int b = wrap(static_cast<std::int64_t>(i) + k + 1);
    const double twisted =
        f.DoukeiTakasa2[a] + (f.DoukeiTakasa2[b] - f.DoukeiTakasa2[a]) * frac / dt;
    f.DoukeiKiri2X[i] = x;
    f.DoukeiKiri2Y[i] = twisted - f.DoukeiH - mid;
  }
  return true;
}

void DoukeiOrisenPrint(Form1& f) {
  const int m = f.DoukeiKazu;
  f.PenIro = kMagenta;
  const auto& x1 = f.DoukeiKiri1X;
  const auto& y1 = f.DoukeiKiri1Y;
  const auto& x2 = f.DoukeiKiri2X;
  const auto& y2 = f.DoukeiKiri2Y;
  store_line(f, x1[m / 4], y1[m / 4], x2[m / 4], y2[m / 4]);
  store_line(f, x2[m / 2], y2[m / 2], x1[m / 2], y1[m / 2]);
  store_line(f, x1[3 * m / 4], y1[3 * m / 4], x2[3 * m / 4], y2[3 * m / 4]);
  if (f.DoukeiS1 != 0) {
    // Not wrapped into the pattern: past half a turn it lies left of the first edge.
    const double x = x1[m / 2] - f.DoukeiS1 * f.DoukeiTenkaiKei / 2;
    store_line(f, x, y2[m / 2], x, 0);
  }
}

void DoukeiKirikuchi1Print(Form1& f) { print_curve(f, f.DoukeiKiri1X, f.DoukeiKiri1Y); }

void DoukeiKirikuchi2Print(Form1& f) { print_curve(f, f.DoukeiKiri2X, f.DoukeiKiri2Y); }

void DoukeiHashiSenPrint(Form1& f) {
  const int m = f.DoukeiKazu;
  store_line(f, f.DoukeiKiri2X[0], f.DoukeiKiri2Y[0], f.DoukeiKiri1X[0], f.DoukeiKiri1Y[0]);
  store_line(f, f.DoukeiKiri2X[m], f.DoukeiKiri2Y[m], f.DoukeiKiri1X[m], f.DoukeiKiri1Y[m]);
}

void DoukeiTenkaizu(Form1& f) {
  if (!DoukeiCutKeisan(f)) return;
  DoukeiOrisenPrint(f);
  f.PenIro = kYellow;
  DoukeiKirikuchi1Print(f);
  DoukeiKirikuchi2Print(f);
  DoukeiHashiSenPrint(f);
}

}  // namespace vn
