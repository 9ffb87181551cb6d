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
#include "platform/surface.h"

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
  // fixed cell leaves the current cell where it was; a cell newly current raises EnterCell),
  // then Click is raised.
  void ClickCell(int row, int col);

  // ---- per-cell formats: of the current cell, and by place (out of range: error 9)
  // A cell's picture, drawn from its top-left corner; an empty image removes it.
  const Image& CellPicture() const { return CellPictureAt(row_, col_); }
  void SetCellPicture(const Image& picture);
  const Image& CellPictureAt(int row, int col) const;
  bool CellFontUnderline() const { return CellFontUnderlineAt(row_, col_); }
  void SetCellFontUnderline(bool on);
  bool CellFontUnderlineAt(int row, int col) const;
  // A cell's own back colour, -1 when it takes the grid's.
  std::int32_t CellBackColor() const { return CellBackColorAt(row_, col_); }
  void SetCellBackColor(std::int32_t color);
  std::int32_t CellBackColorAt(int row, int col) const;
  // Empties every cell: texts, pictures, underlines, back colours and alignments. The shape,
  // sizes and current cell stay.
  void Clear();

  // ---- rows
  // A new empty row at `index` (0..Rows()); the rows from there move down.
  void InsertRow(int index);
  // Removes row `index`; a fixed row, or the last row that is not fixed, raises error 5.
  void RemoveRow(int index);

  // ---- selection: the current cell is one corner of the selected block, (RowSel, ColSel)
  // the other. Setting Row or Col from code makes the block the current cell alone.
  int RowSel() const { return row_sel_; }
  int ColSel() const { return col_sel_; }
  // The block from (row, col), made current, to (row_sel, col_sel); cells out of range: error 9.
  void SetSelection(int row, int col, int row_sel, int col_sel);
  // Whether the user may select a block (a drag with the left button); off, a drag selects the
  // cell under the mouse.
  bool BlockSelection = false;

  // ---- the mouse: the cell under it at the last press, release or move the host reported
  // (-1 outside the cells)
  int MouseRow() const { return mouse_row_; }
  int MouseCol() const { return mouse_col_; }
  void SetMouseCell(int row, int col);

  // ---- scrolling and showing
  // The first row and column shown after the fixed ones.
  int TopRow() const { return top_row_; }
  int LeftCol() const { return left_col_; }
  void SetTopRow(int row);
  void SetLeftCol(int col);
  // A row is visible when it is fixed, or lies wholly or partly in the grid's height from
  // TopRow on.
  bool RowIsVisible(int row) const;
  // Off while the program fills the grid: a host leaves the table as it is and shows the grid
  // anew when it is switched on again. Redraw and the scroll bars are reported as Visible.
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);
  // 0 none, 1 across, 2 down, 3 both.
  int ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(int bars);
  // The user scrolled: the host reports the first row and column now shown; Scroll is raised.
  void UserScrolled(int top_row, int left_col);
  // The user moved the current cell (keys, click): it becomes current, EnterCell is raised.
  void UserEnteredCell(int row, int col);
  Handler Scroll, EnterCell;

  // The current cell's place and size in twips, from the grid's top-left corner, as shown with
  // TopRow and LeftCol.
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const { return ColWidth(col_); }
  int CellHeight() const { return RowHeight(row_); }

  // The cell whose text alone changed last (-1: more than one cell changed), for a host that
  // mirrors it without redrawing the table.
  int ChangedRow() const { return changed_row_; }
  int ChangedCol() const { return changed_col_; }

 private:
  std::size_t at(int row, int col) const;
  void reshape(int rows, int cols);
  int rows_ = 2, cols_ = 2;
  int fixed_rows_ = 1, fixed_cols_ = 1;
  int row_ = 1, col_ = 1;
  std::vector<std::string> texts_;
  std::vector<int> align_;
  std::vector<Image> pictures_;
  std::vector<char> underline_;
  std::vector<std::int32_t> back_;
  int row_sel_ = 1, col_sel_ = 1;
  int mouse_row_ = -1, mouse_col_ = -1;
  int top_row_ = 1, left_col_ = 1;
  int scroll_bars_ = 3;
  bool redraw_ = true;
  int changed_row_ = -1, changed_col_ = -1;
  void items_changed();
  std::vector<int> col_width_, row_height_;  // -1: the default for the font
  double font_size_ = 9;
  int tppx_ = 15, tppy_ = 15;
};

}  // namespace vn
