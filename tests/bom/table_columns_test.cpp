// The edit menu's whole-table operations: columns added and removed with their texts, widths,
// marks and pictures, the selected rows sorted by the current column, and the table emptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "state/form1.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test::table_columns_test {
namespace {

Image filled(int w, int h, std::int32_t color) {
  Image im;
  im.width = w;
  im.height = h;
  im.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), color);
  return im;
}

class TableColumns : public ::testing::Test {
 protected:
  FormEx& open() {
    mnuTable_Click(f);
    return *f.HyouWindow;
  }
  void paste(FormEx& w, int row, int col, const Image& bitmap) {
    w.FG1->ClickCell(row, col);
    s.ui.SetClipboardImage(bitmap);
    Events::Run([&] { w.mnuP->Click(); });
  }
  // Each data cell's text names its place: "r,c".
  void fill_texts(FormEx& w) {
    for (int r = 1; r <= f.HyouGyouSu; ++r)
      for (int c = 1; c <= f.HyouRetuSu; ++c)
        w.FG1->SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
    GridToCell(w);
  }
  void column_texts(FormEx& w, int col, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      w.FG1->SetTextMatrix(static_cast<int>(i) + 1, col, texts[i]);
    GridToCell(w);
  }
  std::vector<std::string> column(FormEx& w, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < w.FG1->Rows(); ++r) {
      out.push_back(w.FG1->TextMatrix(r, col));
      EXPECT_EQ(f.HyouCell[static_cast<std::size_t>(col)][static_cast<std::size_t>(r)].Moji,
                out.back())
          << "cell " << col << "," << r;
    }
    return out;
  }
  static void select_rows(FormEx& w, int top, int bottom, int key_col) {
    w.FG1->SetSelection(top, key_col, bottom, key_col);
    FG1_MouseUp(w, kLeftButton);
  }
  HeadlessPlatform platform;
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

TEST_F(TableColumns, TwentyColumnsRefuseAnotherAndOneColumnRefusesRemoval) {
  FormEx& w = open();
  w.FG1->ClickCell(1, 5);
  for (int i = 0; i < 15; ++i) w.mnuRetuFuyasu->Click();
  ASSERT_EQ(f.HyouRetuSu, 20);
  fill_texts(w);
  const TableCells before = f.HyouCell;
  w.mnuRetuFuyasu->Click();
  EXPECT_EQ(f.HyouRetuSu, 20);
  EXPECT_EQ(w.FG1->Cols(), 21);
  EXPECT_EQ(f.HyouCell, before);

  for (int i = 0; i < 19; ++i) w.mnuRetuheru->Click();
  ASSERT_EQ(f.HyouRetuSu, 1);
  const std::vector<std::string> kept = column(w, 1);
  w.mnuRetuheru->Click();
  EXPECT_EQ(f.HyouRetuSu, 1);
  EXPECT_EQ(w.FG1->Cols(), 2);
  EXPECT_EQ(column(w, 1), kept);
}

TEST_F(TableColumns, AColumnInsertedInTheMiddleIsBlankAndTheOthersMoveWhole) {
  FormEx& w = open();
  fill_texts(w);
  w.FG1->SetColWidth(3, 1700);
  w.FG1->SetColWidth(5, 900);
  GridToCell(w);
  f.HyouCell[3][2].WakuFlag = CellFlag::Yes;
  f.HyouCell[3][4].KasenFlag = KasenFlag::Underlined;
  paste(w, 2, 3, filled(4, 4, 0x0000FF));
  const Image picture = w.FG1->CellPictureAt(2, 3);
  ASSERT_FALSE(picture.empty());

  w.FG1->ClickCell(1, 3);
  w.mnuRetuFuyasu->Click();
  ASSERT_EQ(f.HyouRetuSu, 6);
  EXPECT_EQ(w.FG1->Cols(), 7);
  EXPECT_EQ(w.FG1->Col(), 3);
  EXPECT_EQ(f.HyouGenRetu, 3);
  // The new column: blank, 1200 wide, no picture, the marks of the column that moved right.
  EXPECT_EQ(column(w, 3), std::vector<std::string>(5, ""));
  EXPECT_EQ(w.FG1->ColWidth(3), 1200);
  EXPECT_EQ(f.HyouCell[3][0].Haba, 1200);
  EXPECT_TRUE(w.FG1->CellPictureAt(2, 3).empty());
  EXPECT_EQ(f.HyouCell[3][2].ZukeiFlag, 0);
  EXPECT_EQ(f.HyouCell[3][2].WakuFlag, -1);
  EXPECT_EQ(f.HyouCell[3][4].KasenFlag, -1);
  // The moved ones keep texts, widths, marks and the picture.
  struct Moved {
    int now, was, width;
  };
  for (const Moved m : {Moved{4, 3, 1700}, Moved{5, 4, 1000}, Moved{6, 5, 900}}) {
    std::vector<std::string> want;
    for (int r = 1; r <= 5; ++r) want.push_back(std::to_string(r) + "," + std::to_string(m.was));
    EXPECT_EQ(column(w, m.now), want) << m.now;
    EXPECT_EQ(w.FG1->ColWidth(m.now), m.width) << m.now;
  }
  EXPECT_EQ(column(w, 2)[0], "1,2");
  EXPECT_EQ(w.FG1->CellPictureAt(2, 4), picture);
  EXPECT_EQ(f.HyouCell[4][2].ZukeiFlag, -1);
  EXPECT_EQ(f.HyouCell[4][2].WakuFlag, -1);
  EXPECT_EQ(f.HyouCell[4][4].KasenFlag, -1);
  // Undo puts the table back as it was.
  HyouModosu(w);
  EXPECT_EQ(f.HyouRetuSu, 5);
  EXPECT_EQ(column(w, 3)[0], "1,3");
  EXPECT_EQ(w.FG1->ColWidth(3), 1700);
  EXPECT_EQ(w.FG1->CellPictureAt(2, 3), picture);
}

TEST_F(TableColumns, AddingAtTheLastColumnAppendsAFreshOneEvenWhereARemovalLeftOne) {
  FormEx& w = open();
  fill_texts(w);
  f.HyouCell[5][1].WakuFlag = CellFlag::Yes;
  paste(w, 1, 5, filled(4, 4, 0x00FF00));
  // Removing the last column leaves its record behind the count.
  w.FG1->ClickCell(1, 5);
  w.mnuRetuheru->Click();
  ASSERT_EQ(f.HyouRetuSu, 4);
  EXPECT_EQ(w.FG1->Col(), 4);
  w.mnuRetuFuyasu->Click();
  ASSERT_EQ(f.HyouRetuSu, 5);
  EXPECT_EQ(column(w, 5), std::vector<std::string>(5, ""));
  EXPECT_EQ(w.FG1->ColWidth(5), 1200);
  EXPECT_TRUE(w.FG1->CellPictureAt(1, 5).empty());
  EXPECT_EQ(f.HyouCell[5][1].ZukeiFlag, 0);
  EXPECT_EQ(f.HyouCell[5][1].WakuFlag, 0);
  EXPECT_EQ(column(w, 4)[0], "1,4");
  EXPECT_EQ(w.FG1->Col(), 4);
}

TEST_F(TableColumns, RemovingAColumnMovesTheRestLeftWithTheirPictures) {
  struct Case {
    int removed, current_after;
    std::vector<int> remaining;  // the former columns, in order
  };
  const Case cases[] = {
      {1, 1, {2, 3, 4, 5}},
      {3, 2, {1, 2, 4, 5}},
  };
  for (const Case& c : cases) {
    FormEx& w = open();
    fill_texts(w);
    w.FG1->SetColWidth(4, 1600);
    GridToCell(w);
    paste(w, 3, 4, filled(4, 4, 0xFF0000));
    const Image picture = w.FG1->CellPictureAt(3, 4);
    w.FG1->ClickCell(1, c.removed);
    w.mnuRetuheru->Click();
    ASSERT_EQ(f.HyouRetuSu, 4) << c.removed;
    EXPECT_EQ(w.FG1->Cols(), 5);
    EXPECT_EQ(w.FG1->Col(), c.current_after) << c.removed;
    EXPECT_EQ(f.HyouGenRetu, c.current_after);
    for (int i = 0; i < 4; ++i) {
      const int now = i + 1, was = c.remaining[static_cast<std::size_t>(i)];
      EXPECT_EQ(column(w, now)[2], "3," + std::to_string(was)) << c.removed << " " << now;
      EXPECT_EQ(w.FG1->ColWidth(now), was == 4 ? 1600 : 1000) << c.removed << " " << now;
      EXPECT_EQ(w.FG1->CellPictureAt(3, now).empty(), was != 4) << c.removed << " " << now;
      EXPECT_EQ(f.HyouCell[static_cast<std::size_t>(now)][3].ZukeiFlag, was == 4 ? -1 : 0);
    }
    EXPECT_EQ(w.FG1->CellPictureAt(3, 3), picture);
    mnuExit_Click(w);
  }
}

TEST_F(TableColumns, SortingMovesWholeRowsByTheKeyAndLeavesPicturesInPlace) {
  struct Case {
    std::vector<std::string> keys;
    bool descending;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {{"10", "9"}, false, {"9", "10"}},
      {{"9", "10"}, true, {"10", "9"}},
      {{"b", "10", "a", "9", "2.5"}, false, {"2.5", "9", "10", "a", "b"}},
      {{"b", "10", "a", "9", "2.5"}, true, {"b", "a", "10", "9", "2.5"}},
      {{"x", "-1", "", "1e1", "3"}, false, {"-1", "3", "1e1", "", "x"}},
  };
  for (const Case& c : cases) {
    FormEx& w = open();
    column_texts(w, 2, c.keys);
    // The other column says which key each row had.
    std::vector<std::string> tags;
    for (const std::string& k : c.keys) tags.push_back("row of " + k);
    column_texts(w, 4, tags);
    paste(w, 2, 1, filled(4, 4, 0x00FF00));
    const Image picture = w.FG1->CellPictureAt(2, 1);
    const int bottom = static_cast<int>(c.keys.size());
    select_rows(w, 1, bottom, 2);
    w.FG1->ClickCell(1, 2);  // the key is the current column
    if (c.descending) w.mnuSort2->Click();
    else w.mnusort1->Click();
    const std::vector<std::string> keys = column(w, 2);
    const std::vector<std::string> rows = column(w, 4);
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(keys[i], c.want[i]) << i;
      EXPECT_EQ(rows[i], "row of " + c.want[i]) << i;
    }
    EXPECT_EQ(w.FG1->CellPictureAt(2, 1), picture);
    EXPECT_EQ(f.HyouCell[1][2].ZukeiFlag, -1);
    EXPECT_EQ(f.HyouCell[1][1].ZukeiFlag, 0);
    mnuExit_Click(w);
  }
}

TEST_F(TableColumns, SortingCoversOnlyTheSelectedRowsAndNeverTheHeader) {
  FormEx& w = open();
  column_texts(w, 1, {"5", "4", "3", "2", "1"});
  // Rows 2 to 4 only.
  select_rows(w, 2, 4, 3);
  w.FG1->ClickCell(1, 1);
  w.mnusort1->Click();
  EXPECT_EQ(column(w, 1), (std::vector<std::string>{"5", "2", "3", "4", "1"}));
  // A range forgotten at the header row starts at row 1; the header keeps its number.
  w.SentakGyou1 = 0;
  w.SentakGyou2 = 5;
  w.mnuSort2->Click();
  EXPECT_EQ(column(w, 1), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(w.FG1->TextMatrix(0, 1), "1");
  EXPECT_EQ(w.FG1->TextMatrix(1, 0), "1");
  // Undo brings the order before the last sort back.
  HyouModosu(w);
  EXPECT_EQ(column(w, 1), (std::vector<std::string>{"5", "2", "3", "4", "1"}));
}

TEST_F(TableColumns, ClearingEmptiesTextsAndPicturesAndKeepsSizesMarksAndTitles) {
  FormEx& w = open();
  fill_texts(w);
  w.FG1->SetColWidth(2, 2200);
  w.FG1->SetRowHeight(3, 700);
  GridToCell(w);
  // A layout table: its header titles come from the row-0 cells.
  f.HyouCell[0][0].HyouShurui = kHyouShuruiMaterials;
  for (int c = 1; c <= 5; ++c)
    f.HyouCell[static_cast<std::size_t>(c)][0].Moji = "T" + std::to_string(c);
  f.HyouCell[2][2].WakuFlag = CellFlag::Yes;
  f.HyouCell[4][5].KasenFlag = KasenFlag::Underlined;
  CellToGrid(w);
  paste(w, 4, 3, filled(4, 4, 0x0000FF));
  w.FG1->ClickCell(5, 4);

  w.mnuClear->Click();
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(column(w, c), std::vector<std::string>(5, "")) << c;
    for (int r = 1; r <= 5; ++r) {
      EXPECT_TRUE(w.FG1->CellPictureAt(r, c).empty()) << r << "," << c;
      EXPECT_EQ(f.HyouCell[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)].ZukeiFlag, 0);
    }
    EXPECT_EQ(w.FG1->TextMatrix(0, c), "T" + std::to_string(c));
  }
  EXPECT_EQ(w.FG1->TextMatrix(3, 0), "3");
  EXPECT_EQ(w.FG1->ColWidth(2), 2200);
  EXPECT_EQ(w.FG1->RowHeight(3), 700);
  EXPECT_EQ(f.HyouCell[2][0].Haba, 2200);
  EXPECT_EQ(f.HyouCell[0][3].Takasa, 700);
  EXPECT_EQ(f.HyouCell[2][2].WakuFlag, -1);
  EXPECT_EQ(f.HyouCell[4][5].KasenFlag, -1);
  EXPECT_EQ(f.HyouCell[0][0].HyouShurui, kHyouShuruiMaterials);
  EXPECT_EQ(f.HyouGyouSu, 5);
  EXPECT_EQ(f.HyouRetuSu, 5);
  EXPECT_EQ(w.FG1->Row(), 1);
  EXPECT_EQ(w.FG1->Col(), 1);
  // Undo brings the texts and the picture back.
  HyouModosu(w);
  EXPECT_EQ(column(w, 1)[0], "1,1");
  EXPECT_FALSE(w.FG1->CellPictureAt(4, 3).empty());
}

}  // namespace
}  // namespace vn::test::table_columns_test
