// Three plate parts on a cylindrical shell: the manhole neck (a tube of rounded-rectangle
// section standing on the shell, half its girth developed), the curved shell plate with its
// manhole opening (unrolled on the shell's mid-surface), and the visor over a manhole (a sloping
// plate bent at both ends, meeting the outside of a vertical wall).
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "develop/development.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

constexpr double kQuarterTurn = kPi / 2;

// The angle whose sine is x; a ratio a rounding step past 1 (a width exactly at the shell's
// diameter) counts as 1.
double arcsin(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }

// The distance from the line `l` beyond the crown of a cylinder of radius r down to its surface,
// at the straight offset u from the crown, measured square to the tangent plane at the crown.
double down_to_shell(double r, double l, double u) {
  return (r + l) - std::sqrt(std::max(0.0, r * r - u * u));
}

// The division count handed over by the dialog; 0 when it cannot divide anything.
int divisions(const Form1& f) {
  const double n = f.TenkaiBunkatu;
  return n >= 1 && n <= 1000 ? static_cast<int>(n) : 0;
}

void line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenStock(f);
}

void arc(Form1& f, double cx, double cy, double r, double start, double end) {
  set_pen_arc(f, cx, cy, r, start, end);
  EnStock(f);
}

}  // namespace

void Manhole1Tenkaizu(Form1& f) {
  const double l = f.TenkaiSD, w = f.TenkaiD, h = f.TenkaiH, r = f.TenkaiU1, r2 = f.TenkaiU2;
  const double t = f.TenkaiItaatu;
  const int n = divisions(f);
  if (n == 0 || r <= 0) return;
  const double delta = kQuarterTurn / n;
  const double s = delta * (r2 + t / 2);  // one corner division on the mid-surface
  const double c = w / 2 - r2;
  std::vector<double> y(n + 1);
  for (int i = 0; i <= n; ++i) y[i] = down_to_shell(r, l, c + r2 * std::sin(i * delta));
  const double x_end = 2 * n * s + w + h - 4 * r2;
  const double theta_w = Degrees(arcsin(c / r));

  f.PenIro = kYellow;
  line(f, 0, 0, 0, l);
  line(f, 0, 0, x_end, 0);
  line(f, x_end, 0, x_end, l);
  // Under a W side the neck's wall lies square to the shell's axis: the edge is the shell's
  // own circle.
  arc(f, 0, l + r, r, 270, 270 + theta_w);
  for (int i = 0; i < n; ++i) line(f, c + i * s, y[i], c + (i + 1) * s, y[i + 1]);
  line(f, c + n * s, y[n], c + n * s + h - 2 * r2, y[n]);
  for (int i = 0; i < n; ++i) line(f, x_end - c - i * s, y[i], x_end - c - (i + 1) * s, y[i + 1]);
  arc(f, x_end, l + r, r, 270 - theta_w, 270);

  f.PenIro = kMagenta;
  for (int i = 0; i <= n; ++i) line(f, c + i * s, 0, c + i * s, y[i]);
  for (int i = 0; i <= n; ++i) line(f, x_end - c - i * s, 0, x_end - c - i * s, y[i]);
}

void Manhole2Tenkaizu(Form1& f) {
  const double r = f.TenkaiSD, h2 = f.TenkaiD, h1 = f.TenkaiH, r1 = f.TenkaiU1, r2 = f.TenkaiU2;
  const double w1 = f.TenkaiS1, w2 = f.TenkaiS2, t = f.TenkaiItaatu;
  const int n = divisions(f);
  if (n == 0 || r <= 0) return;
  const double delta = kQuarterTurn / n;
  const double rn = r + t / 2;  // every width is unrolled on the mid-surface
  const double a1 = rn * arcsin(w1 / (2 * r));
  const double b2 = rn * arcsin((w2 / 2 - r2) / r);
  const double a2 = rn * arcsin(w2 / (2 * r));
  std::vector<double> u(n + 1), v(n + 1);
  for (int j = 0; j <= n; ++j) {
    u[j] = rn * arcsin((w2 / 2 - r2 + r2 * std::sin(j * delta)) / r);
    v[j] = h2 / 2 - r2 + r2 * std::cos(j * delta);
  }

  f.PenIro = kYellow;
  line(f, r1 - a1, h1 / 2, a1 - r1, h1 / 2);
  line(f, r1 - a1, -h1 / 2, a1 - r1, -h1 / 2);
  line(f, a1, h1 / 2 - r1, a1, r1 - h1 / 2);
  line(f, -a1, h1 / 2 - r1, -a1, r1 - h1 / 2);
  arc(f, a1 - r1, h1 / 2 - r1, r1, 0, 90);
  arc(f, r1 - a1, h1 / 2 - r1, r1, 90, 180);
  arc(f, a1 - r1, r1 - h1 / 2, r1, 270, 0);
  arc(f, r1 - a1, r1 - h1 / 2, r1, 180, 270);

  f.PenIro = kGreen;
  // One side of the opening, mirrored across the axis by `side`.
  auto opening_side = [&](double side) {
    for (int j = 0; j < n; ++j) line(f, side * u[j], v[j], side * u[j + 1], v[j + 1]);
    line(f, side * a2, h2 / 2 - r2, side * a2, r2 - h2 / 2);
    for (int j = 0; j < n; ++j) line(f, side * u[j], -v[j], side * u[j + 1], -v[j + 1]);
  };
  line(f, b2, h2 / 2, -b2, h2 / 2);
  opening_side(-1);
  line(f, b2, -h2 / 2, -b2, -h2 / 2);
  opening_side(1);

  f.PenSenshu = kDrawStyleDashDot;
  f.PenIro = kCyan;
  line(f, 0, h1 / 2, 0, -h1 / 2);
  line(f, w1 / 2, 0, -w1 / 2, 0);
  f.PenSenshu = 0;
}

void HisashiTenkaizu(Form1& f) {
  const double r = f.TenkaiSD, w = f.TenkaiD, l = f.TenkaiH, r2 = f.TenkaiU1;
  const double b = f.TenkaiS2, t = f.TenkaiItaatu;
  const double theta = RadiansDividedFirst(f.TenkaiS1);
  const int n = divisions(f);
  if (n == 0 || !(std::cos(theta) > 0)) return;
  const double cos_t = std::cos(theta), tan_t = std::tan(theta);
  // With no bending radius the dialog admits only W = B: the ends are not bent at all.
  const double psi = r2 > 0 ? arcsin((w - b) / 2 / r2) : 0;
  std::vector<double> u(n + 1), s(n + 1), e(n + 1), ee(n + 1), ff(n + 1);
  for (int i = 0; i <= n; ++i) {
    u[i] = i * b / (2 * n);
    s[i] = down_to_shell(r, l, u[i]) / cos_t;
  }
  for (int j = 0; j <= n; ++j) {
    const double phi = j * psi / n;
    ee[j] = down_to_shell(r, l, b / 2 + r2 * std::sin(phi)) / cos_t;
    ff[j] = tan_t * r2 * (1 - std::cos(phi));
    e[j] = b / 2 + j * psi * (r2 + t / 2) / n;
  }

  f.PenIro = kYellow;
  for (double side : {-1.0, 1.0})
    for (int i = 0; i < n; ++i) line(f, side * u[i], s[i], side * u[i + 1], s[i + 1]);
  for (double side : {-1.0, 1.0})
    for (int j = 0; j < n; ++j)
      line(f, side * e[j], ee[j] - ff[j], side * e[j + 1], ee[j + 1] - ff[j + 1]);
  line(f, -b / 2, 0, b / 2, 0);
  for (double side : {-1.0, 1.0})
    for (int j = 0; j < n; ++j) line(f, side * e[j], -ff[j], side * e[j + 1], -ff[j + 1]);
  for (double side : {-1.0, 1.0}) line(f, side * e[n], ee[n] - ff[n], side * e[n], -ff[n]);

  f.PenIro = kMagenta;
  for (int i = 1; i < n; ++i)
    for (double side : {-1.0, 1.0}) line(f, side * u[i], s[i], side * u[i], 0);
  for (int j = 0; j < n; ++j)
    for (double side : {-1.0, 1.0}) line(f, side * e[j], ee[j] - ff[j], side * e[j], -ff[j]);
  line(f, 0, s[0], 0, 0);
}

}  // namespace vn
