// The .xlsx workbook read back by openpyxl: texts and numbers where they were put, the page form
// laid on every page the sheet reaches with the values in its boxes, one printed sheet per page,
// a picture fitted inside its cell with the pixels it was given, and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/runtime_error.h"
#include "platform/png_image.h"
#include "platform/workbook.h"
#include "support/temp_home.h"
#include "support/xlsx_peer.h"

namespace vn::test::xlsx_workbook_test {
namespace {

namespace fs = std::filesystem;

// A form of five rows a page: a bold heading over two boxes, and a tall second row.
PageForm small_form() {
  PageForm p;
  p.rows = 5;
  p.column_widths = {6, 12, 20};
  p.row_heights = {0, 30, 0, 0, 0};
  FormCell head;
  head.row = 1;
  head.column = 2;
  head.text = "見出し";
  head.bold = true;
  FormCell box;
  box.row = 3;
  box.column = 2;
  FormCell bare;
  bare.row = 4;
  bare.column = 1;
  bare.text = "注";
  bare.framed = false;
  p.cells = {head, box, bare};
  return p;
}

// An image of w × h white pixels with `dark` black ones along its top row.
Image white_with_dark_top(int w, int h, int dark) {
  Image im;
  im.width = w;
  im.height = h;
  im.pixels.assign(static_cast<std::size_t>(w * h), 0xFFFFFF);
  for (int x = 0; x < dark; ++x) im.pixels[static_cast<std::size_t>(x)] = 0;
  return im;
}

class XlsxWorkbook : public testing::Test {
 protected:
  fs::path Path(const char* name) const { return home.path() / name; }
  TempHome home;
};

TEST_F(XlsxWorkbook, TextsAndNumbersWhereTheyWerePutTheLastWriteWinning) {
  auto book = NewXlsxWorkbook();
  book->SetText(1, 1, "部品");
  book->SetNumber(2, 3, 2.5);
  book->SetText(4, 2, "old");
  book->SetText(4, 2, "new");
  book->SetNumber(5, 5, 7);
  book->SetText(5, 5, "text over a number");
  book->SetText(6, 6, "");
  book->Save(Path("a.xlsx").string());
  const XlsxListing l = ReadXlsx(Path("a.xlsx"));
  ASSERT_TRUE(l.read);
  EXPECT_EQ(l.At(1, 1), "部品");
  EXPECT_EQ(l.At(2, 3), "2.5");
  EXPECT_TRUE(l.cells.at({2, 3}).number);
  EXPECT_EQ(l.At(4, 2), "new");
  EXPECT_EQ(l.At(5, 5), "text over a number");
  EXPECT_FALSE(l.cells.at({5, 5}).number);
  EXPECT_FALSE(l.Has(6, 6));
  EXPECT_EQ(l.cells.size(), 4u);
}

TEST_F(XlsxWorkbook, FormOnEveryPageReachedWithValuesInItsBoxes) {
  auto book = NewXlsxWorkbook();
  book->SetPageForm(small_form());
  book->SetText(8, 2, "in the box of page 2");
  book->SetNumber(12, 3, 4);  // page 3, outside the form's boxes
  book->Save(Path("form.xlsx").string());
  const XlsxListing l = ReadXlsx(Path("form.xlsx"));
  ASSERT_TRUE(l.read);
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    const int b = 5 * page;
    EXPECT_EQ(l.At(b + 1, 2), "見出し");
    EXPECT_TRUE(l.cells.at({b + 1, 2}).bold);
    EXPECT_TRUE(l.cells.at({b + 1, 2}).framed);
    EXPECT_EQ(l.At(b + 4, 1), "注");
    EXPECT_FALSE(l.cells.at({b + 4, 1}).framed);
    EXPECT_EQ(l.row_heights.count(b + 2), 1u);
    if (l.row_heights.count(b + 2) != 0) {
      EXPECT_DOUBLE_EQ(l.row_heights.at(b + 2), 30);
    }
  }
  EXPECT_FALSE(l.Has(16, 2));  // no fourth page
  EXPECT_EQ(l.At(8, 2), "in the box of page 2");
  EXPECT_TRUE(l.cells.at({8, 2}).framed);
  EXPECT_FALSE(l.cells.at({12, 3}).framed);
  EXPECT_EQ(l.breaks, (std::vector<int>{5, 10}));
  EXPECT_EQ(l.print_area, "$A$1:$C$15");
  EXPECT_EQ(l.orientation, "landscape");
  EXPECT_EQ(l.fit_width, "1");
  EXPECT_EQ(l.paper, "9");
  ASSERT_EQ(l.column_widths.count(3), 1u);
  EXPECT_NEAR(l.column_widths.at(3), 20, 0.75);
}

TEST_F(XlsxWorkbook, CellRectanglesTileTheSheetPageAfterPage) {
  auto book = NewXlsxWorkbook();
  book->SetPageForm(small_form());
  for (int row : {1, 2, 6, 7}) {
    for (int column : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << row << "," << column);
      const CellRect c = book->CellRectOf(row, column);
      const CellRect right = book->CellRectOf(row, column + 1);
      const CellRect below = book->CellRectOf(row + 1, column);
      EXPECT_DOUBLE_EQ(c.left + c.width, right.left);
      EXPECT_DOUBLE_EQ(c.top + c.height, below.top);
      EXPECT_DOUBLE_EQ(c.left, below.left);
    }
  }
  EXPECT_DOUBLE_EQ(book->CellRectOf(2, 1).height, 30);
  EXPECT_DOUBLE_EQ(book->CellRectOf(7, 1).height, 30);  // the page's second row again
  EXPECT_DOUBLE_EQ(book->CellRectOf(1, 1).top, 0);
  EXPECT_DOUBLE_EQ(book->CellRectOf(6, 2).top, book->CellRectOf(5, 2).top + 15);
  // The last rows of the sheet: whole pages of five rows, then the rows above on its page.
  const double page = book->CellRectOf(6, 1).top;
  EXPECT_DOUBLE_EQ(book->CellRectOf(1048576, 1).top, 209715 * page);
  EXPECT_DOUBLE_EQ(book->CellRectOf(1048574, 1).top,
                   209714 * page + book->CellRectOf(4, 1).top);
  // Wider columns are wider.
  EXPECT_LT(book->CellRectOf(1, 1).width, book->CellRectOf(1, 2).width);
  EXPECT_LT(book->CellRectOf(1, 2).width, book->CellRectOf(1, 3).width);
}

TEST_F(XlsxWorkbook, PictureFitsInsideItsCellWithItsOwnPixels) {
  auto book = NewXlsxWorkbook();
  book->SetPageForm(small_form());
  // Pictures larger and smaller than the cell (column C, the tall row of page 2).
  struct Case {
    int row, column, w, h, dark;
  };
  const Case cases[] = {{7, 3, 400, 100, 37}, {3, 2, 10, 4, 3}, {2, 1, 1, 1, 1}};
  for (const Case& c : cases)
    book->SetPicture(c.row, c.column, EncodePng(white_with_dark_top(c.w, c.h, c.dark)));
  book->Save(Path("pic.xlsx").string());
  const XlsxListing l = ReadXlsx(Path("pic.xlsx"));
  ASSERT_TRUE(l.read);
  ASSERT_EQ(l.pictures.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const XlsxPicture& p = l.pictures[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(p.from_row, c.row);
    EXPECT_EQ(p.from_column, c.column);
    EXPECT_EQ(p.to_row, c.row);  // it ends in the same cell
    EXPECT_EQ(p.to_column, c.column);
    EXPECT_EQ(p.png_width, c.w);
    EXPECT_EQ(p.png_height, c.h);
    EXPECT_EQ(p.dark, c.dark);
    const CellRect cell = book->CellRectOf(c.row, c.column);
    EXPECT_LE(p.width, PointsToSheetPixels(cell.width) - 2 + 0.5);
    EXPECT_LE(p.height, PointsToSheetPixels(cell.height) - 2 + 0.5);
    // Filled to the width or the height, the proportions kept.
    const bool to_width = std::abs(p.width - (PointsToSheetPixels(cell.width) - 2)) < 1.5;
    const bool to_height = std::abs(p.height - (std::floor(PointsToSheetPixels(cell.height)) - 2)) < 1.5;
    EXPECT_TRUE(to_width || to_height) << p.width << " x " << p.height;
    EXPECT_NEAR(p.width / p.height, static_cast<double>(c.w) / c.h, 0.1 * c.w / c.h);
  }
}

TEST_F(XlsxWorkbook, FailuresAreRuntimeErrors) {
  auto book = NewXlsxWorkbook();
  book->SetText(1, 1, "x");
  EXPECT_THROW(book->Save((home.path() / "no such folder" / "b.xlsx").string()), RuntimeError);
  EXPECT_FALSE(fs::exists(home.path() / "no such folder"));
  EXPECT_THROW(book->SetPicture(1, 1, "not a picture"), RuntimeError);
  EXPECT_THROW(book->SetText(0, 1, "x"), RuntimeError);
  EXPECT_THROW(book->SetNumber(1, 16385, 1), RuntimeError);
  PageForm bad;
  bad.rows = 0;
  EXPECT_THROW(book->SetPageForm(bad), RuntimeError);
  EXPECT_THROW(EncodePng(Image{}), RuntimeError);
  // The workbook is still whole after the refusals.
  book->Save(Path("after.xlsx").string());
  EXPECT_EQ(ReadXlsx(Path("after.xlsx")).At(1, 1), "x");
}

}  // namespace
}  // namespace vn::test::xlsx_workbook_test
