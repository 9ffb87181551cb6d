// A cone frustum whose bottom is cut by an inclined plane, developed between two centre angles:
// a fan about the cone's apex between the arc of the top circle and the developed cut, closed by
// the two end generators, with a zigzag of marking lines along every second generator.
#include <cmath>
#include <vector>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

void EnsuicutTenkaizu(Form1& f) {
  double sd = f.TenkaiSD, d = f.TenkaiD, t = f.TenkaiItaatu;
  const double height = f.TenkaiH, u = f.TenkaiU2;
  const double s1 = f.TenkaiS1, s2 = f.TenkaiS2;
  const int n = static_cast<int>(f.TenkaiBunkatu.Number());
  if (n < 2 || !(d > sd)) return;  // no strip to lay out, or no cone

  // The side angle from the diameters as typed; outer diameters lose the plate across the side.
  const double alpha = std::atan(2 * height / (d - sd));
  if (t < 0) {
    d -= 2 * std::abs(t) * std::sin(alpha);
    sd -= 2 * std::abs(t) * std::sin(alpha);
    t = std::abs(t);
  }
  const double h = d / 2 * std::tan(alpha);  // apex above the base circle
  const double tan_alpha = 2 * h / d;
  const double ca = std::cos(alpha);
  const double fan_deg = ca * (s2 - s1);
  const double fan = RadiansDividedFirst(fan_deg);
  const double step = fan / n;
  const double rho0 = (sd / 2) / ca + (t / 2) * std::tan(alpha);

  // The plane passes through the base circle at the origin A and rises by tan u across the
  // cone; generator i stands at its own centre angle, so that every range develops the cone
  // it describes. The height h - (D/2) tan u is written as (D/2)(tan a - tan u), so that the
  // origin's generator still ends at the base circle for a cut close to the side angle, where
  // both differences shrink to rounding noise; a cut that rounding puts at the side angle holds
  // that generator, which then runs to the base circle too.
  const double tan_u = std::tan(u);
  const double gap = tan_alpha - tan_u;
  std::vector<double> len(n + 1);
  for (int i = 0; i <= n; ++i) {
    const double phi = RadiansDividedFirst(s1 + i * (s2 - s1) / n);
    const double across = tan_alpha - std::cos(phi) * tan_u;
    const double from_apex = across > 0 ? d / 2 * gap / (ca * across) : d / 2 / ca;
    len[i] = from_apex - (sd / 2) / ca;
  }

  const double x0 = std::sin(fan / 2) * (len[0] + rho0);
  std::vector<Vec2> bottom(n + 1), top(n + 1);
  for (int i = 0; i <= n; ++i) {
    const double a = fan / 2 - i * step;
    bottom[i] = {x0 - std::sin(a) * (len[i] + rho0), std::cos(a) * (len[i] + rho0)};
    top[i] = {x0 - std::sin(a) * rho0, std::cos(a) * rho0};
  }

  f.PenIro = kMagenta;
  for (int j = 0; j <= n - 1; j += 4) {
    if (j > 0) {
      stock_line(f, bottom[j], top[j]);
      stock_line(f, top[j], top[j + 2]);
    }
    stock_line(f, top[j + 2], bottom[j + 2]);
    if (j < n - 4) stock_line(f, bottom[j + 2], bottom[j + 4]);
  }

  f.PenIro = kYellow;
  if (u == 0) {
    set_pen_arc(f, x0, 0, len[0] + rho0, 90 - fan_deg / 2, 90 + fan_deg / 2);
    EnStock(f);
  } else {
    StoreArcChain(f, bottom);
  }
  set_pen_arc(f, x0, 0, rho0, 90 - fan_deg / 2, 90 + fan_deg / 2);
  EnStock(f);
  stock_line(f, bottom[0], top[0]);
  stock_line(f, bottom[n], top[n]);
}

}  // namespace vn
