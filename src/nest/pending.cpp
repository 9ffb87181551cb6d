// The nesting procedures that are not built yet: each does nothing (PENDING.md).
#include "nest/manual_placement.h"
#include "nest/nesting.h"

namespace vn {

void NestTeOki(Form1&, float, float) {}
void NestTeOkiKaishi(Form1&) {}
void NestTeEnSet(Form1&) {}

}  // namespace vn
