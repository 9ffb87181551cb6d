// The bill of materials written as a workbook file and read back by openpyxl: the file asked for
// in the drawing's folder and handed to the desktop, the rows and columns of both styles, page
// breaks with their headers, page numbers, list pages, the outline pictures of the plate parts,
// a new workbook on every run, and what a failure or a cancelled dialog leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "bom/bill_of_materials.h"
#include "bom/bill_of_materials_window.h"
#include "bom/bill_of_materials_workbook.h"
#include "bom/steel_lists.h"
#include "files/atomic_write.h"
#include "nest/material_records.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "support/scripted_ui.h"
#include "support/xlsx_peer.h"

namespace vn::test::bill_of_materials_workbook_test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kBerka = 1, kSolan = 2;

class Workbook : public testing::Test {
 protected:
  void SetUp() override {
    ZaiHyou.assign(kZaiHyouUpper + 1, ZaiRecord{});
    f.NestPartKazu = 0;
    f.NestPartTable.Fresh(kZaiHyouUpper, 8);
    f.FileMei = (s.home.path() / "drawings" / "frame.vdw").string();
    fs::create_directories(s.home.path() / "drawings");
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
    ZaiZuKaku = 0;
    KouzaiTeisyaku = 6000;
    f.Text1->SetText("before");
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
  // A plate part whose figure is a w × h rectangle, normalised (top left at the origin).
  ZaiRecord& Plate(const std::string& number, float w, float h) {
    ZaiRecord& r = Part(number);
    r.ItaFlag = -1;
    r.Itaatsu = "9";
    const long long col = f.NestPartKazu - 1;
    const float xs[5] = {0, w, w, 0, 0}, ys[5] = {0, 0, -h, -h, 0};
    for (int k = 0; k < 5; ++k) {
      f.NestPartTable(col, k).X = xs[k];
      f.NestPartTable(col, k).Y = ys[k];
    }
    NestPart& head = f.NestPartTable(col, 0);
    head.BuhinTenKazu = 4;
    head.Xmax = w;
    head.Ymax = h;
    return r;
  }
  fs::path Target() const { return s.home.path() / "drawings" / "材料表.xlsx"; }
  // One run of the writer of `style`, the save dialog answered with `path`.
  XlsxListing Run(std::uint8_t style, const fs::path& path) {
    ZaiBangouBunkai(f);
    ui.AnswerSave(path.string());
    if (style == kBerka) EXCELOPEN1(f);
    else EXCELOPEN2(f);
    ui.VerifyAllUsed();
    return ReadXlsx(path);
  }
  XlsxListing Run(std::uint8_t style) { return Run(style, Target()); }
  std::string Prompt() const { return f.Text1->Text(); }

  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  ScriptedUi& ui = s.ui;
};

TEST_F(Workbook, OnePartAsksForTheFileWritesItAndHandsItToTheDesktop) {
  struct Case {
    std::uint8_t style;
    int part_row, number_column, page_column;
  };
  for (const Case c : {Case{kSolan, 9, 1, 19}, Case{kBerka, 5, 2, 20}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    SetUp();
    ui.save_requests.clear();
    ui.documents_opened.clear();
    Part("7");
    const XlsxListing l = Run(c.style);
    ASSERT_TRUE(l.read);
    ASSERT_EQ(ui.save_requests.size(), 1u);
    EXPECT_EQ(ui.save_requests[0].default_name, "材料表.xlsx");
    EXPECT_EQ(fs::path(ui.save_requests[0].folder), s.home.path() / "drawings");
    EXPECT_EQ(ui.documents_opened, std::vector<std::string>{Target().string()});
    EXPECT_EQ(l.At(c.part_row, c.number_column), "7");
    EXPECT_TRUE(l.cells.at({c.part_row, c.number_column}).framed);
    EXPECT_EQ(l.At(1, c.page_column), "( 1/   )");
    EXPECT_EQ(Prompt(), "架台材料表 1ページ  部品総数 1");
    // The header, and the form's captions beside it.
    if (c.style == kSolan) {
      EXPECT_EQ(l.At(2, 3), "2026/12/16");
      EXPECT_EQ(l.At(4, 3), "架台下段");
      EXPECT_EQ(l.At(2, 1), "作成日");
    } else {
      EXPECT_EQ(l.At(2, 1), "2026/12/16");
      EXPECT_EQ(l.At(21, 1), "溶接注意");
      EXPECT_EQ(l.At(1, 1), "作成日");
    }
    EXPECT_EQ(l.breaks, std::vector<int>{});  // one page
    EXPECT_TRUE(l.pictures.empty());
    // Nothing left beside the file.
    for (const auto& e : fs::directory_iterator(Target().parent_path()))
      EXPECT_TRUE(e.path() == Target()) << e.path();
  }
}

TEST_F(Workbook, PagesBreakWithTheirHeaderAndNumbers) {
  struct Case {
    std::uint8_t style;
    int parts;
    int last_part_row, header_row, header_column;
    std::vector<int> breaks;
  };
  const Case cases[] = {
      {kSolan, 25, 43, 36, 3, {34}},
      {kBerka, 32, 42, 39, 1, {37}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    SetUp();
    Parts(c.parts);
    const XlsxListing l = Run(c.style);
    ASSERT_TRUE(l.read);
    EXPECT_EQ(l.At(c.last_part_row, c.style == kSolan ? 1 : 2), std::to_string(c.parts));
    EXPECT_EQ(l.At(c.header_row, c.header_column), "2026/12/16");
    // The job number and the name below the date.
    if (c.style == kSolan) {
      EXPECT_EQ(l.At(c.header_row + 1, 3), "K-1");
      EXPECT_EQ(l.At(c.header_row + 2, 3), "架台下段");
    } else {
      EXPECT_EQ(l.At(c.header_row + 3, 1), "K-1");
      EXPECT_EQ(l.At(c.header_row + 9, 1), "架台");
    }
    EXPECT_EQ(l.breaks, c.breaks);
    const int page_column = c.style == kSolan ? 19 : 20;
    EXPECT_EQ(l.At(c.breaks[0] + 1, page_column), "( 2/   )");
    // The form again on page 2.
    EXPECT_EQ(l.At(c.breaks[0] + (c.style == kSolan ? 2 : 1), 1), "作成日");
  }
}

TEST_F(Workbook, GroupGapsJoinedPiecesAndEachStylesColumns) {
  Part("1-1");
  Part("1-2");
  Part("2-1");
  ZaiRecord& four = Part("3-1-2-4");
  four.Hacchuusaki = "北浜鋼材";
  four.Tanjuu = "1.5";
  four.Juuryou = 3;
  four.Jouken = "伸ばし0.5";
  four.Bikou = "曲げ";
  four.Hinmei = "ブラケット";
  XlsxListing l = Run(kSolan);
  ASSERT_TRUE(l.read);
  EXPECT_EQ(l.At(9, 2), "1");
  EXPECT_EQ(l.At(10, 2), "2");
  EXPECT_FALSE(l.RowUsed(11));  // the first piece changes after 1-2
  EXPECT_EQ(l.At(12, 1), "2");
  EXPECT_FALSE(l.RowUsed(13));
  EXPECT_EQ(l.At(14, 3), "2-4");
  EXPECT_EQ(l.At(14, 12), "北浜鋼材");
  EXPECT_EQ(l.At(14, 13), "伸ばし0.5");
  EXPECT_EQ(l.At(14, 15), "曲げ");
  EXPECT_EQ(l.At(14, 4), "ブラケット");
  EXPECT_FALSE(l.Has(14, 14));  // no unit weight, no total weight
  EXPECT_FALSE(l.Has(14, 18));

  l = Run(kBerka);
  ASSERT_TRUE(l.read);
  EXPECT_EQ(l.At(10, 5), "4");
  EXPECT_EQ(l.At(10, 4), "2");
  EXPECT_EQ(l.At(10, 14), "1.5");
  EXPECT_EQ(l.At(10, 18), "3");
  EXPECT_TRUE(l.cells.at({10, 18}).number);
  EXPECT_EQ(l.At(10, 16), "ブラケット");
  EXPECT_EQ(l.At(21, 1), "溶接注意");
  for (int column = 1; column <= 21; ++column) EXPECT_NE(l.At(10, column), "北浜鋼材") << column;
}

TEST_F(Workbook, PageNumbersCountOnFromTheFirstPageNumber) {
  struct Case {
    int first;
    std::vector<std::string> numbers;
    std::string prompt;
  };
  const Case cases[] = {
      {3, {"( 3/   )", "( 4/   )", "( 5/   )"}, "架台材料表 5ページ  部品総数 60"},
      // Past a byte's limit, without an overflow.
      {254, {"( 254/   )", "( 255/   )", "( 256/   )"}, "架台材料表 256ページ  部品総数 60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    SetUp();
    ZaiPageNo = static_cast<std::uint8_t>(c.first);
    Parts(60);  // 24 + 24 + 12 rows
    const XlsxListing l = Run(kSolan);
    ASSERT_TRUE(l.read);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(l.At(34 * k + 1, 19), c.numbers[k]);
    EXPECT_FALSE(l.Has(34 * 3 + 1, 19));
    EXPECT_EQ(Prompt(), c.prompt);
    EXPECT_EQ(l.breaks, (std::vector<int>{34, 68}));
  }
}

TEST_F(Workbook, ListPagesAreTitledAndFollowThePartPages) {
  ZaiListSakusei = -1;
  ZaiRecord& angle = Part("1");
  angle.Itaatsu = "L-50x50x6";
  angle.SunpouX = "2500";
  ZaiRecord& bolt = Part("2");
  bolt.Itaatsu = "M12";
  bolt.SunpouX = "L50";
  bolt.Hinmei = "六角ボルト";
  bolt.Kazu = "8";
  for (const std::uint8_t style : {kSolan, kBerka}) {
    SCOPED_TRACE(static_cast<int>(style));
    const XlsxListing l = Run(style);
    ASSERT_TRUE(l.read);
    const int P = style == kSolan ? 34 : 37;
    const int title_row = style == kSolan ? 8 : 4;
    EXPECT_EQ(l.At(P + title_row, style == kSolan ? 4 : 7), "鋼材リスト");
    EXPECT_EQ(l.At(2 * P + title_row, style == kSolan ? 4 : 16), "部品リスト");
    const int first = style == kSolan ? 9 : 5;
    EXPECT_EQ(l.At(P + first, style == kSolan ? 4 : 7), "L-50x50x6(SS400)");
    EXPECT_EQ(l.At(P + first, style == kSolan ? 8 : 10), "定尺6000");
    EXPECT_EQ(l.At(2 * P + first, style == kSolan ? 4 : 16), "六角ボルト");
    EXPECT_EQ(l.At(2 * P + first, style == kSolan ? 11 : 13), "8");
    EXPECT_EQ(l.breaks, (std::vector<int>{P, 2 * P}));
    EXPECT_EQ(l.At(2 * P + 1, style == kSolan ? 19 : 20), "( 3/   )");
  }
}

// A spreadsheet sums what it reads as numbers: the cells the bill gives as numbers, and texts
// that are plain numbers, are numeric cells; texts whose number would not show what they show
// stay texts.
TEST_F(Workbook, PlainNumbersAreNumericCellsAndOtherTextsStayTexts) {
  struct Cell {
    const char* text;
    bool number;
    const char* value;  // as openpyxl reads it
  };
  const Cell cells[] = {
      {"12", true, "12"},        {"2.5", true, "2.5"},      {"-3", true, "-3"},
      {"0.5", true, "0.5"},      {"0", true, "0"},          {"3.20", true, "3.2"},
      {"007", false, "007"},     {"12.", false, "12."},     {".5", false, ".5"},
      {" 12", false, " 12"},     {"1e3", false, "1e3"},     {"1,000", false, "1,000"},
      {"+4", false, "+4"},       {"L50", false, "L50"},     {"1-2", false, "1-2"},
      {"1234567890123456", false, "1234567890123456"},
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.text);
    SetUp();
    ZaiRecord& r = Part("1");
    r.Kazu = c.text;
    r.Itaatsu = c.text;
    r.SunpouX = c.text;
    r.SunpouY = c.text;
    const XlsxListing l = Run(kSolan);
    ASSERT_TRUE(l.read);
    for (const int column : {11, 6, 8, 10}) {  // quantity, thickness, sizes
      ASSERT_TRUE(l.Has(9, column)) << column;
      EXPECT_EQ(l.cells.at({9, column}).number, c.number) << column;
      EXPECT_EQ(l.At(9, column), c.value) << column;
    }
  }
  // The part number, the number to make, the steel list's bar count and the count of an
  // over-length piece, the parts list's summed quantity.
  SetUp();
  ZaiListSakusei = -1;
  ZaiRecord& angle = Part("1");
  angle.Itaatsu = "L-50x50x6";
  angle.SunpouX = "2500";
  angle.Kazu = "2";
  ZaiRecord& bolt = Part("2");
  bolt.Itaatsu = "M12";
  bolt.SunpouX = "L50";
  bolt.Hinmei = "六角ボルト";
  bolt.Kazu = "8";
  ZaiRecord& long_angle = Part("3");
  long_angle.Itaatsu = "L-50x50x6";
  long_angle.SunpouX = "7500";
  const XlsxListing l = Run(kSolan);
  ASSERT_TRUE(l.read);
  const int P = 34;
  // Two pieces of 2500 take one bar of 6000.
  for (const auto& [row, column, value] :
       {std::tuple{9, 1, "1"}, {10, 1, "2"}, {3, 9, "2"}, {10, 11, "8"}, {P + 9, 11, "1"},
        {2 * P + 9, 11, "8"}}) {
    SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
    ASSERT_TRUE(l.Has(row, column));
    EXPECT_TRUE(l.cells.at({row, column}).number);
    EXPECT_EQ(l.At(row, column), value);
  }
  // The over-length pieces (7500 beyond the bar of 6000): their length and their count 1.
  bool over_length = false;
  for (int row = P + 10; row < 2 * P; ++row) {
    if (!l.Has(row, 8) || l.At(row, 8) != "7500") continue;
    over_length = true;
    EXPECT_TRUE(l.cells.at({row, 8}).number);
    ASSERT_TRUE(l.Has(row, 11));
    EXPECT_TRUE(l.cells.at({row, 11}).number);
    EXPECT_EQ(l.At(row, 11), "1");
  }
  EXPECT_TRUE(over_length);
}

TEST_F(Workbook, OnePictureInTheFigureCellOfEachPlatePart) {
  ZaiZuKaku = -1;
  Plate("1", 200, 100);
  Part("2");  // not a plate: no picture
  Plate("3", 300, 0);   // a flat bar drawn as a line: no division by zero
  Plate("4", 0, 0);     // a point: an empty picture
  for (const std::uint8_t style : {kSolan, kBerka}) {
    SCOPED_TRACE(static_cast<int>(style));
    const XlsxListing l = Run(style);
    ASSERT_TRUE(l.read);
    EXPECT_EQ(ui.messages.size(), 0u) << ui.messages.back().prompt;
    const int first = style == kSolan ? 9 : 5, column = style == kSolan ? 19 : 21;
    ASSERT_EQ(l.pictures.size(), 3u);
    std::vector<int> rows;
    for (const XlsxPicture& p : l.pictures) {
      EXPECT_EQ(p.from_column, column);
      EXPECT_EQ(p.to_column, column);
      EXPECT_EQ(p.from_row, p.to_row);
      rows.push_back(p.from_row);
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{first, first + 2, first + 3}));
    for (const XlsxPicture& p : l.pictures) {
      // The rectangle fills the height: its two upright sides alone are 0.9 of it each.
      if (p.from_row == first) {
        EXPECT_GT(p.dark, 3 * p.png_height / 2) << "the rectangle's sides";
      }
      if (p.from_row == first + 2) {
        EXPECT_GT(p.dark, p.png_width / 2) << "the line";
        EXPECT_LE(p.dark, p.png_width);
      }
      if (p.from_row == first + 3) {
        EXPECT_EQ(p.dark, 0);
      }
    }
  }
}

TEST_F(Workbook, EveryRunWritesANewWorkbook) {
  Parts(3);
  f.Text1->SetText("x");
  XlsxListing l = Run(kSolan);
  ASSERT_TRUE(l.read);
  EXPECT_EQ(l.At(11, 1), "3");
  // A user's own note in the file does not carry into the next bill.
  SetUp();
  Parts(1);
  l = Run(kSolan);
  ASSERT_TRUE(l.read);
  EXPECT_EQ(l.At(9, 1), "1");
  EXPECT_FALSE(l.RowUsed(10));
  EXPECT_FALSE(l.RowUsed(11));
}

TEST_F(Workbook, AFailedWriteKeepsTheOldFileAndThePrompt) {
  Parts(2);
  const XlsxListing old = Run(kSolan);
  ASSERT_TRUE(old.read);
  const std::string old_bytes = ReadWholeFile(Target());
  f.Text1->SetText("before");
  ui.documents_opened.clear();
  // Into a folder that is not there, and over a file marked read-only.
  const fs::path missing = s.home.path() / "gone" / "材料表.xlsx";
  for (const fs::path& target : {missing, Target()}) {
    SCOPED_TRACE(target.string());
    if (target == Target()) fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    const std::size_t shown = ui.messages.size();
    ZaiBangouBunkai(f);
    ui.AnswerSave(target.string());
    EXCELOPEN2(f);
    ui.VerifyAllUsed();
    ASSERT_EQ(ui.messages.size(), shown + 1);
    EXPECT_NE(ui.messages.back().prompt.find("  EXCELOPEN2"), std::string::npos);
    EXPECT_EQ(Prompt(), "before");
    EXPECT_TRUE(ui.documents_opened.empty());
  }
  EXPECT_FALSE(fs::exists(missing.parent_path()));
  EXPECT_EQ(ReadWholeFile(Target()), old_bytes);
  fs::permissions(Target(), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(Workbook, CancelledDialogWritesNothingButBuildsTheLists) {
  ZaiListSakusei = -1;
  ZaiRecord& angle = Part("1");
  angle.Itaatsu = "L-50x50x6";
  angle.SunpouX = "2500";
  KouzaiListKazu = 0;
  ZaiBangouBunkai(f);
  ui.AnswerSave("");
  EXCELOPEN1(f);
  ui.VerifyAllUsed();
  EXPECT_FALSE(fs::exists(Target()));
  EXPECT_TRUE(ui.documents_opened.empty());
  EXPECT_EQ(Prompt(), "before");
  EXPECT_EQ(KouzaiListKazu, 1);  // the cutting plan follows this drawing
}

TEST_F(Workbook, ANameWithoutExtensionGetsXlsxAndAnUnopenedFileIsNamed) {
  Parts(1);
  ui.open_document_result = false;
  ZaiBangouBunkai(f);
  ui.AnswerSave((s.home.path() / "drawings" / "bill").string());
  EXCELOPEN2(f);
  ui.VerifyAllUsed();
  const fs::path written = s.home.path() / "drawings" / "bill.xlsx";
  EXPECT_TRUE(ReadXlsx(written).read);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].prompt.find(written.string()), std::string::npos);
}

// ---- the outline picture

int dark(const Image& im, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += im.at(x, y) == 0;
  return n;
}

TEST_F(Workbook, OutlineFillsTheWidthOrTheHeightFirst) {
  // 200 × 100 into 101 × 41: the height sets the scale (40 / 100 against 100 / 200).
  Plate("1", 200, 100);
  Image im = ZaiZukeiGazou(f, 0, 101, 41);
  ASSERT_EQ(im.width, 101);
  ASSERT_EQ(im.height, 41);
  const double S = 0.4;
  const int right = static_cast<int>(std::lround(S * 200));  // 80
  const int bottom = static_cast<int>(std::lround(0.9 * S * 100));  // 36
  EXPECT_EQ(dark(im, 0, 0, right, 0), right + 1);           // the top edge
  EXPECT_EQ(dark(im, 0, bottom, right, bottom), right + 1); // the bottom edge
  EXPECT_EQ(dark(im, right + 1, 0, 100, 40), 0);            // nothing right of it
  EXPECT_EQ(dark(im, 0, bottom + 1, 100, 40), 0);           // nothing below it
  // Wide and low: the width sets the scale.
  SetUp();
  Plate("1", 400, 10);
  im = ZaiZukeiGazou(f, 0, 101, 41);
  EXPECT_EQ(dark(im, 0, 0, 100, 0), 101);
  EXPECT_EQ(dark(im, 0, 3, 100, 40), 0);  // 0.9 × 0.25 × 10 rounds to row 2
}

TEST_F(Workbook, OutlineMeasuresEachStepFromTheLastDrawnPoint) {
  // Points 0.3 pixels apart along the top: each is within half a pixel of the one before, but
  // the chain reaches on from the last point drawn, so the whole run of 30 pixels is drawn.
  Plate("1", 100, 100);
  f.NestPartTable.RedimPoints(200);
  for (int k = 0; k <= 100; ++k) {
    f.NestPartTable(0, k).X = 0.3f * static_cast<float>(k);
    f.NestPartTable(0, k).Y = 0;
  }
  f.NestPartTable(0, 0).BuhinTenKazu = 100;
  const Image im = ZaiZukeiGazou(f, 0, 101, 101);
  EXPECT_EQ(dark(im, 0, 0, 30, 0), 31);
  EXPECT_EQ(dark(im, 31, 0, 100, 100), 0);
}

}  // namespace
}  // namespace vn::test::bill_of_materials_workbook_test
