// The table editor: the plain table, the title-block entry and the cells the moving-figure
// steps read.
#pragma once

#include <string>

namespace vn {

struct Form1;

// The text of cell (column, row) of the moving-figure table; "" yet.
std::string HyouCellText(Form1& f, int column, int row);
// The menu item of the table editor with a plain table.
void mnuTable_Click(Form1& f);
// Shows the table editor modally in the mode HyouMode; in the title-block mode (2) it leaves
// the parts list and the title texts when it closes.
void FormExShowModal(Form1& f);

}  // namespace vn
