#include "nc/nc_path_display_pending.h"

namespace vn {

void NcPathPrint(Form1&) {}

}  // namespace vn
