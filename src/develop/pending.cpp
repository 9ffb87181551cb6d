// The developments' procedures that are not built yet: each does nothing (PENDING.md).
#include "develop/development.h"

namespace vn {


}  // namespace vn
