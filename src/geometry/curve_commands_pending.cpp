// Stand-ins until the curve commands are built (see PENDING.md).
#include "geometry/curve_commands.h"

namespace vn {

void DaenClick(Form1&, float, float, bool, bool, bool) {}
void TsukatenKyokusen(Form1&) {}

}  // namespace vn
