// The 3D window's procedures that are not built yet: each does nothing (PENDING.md).
#include "viewer3d/viewer_draws.h"

namespace vn {

void KumiawaseItaDraw(Form1&, Form4&) {}

}  // namespace vn
