// The outline procedures that are not built yet: each does nothing (PENDING.md).
#include "outline/outline_contour.h"

namespace vn {}  // namespace vn
