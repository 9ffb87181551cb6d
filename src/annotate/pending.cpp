// The annotations' procedures whose commands are not built yet: each does nothing (PENDING.md).
#include "annotate/symbol_weld.h"

namespace vn {

void mnuWell_Click(Form1&) {}

}  // namespace vn
