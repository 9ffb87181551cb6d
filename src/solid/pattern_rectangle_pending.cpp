// Stand-in until the placement patterns are built (see PENDING.md).
#include "solid/pattern_rectangle.h"

namespace vn {

void TenGunIdouKaiten(Form1&) {}

}  // namespace vn
