// The annotations' procedures whose commands are not built yet: each does nothing (PENDING.md).
#include "annotate/dimension_kinds.h"
#include "annotate/symbol_weld.h"

namespace vn {

void EnkoSunpouHyouji(Form1&, std::int16_t, std::int32_t, std::int32_t&) {}
void KakudoSunpouHyouji(Form1&, std::int16_t, std::int32_t, std::int32_t&) {}

}  // namespace vn
