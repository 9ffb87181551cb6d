#include "outline/nc_start_pending.h"

namespace vn {

void NcKaishiSet(Form1&) {}

}  // namespace vn
