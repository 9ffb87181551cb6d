// The 3D window's procedures that are not built yet: each does nothing (PENDING.md).
#include "viewer3d/viewer_window.h"

namespace vn {

void Form4ShowModal(Form1&) {}

}  // namespace vn
