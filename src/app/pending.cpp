// The main window's procedures whose parts are not built yet: each does nothing (PENDING.md).
#include "app/main_form.h"

namespace vn {

void CloseOtherWindows(Form1&) {}

}  // namespace vn
