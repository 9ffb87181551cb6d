// The tables' procedures that are not built yet: each does nothing (PENDING.md).
#include "bom/bill_of_materials.h"
#include "bom/table_editor.h"

namespace vn {

void mnuzaiH_Click(Form1&) {}

}  // namespace vn
