// The flat patterns of a lobster-back elbow: n straight pipe pieces sharing the bend, either
// each piece on its own, stacked downwards with a gap, or all of them in one strip with a
// cutting allowance between neighbours.
#include <cmath>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "develop/development.h"
#include "develop/pipes/pipe_piece.h"
#include "edit/figure_builders.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

void shift_curves(Form1& f, double first, double second) {
  for (int i = 0; i <= f.DoukeiKazu; ++i) {
    f.DoukeiKiri1Y[i] -= first;
    f.DoukeiKiri2Y[i] -= second;
  }
}

void set_piece(Form1& f, double u2, double s2, double h) {
  f.TenkaiU2 = u2;
  f.TenkaiS2 = s2;
  f.TenkaiH = h;
}

}  // namespace

void EbiKanPrint(Form1& f, double a) {
  if (!DoukeiCutKeisan(f)) return;
  shift_curves(f, a, a);
  DoukeiOrisenPrint(f);
  f.PenIro = kYellow;
  DoukeiKirikuchi1Print(f);
  DoukeiKirikuchi2Print(f);
  DoukeiHashiSenPrint(f);
}

void EbiTenkaizu(Form1& f) {
  const double s = f.TenkaiU1, r = f.TenkaiH, l1 = f.TenkaiU2, l2 = f.TenkaiS1;
  const double e = f.TenkaiKei;
  const double count = f.TenkaiS2;
  if (!(count >= 3) || count > 255) return;
  const int n = static_cast<int>(count);
  // Every piece is made of the pipe piece's computation, which needs quarter points.
  if (2 * f.TenkaiBunkatu.Number() < 4) return;
  f.TenkaiS1 = 0;
  const double theta = RadiansDividedFirst(s / (2 * n - 2));
  const double hp = 2 * r * std::tan(theta);

  // Neighbouring cuts differ in shape with the inner-and-outer basis, which therefore always
  // gives separate pieces.
  if (e < 5 && f.TenkaiTakasaKijun != TenkaiTakasaKijun::InnerAndOuter) {
    set_piece(f, theta, theta, hp);
    if (!DoukeiCutKeisan(f)) return;
    const int m = f.DoukeiKazu;
    const double rise = std::abs(f.DoukeiKiri1Y[m / 2] - f.DoukeiKiri1Y[m / 4]);
    const double start = l1 - rise + e / 2;
    shift_curves(f, start, start + e);
    f.PenIro = kGreen;
    DoukeiKirikuchi1Print(f);
    DoukeiKirikuchi2Print(f);
    for (int j = 1; j <= n - 3; j += 2) {
      shift_curves(f, 2 * hp + 2 * e, 2 * hp + 2 * e);
      DoukeiKirikuchi1Print(f);
      if (j < n - 3) DoukeiKirikuchi2Print(f);
    }
    const double total = l1 + l2 + (n - 2) * hp + (n - 1) * e;
    double x1 = 0, y1 = 0, x2 = kPi * f.DoukeiTenkaiKei, y2 = -total;
    ShikakuStock(f, x1, y1, x2, y2);
    f.PenIro = kMagenta;
    for (int q : {m / 4, m / 2, 3 * m / 4}) {
      set_pen_line(f, f.DoukeiKiri1X[q], 0, f.DoukeiKiri1X[q], -total);
      SenStock(f);
    }
    return;
  }

  set_piece(f, 0, -theta, l1);
  EbiKanPrint(f, 0);
  auto next_offset = [&f] { return f.DoukeiKiri2Y[f.DoukeiKazu / 2]; };
  for (int j = 1; j <= n - 2; ++j) {
    const double a = e - next_offset();
    const double sign = j % 2 == 1 ? 1 : -1;
    set_piece(f, sign * theta, sign * theta, hp);
    EbiKanPrint(f, a);
  }
  const double a = e - next_offset();
  set_piece(f, n % 2 == 1 ? -theta : theta, 0, l2);
  EbiKanPrint(f, a);
}

}  // namespace vn
