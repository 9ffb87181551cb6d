// The developments' procedures that are not built yet: each does nothing (PENDING.md).
#include "develop/development.h"

namespace vn {

void HEnsuiTenkaizu(Form1&) {}
void HEnsuiMageKakudo(Form1&, double) {}

}  // namespace vn
