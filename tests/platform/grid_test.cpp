// The grid control's model: the current cell a click leaves, cells out of range, sizes in twips
// by the font and the screen.
#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "platform/grid.h"

namespace vn {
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

}  // namespace
}  // namespace vn
