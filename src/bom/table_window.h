// Helpers the table editor's files share: checked and lenient cell access, the arrays' rows,
// twips and pixels of the editor's screen, and the status bar's panels.
#pragma once

#include <string>

#include "state/table_cells.h"

namespace vn {

struct FormEx;

// The cell (col, row), or an empty cell outside the arrays.
const TableCell& TableCellAt(const TableCells& cells, int col, int row);
// The cell (col, row); outside the arrays run-time error 9.
TableCell& TableCellRef(TableCells& cells, int col, int row);
// Re-sizes every column to rows 0..rows, keeping what stays.
void ResizeTableRows(TableCells& cells, int rows);

int TwipsPerPixelX(const FormEx& w);
int TwipsPerPixelY(const FormEx& w);
int ToPixelsX(const FormEx& w, double twips);
int ToPixelsY(const FormEx& w, double twips);

void SetStatus(FormEx& w, int panel, const std::string& text);

}  // namespace vn
