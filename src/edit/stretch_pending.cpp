#include "edit/stretch_pending.h"

namespace vn {

void StrechSunpou(Form1&, double, double) {}

}  // namespace vn
