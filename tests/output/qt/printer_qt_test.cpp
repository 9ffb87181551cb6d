// The printer on Qt: paper codes and page sizes, the set-up dialog, and drawings printed into a
// PDF file and read back at 300 dpi with pdftoppm and pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPageSetupDialog>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <fstream>
#include <sstream>

#include "output/print_entities.h"
#include "output/print_text.h"
#include "output/printer_setup.h"
#include "output/printing.h"
#include "output/qt/pdf_pages.h"
#include "shell/qt_printer.h"
#include "platform/system.h"
#include "state/printing.h"
#include "support/scenario.h"

namespace vn::test::printer_qt_test {
namespace {

using qt::QtPrinter;

TEST(QtPrinterPaper, CodesGoToPageSizesAndBack) {
  TempHome home;
  PdfPrinter pdf;
  Scenario s{Scenario::TablesOnly{}};
  const std::pair<int, const char*> cases[] = {{9, "A4"},      {8, "A3"},  {12, "B4(JIS)"},
                                               {43, "はがき"}, {11, "A5"}, {133, "名刺"}};
  for (const auto& [code, name] : cases) {
    const QPageSize size = qt::PageSizeOfCode(code);
    ASSERT_TRUE(size.isValid()) << code;
    EXPECT_EQ(qt::CodeOfPageSize(size), code) << code;
    ASSERT_TRUE(pdf.printer.SetPaperCode(code)) << code;
    EXPECT_EQ(pdf.printer.PaperCode(), code);
    EXPECT_EQ(YoushiSizeMei(*s.f), name);
  }
  EXPECT_EQ(qt::PageSizeOfCode(9).id(), QPageSize::A4);
  EXPECT_EQ(qt::PageSizeOfCode(12).id(), QPageSize::JisB4);
  EXPECT_EQ(qt::PageSizeOfCode(43).id(), QPageSize::Postcard);
  // A size of the user's own has no name; it is measured all the same.
  ASSERT_TRUE(pdf.printer.SetPageSize(1000, 1500));
  EXPECT_EQ(pdf.printer.PaperCode(), 256);
  pdf.printer.SetOrientation(kOrientationPortrait);
  EXPECT_EQ(YoushiSizeMei(*s.f), "");
  EXPECT_EQ(PrintVars().YoushiHaba, 100);
  EXPECT_EQ(PrintVars().YoushiTakasa, 150);
}

TEST(QtPrinterDialog, OpensFromTheServiceAndCancellingChangesNothing) {
  TempHome home;
  PdfPrinter pdf;
  Scenario s{Scenario::TablesOnly{}};
  pdf.printer.SetPaperCode(8);
  pdf.printer.SetOrientation(kOrientationLandscape);
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget())) {
      seen = true;
      d->reject();
    }
  });
  poll.start(20);
  EXPECT_FALSE(PrinterSetteiDlg(*s.f));
  poll.stop();
  EXPECT_TRUE(seen);
  EXPECT_EQ(pdf.printer.PaperCode(), 8);
  EXPECT_EQ(pdf.printer.Orientation(), kOrientationLandscape);
  EXPECT_EQ(pdf.printer.DeviceName(), std::string(qt::kPdfPrinterName));
  EXPECT_TRUE(s.shown_messages().empty());
}

TEST(QtPrinterStatus, NamesTheLandscapePdfPrinterAndItsSheet) {
  TempHome home;
  PdfPrinter pdf;
  Scenario s;  // the load step turns the printer landscape and keeps its settings
  PrinterJouhouHyouji(*s.f);
  const std::string head =
      "プリンターPDF / A4--横印刷  (枠解除は[Esc])\r\n用紙 297X210　　描画範囲 ";
  const std::string text = s.prompt();
  ASSERT_EQ(text.rfind(head, 0), 0u) << text;
  const QRegularExpression sizes("^[0-9]+X[0-9]+$");
  EXPECT_TRUE(sizes.match(QString::fromStdString(text.substr(head.size()))).hasMatch()) << text;
}

// ---- printing into a PDF file

// A print job's set-up as the job makes it: the window 0..300 x 0..200 drawing units with the
// view as wide, the printer scale in drawing units with 10 units of paper round the window,
// and a pen 8 device pixels wide (2 pixels at 300 dpi).
class PdfPrint : public ::testing::Test {
 protected:
  void start(int paper) {
    pdf.printer.SetOutputFile(file.string());
    pdf.printer.SetPaperCode(paper);
    pdf.printer.SetOrientation(kOrientationLandscape);
    sheet = pdf.printer.Sheet();
    k = sheet.printable_width / 320.0;
    PrintVars().InsatuBairitu = k;
    pdf.printer.Scale(-10, -10, sheet.printable_width / k, sheet.printable_height / k);
    pdf.printer.SetDrawWidth(8);
    f.GamenHidari = 0;
    f.GamenMigi = 300;
    f.GamenShita = 0;
    f.GamenUe = 200;
    f.GamenHaba = 300;
    f.GamenCX = 150;
    f.GamenCY = 100;
    f.SentakHaba = 2;
  }
  // The image pixel of a drawing point.
  double px(double x) const { return (sheet.offset_x + (x + 10) * k) * 300.0 / sheet.dpi_x; }
  double py(double y) const { return (sheet.offset_y + (200 - y + 10) * k) * 300.0 / sheet.dpi_y; }
  static bool ink(const QImage& im, int x, int y) {
    return x >= 0 && y >= 0 && x < im.width() && y < im.height() && qGray(im.pixel(x, y)) < 128;
  }
  // Ink within two pixels of a drawing point.
  bool ink_near(const QImage& im, double x, double y) const {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (ink(im, static_cast<int>(std::lround(px(x))) + dx,
                static_cast<int>(std::lround(py(y))) + dy))
          return true;
    return false;
  }
  void line(double x1, double y1, double x2, double y2, std::uint8_t type) {
    PrintVars().InsatuX1 = x1;
    PrintVars().InsatuY1 = y1;
    PrintVars().InsatuX2 = x2;
    PrintVars().InsatuY2 = y2;
    SenInsatu(f, type, 0);
  }
  void arc(double cx, double cy, double r, double a0, double a1) {
    f.PenCX = cx;
    f.PenCY = cy;
    f.PenR = r;
    f.PenKaishiKaku = a0;
    f.PenShuuryouKaku = a1;
    EnInsatu(f, 0, 0);
  }
  // The runs of ink along the image row of drawing height y, image pixels [first, last].
  static std::vector<std::pair<int, int>> runs(const QImage& im, int row, int from, int to) {
    std::vector<std::pair<int, int>> out;
    bool on = false;
    for (int x = from; x <= to; ++x) {
      const bool i = ink(im, x, row) || ink(im, x, row - 1) || ink(im, x, row + 1);
      if (i && !on) out.emplace_back(x, x);
      if (i) out.back().second = x;
      on = i;
    }
    return out;
  }
  // The strokes of a line of that type and length from x = 0, drawing units, from the pattern
  // of each type and the dash unit u; strokes that touch are one run of ink.
  static std::vector<std::pair<double, double>> strokes(int type, double len, double u) {
    std::vector<std::pair<double, double>> s;
    if (type == 1 || type == 2) {
      const int n = static_cast<int>(std::floor(len / ((type == 1 ? 4 : 0.7) * u)));
      const double step = len / n;
      for (int i = 0; i + 1 < n; ++i)
        s.emplace_back(i * step, i * step + (type == 1 ? 0.75 : 0.5) * step);
      s.emplace_back((n - 1) * step, len);
    } else {
      const int period = type == 3 ? 6 : 8;
      const int n = static_cast<int>(std::floor(len / (period * u)));
      const double unit = len / (period * n);
      for (int i = 0; i < n; ++i) {
        const double q = period * i * unit;
        s.emplace_back(q, q + 3 * unit);
        s.emplace_back(q + 4 * unit, q + 5 * unit);
        if (type == 4) s.emplace_back(q + 6 * unit, q + 7 * unit);
      }
      s.emplace_back(len - unit, len);
    }
    std::vector<std::pair<double, double>> merged;
    for (const auto& st : s) {
      if (!merged.empty() && st.first - merged.back().second < 1e-9)
        merged.back().second = st.second;
      else merged.push_back(st);
    }
    return merged;
  }
  void expect_dashes(const QImage& im, double u) {
    for (int type = 1; type <= 4; ++type) {
      const double y = 195 - 5 * type, x0 = 20, len = 25;
      const auto want = strokes(type, len, u);
      const auto got = runs(im, static_cast<int>(std::lround(py(y))), static_cast<int>(px(x0 - 2)),
                            static_cast<int>(px(x0 + len + 2)));
      ASSERT_EQ(got.size(), want.size()) << "type " << type;
      for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, px(x0 + want[i].first), 2) << "type " << type << " stroke " << i;
        EXPECT_NEAR(got[i].second, px(x0 + want[i].second), 2)
            << "type " << type << " stroke " << i;
      }
    }
  }
  void draw_dashes() {
    for (int type = 1; type <= 4; ++type) line(20, 195 - 5 * type, 45, 195 - 5 * type, type);
  }

  TempHome home;
  PdfPrinter pdf;
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  std::filesystem::path file = home.path() / "print.pdf";
  PrinterSheet sheet;
  double k = 1;
};

TEST_F(PdfPrint, EntitiesOnAnA4SheetLieWhereTheirPatternsAndTheWindowPutThem) {
  start(9);
  ASSERT_EQ(HasenTani(f), 1.0);
  draw_dashes();
  line(20, 170, 20.6, 170, 2);  // shorter than 0.7 U: solid
  line(250, 120, 250, 215, 0);  // partly above the window
  line(-8, 50, -2, 60, 0);      // its extension crosses the window, the line does not
  arc(150, 60, 30, 350, 10);
  arc(60, 60, 30, 359.5, 10);
  double x = 0, y = 150;
  TenInsatu(f, x, y);  // on the window's edge
  x = 20;
  TenInsatu(f, x, y);
  arc(-40, 100, 345, 0, 360);  // through the window twice, in at the top, out below
  pdf.printer.EndDoc();
  const QImage im = render(file);
  ASSERT_FALSE(im.isNull());

  expect_dashes(im, 1.0);
  const auto solid = runs(im, static_cast<int>(std::lround(py(170))), static_cast<int>(px(18)),
                          static_cast<int>(px(23)));
  ASSERT_EQ(solid.size(), 1u);
  EXPECT_NEAR(solid[0].second - solid[0].first, px(20.6) - px(20), 2);

  EXPECT_TRUE(ink_near(im, 250, 199));
  EXPECT_TRUE(ink_near(im, 250, 121));
  EXPECT_FALSE(ink_near(im, 250, 203));
  EXPECT_FALSE(ink_near(im, 250, 208));

  EXPECT_FALSE(ink_near(im, -5, 55));

  auto on = [](double cx, double cy, double r, double deg) {
    const double a = deg * 3.14159265358979 / 180;
    return std::pair{cx + r * std::cos(a), cy + r * std::sin(a)};
  };
  for (const double deg : {5.0, 355.0}) {
    const auto [ax, ay] = on(150, 60, 30, deg);
    EXPECT_TRUE(ink_near(im, ax, ay)) << "350-10 at " << deg;
  }
  for (const double deg : {20.0, 180.0, 340.0}) {
    const auto [ax, ay] = on(150, 60, 30, deg);
    EXPECT_FALSE(ink_near(im, ax, ay)) << "350-10 at " << deg;
  }
  EXPECT_TRUE(ink_near(im, on(60, 60, 30, 5).first, on(60, 60, 30, 5).second));
  for (const double deg : {355.0, 357.0, 180.0}) {
    const auto [ax, ay] = on(60, 60, 30, deg);
    EXPECT_FALSE(ink_near(im, ax, ay)) << "359.5-10 at " << deg;
  }

  EXPECT_FALSE(ink_near(im, 0, 150));
  EXPECT_TRUE(ink_near(im, 20, 150));

  // Both passes of the large circle leave ink; the part beyond the right edge leaves none.
  for (const double deg : {12.0, 15.0, 345.0, 348.0}) {
    const auto [ax, ay] = on(-40, 100, 345, deg);
    EXPECT_TRUE(ink_near(im, ax, ay)) << "large circle at " << deg;
  }
  for (const double deg : {0.0, 4.0, 356.0}) {
    const auto [ax, ay] = on(-40, 100, 345, deg);
    EXPECT_FALSE(ink_near(im, ax, ay)) << "large circle at " << deg;
  }
}

TEST_F(PdfPrint, AnA3SheetHalvesTheDashUnit) {
  start(8);
  ASSERT_EQ(HasenTani(f), 0.5);
  draw_dashes();
  pdf.printer.EndDoc();
  const QImage im = render(file);
  ASSERT_FALSE(im.isNull());
  expect_dashes(im, 0.5);
}

TEST_F(PdfPrint, TableTextsPrintAtTheScaledSizeOrNotAtAll) {
  start(9);
  PrintVars().InsatuMojiBairitsu = 8;
  std::int32_t size = 12;
  InsatuMojiPrint(pdf.printer, "Vornel", 1000, 1000, size, 0, 4000);
  PrintVars().InsatuMojiBairitsu = 0;
  std::int32_t none = 12;
  InsatuMojiPrint(pdf.printer, "Hidden", 1000, 3000, none, 0, 4000);
  pdf.printer.EndDoc();
  EXPECT_EQ(size, 96);
  EXPECT_EQ(none, 0);
  const std::string words = pdf_words(file);
  EXPECT_EQ(words.find("Hidden"), std::string::npos);
  const QRegularExpression word(
      "yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Vornel</word>");
  const auto m = word.match(QString::fromStdString(words));
  ASSERT_TRUE(m.hasMatch()) << words;
  // The word's box in points, back in device pixels at the printer's resolution.
  const double height = (m.captured(2).toDouble() - m.captured(1).toDouble()) * sheet.dpi_y / 72.0;
  EXPECT_NEAR(height, 96, 96 * 0.25);
}

}  // namespace
}  // namespace vn::test::printer_qt_test
