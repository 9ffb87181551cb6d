// The table printed by the Qt printer into a PDF file and read back: the texts in row order
// over two A4 pages with the layout's header on both, a wide table shrunk across only, the
// thick outline and thin cross of a framed block in the rendered pixels, a long text cut at a
// whole character, and a file that cannot be written.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "bom/table_editor.h"
#include "bom/table_print.h"
#include "bom/table_window.h"
#include "bom/table_print_kit.h"
#include "output/printing.h"
#include "output/qt/pdf_pages.h"
#include "platform/system.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "support/temp_home.h"

namespace vn::test::table_print_qt_test {
namespace {

struct Word {
  double x, y;  // points, top-left
  std::string text;
};

// The words of each page, top to bottom and left to right as they stand on the page.
std::vector<std::vector<Word>> pages_of(const std::string& html) {
  std::vector<std::vector<Word>> pages;
  const QRegularExpression word(
      "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
  const QString all = QString::fromStdString(html);
  for (const QString& page : all.split("<page", Qt::SkipEmptyParts)) {
    if (!page.contains("</page>")) continue;
    pages.emplace_back();
    for (auto it = word.globalMatch(page); it.hasNext();) {
      const auto m = it.next();
      pages.back().push_back(
          Word{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toStdString()});
    }
    std::stable_sort(pages.back().begin(), pages.back().end(), [](const Word& a, const Word& b) {
      if (std::fabs(a.y - b.y) > 1) return a.y < b.y;
      return a.x < b.x;
    });
  }
  return pages;
}

class PdfTable : public ::testing::Test {
 protected:
  PdfTable() {
    pdf.printer.SetOutputFile(file.string());
    pdf.printer.SetPaperCode(9);
    pdf.printer.SetOrientation(kOrientationPortrait);
    PrinterSetteiHozon(f);
  }
  FormEx& table(int rows, int cols, int width, int height, std::uint8_t kind = kHyouShuruiPlain) {
    return OpenShapedTable(f, rows, cols, width, height, kind);
  }
  static void text(FormEx& w, int col, int row, const std::string& t) {
    SetCellText(w, col, row, t);
  }
  void frame(int col, int row) { FrameCell(f, col, row); }
  void print(FormEx& w) {
    std::filesystem::remove(file);
    w.mnuprint->Click();
    sheet = pdf.printer.Sheet();
  }
  // The page rendered at 600 dpi in grey, no antialiasing.
  QImage render600() {
    const std::filesystem::path out = home.path() / "page600";
    const sys::ProcessResult r =
        sys::RunProcess({"pdftoppm", "-r", "600", "-f", "1", "-l", "1", "-singlefile", "-gray",
                         "-aa", "no", "-aaVector", "no", "-png", file.string(), out.string()},
                        60000);
    EXPECT_TRUE(r.started && r.exit_code == 0) << r.error;
    // A whole sheet at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    return QImage(QString::fromStdString(out.string() + ".png"));
  }
  // Pixels at 600 dpi of a point in the printer's twips.
  double px(double x) const { return sheet.offset_x * 600.0 / sheet.dpi_x + x * 600 / 1440; }
  double py(double y) const { return sheet.offset_y * 600.0 / sheet.dpi_y + y * 600 / 1440; }
  static bool ink(const QImage& im, int x, int y) {
    return x >= 0 && y >= 0 && x < im.width() && y < im.height() && qGray(im.pixel(x, y)) < 128;
  }
  // The inked run down the column x through the row near y (within 6 pixels): its length.
  static int run_down(const QImage& im, int x, int y) {
    int at = -1;
    for (int d = 0; d <= 6 && at < 0; ++d) {
      if (ink(im, x, y + d)) at = y + d;
      else if (ink(im, x, y - d)) at = y - d;
    }
    if (at < 0) return 0;
    int top = at, bottom = at;
    while (ink(im, x, top - 1)) --top;
    while (ink(im, x, bottom + 1)) ++bottom;
    return bottom - top + 1;
  }
  static int run_across(const QImage& im, int x, int y) {
    return run_down(im.transformed(QTransform(0, 1, 1, 0, 0, 0)), y, x);
  }
  TempHome home;
  PdfPrinter pdf;
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  std::filesystem::path file = home.path() / "table.pdf";
  PrinterSheet sheet;
};

TEST_F(PdfTable, TextsComeInRowOrderOverPagesWithTheHeaderOnEach) {
  FormEx& w = table(60, 2, 1500, 380, kHyouShuruiMaterials);
  f.HyouCell[1][0].Moji = "Name";
  f.HyouCell[2][0].Moji = "Count";
  for (int r = 1; r <= 60; ++r) {
    text(w, 1, r, "row" + std::to_string(r));
    text(w, 2, r, std::to_string(100 + r));
  }
  print(w);
  ASSERT_TRUE(std::filesystem::exists(file));
  const auto pages = pages_of(pdf_words(file));
  ASSERT_EQ(pages.size(), 2u);
  std::vector<std::string> rows;
  for (const auto& page : pages) {
    // The header first on each page, above the rows.
    ASSERT_GE(page.size(), 2u);
    EXPECT_EQ(page[0].text, "Name");
    EXPECT_EQ(page[1].text, "Count");
    for (std::size_t i = 2; i < page.size(); ++i)
      if (page[i].text.rfind("row", 0) == 0) rows.push_back(page[i].text);
  }
  // A4 portrait: 38 rows of 380 twips pass 14400, so row 39 heads the second page.
  ASSERT_EQ(rows.size(), 60u);
  for (int r = 1; r <= 60; ++r)
    EXPECT_EQ(rows[static_cast<std::size_t>(r - 1)], "row" + std::to_string(r));
  EXPECT_EQ(pages[1][2].text, "row39");
}

TEST_F(PdfTable, AWideTableShrinksAcrossOnly) {
  FormEx& w = table(1, 20, 1200, 800);
  for (int c = 1; c <= 20; ++c) frame(c, 1);
  print(w);
  const QImage im = render600();
  ASSERT_FALSE(im.isNull());
  const double page_width = sheet.printable_width * 1440.0 / sheet.dpi_x;
  const double scale = page_width / (24000 + 1800);
  ASSERT_LT(scale, 1);
  // The frame's row spans the scaled width across and its full 800 twips down.
  const int mid_y = static_cast<int>(std::lround(py(700 + 400)));
  int first = -1, last = -1;
  for (int x = 0; x < im.width(); ++x)
    if (ink(im, x, mid_y)) {
      if (first < 0) first = x;
      last = x;
    }
  EXPECT_NEAR(first, px(700), 4);
  EXPECT_NEAR(last, px(700 + scale * 24000), 4);
  const int mid_x = static_cast<int>(std::lround(px(700 + scale * 600)));
  int top = -1, bottom = -1;
  for (int y = 0; y < im.height(); ++y)
    if (ink(im, mid_x, y)) {
      if (top < 0) top = y;
      bottom = y;
    }
  EXPECT_NEAR(top, py(700), 4);
  EXPECT_NEAR(bottom, py(1500), 4);
}

TEST_F(PdfTable, AFramedBlockShowsAThickOutlineAndAThinCross) {
  FormEx& w = table(3, 3, 1440, 1440);
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 2; ++r) frame(c, r);
  print(w);
  const QImage im = render600();
  ASSERT_FALSE(im.isNull());
  auto X = [&](double t) { return static_cast<int>(std::lround(px(t))); };
  auto Y = [&](double t) { return static_cast<int>(std::lround(py(t))); };
  // Edges at 700, 2140 and 3580 twips; midpoints of cells at 1420 and 2860.
  const int thick_top = run_down(im, X(1420), Y(700));
  const int thick_bottom = run_down(im, X(2860), Y(3580));
  const int thick_left = run_across(im, X(700), Y(1420));
  const int thick_right = run_across(im, X(3580), Y(2860));
  const int thin_across = run_down(im, X(1420), Y(2140));
  const int thin_down = run_across(im, X(2140), Y(1420));
  for (int t : {thick_top, thick_bottom, thick_left, thick_right}) {
    EXPECT_GE(t, 5);
    EXPECT_LE(t, 8);
  }
  for (int t : {thin_across, thin_down}) {
    EXPECT_GE(t, 2);
    EXPECT_LE(t, 4);
  }
  // No edges round the unframed cells.
  EXPECT_EQ(run_down(im, X(4300), Y(5020)), 0);
}

TEST_F(PdfTable, ALongTextIsCutAtAWholeCharacter) {
  FormEx& w = table(1, 2, 600, 400);
  const std::string full = "あいうえおかきくけこさしすせそ";
  text(w, 1, 1, full);
  print(w);
  const auto pages = pages_of(pdf_words(file));
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].size(), 1u);
  const std::string& got = pages[0][0].text;
  const double points = w.FormHaba * 0.0006;
  const int n = static_cast<int>(std::nearbyint(600 / (points * 160 / 13) + 6));
  EXPECT_EQ(got, full.substr(0, static_cast<std::size_t>(n / 2) * 3));
}

TEST_F(PdfTable, AFileThatCannotBeWrittenIsReportedAndTheNextPrintWorks) {
  const std::filesystem::path blocked = home.path() / "blocked";
  std::ofstream(blocked) << "not a folder";
  pdf.printer.SetOutputFile((blocked / "table.pdf").string());
  FormEx& w = table(2, 1, 1000, 400);
  text(w, 1, 1, "kept");
  w.mnuprint->Click();
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt, "482  プリンタ エラーです。");
  pdf.printer.SetOutputFile(file.string());
  print(w);
  ASSERT_TRUE(std::filesystem::exists(file));
  const auto pages = pages_of(pdf_words(file));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0][0].text, "kept");
}

}  // namespace
}  // namespace vn::test::table_print_qt_test
