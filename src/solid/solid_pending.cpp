#include "solid/solid_pending.h"

namespace vn {

void BLOCK0DRAW(Form1&, std::uint8_t) {}
void Block3DMinMax(Form1&, int, double&, double&) {}

}  // namespace vn
