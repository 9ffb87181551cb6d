#include "develop/development.h"

#include "state/form1.h"

namespace vn {

double DevelopedDiameter(const Form1& f, double mid_plate) {
  return f.TenkaiKijun == TenkaiKijun::DevelopmentDiameter ? f.TenkaiKei.Number() : mid_plate;
}

}  // namespace vn
