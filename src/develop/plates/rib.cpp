// The rib on an inclined post: a triangle on its width L as the base and its height H, whose apex
// leans by the angle t that the rib's edge along the post makes with the base. The post leans by
// A and the rib stands at S about it, so that cos t = cos S cos A; a mounting angle S and
// 180 - S give the same rib.
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "develop/development.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

void RibTenkaizu(Form1& f) {
  const double h = f.TenkaiSD, l = f.TenkaiD;
  const double s = RadiansDividedFirst(f.TenkaiU1), a = RadiansDividedFirst(f.TenkaiU2);
  const double across = std::hypot(std::sin(s) * std::cos(a), std::sin(a));
  const double along = std::cos(s) * std::cos(a);
  // The principal value of the arc tangent; an edge square to the base when the quotient has no
  // denominator (the numerator is then 1).
  double t = along == 0 ? 90 : DegreesDividedFirst(std::atan(across / along));
  if (std::cos(s) < 0) t = 180 - t;
  const double psi = 90 - t;
  const double apex_x = h * std::tan(RadiansDividedFirst(psi));

  f.PenIro = 65535;
  set_pen_line(f, 0, 0, l, 0);
  SenStock(f);
  set_pen_line(f, 0, 0, apex_x, h);
  SenStock(f);
  set_pen_line(f, l, 0, apex_x, h);
  SenStock(f);
}

}  // namespace vn
