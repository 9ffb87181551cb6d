// The catalogues' procedures that are not built yet: each does nothing (PENDING.md).
#include "catalog/piping_palette.h"
#include "catalog/standard_parts.h"

namespace vn {

void HaikanHensukesu(Form1&, std::uint8_t, std::uint8_t) {}
void HaikanPaletteClose(Form1&) {}

}  // namespace vn
