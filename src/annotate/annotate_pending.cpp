#include "annotate/annotate_pending.h"

namespace vn {

void SunpouKariKettei(Form1&, std::int16_t, std::uint8_t) {}
void sunpouallhyoji(Form1&) {}

}  // namespace vn
