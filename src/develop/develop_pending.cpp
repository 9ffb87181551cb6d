#include "develop/develop_pending.h"

namespace vn {

void EbikanZu(Form1&) {}

}  // namespace vn
