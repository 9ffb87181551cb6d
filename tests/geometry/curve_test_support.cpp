#include "geometry/curve_test_support.h"

#include "select/point_markers.h"

namespace vn::test {

void CurveWindow::BatuTenStockPoint(double x, double y) { BatuTenStock(f, x, y); }

}  // namespace vn::test
