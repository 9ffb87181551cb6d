// The tables' procedures that are not built yet: each does nothing (PENDING.md).
#include "bom/bill_of_materials.h"
#include "bom/table_editor.h"

namespace vn {

std::string HyouCellText(Form1&, int, int) { return {}; }
void mnuTable_Click(Form1&) {}
void FormExShowModal(Form1&) {}
void mnuzaiH_Click(Form1&) {}

}  // namespace vn
