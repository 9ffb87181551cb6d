#include "canvas/canvas_pending.h"

namespace vn {

void KousaZukeiSentaku(Form1&, float, float) {}
void SunpouBairituSet(Form1&) {}

}  // namespace vn
