// The catalogues' procedures that are not built yet: each does nothing (PENDING.md).
#include "catalog/piping_palette.h"
#include "catalog/standard_parts.h"

namespace vn {

void HaikanHensukesu(Form1&, std::uint8_t, std::uint8_t) {}
void HaikanPaletteClose(Form1&) {}
bool FormPipeShowModal(Form1&) { return false; }
bool FormElboShowModal(Form1&) { return false; }
bool FormBoltShowModal(Form1&) { return false; }
bool FormFrangShowModal(Form1&) { return false; }
void KoukanHaichi(Form1&, double&, double&) {}
void ElboHaichi(Form1&, double&, double&) {}
void BoltHaichi(Form1&, double&, double&) {}
void FrangHaichi(Form1&, double&, double&) {}

}  // namespace vn
