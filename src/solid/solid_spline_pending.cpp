#include "solid/solid_spline_pending.h"

namespace vn {

void TsukatenSpline3D(Form1&) {}
void KyokuMen(Form1&) {}
void PipeKyokumen(Form1&) {}

}  // namespace vn
