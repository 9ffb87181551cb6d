#include "app/command_reset_pending.h"

namespace vn {

void RunCommandReset(Form1&) {}

}  // namespace vn
