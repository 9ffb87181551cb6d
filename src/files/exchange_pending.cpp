#include "files/exchange_pending.h"

namespace vn {

void DxfYomikomiAto(Form1&) {}

}  // namespace vn
