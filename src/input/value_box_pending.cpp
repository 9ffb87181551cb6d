#include "input/value_box_pending.h"

namespace vn {

void PaternZukeiPrint(Form1&, std::uint8_t, std::uint8_t) {}

}  // namespace vn
