#include "platform/grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/runtime_error.h"

namespace vn {

Grid::Grid(std::string name, int index) : Control(ControlKind::Other, std::move(name), index) {
  reshape(rows_, cols_);
  SetFontSize(font_size_);
}

Grid* Grid::Of(Control& c) {
  return c.Kind() == ControlKind::Other ? dynamic_cast<Grid*>(&c) : nullptr;
}

std::size_t Grid::at(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) RaiseError(kErrIndexOutOfRange);
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
         static_cast<std::size_t>(col);
}

void Grid::reshape(int rows, int cols) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  std::vector<std::string> texts(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
  std::vector<int> align(texts.size(), 9);
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c) {
      const std::size_t from = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) +
                               static_cast<std::size_t>(c);
      const std::size_t to = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                             static_cast<std::size_t>(c);
      if (from < texts_.size()) {
        texts[to] = std::move(texts_[from]);
        align[to] = align_[from];
      }
    }
  texts_ = std::move(texts);
  align_ = std::move(align);
  col_width_.resize(static_cast<std::size_t>(cols), -1);
  row_height_.resize(static_cast<std::size_t>(rows), -1);
  rows_ = rows;
  cols_ = cols;
  fixed_rows_ = std::min(fixed_rows_, rows_);
  fixed_cols_ = std::min(fixed_cols_, cols_);
  row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
  col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
  changed(Property::Items);
}

void Grid::SetRows(int n) { reshape(n, cols_); }
void Grid::SetCols(int n) { reshape(rows_, n); }

void Grid::SetFixedRows(int n) {
  fixed_rows_ = std::clamp(n, 0, rows_);
  if (row_ < fixed_rows_ && fixed_rows_ < rows_) row_ = fixed_rows_;
  changed(Property::Items);
}

void Grid::SetFixedCols(int n) {
  fixed_cols_ = std::clamp(n, 0, cols_);
  if (col_ < fixed_cols_ && fixed_cols_ < cols_) col_ = fixed_cols_;
  changed(Property::Items);
}

const std::string& Grid::TextMatrix(int row, int col) const { return texts_[at(row, col)]; }

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
  texts_[at(row, col)] = text;
  changed(Property::Items);
}

void Grid::SetRow(int r) {
  at(r, 0);
  row_ = r;
  changed(Property::Selection);
}

void Grid::SetCol(int c) {
  at(0, c);
  col_ = c;
  changed(Property::Selection);
}

int Grid::CellAlignmentAt(int row, int col) const { return align_[at(row, col)]; }

void Grid::SetCellAlignment(int a) {
  if (a < 0 || a > 9) RaiseError(kErrInvalidArgument);
  align_[at(row_, col_)] = a;
  changed(Property::Items);
}

void Grid::SetFontSize(double points) {
  font_size_ = points;
  FontSpec font = Font();
  font.height = std::max(1, static_cast<int>(std::lround(points * 20 / tppy_)));
  SetFont(font);
}

void Grid::SetTwipsPerPixel(int x, int y) {
  tppx_ = std::max(x, 1);
  tppy_ = std::max(y, 1);
  SetFontSize(font_size_);
  changed(Property::Other);
}

// The default sizes for the font: a row a line of text and two pixels above and below it, a
// column wide enough for a size such as "250x250" or a padded header.
int Grid::ColWidth(int col) const {
  at(0, col);
  const int w = col_width_[static_cast<std::size_t>(col)];
  return w >= 0 ? w : static_cast<int>(std::lround(font_size_ * 20 * 4.5));
}

int Grid::RowHeight(int row) const {
  at(row, 0);
  const int h = row_height_[static_cast<std::size_t>(row)];
  return h >= 0 ? h : static_cast<int>(std::lround(font_size_ * 20)) + 4 * tppy_;
}

void Grid::SetColWidth(int col, int twips) {
  at(0, col);
  col_width_[static_cast<std::size_t>(col)] = std::max(twips, 0);
  changed(Property::Other);
}

void Grid::SetRowHeight(int row, int twips) {
  at(row, 0);
  row_height_[static_cast<std::size_t>(row)] = std::max(twips, 0);
  changed(Property::Other);
}

int Grid::ColWidthPixels(int col) const {
  return static_cast<int>(std::lround(static_cast<double>(ColWidth(col)) / tppx_));
}

int Grid::RowHeightPixels(int row) const {
  return static_cast<int>(std::lround(static_cast<double>(RowHeight(row)) / tppy_));
}

void Grid::ClickCell(int row, int col) {
  if (row >= fixed_rows_ && row < rows_ && col >= fixed_cols_ && col < cols_) {
    row_ = row;
    col_ = col;
    changed(Property::Selection);
  }
  if (Click) Click();
}

}  // namespace vn
