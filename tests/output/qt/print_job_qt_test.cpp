// The print job and the print buttons on the Qt printer, printed into a PDF file and read back
// at 300 dpi: real size in millimetres, the fit to the print-range frame, the paper colours,
// the date stamp and the dimension numbers as text, and a printer that cannot write its file.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "model/view.h"
#include "files/file_open.h"
#include "output/print_drawing.h"
#include "output/print_job.h"
#include "output/printing.h"
#include "output/qt/pdf_pages.h"
#include "state/printing.h"
#include "support/scenario.h"

namespace vn::test::print_job_qt_test {
namespace {

// The main window on the PDF printer, landscape A4, the view 0 .. 300 wide about y = 0, on a
// fixed clock at 9:05 on 2 March 2021.
class PdfJob : public ::testing::Test {
 protected:
  PdfJob() {
    pdf.printer.SetOutputFile(file.string());
    pdf.printer.SetPaperCode(9);
    pdf.printer.SetOrientation(kOrientationLandscape);
    PrinterSetteiHozon(f);
    f.HidukeInsatu = 0;
    // The command reset erases what has the background's colour: a grey background lets
    // black lines stay.
    f.HaikeiIroL = 0x808080;
    f.form.SetCaption("VN308");
    view(0.6f);
    FixPrintClock();
  }
  ~PdfJob() override { SetPrintClock(nullptr); }
  void view(float hi) { PrintView(f, hi); }
  // The image pixel of a drawing point of the last job, whose window's top-left corner is
  // (left, top): the real-size frame's, or in fit printing the print window's.
  double px(double x) const {
    const double left = real_size ? PrintVars().InsatuWakuX : window.left;
    return (sheet.offset_x + (x - left) * PrintVars().InsatuBairitu) * 300.0 / sheet.dpi_x;
  }
  double py(double y) const {
    const double top = real_size ? PrintVars().InsatuWakuY : window.top;
    return (sheet.offset_y + (top - y) * PrintVars().InsatuBairitu) * 300.0 / sheet.dpi_y;
  }
  bool real_size = false;
  static bool ink(const QImage& im, int x, int y) {
    return x >= 0 && y >= 0 && x < im.width() && y < im.height() && qGray(im.pixel(x, y)) < 200;
  }
  bool ink_near(const QImage& im, double x, double y, int reach = 2) const {
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (ink(im, static_cast<int>(std::lround(px(x))) + dx,
                static_cast<int>(std::lround(py(y))) + dy))
          return true;
    return false;
  }
  // The first and last inked pixel of the image rows within a pixel of `row` (-1, -1 when
  // none): a stroke one pixel wide lands on one of them.
  static std::pair<int, int> row_extent(const QImage& im, int row) {
    std::pair<int, int> e{-1, -1};
    for (int x = 0; x < im.width(); ++x) {
      if (!ink(im, x, row - 1) && !ink(im, x, row) && !ink(im, x, row + 1)) continue;
      if (e.first < 0) e.first = x;
      e.second = x;
    }
    return e;
  }
  QImage print(std::uint8_t kuro = 0, bool gray = true) {
    std::filesystem::remove(file);
    std::filesystem::remove(home.path() / "words.html");
    sheet = pdf.printer.Sheet();
    window = InsatuHani(f, double(sheet.printable_width) / sheet.printable_height);
    ZukeiInsatu(f, kuro);
    sheet = pdf.printer.Sheet();
    return render(file, gray);
  }

  TempHome home;
  PdfPrinter pdf;
  Scenario s;
  Form1& f = *s.f;
  std::filesystem::path file = home.path() / "drawing.pdf";
  PrinterSheet sheet;
  PrintWindow window;
};

TEST_F(PdfJob, RealSizePrintsMillimetresWithTheDateStampInTheCorner) {
  s.press(s.find("mnuPrinterWakuJ"));
  ASSERT_EQ(f.PrintWakuMode, PrintWakuMode::SheetFrame);
  real_size = true;
  const double x0 = PrintVars().InsatuWakuX, y0 = PrintVars().InsatuWakuY;
  add_line(f, x0 + 30, y0 - 60, x0 + 130, y0 - 60, 0);
  add_circle(f, x0 + 200, y0 - 100, 25, 0);
  s.press(s.find("mnuHidukeOn"));
  const QImage im = print();
  ASSERT_FALSE(im.isNull());
  EXPECT_EQ(f.PrintWakuMode, PrintWakuMode::SheetFrame);

  const auto line = row_extent(im, static_cast<int>(std::lround(py(y0 - 60))));
  EXPECT_NEAR(line.second - line.first + 1, 1181, 2);
  EXPECT_NEAR(line.first, px(x0 + 30), 2);
  const auto circle = row_extent(im, static_cast<int>(std::lround(py(y0 - 100))));
  // Across its centre the circle spans its diameter and one pen width (1 pixel here).
  EXPECT_NEAR(circle.second - circle.first, 590.6, 2);
  EXPECT_NEAR((circle.first + circle.second) / 2.0, px(x0 + 200), 2);

  const std::string words = pdf_words(file);
  const QRegularExpression stamp(
      "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
  bool found = false;
  for (auto it = stamp.globalMatch(QString::fromStdString(words)); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(3).contains("2021/3/2/9:5")) continue;
    found = true;
    EXPECT_TRUE(m.captured(3).startsWith("VN308")) << m.captured(3).toStdString();
    // In points, within 2 mm of the printable area's top-left corner.
    EXPECT_NEAR(m.captured(1).toDouble(), sheet.offset_x * 72.0 / sheet.dpi_x, 6);
    EXPECT_NEAR(m.captured(2).toDouble(), sheet.offset_y * 72.0 / sheet.dpi_y, 6);
  }
  EXPECT_TRUE(found) << words;
  EXPECT_NE(words.find("印刷"), std::string::npos);

  s.press(s.find("mnuHidukeoff"));
  print();
  EXPECT_EQ(pdf_words(file).find("2021"), std::string::npos);
}

// After 全体 all of a plate is on the page, on sheets wider and narrower than the view: the
// plate's inked outline has the plate's proportions and stands in the middle of the printable
// area, as the plate stands in the middle of the view.
TEST_F(PdfJob, FitPrintingAfterTheWholeViewPutsAllOfThePlateOnThePage) {
  const struct {
    float hi;
    int paper, width, length;  // paper code and, for one of the user's size, its size
    int orientation;
  } cases[] = {{0.6f, 9, 0, 0, kOrientationLandscape},
               {0.75f, 256, 3000, 2000, kOrientationLandscape},
               {0.6f, 9, 0, 0, kOrientationPortrait}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hi) + " paper " + std::to_string(c.paper) + " orientation " +
                 std::to_string(c.orientation));
    if (c.paper == 256) pdf.printer.SetPageSize(c.width, c.length);
    else pdf.printer.SetPaperCode(c.paper);
    pdf.printer.SetOrientation(c.orientation);
    PrinterSetteiHozon(f);
    view(c.hi);
    f.SenKazu = f.SenSaigo = f.EnKazu = f.EnSaigo = f.TenKazu = f.TenSaigo = 0;
    // A plate 400 x 120 with a hole, half of it left of the view; 全体 brings it into the
    // middle.
    const double x1 = -200, x2 = 200, y1 = -60, y2 = 60;
    add_line(f, x1, y1, x2, y1, 0);
    add_line(f, x1, y2, x2, y2, 0);
    add_line(f, x1, y1, x1, y2, 0);
    add_line(f, x2, y1, x2, y2, 0);
    add_circle(f, 150, 0, 15, 0);
    ZentaiHyouji(f);
    f.PrintWakuMode = PrintWakuMode::PrintRange;
    const QImage im = print();
    ASSERT_FALSE(im.isNull());
    int left = im.width(), right = -1, top = im.height(), bottom = -1;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x)
        if (ink(im, x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << "nothing printed";
    const double ink_w = right - left, ink_h = bottom - top;
    // The pen's width (4 device pixels, under a pixel at 300 dpi) aside, 400 : 120.
    EXPECT_NEAR(ink_w / ink_h, 400.0 / 120.0, 0.05) << ink_w << " x " << ink_h;
    const double mid_x = (sheet.offset_x + sheet.printable_width / 2.0) * 300.0 / sheet.dpi_x;
    const double mid_y = (sheet.offset_y + sheet.printable_height / 2.0) * 300.0 / sheet.dpi_y;
    EXPECT_NEAR((left + right) / 2.0, mid_x, 3);
    EXPECT_NEAR((top + bottom) / 2.0, mid_y, 3);
    // 全体 leaves a tenth of the view on each side; the page keeps it.
    EXPECT_GT(left, sheet.offset_x * 300.0 / sheet.dpi_x + 10);
    EXPECT_LT(right, (sheet.offset_x + sheet.printable_width) * 300.0 / sheet.dpi_x - 10);
  }
}

// A print that was given no file goes to a new file in the program folder each time, and the
// prompt says which: an earlier print is never written over.
TEST_F(PdfJob, EachPrintGoesToANewFileAndThePromptSaysWhere) {
  pdf.printer.SetOutputFile("");
  const std::filesystem::path folder = sys::ProgramFolder();
  { std::ofstream(folder / "print1.pdf") << "an earlier print"; }
  add_line(f, 10, 0, 200, 0, 0);
  f.PrintWakuMode = PrintWakuMode::PrintRange;
  ZukeiInsatu(f, 0);
  const std::filesystem::path second = folder / "print2.pdf";
  EXPECT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(f.Text1->Text(), second.string() + "に印刷しました。");
  f.PrintWakuMode = PrintWakuMode::PrintRange;
  ZukeiInsatu(f, 1);
  const std::filesystem::path third = folder / "print3.pdf";
  EXPECT_EQ(f.Text1->Text(), third.string() + "に印刷しました。");
  // Both prints are whole PDF files, and the earlier file is as it was.
  for (const auto& p : {second, third}) {
    const QImage im = render(p);
    EXPECT_FALSE(im.isNull()) << p;
  }
  std::ifstream earlier(folder / "print1.pdf");
  std::string text;
  std::getline(earlier, text);
  EXPECT_EQ(text, "an earlier print");
}

TEST_F(PdfJob, ColoursPrintAsPaperShowsThem) {
  const struct {
    std::int32_t colour;
    QRgb colour_printed;
  } cases[] = {{0xFFFF, qRgb(0xC0, 0x40, 0)},
               {0xFFFFFF, qRgb(0, 0, 0)},
               {0, qRgb(0, 0, 0)},
               {0xFF, qRgb(0xFF, 0, 0)},
               {0xFF0000, qRgb(0, 0, 0xFF)}};
  double y = 20;
  for (const auto& c : cases) {
    y -= 5;
    add_line(f, 20, y, 120, y, c.colour);
  }
  f.PrintWakuMode = PrintWakuMode::PrintRange;
  for (const std::uint8_t kuro : {0, 1}) {
    f.PrintWakuMode = PrintWakuMode::PrintRange;
    const QImage im = print(kuro, false);
    ASSERT_FALSE(im.isNull());
    y = 20;
    for (const auto& c : cases) {
      y -= 5;
      // The darkest pixel across the line in its middle.
      const int x = static_cast<int>(std::lround(px(70)));
      QRgb best = qRgb(255, 255, 255);
      for (int d = -3; d <= 3; ++d) {
        const QRgb q = im.pixel(x, static_cast<int>(std::lround(py(y))) + d);
        if (qGray(q) < qGray(best)) best = q;
      }
      const QRgb want = kuro == 1 ? qRgb(0, 0, 0) : c.colour_printed;
      EXPECT_NEAR(qRed(best), qRed(want), 8) << c.colour << " kuro " << int(kuro);
      EXPECT_NEAR(qGreen(best), qGreen(want), 8) << c.colour << " kuro " << int(kuro);
      EXPECT_NEAR(qBlue(best), qBlue(want), 8) << c.colour << " kuro " << int(kuro);
    }
  }
}

TEST_F(PdfJob, DimensionNumbersAreTextsOnThePage) {
  add_dimension(f, 1, 30, 10, "12.35", 1);
  add_dimension(f, 2, 80, 10, "12.5", 0);
  add_dimension(f, 3, 130, 10, "40", 0, 0.1, -0.1);
  add_dimension(f, 4, 180, 10, "50", 0, 0.2, -0.1);
  add_dimension(f, 5, 30, -30, "60", 0);
  add_dimension(f, 6, 100, 400, "77", 0);  // its number outside the window
  f.PrintWakuMode = PrintWakuMode::PrintRange;
  print();
  const std::string words = pdf_words(file);
  // A tolerance that follows its number closely reads as one word with it.
  for (const char* t : {">12.4<", ">13<", ">40±0.1<", ">＋0.2<", ">－0.1<", ">60<", ">50<"})
    EXPECT_NE(words.find(t), std::string::npos) << t << "\n" << words;
  EXPECT_EQ(words.find(">77<"), std::string::npos);
  EXPECT_EQ(words.find("12.35"), std::string::npos);
}

TEST_F(PdfJob, APrinterThatCannotWriteItsFileEndsTheRunWithTheErrorBox) {
  // A folder that cannot be made or written: its name is taken by a file.
  const std::filesystem::path blocked = home.path() / "blocked";
  std::ofstream(blocked) << "not a folder";
  pdf.printer.SetOutputFile((blocked / "print.pdf").string());
  add_line(f, 20, 0, 120, 0, 0);
  f.InsatuMaisu = 3;
  s.answer(kIdYes);
  s.press(s.find("OptPrint"));
  ASSERT_EQ(s.shown_messages().size(), 2u);
  EXPECT_EQ(s.shown_messages()[1].prompt, "482  プリンタ エラーです。");
  EXPECT_EQ(f.InsatuMaisu, 3);
  // No document was left open: the next run prints into a file that can be written.
  pdf.printer.SetOutputFile(file.string());
  f.InsatuMaisu = 1;
  s.answer(kIdYes);
  s.press(s.find("OptPrint"));
  ASSERT_TRUE(std::filesystem::exists(file));
  sheet = pdf.printer.Sheet();
  window = InsatuHani(f, double(sheet.printable_width) / sheet.printable_height);
  EXPECT_TRUE(ink_near(render(file), 70, 0));
}

}  // namespace
}  // namespace vn::test::print_job_qt_test
