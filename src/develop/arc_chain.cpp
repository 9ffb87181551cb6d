#include "develop/arc_chain.h"

#include "base/stored_flag.h"
#include "geometry/circles.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

void StoreArcChain(Form1& f, const std::vector<Vec2>& p) {
  for (std::size_t i = 1; i + 1 < p.size(); i += 2) {
    f.BatuTenX[0] = p[i - 1].x;
    f.BatuTenY[0] = p[i - 1].y;
    f.BatuTenX[1] = p[i].x;
    f.BatuTenY[1] = p[i].y;
    SantenEnko(f, p[i + 1].x, p[i + 1].y);
    if (f.SantenEnkoNG != StoredFlag::On) continue;
    set_pen_line(f, p[i - 1], p[i + 1]);
    SenStock(f);
  }
}

}  // namespace vn
