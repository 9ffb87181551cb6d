// The bill of materials in the worksheet: where each style puts the header, the parts, the empty
// rows between part-number groups, the page breaks, the page numbers, the list pages and the
// summary for the prompt box.
#include <gtest/gtest.h>

#include <cstdio>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bom/bill_of_materials.h"
#include "bom/bill_of_materials_sheet.h"
#include "bom/bill_of_materials_window.h"
#include "bom/steel_lists.h"
#include "nest/material_records.h"
#include "platform/workbook.h"
#include "state/form1.h"

namespace vn::test::bill_of_materials_sheet_test {
namespace {

class RecordingSheet : public WorkbookSheet {
 public:
  void SetText(int row, int column, const std::string& text) override {
    cells[{row, column}] = text;
  }
  // A number as a spreadsheet shows it ("7", "12.5"); `numbers` tells the numeric cells.
  void SetNumber(int row, int column, double value) override {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.15g", value);
    cells[{row, column}] = shown;
    numbers[{row, column}] = value;
  }
  std::string At(int row, int column) const {
    const auto it = cells.find({row, column});
    return it == cells.end() ? std::string("<none>") : it->second;
  }
  bool RowUsed(int row) const {
    for (const auto& [rc, t] : cells)
      if (rc.first == row) return true;
    return false;
  }
  CellRect CellRectOf(int row, int column) override {
    return CellRect{column * 50.0, row * 15.0, 50, 15};
  }
  void SetPicture(int row, int column, const std::string& png) override {
    pictures[{row, column}] = png;
  }
  void SetPageForm(const PageForm& f) override { form = f; }
  std::map<std::pair<int, int>, std::string> cells;
  std::map<std::pair<int, int>, double> numbers;
  std::map<std::pair<int, int>, std::string> pictures;
  PageForm form;
};

constexpr std::uint8_t kBerka = 1, kSolan = 2;

class Sheet : public testing::Test {
 protected:
  void SetUp() override {
    ZaiHyou.assign(kZaiHyouUpper + 1, ZaiRecord{});
    f.NestPartKazu = 0;
    ZaiSakuseiBi = "2026/12/16";
    ZaiKoujiBangou = "K-1";
    ZaiZuban = "Z-9";
    ZaiMeisyou = "架台";
    ZaiMeisyou2 = "下段";
    ZaiSeisakuSuu = "2";
    ZaiNouki = "1月末";
    ZaiChuui = "溶接注意";
    ZaiPageNo = 1;
    ZaiListSakusei = 0;
    KouzaiTeisyaku = 6000;
  }
  ZaiRecord& Part(const std::string& number) {
    ZaiRecord& r = ZaiHyou[static_cast<std::size_t>(++f.NestPartKazu)];
    r.BuhinBangou = number;
    r.Kazu = "1";
    r.Zaishitsu = "SS400";
    return r;
  }
  void Parts(int count) {
    for (int i = 1; i <= count; ++i) Part(std::to_string(i));
  }
  std::string Write(std::uint8_t style) {
    ZaiBangouBunkai(f);
    return ZaiHyouKakikomi(f, sheet, style);
  }
  Form1 f;
  RecordingSheet sheet;
};

TEST_F(Sheet, OnePartEachStyle) {
  struct Case {
    std::uint8_t style;
    int row;
    int page_column;
  };
  for (const Case c : {Case{kSolan, 9, 19}, Case{kBerka, 5, 20}}) {
    SetUp();
    sheet.cells.clear();
    ZaiRecord& r = Part("7");
    r.Hinmei = "ブラケット";
    r.Itaatsu = "9";
    const std::string summary = Write(c.style);
    SCOPED_TRACE(c.row);
    EXPECT_EQ(sheet.At(c.row, c.style == kSolan ? 1 : 2), "7");
    EXPECT_EQ(sheet.At(c.row, c.style == kSolan ? 4 : 16), "ブラケット");
    EXPECT_EQ(sheet.At(1, c.page_column), "( 1/   )");
    EXPECT_EQ(summary, "架台材料表 1ページ  部品総数 1");
    for (int row = 1; row <= 40; ++row)
      if (row != c.row && row != 1 && row > 21) {
        EXPECT_FALSE(sheet.RowUsed(row)) << row;
      }
  }
}

TEST_F(Sheet, HeaderBlocksOfBothStyles) {
  Parts(1);
  Write(kSolan);
  const std::vector<std::pair<std::pair<int, int>, std::string>> solan = {
      {{2, 3}, "2026/12/16"}, {{3, 3}, "K-1"}, {{2, 9}, "Z-9"},
      {{4, 3}, "架台下段"},   {{3, 9}, "2"},   {{4, 9}, "1月末"}};
  for (const auto& [rc, t] : solan) EXPECT_EQ(sheet.At(rc.first, rc.second), t);
  for (const auto& [rc, t] : sheet.cells) EXPECT_NE(t, "溶接注意");
  sheet.cells.clear();
  Write(kBerka);
  const std::vector<std::pair<int, std::string>> berka = {
      {2, "2026/12/16"}, {5, "K-1"}, {8, "Z-9"},    {11, "架台"},
      {12, "下段"},      {15, "2"},  {17, "1月末"}, {21, "溶接注意"}};
  for (const auto& [row, t] : berka) EXPECT_EQ(sheet.At(row, 1), t);
}

TEST_F(Sheet, PagesBreakBeforeTheLastTwoRows) {
  struct Case {
    std::uint8_t style;
    int parts;
    int last_row;    // of the last part
    int header_row;  // the second page's first header cell
    int header_col;
  };
  for (const Case c : {Case{kSolan, 24, 32, 0, 0}, Case{kSolan, 25, 43, 36, 3},
                       Case{kBerka, 31, 35, 0, 0}, Case{kBerka, 32, 42, 39, 1}}) {
    SCOPED_TRACE(c.parts);
    SetUp();
    sheet.cells.clear();
    Parts(c.parts);
    Write(c.style);
    const int col = c.style == kSolan ? 1 : 2;
    EXPECT_EQ(sheet.At(c.last_row, col), std::to_string(c.parts));
    if (c.header_row != 0) {
      EXPECT_EQ(sheet.At(c.header_row, c.header_col), "2026/12/16");
      EXPECT_EQ(sheet.At(c.style == kSolan ? 35 : 38, c.style == kSolan ? 19 : 20), "( 2/   )");
    }
  }
}

TEST_F(Sheet, EmptyRowsWhereTheNumberGroupChanges) {
  struct Case {
    std::vector<std::string> numbers;
    std::vector<int> rows;
  };
  const std::vector<Case> cases = {
      {{"1-1", "1-2", "2-1"}, {9, 10, 12}},
      {{"5", "6"}, {9, 10}},
      {{"1-1-1", "1-2-1"}, {9, 11}},
      {{"1-1-1", "2-2-1"}, {9, 12}},  // both pieces change: two rows
  };
  for (const Case& c : cases) {
    SetUp();
    sheet.cells.clear();
    for (const std::string& n : c.numbers) Part(n).Hinmei = "品" + n;
    Write(kSolan);
    for (std::size_t i = 0; i < c.numbers.size(); ++i)
      EXPECT_EQ(sheet.At(c.rows[i], 4), "品" + c.numbers[i]) << c.numbers[i];
  }
}

TEST_F(Sheet, EmptyRowsNeverStartAPage) {
  // 23 parts of group 1 fill rows 9..31, part 1-24 row 32: the group change leaves row 33
  // empty, and 2-1 begins page 2 at its first data row.
  for (int i = 1; i <= 24; ++i) Part("1-" + std::to_string(i));
  Part("2-1").Hinmei = "次";
  Write(kSolan);
  EXPECT_EQ(sheet.At(43, 4), "次");
  EXPECT_EQ(sheet.At(36, 3), "2026/12/16");
}

TEST_F(Sheet, FourPiecesJoinInColumnC) {
  Part("1-2-3-4");
  Write(kSolan);
  EXPECT_EQ(sheet.At(9, 1), "1");
  EXPECT_EQ(sheet.At(9, 2), "2");
  EXPECT_EQ(sheet.At(9, 3), "3-4");
  sheet.cells.clear();
  Write(kBerka);
  EXPECT_EQ(
      (std::vector<std::string>{sheet.At(5, 2), sheet.At(5, 3), sheet.At(5, 4), sheet.At(5, 5)}),
      (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(Sheet, ColumnsEachStyleWrites) {
  ZaiRecord& r = Part("1");
  r.Hinmei = "H";
  r.Zaishitsu = "M";
  r.Itaatsu = "T";
  r.SunpouX = "X";
  r.SunpouY = "Y";
  r.Kazu = "N";
  r.Hacchuusaki = "S";
  r.Jouken = "C";
  r.Tanjuu = "W";
  r.Bikou = "B";
  r.Juuryou = 12.5f;
  Write(kSolan);
  std::map<int, std::string> row;
  for (const auto& [rc, t] : sheet.cells)
    if (rc.first == 9) row[rc.second] = t;
  EXPECT_EQ(row, (std::map<int, std::string>{{1, "1"},
                                             {4, "H"},
                                             {5, "M"},
                                             {6, "T"},
                                             {8, "X"},
                                             {10, "Y"},
                                             {11, "N"},
                                             {12, "S"},
                                             {13, "C"},
                                             {15, "B"}}));
  sheet.cells.clear();
  Write(kBerka);
  row.clear();
  for (const auto& [rc, t] : sheet.cells)
    if (rc.first == 5 && rc.second > 1) row[rc.second] = t;
  EXPECT_EQ(row, (std::map<int, std::string>{{2, "1"},
                                             {16, "H"},
                                             {6, "M"},
                                             {7, "T"},
                                             {10, "X"},
                                             {12, "Y"},
                                             {13, "N"},
                                             {15, "C"},
                                             {14, "W"},
                                             {19, "B"},
                                             {18, "12.5"}}));
}

TEST_F(Sheet, PageNumbersCountFromTheFirstPageNumber) {
  struct Case {
    int first;
    std::vector<std::string> cells;
    const char* summary;
  };
  // A first page number near a byte's limit goes on counting.
  for (const Case& c :
       {Case{3, {"( 3/   )", "( 4/   )", "( 5/   )"}, "架台材料表 5ページ  部品総数 60"},
        Case{254,
             {"( 254/   )", "( 255/   )", "( 256/   )"},
             "架台材料表 256ページ  部品総数 60"}}) {
    SetUp();
    sheet.cells.clear();
    ZaiPageNo = static_cast<std::uint8_t>(c.first);
    Parts(60);
    EXPECT_EQ(Write(kSolan), c.summary);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(sheet.At(34 * k + 1, 19), c.cells[static_cast<std::size_t>(k)]);
    EXPECT_EQ(sheet.At(34 * 3 + 1, 19), "<none>");
  }
}

TEST_F(Sheet, FullCountInSolanIsNamed) {
  Parts(190);
  const std::string s = Write(kSolan);
  EXPECT_NE(s.find("ページ  部品総数が190を超えました。正確な部品表はできません"),
            std::string::npos);
  sheet.cells.clear();
  EXPECT_NE(Write(kBerka).find("部品総数 190"), std::string::npos);
}

TEST_F(Sheet, ListPagesFollowThePartPages) {
  ZaiListSakusei = -1;
  ZaiRecord& a = Part("1");
  a.Itaatsu = "L-50x50x6";
  a.SunpouX = "2500";
  ZaiRecord& b = Part("2");
  b.Itaatsu = "L-50x50x6";
  b.SunpouX = "7000";
  ZaiRecord& c = Part("3");
  c.Itaatsu = "M12";
  c.SunpouX = "L40";
  c.Hinmei = "六角ボルト";
  c.Kazu = "4";
  EXPECT_EQ(Write(kSolan), "架台材料表 3ページ  部品総数 3");
  // Steel list on page 2, parts list on page 3.
  EXPECT_EQ(sheet.At(34 + 8, 4), "鋼材リスト");
  EXPECT_EQ(sheet.At(34 + 9, 4), "L-50x50x6(SS400)");
  EXPECT_EQ(sheet.At(34 + 9, 8), "定尺6000");
  EXPECT_DOUBLE_EQ(sheet.numbers[std::pair(34 + 9, 11)], 1);
  EXPECT_EQ(sheet.At(34 + 9, 15), "利用率 41.7% 合計長さ 2504mm");
  EXPECT_DOUBLE_EQ(sheet.numbers[std::pair(34 + 10, 8)], 7000);
  EXPECT_EQ(sheet.At(34 + 10, 11), "1");
  EXPECT_EQ(sheet.At(68 + 8, 4), "部品リスト");
  EXPECT_EQ(sheet.At(68 + 9, 4), "六角ボルト");
  EXPECT_DOUBLE_EQ(sheet.numbers[std::pair(68 + 9, 11)], 4);
  EXPECT_EQ(sheet.At(69, 19), "( 3/   )");
  // ベルカ式 titles.
  sheet.cells.clear();
  Write(kBerka);
  EXPECT_EQ(sheet.At(37 + 4, 7), "鋼材リスト");
  EXPECT_EQ(sheet.At(74 + 4, 16), "部品リスト");
}

TEST_F(Sheet, ListsWithoutEntriesAddNoPages) {
  ZaiListSakusei = -1;
  Part("1").Itaatsu = "9";
  EXPECT_EQ(Write(kSolan), "架台材料表 1ページ  部品総数 1");
  EXPECT_EQ(sheet.At(35, 19), "<none>");
}

}  // namespace
}  // namespace vn::test::bill_of_materials_sheet_test
