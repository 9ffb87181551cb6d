#include "annotate/dimension_kinds.h"

namespace vn {

void EnkoSunpouHyouji(Form1&, std::int16_t, std::int32_t, std::int32_t&) {}
void KakudoSunpouHyouji(Form1&, std::int16_t, std::int32_t, std::int32_t&) {}

}  // namespace vn
