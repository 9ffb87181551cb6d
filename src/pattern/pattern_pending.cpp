#include "pattern/pattern_pending.h"

namespace vn {

void PatternDialogShow(Form1&) {}

}  // namespace vn
