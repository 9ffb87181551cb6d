#include "edit/edit_pending.h"

namespace vn {


}  // namespace vn
