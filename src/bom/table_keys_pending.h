// The table editor's cells as the moving-figure step back reads them; not built yet (see
// PENDING.md).
#pragma once

#include <string>

namespace vn {

struct Form1;

// The text of cell (column, row) of the moving-figure table; "" yet.
std::string HyouCellText(Form1& f, int column, int row);

}  // namespace vn
