// The catalogues' procedures that are not built yet: each does nothing (PENDING.md).
#include "catalog/piping_outlines.h"
#include "catalog/piping_palette.h"
#include "catalog/standard_parts.h"

namespace vn {

bool HaikanPoint(Form1&, std::int16_t) { return false; }
void ComboElbo_Click(FormHaikan&) {}
void ComboSonota_Click(FormHaikan&) {}
void ComboF_Click(FormHaikan&) {}
bool FormPipeShowModal(Form1&) { return false; }
bool FormElboShowModal(Form1&) { return false; }
bool FormBoltShowModal(Form1&) { return false; }
bool FormFrangShowModal(Form1&) { return false; }
void KoukanHaichi(Form1&, double&, double&) {}
void ElboHaichi(Form1&, double&, double&) {}
void BoltHaichi(Form1&, double&, double&) {}
void FrangHaichi(Form1&, double&, double&) {}

}  // namespace vn
