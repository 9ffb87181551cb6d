#include "develop/pattern_arcs.h"

#include "geometry/circles.h"
#include "model/stores.h"
#include "state/form1.h"

namespace vn {

void StoreArcChain(Form1& f, const std::vector<Vec2>& p) {
  if (p.empty()) return;
  f.BatuTenX[0] = p[0].x;
  f.BatuTenY[0] = p[0].y;
  for (std::size_t j = 1; j + 1 < p.size(); j += 2) {
    f.BatuTenX[1] = p[j].x;
    f.BatuTenY[1] = p[j].y;
    SantenEnko(f, p[j + 1].x, p[j + 1].y);
    if (f.SantenEnkoNG == -1) stock_line(f, p[j - 1].x, p[j - 1].y, p[j + 1].x, p[j + 1].y);
    f.BatuTenX[0] = p[j + 1].x;
    f.BatuTenY[0] = p[j + 1].y;
  }
}

}  // namespace vn
