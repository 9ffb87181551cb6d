// The edit procedures whose parts are not built yet: each does nothing (PENDING.md). None is
// left in this folder.
#include "edit/transform.h"

namespace vn {}  // namespace vn
