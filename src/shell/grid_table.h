// The table widget of a grid control: its fixed rows and columns stay where they are while the
// other cells scroll under them. The scrolling cells are the table's own; the fixed ones are
// shown by three views of the same cells laid over the table's edges (the fixed rows, the fixed
// columns and their corner), which follow its column widths, row heights and scrolling. The
// table's headers are kept, empty, as the room those views take.
#pragma once

#include <QTableView>
#include <QTableWidget>

#include <array>
#include <vector>

namespace vn::qt {

class GridTable : public QTableWidget {
 public:
  explicit GridTable(QWidget* parent);

  // Which rows and columns are fixed and the sizes of all columns and rows (pixels): hides the
  // fixed ones in the scrolling part, sizes every view and the room of the fixed views. Call
  // again after the table's shape or sizes changed.
  void SetShape(int fixed_rows, int fixed_cols, const std::vector<int>& widths,
                const std::vector<int>& heights);
  int FixedRows() const { return fixed_rows_; }
  int FixedCols() const { return fixed_cols_; }
  // The fixed views: the fixed rows, the fixed columns, the corner.
  const std::array<QTableView*, 3>& FixedViews() const { return views_; }
  // The view that shows the cell (a fixed view for a fixed cell, else the table).
  QTableView* ViewOf(int row, int col);

 protected:
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void lay_out();
  void align_to_cells();
  int fixed_rows_ = 0, fixed_cols_ = 0;
  std::vector<int> widths_, heights_;
  std::array<QTableView*, 3> views_{};
};

}  // namespace vn::qt
