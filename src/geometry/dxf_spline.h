// The curve commands as the DXF reader uses them for SPLINE entities: a curve through the
// passing points, or a uniform cubic B-spline over a control polygon, stored through the DXF
// stores (DxfStockMode is -1 during the call).
#pragma once

#include <vector>

namespace vn {

struct Form1;

// from_control_points false: a spline through the points (nothing with fewer than 3);
// true: a B-spline over the control polygon (nothing with more than 100 points).
void DxfSplineTsukaten(Form1& f, const std::vector<double>& x, const std::vector<double>& y,
                       bool from_control_points);

}  // namespace vn
