#include "edit/move_preview_pending.h"

namespace vn {

void SentakIdouPrint(Form1&, double, double, double, double, double) {}

}  // namespace vn
