// The nesting procedures that are not built yet: each does nothing (PENDING.md).
#include "nest/manual_placement.h"
#include "nest/nesting.h"

namespace vn {

void NestTeOki(Form1&, float, float) {}
void GroopKesu(Form1&, std::int32_t) {}
void NestMasuClear(Form1&, std::uint8_t) {}
void NestPartTenKazuClear(Form1&, std::int32_t) {}
void NestJidouHaichiModosu(Form1&) {}
void NestPartTableShokika(Form1&) {}
void NestPartTableClear(Form1&) {}
void ImtoLoopSet(Form1&, std::int32_t, std::int32_t) {}
void ImtoSukimaSet(Form1&) {}
void NestTeOkiKaishi(Form1&) {}

}  // namespace vn
