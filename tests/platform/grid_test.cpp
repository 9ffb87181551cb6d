// The grid control's model: the current cell a click leaves, cells out of range, sizes in twips
// by the font and the screen.
#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "platform/grid.h"
#include "platform/status_bar.h"

namespace vn::grid_test {
namespace {

TEST(GridControl, AClickOnAFixedCellLeavesTheCurrentCell) {
  Grid g("MSFlexGrid1");
  g.SetRows(5);
  g.SetCols(3);
  EXPECT_EQ(g.Row(), 1);  // a new grid starts after its fixed row and column
  EXPECT_EQ(g.Col(), 1);
  int clicks = 0;
  g.Click = [&] { ++clicks; };
  g.ClickCell(3, 2);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  g.ClickCell(0, 1);  // the header row
  g.ClickCell(4, 0);  // the fixed column
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(clicks, 3);  // every click is reported
  // Without a fixed row the header is an ordinary row.
  g.SetFixedRows(0);
  g.ClickCell(0, 1);
  EXPECT_EQ(g.Row(), 0);
}

TEST(GridControl, CellsOutsideTheTableRaiseError9) {
  Grid g("MSFlexGrid1");
  g.SetRows(3);
  g.SetCols(2);
  g.SetTextMatrix(2, 1, "9.0 ");
  EXPECT_EQ(g.TextMatrix(2, 1), "9.0 ");
  for (auto bad : {std::pair{3, 0}, {0, 2}, {-1, 0}}) {
    try {
      g.SetTextMatrix(bad.first, bad.second, "x");
      ADD_FAILURE() << bad.first << "," << bad.second;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, kErrIndexOutOfRange);
    }
  }
  EXPECT_THROW(g.SetRow(3), RuntimeError);
  // Growing keeps the texts that stay.
  g.SetRows(6);
  g.SetCols(4);
  EXPECT_EQ(g.TextMatrix(2, 1), "9.0 ");
  EXPECT_EQ(g.TextMatrix(5, 3), "");
}

TEST(GridControl, AlignmentBelongsToTheCurrentCell) {
  Grid g("MSFlexGrid1");
  g.SetRows(3);
  g.SetCols(3);
  g.SetRow(0);
  g.SetCol(2);
  g.SetCellAlignment(4);
  EXPECT_EQ(g.CellAlignmentAt(0, 2), 4);
  EXPECT_EQ(g.CellAlignmentAt(0, 1), 9);  // the others stay general
  EXPECT_THROW(g.SetCellAlignment(10), RuntimeError);
}

// Sizes are twips; the default ones grow with the font, pixels follow the screen.
TEST(GridControl, SizesAreTwipsByTheFontAndPixelsByTheScreen) {
  Grid g("MSFlexGrid1");
  g.SetRows(2);
  g.SetCols(2);
  g.SetFontSize(12);
  const int w12 = g.ColWidth(1), h12 = g.RowHeight(1);
  g.SetFontSize(24);
  EXPECT_GT(g.ColWidth(1), w12);
  EXPECT_GT(g.RowHeight(1), h12);
  EXPECT_EQ(g.Font().height, 32);  // 24 points at 15 twips to the pixel
  g.SetColWidth(0, 1500);
  g.SetRowHeight(0, 300);
  EXPECT_EQ(g.ColWidth(0), 1500);
  EXPECT_EQ(g.ColWidthPixels(0), 100);
  EXPECT_EQ(g.RowHeightPixels(0), 20);
  g.SetTwipsPerPixel(12, 12);  // a screen of 120 dots per inch
  EXPECT_EQ(g.ColWidthPixels(0), 125);
  EXPECT_EQ(g.RowHeightPixels(0), 25);
  EXPECT_EQ(g.Font().height, 40);
}

// Rows come and go with everything their cells carry: texts, pictures, underlines, colours
// and the row's height; the rows below move.
TEST(GridControl, InsertedAndRemovedRowsCarryTheirCells) {
  Grid g("FG1");
  g.SetRows(4);
  g.SetCols(3);
  Image dot;
  dot.width = dot.height = 1;
  dot.pixels = {0x123456};
  for (int r = 1; r < 4; ++r) {
    g.SetTextMatrix(r, 1, "r" + std::to_string(r));
    g.SetRowHeight(r, 100 * r);
  }
  g.SetRow(2);
  g.SetCol(2);
  g.SetCellPicture(dot);
  g.SetCellFontUnderline(true);
  g.SetCellBackColor(0xFFA0FF);
  g.InsertRow(2);
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.TextMatrix(2, 1), "");
  EXPECT_EQ(g.RowHeight(2), Grid("fresh").RowHeight(1));  // the default for the font
  EXPECT_TRUE(g.CellPictureAt(2, 2).empty());
  EXPECT_EQ(g.TextMatrix(3, 1), "r2");
  EXPECT_EQ(g.RowHeight(3), 200);
  EXPECT_EQ(g.CellPictureAt(3, 2), dot);
  EXPECT_TRUE(g.CellFontUnderlineAt(3, 2));
  EXPECT_EQ(g.CellBackColorAt(3, 2), 0xFFA0FF);
  EXPECT_EQ(g.CellBackColorAt(2, 2), -1);
  g.RemoveRow(1);
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(2, 1), "r2");
  EXPECT_EQ(g.CellPictureAt(2, 2), dot);
  EXPECT_EQ(g.RowHeight(3), 300);
  // The header row and the last row that is not fixed stay.
  EXPECT_THROW(g.RemoveRow(0), RuntimeError);
  EXPECT_THROW(g.InsertRow(6), RuntimeError);
  g.SetRows(2);
  EXPECT_THROW(g.RemoveRow(1), RuntimeError);
  // Clear empties every cell but keeps the shape and the sizes.
  g.SetRows(3);
  g.SetRow(1);
  g.SetCellPicture(dot);
  g.SetTextMatrix(1, 1, "x");
  g.Clear();
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_TRUE(g.CellPictureAt(1, 2).empty());
  EXPECT_FALSE(g.CellFontUnderlineAt(1, 2));
}

// The edit box's place: the current cell from the grid's corner as shown, after the rows and
// columns scrolled out of sight; a row below the grid's height is not visible.
TEST(GridControl, TheCurrentCellsPlaceFollowsTheScrolling) {
  Grid g("FG1");
  g.SetRows(12);
  g.SetCols(4);
  g.SetColWidth(0, 300);
  g.SetRowHeight(0, 300);
  for (int c = 1; c < 4; ++c) g.SetColWidth(c, 1000);
  for (int r = 1; r < 12; ++r) g.SetRowHeight(r, 400);
  g.Move(0, 0, 200, 110);  // 1650 twips high: the header, three rows and the fourth in part
  g.SetRow(3);
  g.SetCol(2);
  EXPECT_EQ(g.CellLeft(), 1300);
  EXPECT_EQ(g.CellTop(), 300 + 800);
  EXPECT_EQ(g.CellWidth(), 1000);
  EXPECT_EQ(g.CellHeight(), 400);
  struct Case {
    int top_row, row;
    bool visible;
  };
  for (const Case& c : {Case{1, 0, true}, Case{1, 1, true}, Case{1, 4, true}, Case{1, 5, false},
                        Case{3, 2, false}, Case{3, 7, false}, Case{3, 6, true}}) {
    g.SetTopRow(c.top_row);
    EXPECT_EQ(g.RowIsVisible(c.row), c.visible) << c.top_row << " " << c.row;
  }
  g.SetTopRow(2);
  EXPECT_EQ(g.CellTop(), 300 + 400);
  g.SetTopRow(0);  // never above the fixed rows
  EXPECT_EQ(g.TopRow(), 1);
  g.SetTopRow(99);
  EXPECT_EQ(g.TopRow(), 11);
  // The user's scroll reports the first row and column shown.
  int scrolls = 0;
  g.Scroll = [&] { ++scrolls; };
  g.UserScrolled(4, 2);
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(g.TopRow(), 4);
  EXPECT_EQ(g.CellLeft(), 300);
}

// The selected block: the current cell and the other corner; a move from code makes it the
// current cell alone. The user's move into a cell raises EnterCell, once.
TEST(GridControl, TheBlockAndTheCellTheUserEnters) {
  Grid g("FG1");
  g.SetRows(6);
  g.SetCols(5);
  g.SetSelection(2, 3, 4, 1);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 3);
  EXPECT_EQ(g.RowSel(), 4);
  EXPECT_EQ(g.ColSel(), 1);
  g.SetRow(5);
  EXPECT_EQ(g.RowSel(), 5);
  EXPECT_EQ(g.ColSel(), 3);
  EXPECT_THROW(g.SetSelection(1, 1, 6, 1), RuntimeError);
  int entered = 0;
  g.EnterCell = [&] { ++entered; };
  g.UserEnteredCell(1, 1);
  g.UserEnteredCell(1, 1);  // already there
  g.ClickCell(2, 2);
  g.ClickCell(0, 2);  // a fixed cell is not entered
  EXPECT_EQ(entered, 2);
  g.SetMouseCell(3, 4);
  EXPECT_EQ(g.MouseRow(), 3);
  EXPECT_EQ(g.MouseCol(), 4);
  g.SetMouseCell(3, 9);  // beside the cells
  EXPECT_EQ(g.MouseRow(), -1);
  EXPECT_EQ(g.MouseCol(), -1);
}

TEST(StatusBarControl, PanelsAreNumberedFromOne) {
  StatusBar bar("Sbr");
  bar.SetPanelCount(3);
  bar.SetPanelText(3, "プリンター");
  EXPECT_EQ(bar.PanelText(3), "プリンター");
  EXPECT_EQ(bar.PanelText(1), "");
  EXPECT_THROW(bar.SetPanelText(0, "x"), RuntimeError);
  EXPECT_THROW(bar.PanelText(4), RuntimeError);
  EXPECT_NE(StatusBar::Of(bar), nullptr);
  Grid g("FG1");
  EXPECT_EQ(StatusBar::Of(g), nullptr);
  EXPECT_EQ(Grid::Of(bar), nullptr);
}

}  // namespace
}  // namespace vn::grid_test
