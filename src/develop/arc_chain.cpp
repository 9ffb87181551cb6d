#include "develop/arc_chain.h"

#include "geometry/circles.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

void store_arc_chain(Form1& f, const std::vector<Vec2>& points) {
  if (points.empty()) return;
  f.BatuTenX[0] = points[0].x;
  f.BatuTenY[0] = points[0].y;
  for (size_t j = 1; j + 1 < points.size(); j += 2) {
    const Vec2 start = points[j - 1], end = points[j + 1];
    f.BatuTenX[1] = points[j].x;
    f.BatuTenY[1] = points[j].y;
    SantenEnko(f, end.x, end.y);
    if (f.SantenEnkoNG == -1) {
      set_pen_line(f, start, end);
      SenStock(f);
    }
    f.BatuTenX[0] = end.x;
    f.BatuTenY[0] = end.y;
  }
}

}  // namespace vn
