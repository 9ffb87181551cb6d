// The 3D window's procedures that are not built yet: each does nothing (PENDING.md).
#include "viewer3d/viewer_draws.h"

namespace vn {


}  // namespace vn
