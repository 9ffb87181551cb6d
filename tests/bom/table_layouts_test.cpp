// The fixed layouts of the table editor: the drawing-frame table and what it hands over, the
// bill-of-materials sheet, the 3D point table, and the moving-figure table with the steps
// recorded into it, their interpolation and the table's growth.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::table_layouts_test {
namespace {

// 0.995 of a 1920-pixel screen at 15 twips a pixel.
constexpr int kFormHaba = 28656;

int whole(double v) { return static_cast<int>(std::nearbyint(v)); }

class TableLayouts : public ::testing::Test {
 protected:
  const TableCell& cell(int col, int row) { return TableCellAt(f.HyouCell, col, row); }
  FormEx& moving() {
    FormExShowMoving(f);
    return *f.HyouWindow;
  }
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

TEST_F(TableLayouts, TheDrawingFrameTableLaysNineColumnsAndHandsOverWhatWasTyped) {
  s.ui.AnswerModal([&](Form&) {
    FormEx& w = *f.HyouWindow;
    EXPECT_EQ(f.HyouGyouSu, 43);
    EXPECT_EQ(f.HyouRetuSu, 9);
    EXPECT_EQ(w.FG1->Cols(), 10);
    EXPECT_EQ(w.FG1->Rows(), 44);
    EXPECT_EQ(cell(0, 0).HyouShurui, kHyouShuruiFrame);
    const int a = whole(kFormHaba * 0.8);
    const double ratios[] = {0.2, 0.15, 0.18, 0.05, 0.2, 0.1, 0.05, 0.15};
    const char* titles[] = {"名     称", "会 社 名", "図     番", "符号",
                            "品  名",    "材質",     " 個数 ",    "摘要"};
    for (int c = 1; c <= 8; ++c) {
      EXPECT_EQ(w.FG1->ColWidth(c), whole(a * ratios[c - 1])) << c;
      EXPECT_GT(w.FG1->ColWidth(c), 0);
      EXPECT_EQ(w.FG1->TextMatrix(0, c), titles[c - 1]);
      EXPECT_EQ(cell(c, 0).WakuFlag, -1) << c;
    }
    EXPECT_EQ(w.FG1->ColWidth(9), 0);  // the ninth column is there but never shows
    for (int r = 1; r <= 43; ++r) {
      EXPECT_EQ(w.FG1->TextMatrix(r, 4), std::to_string(r));
      EXPECT_EQ(w.FG1->RowHeight(r), 380);
      EXPECT_EQ(cell(5, r).WakuFlag, -1);
    }
    // The frames: the parts list, the title and company lines, the drawing number.
    EXPECT_EQ(cell(1, 2).WakuFlag, -1);
    EXPECT_EQ(cell(3, 1).WakuFlag, -1);
    EXPECT_EQ(cell(3, 2).WakuFlag, 0);
    EXPECT_EQ(cell(1, 3).WakuFlag, 0);
    EXPECT_EQ(w.FG1->Row(), 1);
    EXPECT_EQ(w.FG1->Col(), 1);
    w.FG1->SetTextMatrix(1, 1, "架台");
    w.FG1->SetTextMatrix(1, 3, "D-7");
    w.FG1->SetTextMatrix(1, 5, "ボルト");
    w.FG1->SetTextMatrix(4, 5, "ナット");
    w.FG1->SetTextMatrix(4, 7, "8");
    GridToCell(w);
  });
  f.HyouMode = kHyouModeFrame;
  FormExShowModal(f);
  // The rows up to the last filled item name, with their marks 1 to 4.
  ASSERT_EQ(f.BuhinHyouKazu, 4);
  EXPECT_EQ(f.BuhinHyou[0].Hinmei, "ボルト");
  EXPECT_EQ(f.BuhinHyou[3].Fugou, "4");
  EXPECT_EQ(f.BuhinHyou[3].Kosuu, "8");
  EXPECT_EQ(f.HyoudaiMeishou1, "架台");
  EXPECT_EQ(f.HyoudaiZuban, "D-7");
}

TEST_F(TableLayouts, TheBillOfMaterialsSheetFramesColumnsTwoToEleven) {
  mnuTable_Click(f);
  FormEx& w = *f.HyouWindow;
  w.FG1->SetTextMatrix(1, 1, "before");
  GridToCell(w);
  w.mnuZairyou->Click();
  EXPECT_EQ(f.HyouGyouSu, 25);
  EXPECT_EQ(f.HyouRetuSu, 11);
  EXPECT_EQ(cell(0, 0).HyouShurui, kHyouShuruiMaterials);
  EXPECT_EQ(w.FG1->TextMatrix(0, 1), "");
  EXPECT_EQ(w.FG1->TextMatrix(0, 2), "品番 名称");
  EXPECT_EQ(w.FG1->TextMatrix(0, 11), "  備　考");
  EXPECT_EQ(w.FG1->ColWidth(1), whole(whole(kFormHaba * 0.9) * 0.14));
  for (int r = 0; r <= 25; ++r) {
    EXPECT_EQ(cell(1, r).WakuFlag, 0) << r;
    EXPECT_EQ(cell(2, r).WakuFlag, -1) << r;
    EXPECT_EQ(cell(11, r).WakuFlag, -1) << r;
  }
  EXPECT_EQ(w.FG1->TextMatrix(1, 1), "");
  // A sheet read from a file gets its titles and frames back from the layout.
  TableCells stripped = f.HyouCell;
  for (auto& column : stripped)
    for (TableCell& c : column) c.WakuFlag = CellFlag::No;
  stripped[2][0].Moji = "";
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "vn_table_layouts_sheet.tab";
  {
    std::ofstream out(file, std::ios::binary);
    out << TableFileBytes(stripped, 25, 11);
  }
  ASSERT_TRUE(HyouFileYomikomi(w, file.string()));
  std::filesystem::remove(file);
  EXPECT_EQ(w.FG1->TextMatrix(0, 2), "品番 名称");
  EXPECT_EQ(cell(5, 7).WakuFlag, -1);
  EXPECT_EQ(cell(1, 7).WakuFlag, 0);
  // The table before the layout is the undo copy.
  mnuZairyou_Click(w);
  HyouModosu(w);
  EXPECT_EQ(w.FG1->TextMatrix(1, 2), "");
  EXPECT_EQ(f.HyouRetuSu, 11);
}

TEST_F(TableLayouts, TheBillOfMaterialsSheetKeepsTheTableBeforeItAsTheUndoCopy) {
  mnuTable_Click(f);
  FormEx& w = *f.HyouWindow;
  w.FG1->SetTextMatrix(1, 1, "before");
  GridToCell(w);
  w.mnuZairyou->Click();
  HyouModosu(w);
  EXPECT_EQ(w.FG1->TextMatrix(1, 1), "before");
  EXPECT_EQ(f.HyouRetuSu, 5);
}

TEST_F(TableLayouts, ThePointTableHasThreeRowsASectionAndFramesEveryCell) {
  f.Textx->SetText("3");
  f.Texty->SetText("4");
  s.ui.AnswerModal([&](Form&) {
    FormEx& w = *f.HyouWindow;
    EXPECT_EQ(f.HyouGyouSu, 9);
    EXPECT_EQ(f.HyouRetuSu, 4);
    EXPECT_EQ(w.FG1->Rows(), 10);
    EXPECT_EQ(w.FG1->Cols(), 5);
    const char* labels[] = {"X =", "Y", "Z"};
    for (int r = 1; r <= 9; ++r) {
      EXPECT_EQ(w.FG1->TextMatrix(r, 0), labels[(r - 1) % 3]) << r;
      EXPECT_EQ(w.FG1->RowHeight(r), 380);
    }
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(w.FG1->TextMatrix(0, c), std::to_string(c));
      EXPECT_EQ(w.FG1->ColWidth(c), whole(whole(kFormHaba * 0.8) * 0.1));
    }
    for (int c = 0; c <= 4; ++c)
      for (int r = 0; r <= 9; ++r) EXPECT_EQ(cell(c, r).WakuFlag, -1) << c << "," << r;
    EXPECT_EQ(cell(0, 0).HyouShurui, kHyouShuruiPoints);
  });
  FormExShowPoints(f);
}

TEST_F(TableLayouts, TheMovingFigureTableHasItsTitlesAndEightHundredRows) {
  FormEx& w = moving();
  EXPECT_EQ(f.HyouGyouSu, 800);
  EXPECT_EQ(f.HyouRetuSu, 6);
  EXPECT_EQ(cell(0, 0).HyouShurui, kHyouShuruiMoving);
  EXPECT_EQ(w.FG1->TextMatrix(0, 1), "番号");
  EXPECT_EQ(w.FG1->TextMatrix(0, 6), "ｚ軸角度");
  EXPECT_EQ(w.FG1->RowHeight(800), 250);
  EXPECT_EQ(w.FG1->TextMatrix(11, 0), "1");  // the frame number
}

TEST_F(TableLayouts, StepsAreRecordedInterpolatedAndGrowTheTable) {
  FormEx& w = moving();
  const double no_angle = 0;
  // Steps that name no group, or a frame before the first, change nothing.
  const TableCells before = f.HyouCell;
  MovetoFG1(w, 0, 0, 8, 5, 5, 0, 0, no_angle);
  MovetoFG1(w, 0, 11, 8, 5, 5, 0, 0, no_angle);
  MovetoFG1(w, -1, 3, 8, 5, 5, 0, 0, no_angle);
  EXPECT_EQ(f.HyouCell, before);

  const double angle1 = 30.25;
  MovetoFG1(w, 0, 3, 8, 10.04, -0.46, 1, 2, angle1);
  EXPECT_EQ(w.FG1->TextMatrix(3, 1), "3");
  EXPECT_EQ(w.FG1->TextMatrix(3, 2), "10");
  EXPECT_EQ(w.FG1->TextMatrix(3, 3), "-0.5");
  EXPECT_EQ(w.FG1->TextMatrix(3, 6), "30.25");
  EXPECT_EQ(cell(0, 0).Moji, "8");
  EXPECT_EQ(w.FG1->TextMatrix(0, 0), "8F");

  // Two frames later: the frame between moves half way, the step's frame holds the new values.
  const double angle2 = 30.25;
  MovetoFG1(w, 2, 3, 8, 20, -0.46, 1, 2, angle2);
  EXPECT_EQ(w.FG1->TextMatrix(13, 1), "3");
  EXPECT_EQ(w.FG1->TextMatrix(13, 2), "15");
  EXPECT_EQ(w.FG1->TextMatrix(23, 2), "20");
  EXPECT_EQ(w.FG1->TextMatrix(23, 6), "30.3");
  // A group without an earlier row starts from 0.
  MovetoFG1(w, 2, 5, 8, 4, 0, 0, 0, no_angle);
  EXPECT_EQ(w.FG1->TextMatrix(15, 2), "2");
  EXPECT_EQ(w.FG1->TextMatrix(25, 2), "4");
  // At four frames a second the frame after the first is written too.
  MovetoFG1(w, 1, 7, 4, 6, 0, 0, 0, no_angle);
  EXPECT_EQ(w.FG1->TextMatrix(17, 1), "7");
  EXPECT_EQ(w.FG1->TextMatrix(17, 2), "6");

  // A step past the 800 rows grows the table to 880.
  MovetoFG1(w, 80, 1, 4, 1, 1, 0, 0, no_angle);
  EXPECT_EQ(f.HyouGyouSu, 880);
  EXPECT_EQ(w.FG1->Rows(), 881);
  EXPECT_EQ(w.FG1->TextMatrix(801, 2), "1");
  EXPECT_EQ(w.FG1->RowHeight(880), 250);
}

}  // namespace
}  // namespace vn::test::table_layouts_test
