// Tables for the printing tests: the editor opened on a table of one column width and one row
// height, and cells given a text or a print frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bom/table_editor.h"
#include "platform/grid.h"
#include "state/form1.h"

namespace vn::test {

// Opens the plain editor on rows x cols cells of one width and height, of table kind `kind`.
inline FormEx& OpenShapedTable(Form1& f, int rows, int cols, int width, int height,
                               std::uint8_t kind = kHyouShuruiPlain) {
  mnuTable_Click(f);
  FormEx& w = *f.HyouWindow;
  f.HyouGyouSu = rows;
  f.HyouRetuSu = cols;
  f.HyouCell =
      TableCells(kHyouRetuUpper + 1, std::vector<TableCell>(static_cast<std::size_t>(rows) + 1));
  for (int c = 1; c <= cols; ++c) f.HyouCell[static_cast<std::size_t>(c)][0].Haba = width;
  for (int r = 1; r <= rows; ++r) f.HyouCell[0][static_cast<std::size_t>(r)].Takasa = height;
  f.HyouCell[0][0].HyouShurui = kind;
  CellToGrid(w);
  return w;
}

// The text of cell (col, row), in the cells and the grid alike.
inline void SetCellText(FormEx& w, int col, int row, const std::string& t) {
  w.f.HyouCell[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)].Moji = t;
  w.FG1->SetTextMatrix(row, col, t);
}

inline void FrameCell(Form1& f, int col, int row) {
  f.HyouCell[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)].WakuFlag = CellFlag::Yes;
}

}  // namespace vn::test
