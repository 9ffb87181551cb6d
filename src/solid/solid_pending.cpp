#include "solid/solid_pending.h"

namespace vn {

void BLOCK0DRAW(Form1&, std::uint8_t) {}
void Block3DMinMax(Form1&, int, double&, double&) {}

void Iro3DHihyoujiHantei(Form1&, std::int32_t, std::int16_t& flag) { flag = 0; }

}  // namespace vn
