// The grid control: a table of text cells with fixed header rows and columns, per-cell texts
// and alignment, design colours, a font size in points, column widths and row heights in twips
// and the current cell, which a click on a cell moves. A host shows it as a table whose header
// rows and columns are ordinary cells; twips become pixels by the screen's twips per pixel.
//
// It is a control of kind Other, so that a host that knows no grid still gives it a plain
// widget; a host that does asks Grid::Of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace vn {

// A table of text cells (used read-only): the first FixedRows rows and FixedCols columns are the
// fixed header cells, painted in their own colour and never made current by a click. Sizes of
// columns and rows are in twips; a column or row that was not given a size takes the default for
// the grid's font. A new grid's current cell is the first cell after the fixed ones.
class Grid : public Control {
 public:
  explicit Grid(std::string name, int index = -1);
  // The grid of a control (null for any other control): hosts build a table for it.
  static Grid* Of(Control& c);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // Changing the shape keeps the texts of the cells that stay and puts the current cell back
  // into the table when it fell outside.
  void SetRows(int n);
  void SetCols(int n);
  int FixedRows() const { return fixed_rows_; }
  int FixedCols() const { return fixed_cols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);

  // Cell texts by row and column; a cell outside the table raises run-time error 9.
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);

  // The current cell; out of range raises run-time error 9.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int r);
  void SetCol(int c);
  // Alignment of the current cell: 0..8 left/centre/right by top/centre/bottom in rows of three
  // (4 centre-centre), 9 general (text left, centred vertically).
  int CellAlignment() const { return CellAlignmentAt(row_, col_); }
  void SetCellAlignment(int a);
  int CellAlignmentAt(int row, int col) const;

  // Font size in points (the font's pixel height follows from the twips per pixel down).
  double FontSize() const { return font_size_; }
  void SetFontSize(double points);
  int TwipsPerPixelX() const { return tppx_; }
  int TwipsPerPixelY() const { return tppy_; }
  // The screen's twips per pixel: how twips sizes and the font size become pixels.
  void SetTwipsPerPixel(int x, int y);

  int ColWidth(int col) const;  // twips
  int RowHeight(int row) const;
  void SetColWidth(int col, int twips);
  void SetRowHeight(int row, int twips);
  int ColWidthPixels(int col) const;
  int RowHeightPixels(int row) const;

  // Design colours (red in the low byte); BackColor and ForeColor are the other cells'.
  std::int32_t BackColorFixed = 0xC0C0C0;
  std::int32_t ForeColorFixed = 0x000000;
  std::int32_t BackColorSel = 0x800000;
  std::int32_t ForeColorSel = 0xFFFFFF;
  std::int32_t BackColorBkg = 0x808080;
  std::int32_t GridColor = 0xC0C0C0;
  std::int32_t GridColorFixed = 0x000000;

  // The user's click on a cell: a cell outside the fixed rows and columns becomes current (a
  // fixed cell leaves the current cell where it was), then Click is raised.
  void ClickCell(int row, int col);

 private:
  std::size_t at(int row, int col) const;
  void reshape(int rows, int cols);
  int rows_ = 2, cols_ = 2;
  int fixed_rows_ = 1, fixed_cols_ = 1;
  int row_ = 1, col_ = 1;
  std::vector<std::string> texts_;
  std::vector<int> align_;
  std::vector<int> col_width_, row_height_;  // -1: the default for the font
  double font_size_ = 9;
  int tppx_ = 15, tppy_ = 15;
};

}  // namespace vn
