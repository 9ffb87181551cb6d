/*
 * Stores a table as parallel row-major vectors of texts, alignments, pictures, underlines and back
 * colours, with at() turning a row and column into the shared index and refusing cells outside.
 * reshape, InsertRow and RemoveRow alter all of these vectors together with the counts and row
 * heights, since one left behind would attach formats to the wrong cells. Setters store the new
 * state first and then report it through changed(), while UserScrolled and UserEnteredCell take
 * what the host already shows and raise only an event. Sizes are kept in twips and turned into
 * pixels on request.
 */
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

// Row by row: with 3 columns, cell (2, 1) is 2 * 3 + 1 = 7. Several methods call this for its
// check alone, passing 0 for the other coordinate, so a table without columns refuses every row,
// and one without rows every column.
std::size_t Grid::at(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) RaiseError(kErrIndexOutOfRange);
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
         static_cast<std::size_t>(col);
}

namespace {

// A per-cell vector of a rows × cols table re-laid for another shape; the cells that stay keep
// their values, the new ones take `fresh`.
template <class T>
std::vector<T> relaid(std::vector<T>& old, int old_cols, int old_rows, int rows, int cols,
                      const T& fresh) {
  std::vector<T> out(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), fresh);
  for (int r = 0; r < std::min(rows, old_rows); ++r)
    for (int c = 0; c < std::min(cols, old_cols); ++c) {
      const std::size_t from = static_cast<std::size_t>(r) * static_cast<std::size_t>(old_cols) +
                               static_cast<std::size_t>(c);
      // The constructor reshapes while rows_ and cols_ already say 2 by 2 but the vectors are
      // still empty, so the index is tested against the real size.
      if (from < old.size())
        out[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
            static_cast<std::size_t>(c)] = std::move(old[from]);
    }
  return out;
}

}  // namespace

// A new column count moves the cells: going from 2 to 3 columns, cell (1, 0) goes from index 2 to
// index 3. That is why the per-cell vectors are re-laid and not just resized. Negative counts
// become 0.
void Grid::reshape(int rows, int cols) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  texts_ = relaid(texts_, cols_, rows_, rows, cols, std::string());
  align_ = relaid(align_, cols_, rows_, rows, cols, 9);
  pictures_ = relaid(pictures_, cols_, rows_, rows, cols, Image());
  underline_ = relaid(underline_, cols_, rows_, rows, cols, char{0});
  back_ = relaid(back_, cols_, rows_, rows, cols, std::int32_t{-1});
  col_width_.resize(static_cast<std::size_t>(cols), -1);
  row_height_.resize(static_cast<std::size_t>(rows), -1);
  // The counts change only after the vectors are re-laid, because relaid needs the old shape to
  // find the old cells. The clamps below need the new one.
  rows_ = rows;
  cols_ = cols;
  fixed_rows_ = std::min(fixed_rows_, rows_);
  fixed_cols_ = std::min(fixed_cols_, cols_);
  // The inner max keeps the upper bound from falling below 0 in an empty table, where std::clamp
  // would have no valid range; the current cell is then 0 and at() refuses it.
  row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
  col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
  row_sel_ = std::clamp(row_sel_, 0, std::max(rows_ - 1, 0));
  col_sel_ = std::clamp(col_sel_, 0, std::max(cols_ - 1, 0));
  // When all rows are fixed, the upper bound is fixed_rows_ itself, so top_row_ may equal rows_,
  // one past the last row.
  top_row_ = std::clamp(top_row_, fixed_rows_, std::max(rows_ - 1, fixed_rows_));
  left_col_ = std::clamp(left_col_, fixed_cols_, std::max(cols_ - 1, fixed_cols_));
  items_changed();
}

// Resetting the changed cell to -1 tells a host that one cell's text is not enough to update.
// SetTextMatrix is the counterpart that names its cell.
void Grid::items_changed() {
  changed_row_ = -1;
  changed_col_ = -1;
  changed(Property::Items);
}

void Grid::SetRows(int n) { reshape(n, cols_); }
void Grid::SetCols(int n) { reshape(rows_, n); }

void Grid::SetFixedRows(int n) {
  fixed_rows_ = std::clamp(n, 0, rows_);
  // The current cell leaves the fixed rows only if a row that is not fixed exists to receive it.
  if (row_ < fixed_rows_ && fixed_rows_ < rows_) row_ = fixed_rows_;
  top_row_ = std::max(top_row_, fixed_rows_);
  items_changed();
}

void Grid::SetFixedCols(int n) {
  fixed_cols_ = std::clamp(n, 0, cols_);
  if (col_ < fixed_cols_ && fixed_cols_ < cols_) col_ = fixed_cols_;
  left_col_ = std::max(left_col_, fixed_cols_);
  items_changed();
}

const std::string& Grid::TextMatrix(int row, int col) const { return texts_[at(row, col)]; }

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
  texts_[at(row, col)] = text;
  changed_row_ = row;
  changed_col_ = col;
  changed(Property::Text);
}

void Grid::SetRow(int r) {
  at(r, 0);
  row_ = r;
  row_sel_ = r;
  col_sel_ = col_;
  changed(Property::Selection);
}

void Grid::SetCol(int c) {
  at(0, c);
  col_ = c;
  row_sel_ = row_;
  col_sel_ = c;
  changed(Property::Selection);
}

int Grid::CellAlignmentAt(int row, int col) const { return align_[at(row, col)]; }

void Grid::SetCellAlignment(int a) {
  if (a < 0 || a > 9) RaiseError(kErrInvalidArgument);
  align_[at(row_, col_)] = a;
  items_changed();
}

void Grid::SetFontSize(double points) {
  font_size_ = points;
  FontSpec font = Font();
  // A point is 20 twips, so 9 points at 15 twips per pixel give 180 / 15 = 12 pixels. The height
  // never falls below 1.
  font.height = std::max(1, static_cast<int>(std::lround(points * 20 / tppy_)));
  SetFont(font);
}

// Both values are divisors elsewhere, hence at least 1. The font size is set again because its
// pixel height depends on tppy_.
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
  // Only a negative entry means the default; 0 is a width of its own. At 9 points the default is 9
  // * 20 * 4.5 = 810 twips, 54 pixels at 15 twips each.
  return w >= 0 ? w : static_cast<int>(std::lround(font_size_ * 20 * 4.5));
}

int Grid::RowHeight(int row) const {
  at(row, 0);
  const int h = row_height_[static_cast<std::size_t>(row)];
  // At 9 points and 15 twips per pixel this is 180 + 60 = 240 twips, or 16 pixels.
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
  bool entered = false;
  if (row >= fixed_rows_ && row < rows_ && col >= fixed_cols_ && col < cols_) {
    // Compared before row_ and col_ are overwritten, as afterwards no move could be seen.
    entered = row != row_ || col != col_;
    row_ = row;
    col_ = col;
    row_sel_ = row;
    col_sel_ = col;
    changed(Property::Selection);
  }
  // Handlers run last, so they find the clicked cell already current. Click is raised even for a
  // fixed cell or a place outside the table.
  if (entered && EnterCell) EnterCell();
  if (Click) Click();
}

void Grid::SetCellPicture(const Image& picture) {
  pictures_[at(row_, col_)] = picture.empty() ? Image() : picture;
  items_changed();
}

const Image& Grid::CellPictureAt(int row, int col) const { return pictures_[at(row, col)]; }

void Grid::SetCellFontUnderline(bool on) {
  underline_[at(row_, col_)] = on ? 1 : 0;
  items_changed();
}

bool Grid::CellFontUnderlineAt(int row, int col) const { return underline_[at(row, col)] != 0; }

void Grid::SetCellBackColor(std::int32_t color) {
  back_[at(row_, col_)] = color;
  items_changed();
}

std::int32_t Grid::CellBackColorAt(int row, int col) const { return back_[at(row, col)]; }

void Grid::Clear() {
  for (auto& t : texts_) t.clear();
  std::fill(align_.begin(), align_.end(), 9);
  std::fill(pictures_.begin(), pictures_.end(), Image());
  std::fill(underline_.begin(), underline_.end(), char{0});
  std::fill(back_.begin(), back_.end(), std::int32_t{-1});
  items_changed();
}

namespace {

// Moves the cells of one table row to another place in a per-cell vector.
template <class T>
void insert_row(std::vector<T>& v, int cols, int index, const T& fresh) {
  // An index equal to the row count gives the end of the vector, so the new row is appended.
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(index) * cols, static_cast<std::size_t>(cols),
           fresh);
}

template <class T>
void erase_row(std::vector<T>& v, int cols, int index) {
  const auto first = v.begin() + static_cast<std::ptrdiff_t>(index) * cols;
  v.erase(first, first + cols);
}

}  // namespace

// row_, row_sel_ and top_row_ keep their numbers, so after an insertion at or above them they
// stand for the row that moved into that place.
void Grid::InsertRow(int index) {
  if (index < 0 || index > rows_) RaiseError(kErrIndexOutOfRange);
  insert_row(texts_, cols_, index, std::string());
  insert_row(align_, cols_, index, 9);
  insert_row(pictures_, cols_, index, Image());
  insert_row(underline_, cols_, index, char{0});
  insert_row(back_, cols_, index, std::int32_t{-1});
  row_height_.insert(row_height_.begin() + index, -1);
  ++rows_;
  items_changed();
}

void Grid::RemoveRow(int index) {
  at(index, 0);
  // With one fixed row, a table of 2 rows refuses and one of 3 accepts. At least one row that is
  // not fixed thus remains, which keeps rows_ - 1 a valid row below.
  if (index < fixed_rows_ || rows_ <= fixed_rows_ + 1) RaiseError(kErrInvalidArgument);
  erase_row(texts_, cols_, index);
  erase_row(align_, cols_, index);
  erase_row(pictures_, cols_, index);
  erase_row(underline_, cols_, index);
  erase_row(back_, cols_, index);
  row_height_.erase(row_height_.begin() + index);
  --rows_;
  row_ = std::min(row_, rows_ - 1);
  row_sel_ = std::min(row_sel_, rows_ - 1);
  top_row_ = std::clamp(top_row_, fixed_rows_, std::max(rows_ - 1, fixed_rows_));
  items_changed();
}

void Grid::SetSelection(int row, int col, int row_sel, int col_sel) {
  // Both corners are checked before anything is stored, so a bad one leaves the old selection
  // whole.
  at(row, col);
  at(row_sel, col_sel);
  row_ = row;
  col_ = col;
  row_sel_ = row_sel;
  col_sel_ = col_sel;
  changed(Property::Selection);
}

void Grid::SetMouseCell(int row, int col) {
  const bool inside = row >= 0 && row < rows_ && col >= 0 && col < cols_;
  mouse_row_ = inside ? row : -1;
  mouse_col_ = inside ? col : -1;
}

void Grid::SetTopRow(int row) {
  top_row_ = std::clamp(row, fixed_rows_, std::max(rows_ - 1, fixed_rows_));
  changed(Property::Other);
}

void Grid::SetLeftCol(int col) {
  left_col_ = std::clamp(col, fixed_cols_, std::max(cols_ - 1, fixed_cols_));
  changed(Property::Other);
}

// Compares the row's top edge with the grid's height, which is in pixels and so multiplied by
// tppy_. With rows of 240 twips, one fixed row and TopRow 1, row 3 starts at 720 twips and is
// visible when the height exceeds 48 pixels at 15 twips each.
bool Grid::RowIsVisible(int row) const {
  at(row, 0);
  if (row < fixed_rows_) return true;
  if (row < top_row_) return false;
  long long y = 0;
  for (int r = 0; r < fixed_rows_; ++r) y += RowHeight(r);
  for (int r = top_row_; r < row; ++r) y += RowHeight(r);
  return y < static_cast<long long>(Height()) * tppy_;
}

void Grid::SetRedraw(bool on) {
  if (redraw_ == on) return;
  redraw_ = on;
  changed(Property::Visible);
}

void Grid::SetScrollBars(int bars) {
  scroll_bars_ = std::clamp(bars, 0, 3);
  changed(Property::Visible);
}

void Grid::UserScrolled(int top_row, int left_col) {
  top_row_ = std::clamp(top_row, fixed_rows_, std::max(rows_ - 1, fixed_rows_));
  left_col_ = std::clamp(left_col, fixed_cols_, std::max(cols_ - 1, fixed_cols_));
  if (Scroll) Scroll();
}

void Grid::UserEnteredCell(int row, int col) {
  at(row, col);
  // Reporting the cell that is already current raises no second EnterCell and leaves the selected
  // block alone.
  if (row == row_ && col == col_) return;
  row_ = row;
  col_ = col;
  row_sel_ = row;
  col_sel_ = col;
  if (EnterCell) EnterCell();
}

namespace {

// Where cell `at` of a column or row of cells starts: past the fixed cells, then past the
// scrolled cells from `first` on (back before them for a cell scrolled out of view).
template <class Size>
int cell_start(int at, int fixed, int first, Size size) {
  int x = 0;
  if (at < fixed) {
    for (int c = 0; c < at; ++c) x += size(c);
    return x;
  }
  for (int c = 0; c < fixed; ++c) x += size(c);
  // At most one of these two loops runs. With columns of 810 twips, one fixed and `first` at 3,
  // column 4 starts at 810 + 810 = 1620, and column 1, scrolled out, at 810 - 1620 = -810.
  for (int c = first; c < at; ++c) x += size(c);
  for (int c = at; c < first; ++c) x -= size(c);
  return x;
}

}  // namespace

int Grid::CellLeft() const {
  return cell_start(col_, fixed_cols_, left_col_, [this](int c) { return ColWidth(c); });
}

int Grid::CellTop() const {
  return cell_start(row_, fixed_rows_, top_row_, [this](int r) { return RowHeight(r); });
}

}  // namespace vn
