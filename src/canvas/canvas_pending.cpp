#include "canvas/canvas_pending.h"

namespace vn {

void SunpouBairituSet(Form1&) {}

}  // namespace vn
