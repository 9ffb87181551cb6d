// The pattern parts' procedures that are not built yet: each does nothing (PENDING.md).
#include "pattern/pattern_dialog.h"

namespace vn {}  // namespace vn
