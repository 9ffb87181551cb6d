// Printing the table on a printer that records its calls: rows over pages at the paper's limit
// with a layout's header row again on each page, widths shrunk to the paper and heights kept,
// the frame edges thick outside and thin inside, pictures under their texts, texts cut at a
// whole character, a printer that fails, and the printer set-up's status text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "bom/table_editor.h"
#include "bom/table_print.h"
#include "bom/table_window.h"
#include "output/recording_printer.h"
#include "state/form1.h"
#include "state/printing.h"
#include "support/scenario.h"
#include "table_print_kit.h"

namespace vn::test::table_print_test {
namespace {

// The recording printer with its page breaks, pictures and abandoned documents recorded too,
// on A4 portrait at 600 dpi.
class PagePrinter : public RecordingPrinter {
 public:
  PagePrinter() {
    paper = 9;
    orientation = kOrientationPortrait;
    sheet = PrinterSheet{100, 100, 4961, 7016, 4760, 6814, 600, 600};
  }
  void NewPage() override { calls.push_back(PrinterCall{"NewPage", {}, 0, 1, "", FontSpec{}}); }
  void Picture(double x, double y, double w, double h, const Image&) override {
    calls.push_back(PrinterCall{"Picture", {x, y, w, h}, 0, draw_width_, "", FontSpec{}});
  }
  void AbortDoc() override { calls.push_back(PrinterCall{"AbortDoc", {}, 0, 1, "", FontSpec{}}); }
  // The texts of each page, in the order printed.
  std::vector<std::vector<std::string>> pages() const {
    std::vector<std::vector<std::string>> out(1);
    for (const PrinterCall& c : calls) {
      if (c.op == "NewPage") out.emplace_back();
      if (c.op == "TextOut") out.back().push_back(c.text);
    }
    return out;
  }
};

// A printer whose every line fails as a device that is gone does.
class FailingPrinter : public PagePrinter {
 public:
  void Line(double, double, double, double, std::int32_t) override {
    RaiseError(kErrPrinter, kErrPrinterText);
  }
};

template <class P>
struct Installed {
  P printer;
  Installed() {
    PrintVars() = PrintState{};
    SetPrinterService(&printer);
  }
  ~Installed() {
    SetPrinterService(nullptr);
    PrintVars() = PrintState{};
  }
};

class TablePrint : public ::testing::Test {
 protected:
  FormEx& open() {
    mnuTable_Click(f);
    return *f.HyouWindow;
  }
  // A table of rows x cols cells of one width and height, kind `kind`.
  FormEx& table(int rows, int cols, int width, int height, std::uint8_t kind = kHyouShuruiPlain) {
    return OpenShapedTable(f, rows, cols, width, height, kind);
  }
  static void text(FormEx& w, int col, int row, const std::string& t) {
    SetCellText(w, col, row, t);
  }
  void frame(int col, int row) { FrameCell(f, col, row); }
  // The widths of the lines drawn along one edge segment, in the printer's twips.
  static std::vector<int> widths_on(const PagePrinter& p, double x1, double y1, double x2,
                                    double y2) {
    std::vector<int> out;
    for (const PrinterCall& c : p.CallsOf("Line"))
      if (std::fabs(c.args[0] - x1) < 0.01 && std::fabs(c.args[1] - y1) < 0.01 &&
          std::fabs(c.args[2] - x2) < 0.01 && std::fabs(c.args[3] - y2) < 0.01)
        out.push_back(c.draw_width);
    return out;
  }
  Installed<PagePrinter> installed;
  PagePrinter& printer = installed.printer;
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

TEST_F(TablePrint, TextsComeInRowOrderAndANewPageStartsPastThePaperLimit) {
  // A4 portrait: 14400 twips. Rows of 380 pass it after 38 rows (14440), so row 39 begins the
  // second page; rows of 400 reach exactly 14400 after 36 rows, which does not pass it.
  struct Case {
    int height;
    int rows_on_first_page;
  };
  for (const Case c : {Case{380, 38}, Case{400, 37}}) {
    printer.calls.clear();
    FormEx& w = table(80, 2, 1000, c.height);
    for (int r = 1; r <= 80; ++r) text(w, 1, r, "r" + std::to_string(r));
    w.mnuprint->Click();
    const auto pages = printer.pages();
    ASSERT_GE(pages.size(), 2u) << c.height;
    ASSERT_EQ(pages[0].size(), static_cast<std::size_t>(c.rows_on_first_page)) << c.height;
    EXPECT_EQ(pages[0].front(), "r1");
    EXPECT_EQ(pages[1].front(), "r" + std::to_string(c.rows_on_first_page + 1));
    std::vector<std::string> all;
    for (const auto& p : pages) all.insert(all.end(), p.begin(), p.end());
    ASSERT_EQ(all.size(), 80u);
    for (int r = 1; r <= 80; ++r)
      EXPECT_EQ(all[static_cast<std::size_t>(r - 1)], "r" + std::to_string(r));
    // The first row of the new page is at the top again; the document ends once.
    const auto texts = printer.CallsOf("TextOut");
    EXPECT_EQ(texts[static_cast<std::size_t>(c.rows_on_first_page)].args[1], 360);
    EXPECT_EQ(printer.CallsOf("EndDoc").size(), 1u);
    EXPECT_TRUE(printer.CallsOf("AbortDoc").empty());
    mnuExit_Click(w);
  }
}

TEST_F(TablePrint, ThePageLimitFollowsThePaperAndItsOrientation) {
  struct Case {
    int paper, orientation;
    std::int32_t limit;
  };
  const Case cases[] = {
      {8, 1, 21200},  {8, 2, 14400},  {9, 1, 14400},  {9, 2, 10400}, {11, 1, 10400}, {11, 2, 7600},
      {12, 1, 17600}, {12, 2, 12800}, {13, 1, 12800}, {13, 2, 9200}, {88, 1, 9200},  {88, 2, 6400},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HyouPageLimit(c.paper, c.orientation, printer.sheet), c.limit) << c.paper;
  // Another paper is not a page per row: Letter portrait (11 in high) gets a limit in
  // proportion to its height.
  const PrinterSheet letter{100, 100, 5100, 6600, 4900, 6400, 600, 600};
  EXPECT_NEAR(HyouPageLimit(1, 1, letter), 14400 * 279.4 / 297, 1);
}

TEST_F(TablePrint, ALayoutTableRepeatsItsHeaderRowOnEachPageAndAPlainOneHasNone) {
  for (const std::uint8_t kind : {kHyouShuruiMaterials, kHyouShuruiPlain}) {
    printer.calls.clear();
    FormEx& w = table(60, 3, 1000, 380, kind);
    for (int c = 1; c <= 3; ++c)
      f.HyouCell[static_cast<std::size_t>(c)][0].Moji = "T" + std::to_string(c);
    for (int r = 1; r <= 60; ++r) text(w, 2, r, std::to_string(r));
    w.mnuprint->Click();
    const auto pages = printer.pages();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages) {
      const bool header = page.size() >= 3 && page[0] == "T1" && page[1] == "T2" && page[2] == "T3";
      EXPECT_EQ(header, kind != kHyouShuruiPlain) << int(kind);
    }
    // Header texts sit above the first row, in weight 400; cell texts in weight 300.
    for (const PrinterCall& c : printer.CallsOf("TextOut")) {
      const bool title = c.text[0] == 'T';
      EXPECT_EQ(c.font.weight, title ? 400 : 300) << c.text;
      if (title) {
        EXPECT_EQ(c.args[1], 190);
      }
    }
    mnuExit_Click(w);
  }
}

TEST_F(TablePrint, AWideTableShrinksAcrossOnlyAndANarrowOneKeepsItsScale) {
  // The printable width is 4760 dots = 11424 twips.
  struct Case {
    int cols, width;
    double scale;
  };
  const Case cases[] = {{20, 1200, 11424.0 / (24000 + 1800)}, {3, 1000, 1.0}};
  for (const Case& c : cases) {
    printer.calls.clear();
    FormEx& w = table(2, c.cols, c.width, 500);
    for (int i = 1; i <= c.cols; ++i) {
      text(w, i, 1, "x");
      frame(i, 1);
    }
    w.mnuprint->Click();
    EXPECT_NEAR(w.HyouInsatuBairitsu, c.scale, 1e-6) << c.cols;
    const auto texts = printer.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.cols));
    // Column i's text is at 300 + 0.416 x the scaled widths before it; heights stay.
    for (int i = 1; i <= c.cols; ++i)
      EXPECT_NEAR(texts[static_cast<std::size_t>(i - 1)].args[0],
                  300 + 0.416 * c.scale * c.width * (i - 1), 0.51)
          << i;
    const double right = 700 + c.scale * c.width * c.cols;
    EXPECT_EQ(widths_on(printer, right, 700, right, 1200).size(), 1u) << c.cols;
    EXPECT_EQ(widths_on(printer, 700, 1200, 700 + c.scale * c.width, 1200).size(), 1u);
    // The text size shrinks with the widths.
    const double points = w.FormHaba * 0.0006;
    EXPECT_EQ(texts[0].font.height, 8 * static_cast<int>(std::lround(points * c.scale)));
    mnuExit_Click(w);
  }
}

TEST_F(TablePrint, FramedBlocksPrintAThickOutlineAndThinInnerRules) {
  FormEx& w = table(4, 4, 1000, 500);
  for (int c = 2; c <= 3; ++c)
    for (int r = 2; r <= 3; ++r) frame(c, r);
  frame(1, 1);
  w.mnuprint->Click();
  // The 2 x 2 block: x 1700 .. 3700, y 1200 .. 2200; its outline thick, its cross thin (drawn
  // by both cells beside it).
  const std::vector<int> thick{6}, thin_twice{3, 3};
  EXPECT_EQ(widths_on(printer, 1700, 1200, 2700, 1200), thick);
  EXPECT_EQ(widths_on(printer, 2700, 2200, 3700, 2200), thick);
  EXPECT_EQ(widths_on(printer, 1700, 1200, 1700, 1700), thick);
  EXPECT_EQ(widths_on(printer, 3700, 1700, 3700, 2200), thick);
  EXPECT_EQ(widths_on(printer, 2700, 1200, 2700, 1700), thin_twice);
  EXPECT_EQ(widths_on(printer, 1700, 1700, 2700, 1700), thin_twice);
  // The single framed cell: four thick edges; an unframed cell none.
  EXPECT_EQ(widths_on(printer, 700, 700, 1700, 700), thick);
  EXPECT_EQ(widths_on(printer, 700, 700, 700, 1200), thick);
  EXPECT_EQ(widths_on(printer, 1700, 700, 1700, 1200), thick);
  EXPECT_EQ(widths_on(printer, 700, 1200, 1700, 1200), thick);
  EXPECT_TRUE(widths_on(printer, 3700, 2200, 4700, 2200).empty());
  EXPECT_EQ(printer.DrawWidth(), 1);  // the pen is given back
}

TEST_F(TablePrint, TheFirstRowOfANewPageHasAThinTopUnderAFramedRow) {
  FormEx& w = table(40, 1, 1000, 380);
  frame(1, 38);
  frame(1, 39);
  w.mnuprint->Click();
  ASSERT_EQ(printer.CallsOf("NewPage").size(), 1u);
  // Row 39 is the first of page 2: its top at 700 is thin, as row 38 above it is framed.
  EXPECT_EQ(widths_on(printer, 700, 700, 1700, 700), std::vector<int>{3});
}

TEST_F(TablePrint, ALongTextIsCutAtAWholeCharacterToItsColumnsBytes) {
  FormEx& w = table(1, 2, 500, 400);
  const std::string long_text = "あいうえおかきくけこさしすせそたちつてと";
  text(w, 1, 1, long_text);
  text(w, 2, 1, "ab");
  w.mnuprint->Click();
  const double points = w.FormHaba * 0.0006;
  const int n = static_cast<int>(std::nearbyint(500 / (points * 160 / 13) + 6));
  const auto texts = printer.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  const std::string& cut = texts[0].text;
  EXPECT_EQ(long_text.compare(0, cut.size(), cut), 0);
  EXPECT_LE(Cp932ByteLength(cut), n);
  EXPECT_GT(Cp932ByteLength(cut) + 2, n);  // one more character would not fit
  EXPECT_EQ(cut.size() % 3, 0u);           // whole characters only
  EXPECT_EQ(texts[1].text, "ab");
}

TEST_F(TablePrint, APicturePrintsAtItsOwnSizeBeforeItsCellsText) {
  FormEx& w = table(2, 2, 1500, 600, kHyouShuruiPlain);
  Image pic;
  pic.width = 40;
  pic.height = 20;
  pic.pixels.assign(800, 0x0000FF);
  w.FG1->SetRow(2);
  w.FG1->SetCol(2);
  w.FG1->SetCellPicture(pic);
  f.HyouCell[2][2].ZukeiFlag = CellFlag::Yes;
  text(w, 2, 2, "over");
  f.HyouCell[2][2].KasenFlag = KasenFlag::Underlined;
  w.mnuprint->Click();
  std::size_t picture_at = 0, text_at = 0;
  for (std::size_t i = 0; i < printer.calls.size(); ++i) {
    if (printer.calls[i].op == "Picture") picture_at = i;
    if (printer.calls[i].op == "TextOut" && printer.calls[i].text == "over") text_at = i;
  }
  ASSERT_GT(picture_at, 0u);
  EXPECT_LT(picture_at, text_at);
  const PrinterCall& p = printer.calls[picture_at];
  EXPECT_EQ(p.args, (std::vector<double>{2200, 1300, 600, 300}));  // 15 twips a pixel
  EXPECT_TRUE(printer.calls[text_at].font.underline);
}

TEST_F(TablePrint, AFailingPrinterIsShownAndItsDocumentAbandoned) {
  Installed<FailingPrinter> failing;
  FormEx& w = table(3, 2, 1000, 400);
  text(w, 1, 1, "a");
  const float left = failing.printer.ScaleLeft(), width = failing.printer.ScaleWidth();
  Events::Run([&] { w.mnuprint->Click(); });
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt, "482  プリンタ エラーです。");
  EXPECT_EQ(failing.printer.CallsOf("AbortDoc").size(), 1u);
  EXPECT_TRUE(failing.printer.CallsOf("EndDoc").empty());
  // The printer's scale is given back.
  EXPECT_EQ(failing.printer.ScaleLeft(), left);
  EXPECT_EQ(failing.printer.ScaleWidth(), width);
}

TEST_F(TablePrint, ThePrinterSetUpWritesTheStatusOnlyWhenConfirmed) {
  FormEx& w = open();
  const std::string before = w.Sbr->PanelText(3);
  printer.dialog_answer.reset();
  w.mnuPset->Click();
  EXPECT_EQ(w.Sbr->PanelText(3), before);
  PrinterSettings chosen;
  chosen.device_name = "PDF";
  chosen.paper_code = 8;
  chosen.orientation = kOrientationLandscape;
  printer.dialog_answer = chosen;
  w.mnuPset->Click();
  EXPECT_EQ(w.Sbr->PanelText(3), "プリンターPDF / A3-横印刷");
  EXPECT_EQ(PrintVars().PrinterYoushi, 8);
}

}  // namespace
}  // namespace vn::test::table_print_test
