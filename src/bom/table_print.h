// Printing the table editor's table: row by row over pages, shrunk to the paper's width, the
// layout's header row again on each page, the print frames' thick and thin edges, the cells'
// pictures under their texts; and the printer set-up of the editor's file menu.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct FormEx;
class Printer;
struct PrinterSheet;

// The menu items "印刷(&P)" and "プリンター設定(&S)".
void mnuprint_Click(FormEx& w);
void mnuPset_Click(FormEx& w);

// The height (twips) of the rows on a page beyond which the next row goes to a new page, for
// the paper and orientation; a paper of another size takes the A4 portrait figure in
// proportion to the sheet's height.
std::int32_t HyouPageLimit(int paper_code, int orientation, const PrinterSheet& sheet);
// The sum of the grid's widths of the data columns, twips.
float HyouHabaGoukei(const FormEx& w);
// The printer's parts of a page, in the printer's twips: the header row of a layout table with
// its bottom at y, the picture of cell (col, row) and the frame edges of cell (col, row), each
// with its top-left corner at (x, y).
void HyouMidashiPrint(FormEx& w, Printer& p, float y);
void HyouZukeiPrint(FormEx& w, Printer& p, float x, float y, std::int32_t row, std::int32_t col);
void HyouWakuPrint(FormEx& w, Printer& p, float x, float y, std::int32_t col, std::int32_t row);
// "プリンター" with the printer's name, its paper and its orientation, as the status bar shows.
std::string HyouPrinterText(FormEx& w);

}  // namespace vn
