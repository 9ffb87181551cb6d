#include "geometry/polygon.h"

#include <cmath>
#include <vector>

#include "state/form1.h"
#include "base/numeric.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/point_markers.h"

namespace vn {

namespace {

// More corners than this would not fit the count, and no side of such a polygon could be seen.
constexpr double kMaxCorners = 32767;

}  // namespace

void TakakukeiStock(Form1& f) {
  double r = BoxNumber(f.Textx);
  const double count = std::floor(BoxNumber(f.Texty));
  if (!(r > 0) || count < 3 || count > kMaxCorners) return;
  const int n = static_cast<int>(count);
  const double theta = kPi / n;
  if (f.TakakukeiMode == TakakukeiMode::Circumscribed) r /= std::cos(theta);

  const double cx = f.BatuTenX[0], cy = f.BatuTenY[0];
  f.PenCX = cx;
  f.PenCY = cy;
  TenStock(f);

  std::vector<double> vx(n), vy(n);
  for (int i = 0; i < n; ++i) {
    vx[i] = cx + r * std::cos((2 * i + 1) * theta);
    vy[i] = cy + r * std::sin((2 * i + 1) * theta);
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    f.PenX1 = vx[i];
    f.PenY1 = vy[i];
    f.PenX2 = vx[j];
    f.PenY2 = vy[j];
    SenStock(f);
  }
  BatuTenClear(f);
}

}  // namespace vn
