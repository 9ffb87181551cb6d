// The table editor: the plain table, the drawing-frame table and the cells the moving-figure
// steps read.
#pragma once

#include <string>

namespace vn {

struct Form1;

// The text of cell (column, row) of the moving-figure table; "" yet.
std::string HyouCellText(Form1& f, int column, int row);
// The menu items of the table editor with a plain table and with the drawing-frame table.
void mnuTable_Click(Form1& f);
void mnuWaku_Click(Form1& f);

}  // namespace vn
