// The spiral strip: a band of constant width whose inclination changes evenly from its start to
// its end over a fan, drawn as two polylines of chords, its two end edges and a zigzag of
// marking lines across it.
#include <cmath>
#include <vector>

#include "base/color.h"
#include "develop/development.h"
#include "kernel/vec.h"
#include "model/stores.h"
#include "state/form1.h"

namespace vn {

void UzuTenkaizu(Form1& f) {
  const double r = f.TenkaiSD, d = f.TenkaiD, u = f.TenkaiU1, fan = f.TenkaiU2;
  const double h = f.TenkaiH, t = f.TenkaiItaatu;
  const int n = static_cast<int>(f.TenkaiBunkatu.Number());
  if (n < 2) return;
  const double rc = r + (t / 2) * std::sin((d + u) / 2);  // the radius at the plate's centre
  const double s = fan * rc / n;

  // The upper edge turns clockwise by the fan's share at each station, less as the strip
  // stands up; the lower edge is the upper one moved the width inwards.
  std::vector<Vec2> p(n + 1), q(n + 1);
  p[0] = {0, 0};
  q[0] = {0, -h};
  f.PenIro = kYellow;
  double heading = 0;
  for (int i = 0; i < n; ++i) {
    const double turn = (fan / n) * std::cos(d - i * (d - u) / n);
    const double mid = heading + turn / 2;
    const Vec2 dir{std::cos(mid), -std::sin(mid)};
    p[i + 1] = {p[i].x + s * dir.x, p[i].y + s * dir.y};
    stock_line(f, p[i], p[i + 1]);
    heading += turn;
  }
  heading = 0;
  for (int i = 0; i < n; ++i) {
    const double turn = (fan / n) * std::cos(d - i * (d - u) / n);
    const double mid = heading + turn / 2;
    const double len = s - 2 * h * std::tan(turn / 2);
    q[i + 1] = {q[i].x + len * std::cos(mid), q[i].y - len * std::sin(mid)};
    stock_line(f, q[i], q[i + 1]);
    heading += turn;
  }
  stock_line(f, p[0], q[0]);
  stock_line(f, p[n], q[n]);

  // The cross line at every inner station, joined alternately along the lower and upper edge.
  f.PenIro = kMagenta;
  for (int j = 1; j <= n - 3; j += 2) {
    stock_line(f, p[j], q[j]);
    stock_line(f, q[j], q[j + 1]);
    stock_line(f, q[j + 1], p[j + 1]);
    stock_line(f, p[j + 1], p[j + 2]);
  }
  stock_line(f, p[n - 1], q[n - 1]);
}

}  // namespace vn
