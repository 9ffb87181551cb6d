#include "nest/nest_keys_pending.h"

namespace vn {

void NestTeOki(Form1&, float, float) {}
void GroopKesu(Form1&, std::int32_t) {}
void NestMasuClear(Form1&, std::uint8_t) {}
void NestPartTenKazuClear(Form1&, std::int32_t) {}
void NestJidouHaichiModosu(Form1&) {}
void ImtoMinMaxZ(Form1&) {}

}  // namespace vn
