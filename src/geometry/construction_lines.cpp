#include "geometry/construction_lines.h"

#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"
#include "model/geometry.h"
#include "model/redraw_mark_sets.h"
#include "model/stores.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"
#include "state/constants.h"

namespace vn {

namespace {

// The construction line of angle SenKakudo and intercept SenSeppen.
void store_far_ends(Form1& f) {
  f.MugenSenFlag = MugenSenFlag::Construction;
  const double a = f.SenKakudo;
  const double k = std::fmod(RoundHalfEven(a), 180.0);
  const double t = std::tan(Radians(a));
  if (k < 45 || k > 135) {
    f.PenX1 = -kFar;
    f.PenX2 = kFar;
    f.PenY1 = f.SenSeppen + f.PenX1 * t;
    f.PenY2 = f.SenSeppen + f.PenX2 * t;
  } else {
    f.PenY1 = kFar;
    f.PenY2 = -kFar;
    if (a == 90 || a == 270) {
      f.PenX1 = f.PenX2;
    } else {
      f.PenX1 = (f.PenY1 - f.SenSeppen) / t;
      f.PenX2 = (f.PenY2 - f.SenSeppen) / t;
    }
  }
  SenStock(f);
}

}  // namespace

void MugenSenStock(Form1& f) {
  Joutai3Kakutei(f);
  BatuTenClear(f);
  store_far_ends(f);
}

void KakudoSenStock(Form1& f, double a) {
  Sen3Kakutei(f);
  En3Kakutei(f);
  const double r = Radians(a);
  const double x = f.BatuTenSaigoX;
  const double y = f.BatuTenSaigoY;
  SenKakudoSeppen(f, x, y, x + 100 * std::cos(r), y + 100 * std::sin(r));
  f.PenX2 = x;
  f.PenY2 = y;
  // The point's marker stays: further angles draw further lines through the same point.
  store_far_ends(f);
}

double RelativeAngle(double a, double ref) {
  const double s = a + ref;
  return s - 180.0 * IntDiv(s, 180);
}

}  // namespace vn
