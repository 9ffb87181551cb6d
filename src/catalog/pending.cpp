// The catalogues' procedures that are not built yet: each does nothing (PENDING.md).
#include "catalog/piping_palette.h"
#include "catalog/standard_parts.h"

namespace vn {}  // namespace vn
