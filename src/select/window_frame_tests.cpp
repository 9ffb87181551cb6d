#include "select/window_frame_tests.h"

#include <cmath>

#include "app/form1.h"
#include "base/numeric.h"
#include "model/geometry.h"

namespace vn {

void SenWakuKoutenHantei(Form1& f, double& x1, double& y1, double& x2, double& y2) {
  f.WakuKoutenFlag = 0;
  SenKakudoSeppen(f, x1, y1, x2, y2);
  f.SenKakudo = std::fmod(RoundHalfEven(1000000 * f.SenKakudo), 180000000.0) / 1000000;
  f.SenSeppen = Round15(f.SenSeppen);
  x1 = Round15(x1), y1 = Round15(y1), x2 = Round15(x2), y2 = Round15(y2);
  const double left = f.GamenHidari, right = f.GamenMigi, top = f.GamenUe, bottom = f.GamenShita;
  bool yes = false;
  if (f.SenKakudo == 90) {
    f.PenY1 = top;
    f.PenY2 = bottom;
    yes = !(x1 < left || x1 > right) && !((y1 < bottom && y2 < bottom) || (y1 > top && y2 > top));
  } else if (f.SenKakudo == 0) {
    const double y = f.SenSeppen;
    if (bottom < y && y < top) {
      f.PenX1 = left;
      f.PenX2 = right;
      f.PenY1 = f.PenY2 = y1;
      yes = !((x1 > right && x2 > right) || (x1 < left && x2 < left));
    }
  } else {
    const double m = Divide(y2 - y1, x2 - x1);
    const double yl = Round15(f.SenSeppen + m * left);
    const double yr = Round15(f.SenSeppen + m * right);
    yes = !((yl > top && yr > top) || (yl < bottom && yr < bottom));
    if (yes && f.MugenSenFlag == 0)
      yes = !((x1 < left && x2 < left) || (x1 > right && x2 > right) ||
              (y1 > top && y2 > top) || (y1 < bottom && y2 < bottom));
  }
  if (yes) f.WakuKoutenFlag = 1;
}

}  // namespace vn
