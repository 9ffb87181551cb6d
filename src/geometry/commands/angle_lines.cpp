// The line commands' construction lines at an angle through the base point: parallel,
// perpendicular, tangent to a circle at an angle, and parallel-and-tangent.
#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"
#include "geometry/construction_lines.h"
#include "interaction/value_focus.h"
#include "geometry/commands/lines.h"
#include "select/value_rows.h"
#include "state/pen_set.h"

namespace vn {

using namespace value_keys;

void HeikouSenStock(Form1& f) {
  if (f.Senhozon[0] != 0) f.KijunSen = f.Senhozon[0];
  f.SuusikiKekka = f.SenKakudoArr[f.KijunSen];
  KakudoSenStock(f, value(f));
  TextxSet(f);
}

void SuisenStock(Form1& f, double angle) {
  double a = angle + 90;
  if (a >= 360) a -= 360;
  f.SuusikiKekka = a;
  KakudoSenStock(f, a);
  TextxSet(f);
}

void SessenKakudoSen(Form1& f) {
  const std::int32_t c = f.EnKouhoBangou;
  const double cx = f.EnCX[c], cy = f.EnCY[c], r = f.EnR[c];
  f.PenCX = cx;
  f.PenCY = cy;
  f.PenR = r;
  const double a = value(f);
  const double t = Radians(a + 90);
  set_pen_line(f, cx + r * std::cos(t), cy + r * std::sin(t), cx - r * std::cos(t),
               cy - r * std::sin(t));
  // The touching point on the side where the circle was picked.
  const double qx = f.EnhozonX[0], qy = f.EnhozonY[0];
  const bool first =
      std::hypot(f.PenX1 - qx, f.PenY1 - qy) < std::hypot(f.PenX2 - qx, f.PenY2 - qy);
  if (first) {
    set_base_point(f, f.PenX1, f.PenY1);
  } else {
    set_base_point(f, f.PenX2, f.PenY2);
  }
  KakudoSenStock(f, a);
}

void HeikouSessenStock(Form1& f) {
  f.KijunSen = f.Senhozon[0];
  f.SuusikiKekka = f.SenKakudoArr[f.KijunSen];
  f.EnKouhoBangou = f.EnKouho[0];
  SessenKakudoSen(f);
  TextxSet(f);
}

}  // namespace vn
