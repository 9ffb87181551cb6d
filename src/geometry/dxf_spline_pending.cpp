// Waits for the curve commands of the construction geometry (see PENDING.md).
#include "geometry/dxf_spline.h"

namespace vn {

void DxfSplineTsukaten(Form1&, const std::vector<double>&, const std::vector<double>&, bool) {}

}  // namespace vn
