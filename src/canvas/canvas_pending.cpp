#include "canvas/canvas_pending.h"

namespace vn {

void IdouKaitenMojiWhite(Form1&, double, double, double, double, double) {}
void IdouKaitenMojiPrint(Form1&, double, double, double, double, double) {}
void SunpouBairituSet(Form1&) {}

}  // namespace vn
