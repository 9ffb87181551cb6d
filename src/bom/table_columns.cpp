// The edit menu's whole-table operations: a column added or removed, the selected rows sorted
// by the current column, and the table emptied.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kNewColumnWidth = 1200;

// Puts `picture` into grid cell (row, col) and leaves the current cell where it was.
void put_picture(Grid& g, int row, int col, const Image& picture) {
  if (row >= g.Rows() || col >= g.Cols()) return;
  if (picture.empty() && g.CellPictureAt(row, col).empty()) return;
  const int kr = g.Row(), kc = g.Col();
  g.SetRow(row);
  g.SetCol(col);
  g.SetCellPicture(picture);
  g.SetRow(kr);
  g.SetCol(kc);
}

// The picture the grid shows for cell (row, col), or none where the cell has no picture flag.
Image picture_of(const FormEx& w, int row, int col) {
  if (TableCellAt(w.f.HyouCell, col, row).ZukeiFlag != CellFlag::Yes) return Image();
  if (row >= w.FG1->Rows() || col >= w.FG1->Cols()) return Image();
  return w.FG1->CellPictureAt(row, col);
}

// Empties the data cells of a column: text, picture and the spare field; the print-frame and
// underline marks stay.
void blank_column(FormEx& w, int col) {
  Form1& f = w.f;
  for (int r = 1; r <= f.HyouGyouSu; ++r) {
    TableCell& cell = TableCellRef(f.HyouCell, col, r);
    cell.Moji.clear();
    if (cell.ZukeiFlag == CellFlag::Yes) put_picture(*w.FG1, r, col, Image());
    cell.ZukeiFlag = CellFlag::No;
    cell.Yobi = 0;
  }
}

// A key as a sort sees it: numbers come before texts and compare by value.
struct SortKey {
  std::optional<double> number;
  std::string text;
};

bool key_less(const SortKey& a, const SortKey& b) {
  if (a.number && b.number) return *a.number < *b.number;
  if (a.number != b.number) return a.number.has_value();
  return a.text < b.text;
}

void sort_rows(FormEx& w, bool descending) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  HyouBackup(w);
  const int key_col = g.Col();
  // Only data rows take part: a range left at the header row (nothing selected yet, or the
  // selection forgotten) starts at row 1.
  const int top = std::max(1, w.SentakGyou1);
  const int bottom = std::min(w.SentakGyou2, g.Rows() - 1);
  const int cols = std::min(f.HyouRetuSu, g.Cols() - 1);
  if (key_col >= 1 && key_col <= cols && top < bottom) {
    std::vector<int> order;
    std::vector<SortKey> keys;
    for (int r = top; r <= bottom; ++r) {
      const std::string& t = g.TextMatrix(r, key_col);
      keys.push_back({WholeNumber(t), t});
      order.push_back(r);
    }
    // Equal keys keep their order in either direction.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const SortKey& ka = keys[static_cast<std::size_t>(a - top)];
      const SortKey& kb = keys[static_cast<std::size_t>(b - top)];
      return descending ? key_less(kb, ka) : key_less(ka, kb);
    });
    std::vector<std::vector<std::string>> texts;
    for (int r : order) {
      std::vector<std::string> row;
      for (int c = 1; c <= cols; ++c) row.push_back(g.TextMatrix(r, c));
      texts.push_back(std::move(row));
    }
    for (int r = top; r <= bottom; ++r)
      for (int c = 1; c <= cols; ++c)
        g.SetTextMatrix(r, c,
                        texts[static_cast<std::size_t>(r - top)][static_cast<std::size_t>(c - 1)]);
  }
  GridToCell(w);
  GyouMidashiSettei(w);
}

}  // namespace

void RetuZukeiClear(FormEx& w, int col) {
  for (int r = 1; r <= w.f.HyouGyouSu; ++r)
    TableCellRef(w.f.HyouCell, col, r).ZukeiFlag = CellFlag::No;
}

void ZenZukeiClear(FormEx& w) {
  for (int c = 1; c <= w.f.HyouRetuSu && c < kHyouRetuUpper; ++c) RetuZukeiClear(w, c);
}

void mnuRetuFuyasu_Click(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  GridToCell(w);
  const int c = g.Col();
  if (f.HyouRetuSu >= kHyouDataRetuMax) return;
  HyouBackup(w);
  const int n = f.HyouRetuSu;
  f.HyouRetuSu = n + 1;
  if (g.Cols() < n + 2) g.SetCols(n + 2);
  if (c >= n) {
    // Appended: a fresh column, whatever a removal left at that place.
    for (int r = 0; r <= f.HyouGyouSu; ++r) {
      put_picture(g, r, n + 1, Image());
      TableCellRef(f.HyouCell, n + 1, r) = TableCell{};
    }
    TableCellRef(f.HyouCell, n + 1, 0).Haba = kNewColumnWidth;
  } else {
    const int at = std::max(c, 1);
    for (int i = n + 1; i >= at + 1; --i)
      for (int r = 0; r <= f.HyouGyouSu; ++r) {
        const Image picture = picture_of(w, r, i - 1);
        TableCellRef(f.HyouCell, i, r) = TableCellAt(f.HyouCell, i - 1, r);
        put_picture(g, r, i, picture);
      }
    blank_column(w, at);
    TableCellRef(f.HyouCell, at, 0).Haba = kNewColumnWidth;
    g.SetCol(at);
    f.HyouGenRetu = at;
  }
  CellToGrid(w);
  GridToCell(w);
}

void mnuRetuheru_Click(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  const int c = std::max(g.Col(), 1);
  GridToCell(w);
  HyouBackup(w);
  if (f.HyouRetuSu <= 1) return;
  RetuZukeiClear(w, c);
  const int n = f.HyouRetuSu;
  f.HyouRetuSu = n - 1;
  for (int i = c; i <= n - 1; ++i)
    for (int r = 0; r <= f.HyouGyouSu; ++r) {
      const Image picture = picture_of(w, r, i + 1);
      TableCellRef(f.HyouCell, i, r) = TableCellAt(f.HyouCell, i + 1, r);
      put_picture(g, r, i, picture);
    }
  g.SetCol(c == 1 ? 1 : c - 1);
  f.HyouGenRetu = g.Col();
  CellToGrid(w);
  GridToCell(w);
}

void mnusort1_Click(FormEx& w) { sort_rows(w, false); }
void mnuSort2_Click(FormEx& w) { sort_rows(w, true); }

void mnuClear_Click(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  HyouBackup(w);
  g.Clear();
  GridToCell(w);
  ZenZukeiClear(w);
  f.HyouGenGyou = 1;
  f.HyouGenRetu = 1;
  g.SetRow(1);
  g.SetCol(1);
  // The shape, the header titles of a layout table, the row headers and the frame colours
  // come back from the cells, which the clear leaves but for their texts.
  CellToGrid(w);
}

}  // namespace vn
