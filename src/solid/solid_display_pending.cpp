#include "solid/solid_display_pending.h"

namespace vn {

void Block3DZenPrint(Form1&) {}
void SanmenMojiPrint(Form1&) {}
void PatQKaku(Form1&, double) {}
void Block3DDragPrint(Form1&, double, double, double, double, double) {}
void Block3DIroPrint(Form1&, int, std::int32_t) {}

}  // namespace vn
