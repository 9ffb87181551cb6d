// Printing the table: the rows go down the page from 700 twips and a row starts a new page once
// the rows before it on the page pass the paper's limit; widths shrink to the paper, heights
// stay. Texts are placed in device units of a 600 dpi printer, and lines are as wide as there;
// a printer of another resolution takes them in proportion, so that texts sit in their cells
// and the edges keep their weight on any printer.
#include "bom/table_print.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "output/print_text.h"
#include "output/printer_setup.h"
#include "output/printing.h"
#include "platform/error_trap.h"
#include "platform/printer.h"
#include "state/form1.h"
#include "state/printing.h"

namespace vn {

namespace {

constexpr float kPageTop = 700;  // twips: the top of the first row, the left of column 1
constexpr double kTwipsPerInch = 1440;
constexpr double kTableDpi = 600;  // the resolution the device positions are given for
constexpr int kThinEdge = 3, kThickEdge = 6;
constexpr std::int16_t kStyleText = 3000, kStyleUnderlined = 3010, kStyleHeader = 4000;
constexpr double kHeaderFactor = 0.0008;  // the header's text size, whatever the editor's

struct PageLimit {
  int paper;
  std::int32_t portrait, landscape;
};
constexpr std::array<PageLimit, 6> kPageLimits = {{
    {8, 21200, 14400},   // A3
    {9, 14400, 10400},   // A4
    {11, 10400, 7600},   // A5
    {12, 17600, 12800},  // B4
    {13, 12800, 9200},   // B5
    {88, 9200, 6400},    // B6
}};
constexpr double kA4HeightMm = 297;

std::int32_t whole(double v) { return ToInt32(RoundHalfEven(v)); }

// Device units of this printer per device unit of a 600 dpi one.
double device_factor(int dpi) { return dpi > 0 ? dpi / kTableDpi : 1.0; }

// The sum of the grid's widths of columns 1 .. col - 1.
double widths_before(const Grid& g, int col) {
  double s = 0;
  for (int c = 1; c < col && c < g.Cols(); ++c) s += g.ColWidth(c);
  return s;
}

int col_width(const Grid& g, int col) { return col >= 0 && col < g.Cols() ? g.ColWidth(col) : 0; }
int row_height(const Grid& g, int row) { return row >= 0 && row < g.Rows() ? g.RowHeight(row) : 0; }

bool framed(const FormEx& w, int col, int row) {
  return TableCellAt(w.f.HyouCell, col, row).WakuFlag != CellFlag::No;
}

// The printer's state the print changes, put back however it ends.
struct KeptPrinter {
  Printer& p;
  float left, top, width, height;
  int draw_width;
  std::int32_t fore;
  double text_factor;
  explicit KeptPrinter(Printer& printer)
      : p(printer),
        left(printer.ScaleLeft()),
        top(printer.ScaleTop()),
        width(printer.ScaleWidth()),
        height(printer.ScaleHeight()),
        draw_width(printer.DrawWidth()),
        fore(printer.ForeColor()),
        text_factor(PrintVars().InsatuMojiBairitsu) {}
  ~KeptPrinter() {
    p.Scale(left, top, width, height);
    p.SetDrawWidth(draw_width);
    p.SetForeColor(fore);
    PrintVars().InsatuMojiBairitsu = text_factor;
  }
  KeptPrinter(const KeptPrinter&) = delete;
  KeptPrinter& operator=(const KeptPrinter&) = delete;
};

void print_table(FormEx& w, Printer& p) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  GridToCell(w);
  const PrinterSheet sheet = p.Sheet();
  const double dev_x = device_factor(sheet.dpi_x), dev_y = device_factor(sheet.dpi_y);
  const double page_width =
      sheet.printable_width * kTwipsPerInch / (sheet.dpi_x > 0 ? sheet.dpi_x : 1);
  const double page_height =
      sheet.printable_height * kTwipsPerInch / (sheet.dpi_y > 0 ? sheet.dpi_y : 1);
  p.Scale(0, 0, page_width, page_height);
  const std::int32_t limit = HyouPageLimit(p.PaperCode().value_or(0),
                                           p.Orientation().value_or(kOrientationPortrait), sheet);
  TxtForEdit_LostFocus(w);
  if (g.Cols() > 1) g.SetCol(1);

  const float scale = static_cast<float>(page_width / (HyouHabaGoukei(w) + 1800.0));
  w.HyouInsatuBairitsu = scale > 1 ? 1.0f : scale;
  PrintVars().InsatuMojiBairitsu = 8 * dev_x;
  p.SetForeColor(0);
  HyouMidashiPrint(w, p, kPageTop);
  InsatuSenPrint(p, 0, 0, 1, 1);

  const double points = static_cast<double>(w.FormHaba) * static_cast<double>(w.MojiBairitsu);
  const double bytes_per_twip = points * 160 / 13;
  double on_page = 0;  // the height of the rows already printed on this page
  for (int r = 1; r <= f.HyouGyouSu; ++r) {
    if (on_page > limit) {
      p.NewPage();
      HyouMidashiPrint(w, p, kPageTop);
      on_page = 0;
    }
    for (int i = 1; i <= f.HyouRetuSu; ++i) {
      const double before = w.HyouInsatuBairitsu * widths_before(g, i);
      const float x = static_cast<float>(kPageTop + before);
      const float y = static_cast<float>(kPageTop + on_page);
      HyouZukeiPrint(w, p, x, y, r, i);
      const TableCell& cell = TableCellAt(f.HyouCell, i, r);
      if (!cell.Moji.empty() && bytes_per_twip > 0) {
        const std::int16_t n = ToInt16(RoundHalfEven(col_width(g, i) / bytes_per_twip + 6));
        std::int32_t size = whole(points * w.HyouInsatuBairitsu);
        InsatuMojiPrint(p, MojiByteKiri(cell.Moji, n), whole(dev_x * (300 + 0.416 * before)),
                        whole(dev_y * (360 + 0.4165 * on_page)), size, 0,
                        cell.KasenFlag == KasenFlag::Underlined ? kStyleUnderlined : kStyleText);
      }
      HyouWakuPrint(w, p, x, y, i, r);
    }
    on_page += TableCellAt(f.HyouCell, 0, r).Takasa;
  }
  p.EndDoc();
}

}  // namespace

std::int32_t HyouPageLimit(int paper_code, int orientation, const PrinterSheet& sheet) {
  for (const PageLimit& l : kPageLimits)
    if (l.paper == paper_code)
      return orientation == kOrientationLandscape ? l.landscape : l.portrait;
  if (sheet.dpi_y <= 0 || sheet.physical_height <= 0) return kPageLimits[1].portrait;
  const double height_mm = sheet.physical_height * 25.4 / sheet.dpi_y;
  return whole(kPageLimits[1].portrait * height_mm / kA4HeightMm);
}

float HyouHabaGoukei(const FormEx& w) {
  const Grid& g = *w.FG1;
  double s = 0;
  for (int c = 1; c < g.Cols(); ++c) s += g.ColWidth(c);
  return static_cast<float>(s);
}

void HyouMidashiPrint(FormEx& w, Printer& p, float y) {
  Form1& f = w.f;
  if (TableCellAt(f.HyouCell, 0, 0).HyouShurui == kHyouShuruiPlain) return;
  const Grid& g = *w.FG1;
  const PrinterSheet sheet = p.Sheet();
  const double dev_x = device_factor(sheet.dpi_x), dev_y = device_factor(sheet.dpi_y);
  const double points = w.FormHaba * kHeaderFactor;
  const double bytes_per_twip = points * 160 / 13;
  for (int i = 1; i <= f.HyouRetuSu; ++i) {
    const double before = w.HyouInsatuBairitsu * widths_before(g, i);
    HyouWakuPrint(w, p, static_cast<float>(kPageTop + before), y - row_height(g, 0), i, 0);
    const std::string& title = TableCellAt(f.HyouCell, i, 0).Moji;
    if (title.empty() || bytes_per_twip <= 0) continue;
    const std::int16_t n = ToInt16(RoundHalfEven(col_width(g, i) / bytes_per_twip));
    std::int32_t size = whole(points * w.HyouInsatuBairitsu);
    InsatuMojiPrint(p, MojiByteKiri(title, n), whole(dev_x * (360 + 0.416 * before)),
                    whole(dev_y * 190), size, 0, kStyleHeader);
  }
}

void HyouZukeiPrint(FormEx& w, Printer& p, float x, float y, std::int32_t row, std::int32_t col) {
  if (TableCellAt(w.f.HyouCell, col, row).ZukeiFlag != CellFlag::Yes) return;
  const Grid& g = *w.FG1;
  if (row < 0 || row >= g.Rows() || col < 0 || col >= g.Cols()) return;
  const Image& picture = g.CellPictureAt(row, col);
  if (picture.empty()) return;
  // At the picture's own size: its screen pixels in twips.
  p.Picture(x, y, static_cast<double>(picture.width) * TwipsPerPixelX(w),
            static_cast<double>(picture.height) * TwipsPerPixelY(w), picture);
}

void HyouWakuPrint(FormEx& w, Printer& p, float x, float y, std::int32_t col, std::int32_t row) {
  Form1& f = w.f;
  if (TableCellAt(f.HyouCell, col, row).WakuFlag != CellFlag::Yes) return;
  const Grid& g = *w.FG1;
  const float wd = static_cast<float>(w.HyouInsatuBairitsu * col_width(g, col));
  const float h = static_cast<float>(row_height(g, row));
  const double dev = device_factor(p.Sheet().dpi_x);
  const int thin = whole(kThinEdge * dev), thick = whole(kThickEdge * dev);
  auto edge = [&](bool thin_edge, float x1, float y1, float x2, float y2) {
    p.SetDrawWidth(thin_edge ? thin : thick);
    InsatuSenPrint(p, x1, y1, x2, y2);
  };
  edge(col != 0 && framed(w, col - 1, row), x, y, x, y + h);
  edge(row > 1 && framed(w, col, row - 1), x, y, x + wd, y);
  edge(col != f.HyouRetuSu && framed(w, col + 1, row), x + wd, y, x + wd, y + h);
  edge(row != f.HyouGyouSu && framed(w, col, row + 1), x, y + h, x + wd, y + h);
}

std::string HyouPrinterText(FormEx& w) {
  Printer* p = PrinterService();
  const int orientation = p ? p->Orientation().value_or(0) : 0;
  std::string text = "プリンター";
  if (p) text += p->DeviceName().value_or("");
  text += " / " + YoushiSizeMei(w.f);
  if (orientation == kOrientationPortrait) text += "-縦印刷";
  else if (orientation == kOrientationLandscape) text += "-横印刷";
  return text;
}

void mnuprint_Click(FormEx& w) {
  Printer* printer = PrinterService();
  if (printer == nullptr) return;
  KeptPrinter kept(*printer);
  // A printer that fails shows its error, and what was drawn of the document is abandoned
  // rather than sent on as a table cut short.
  const std::optional<RuntimeError> failed =
      RunUnderErrorTrap(w.f.ui, ErrorBox::NoTag(), [&] { print_table(w, *printer); });
  if (failed) printer->AbortDoc();
}

void mnuPset_Click(FormEx& w) {
  RunUnderErrorTrap(w.f.ui, ErrorBox::Silent(), [&] {
    PrinterSetteiModosu(w.f);
    if (!PrinterSetteiDlg(w.f)) return;
    PrinterSetteiHozon(w.f);
    SetStatus(w, 3, HyouPrinterText(w));
  });
}

}  // namespace vn
