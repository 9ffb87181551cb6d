// The catalogues' procedures that are not built yet: each does nothing (PENDING.md).
#include "catalog/piping_outlines.h"
#include "catalog/piping_palette.h"
#include "catalog/standard_parts.h"

namespace vn {

bool HaikanPoint(Form1&, std::int16_t) { return false; }
void ComboElbo_Click(FormHaikan&) {}
void ComboSonota_Click(FormHaikan&) {}
void ComboF_Click(FormHaikan&) {}

}  // namespace vn
