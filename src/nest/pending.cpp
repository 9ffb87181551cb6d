// The nesting procedures that are not built yet: each does nothing (PENDING.md).
#include "nest/manual_placement.h"
#include "nest/nesting.h"

namespace vn {}  // namespace vn
