#include "shell/grid_table.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace vn::qt {

namespace {

// A header that shows nothing and is as deep as the fixed cells it makes room for: the table
// lays its scrolling cells out beside it, and the fixed view lies over it.
class RoomHeader : public QHeaderView {
 public:
  RoomHeader(Qt::Orientation o, QWidget* parent) : QHeaderView(o, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(0);
  }
  int extent = 0;
  QSize sizeHint() const override {
    const QSize s = QHeaderView::sizeHint();
    return orientation() == Qt::Horizontal ? QSize(s.width(), extent) : QSize(extent, s.height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {}
};

RoomHeader* room(QHeaderView* h) { return static_cast<RoomHeader*>(h); }

// A view of the fixed cells: it never scrolls by itself, but takes the table's offsets across
// (the fixed rows) or down (the fixed columns).
class FollowView : public QTableView {
 public:
  FollowView(QTableView& table, bool across, bool down)
      : QTableView(&table), table_(table), across_(across), down_(down) {}
  void Follow() {
    horizontalHeader()->setOffset(across_ ? table_.horizontalHeader()->offset() : 0);
    verticalHeader()->setOffset(down_ ? table_.verticalHeader()->offset() : 0);
    viewport()->update();
  }

 protected:
  void scrollContentsBy(int dx, int dy) override {
    QTableView::scrollContentsBy(dx, dy);
    Follow();
  }
  void updateGeometries() override {
    QTableView::updateGeometries();
    Follow();
  }

 private:
  QTableView& table_;
  bool across_, down_;
};

void follow(QTableView* v) { static_cast<FollowView*>(v)->Follow(); }

}  // namespace

GridTable::GridTable(QWidget* parent) : QTableWidget(parent) {
  setHorizontalHeader(new RoomHeader(Qt::Horizontal, this));
  setVerticalHeader(new RoomHeader(Qt::Vertical, this));
  // The cells begin at the widget's corner, as the grid counts their places.
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  // The fixed rows scroll across with the table, the fixed columns down with it.
  views_ = {new FollowView(*this, true, false), new FollowView(*this, false, true),
            new FollowView(*this, false, false)};
  for (QTableView* v : views_) {
    v->setModel(model());
    v->setSelectionModel(selectionModel());
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setMinimumSectionSize(0);
    v->verticalHeader()->setMinimumSectionSize(0);
    v->setFrameShape(QFrame::NoFrame);
    v->setFocusPolicy(Qt::NoFocus);
    v->setAutoScroll(false);  // they scroll only with the table
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->hide();
  }
}

void GridTable::SetShape(int fixed_rows, int fixed_cols, const std::vector<int>& widths,
                         const std::vector<int>& heights) {
  fixed_rows_ = std::clamp(fixed_rows, 0, rowCount());
  fixed_cols_ = std::clamp(fixed_cols, 0, columnCount());
  // The table scrolls the other cells; each fixed view shows only its own.
  QTableView* top = views_[0];
  QTableView* left = views_[1];
  QTableView* corner = views_[2];
  for (int r = 0; r < rowCount(); ++r) {
    const bool fixed = r < fixed_rows_;
    if (isRowHidden(r) != fixed) setRowHidden(r, fixed);
    if (top->isRowHidden(r) == fixed) top->setRowHidden(r, !fixed);
    if (left->isRowHidden(r) != fixed) left->setRowHidden(r, fixed);
    if (corner->isRowHidden(r) == fixed) corner->setRowHidden(r, !fixed);
  }
  for (int c = 0; c < columnCount(); ++c) {
    const bool fixed = c < fixed_cols_;
    if (isColumnHidden(c) != fixed) setColumnHidden(c, fixed);
    if (top->isColumnHidden(c) != fixed) top->setColumnHidden(c, fixed);
    if (left->isColumnHidden(c) == fixed) left->setColumnHidden(c, !fixed);
    if (corner->isColumnHidden(c) == fixed) corner->setColumnHidden(c, !fixed);
  }
  // Sizes matter where a section shows: in the table or in one of the fixed views.
  widths_ = widths;
  heights_ = heights;
  widths_.resize(static_cast<std::size_t>(columnCount()), 0);
  heights_.resize(static_cast<std::size_t>(rowCount()), 0);
  const std::array<QTableView*, 4> all{this, top, left, corner};
  for (QTableView* v : all) {
    for (int c = 0; c < columnCount(); ++c)
      if (!v->isColumnHidden(c) && v->columnWidth(c) != widths_[c])
        v->setColumnWidth(c, widths_[c]);
    for (int r = 0; r < rowCount(); ++r)
      if (!v->isRowHidden(r) && v->rowHeight(r) != heights_[r]) v->setRowHeight(r, heights_[r]);
  }
  int height = 0, width = 0;
  for (int r = 0; r < fixed_rows_; ++r) height += heights_[r];
  for (int c = 0; c < fixed_cols_; ++c) width += widths_[c];
  auto* across = room(horizontalHeader());
  auto* down = room(verticalHeader());
  if (across->extent != height || down->extent != width ||
      across->isHidden() != (height == 0) || down->isHidden() != (width == 0)) {
    across->extent = height;
    down->extent = width;
    across->setVisible(height > 0);
    down->setVisible(width > 0);
    updateGeometries();
  } else {
    lay_out();
  }
}

void GridTable::updateGeometries() {
  QTableWidget::updateGeometries();
  align_to_cells();
  lay_out();
}

void GridTable::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  align_to_cells();
  for (QTableView* v : views_) follow(v);
}

void GridTable::align_to_cells() {
  // At the end of its bar the table would show the last row whole at the bottom, the first one
  // shown cut at the top; as everywhere else on the bar, the first row shown starts right below
  // the fixed ones (space is left below the last row instead).
  const int top = verticalScrollBar()->value(), left = horizontalScrollBar()->value();
  bool moved = false;
  if (top == verticalScrollBar()->maximum() && top > 0) {
    const int before = verticalHeader()->offset();
    verticalHeader()->setOffsetToSectionPosition(top);
    moved = moved || verticalHeader()->offset() != before;
  }
  if (left == horizontalScrollBar()->maximum() && left > 0) {
    const int before = horizontalHeader()->offset();
    horizontalHeader()->setOffsetToSectionPosition(left);
    moved = moved || horizontalHeader()->offset() != before;
  }
  if (moved) viewport()->update();
}

void GridTable::lay_out() {
  QTableView* top = views_[0];
  QTableView* left = views_[1];
  QTableView* corner = views_[2];
  const QRect vp = viewport()->geometry();
  const int height = room(horizontalHeader())->extent;
  const int width = room(verticalHeader())->extent;
  top->setGeometry(vp.left(), vp.top() - height, vp.width(), height);
  left->setGeometry(vp.left() - width, vp.top(), width, vp.height());
  corner->setGeometry(vp.left() - width, vp.top() - height, width, height);
  top->setVisible(height > 0);
  left->setVisible(width > 0);
  corner->setVisible(height > 0 && width > 0);
  for (QTableView* v : views_) {
    v->raise();
    follow(v);
  }
}

QTableView* GridTable::ViewOf(int row, int col) {
  const bool fr = row < fixed_rows_, fc = col < fixed_cols_;
  if (fr && fc) return views_[2];
  if (fr) return views_[0];
  if (fc) return views_[1];
  return this;
}

}  // namespace vn::qt
