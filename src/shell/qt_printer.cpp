#include "shell/qt_printer.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "shell/qt_surface.h"
#include "platform/system.h"

namespace vn::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Papers whose codes lie outside the standard list, by their size in millimetres.
struct OwnPaper {
  int code;
  double width, height;
};
constexpr std::array<OwnPaper, 7> kOwnPapers = {{
    {119, 89, 127},   // L版
    {120, 127, 178},  // 2L版
    {121, 89, 254},   // パノラマ
    {130, 203, 254},  // 六切
    {131, 98, 190},   // 洋形６号
    {132, 54, 86},    // カード
    {133, 55, 91},    // 名刺
}};

Qt::PenStyle pen_style(int style) {
  switch (style) {
    case kDrawStyleDash: return Qt::DashLine;
    case kDrawStyleDot: return Qt::DotLine;
    case kDrawStyleDashDot: return Qt::DashDotLine;
    case kDrawStyleDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

}  // namespace

QPageSize PageSizeOfCode(int code, int width, int length) {
  if (code == kPaperUserSize) {
    if (width <= 0 || length <= 0) return QPageSize();
    return QPageSize(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
  }
  for (const OwnPaper& p : kOwnPapers)
    if (p.code == code)
      return QPageSize(QSizeF(p.width, p.height), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  const QPageSize::PageSizeId id = QPageSize::id(code);
  if (code <= 0 || id == QPageSize::Custom) return QPageSize();
  return QPageSize(id);
}

int CodeOfPageSize(const QPageSize& size) {
  if (!size.isValid()) return 0;
  if (size.id() != QPageSize::Custom) {
    const int code = size.windowsId();
    if (code > 0) return code;
  }
  const QSizeF mm = size.size(QPageSize::Millimeter);
  for (const OwnPaper& p : kOwnPapers)
    if (std::fabs(mm.width() - p.width) < 0.5 && std::fabs(mm.height() - p.height) < 0.5)
      return p.code;
  return kPaperUserSize;
}

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  const QString def = QPrinterInfo::defaultPrinterName();
  if (def.isEmpty() || !SelectPrinter(def.toStdString())) SelectPrinter(kPdfPrinterName);
}

QtPrinter::~QtPrinter() {
  if (printing()) painter_->end();
}

bool QtPrinter::printing() const { return painter_ && painter_->isActive(); }

std::vector<std::string> QtPrinter::Printers() {
  std::vector<std::string> out;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    out.push_back(name.toStdString());
  out.push_back(kPdfPrinterName);
  return out;
}

bool QtPrinter::SelectPrinter(const std::string& device_name) {
  // A document being drawn keeps its printer to the end.
  if (printing()) return device_name == current_;
  if (device_name == kPdfPrinterName) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    const std::string file =
        pdf_file_.empty() ? (sys::ProgramFolder() / "print.pdf").string() : pdf_file_;
    printer_->setOutputFileName(qs(file));
    current_ = device_name;
    return true;
  }
  const QStringList names = QPrinterInfo::availablePrinterNames();
  if (!names.contains(qs(device_name))) return false;
  printer_->setOutputFormat(QPrinter::NativeFormat);
  printer_->setPrinterName(qs(device_name));
  current_ = device_name;
  return true;
}

std::optional<std::string> QtPrinter::DriverName() {
  if (current_ == kPdfPrinterName) return std::string(kPdfPrinterName);
  return QPrinterInfo::printerInfo(qs(current_)).makeAndModel().toStdString();
}

std::optional<std::string> QtPrinter::Port() {
  if (current_ == kPdfPrinterName) return printer_->outputFileName().toStdString();
  return std::string();
}

void QtPrinter::SetOutputFile(const std::string& path) {
  pdf_file_ = path;
  if (current_ == kPdfPrinterName && !printing()) SelectPrinter(kPdfPrinterName);
}

std::optional<int> QtPrinter::PaperCode() {
  return CodeOfPageSize(printer_->pageLayout().pageSize());
}

bool QtPrinter::SetPaperCode(int code) {
  if (printing()) return false;
  // A size of the user's own comes with SetPageSize.
  if (code == kPaperUserSize) return true;
  const QPageSize size = PageSizeOfCode(code);
  return size.isValid() && printer_->setPageSize(size);
}

std::optional<int> QtPrinter::PageWidth() {
  return static_cast<int>(
      std::lround(printer_->pageLayout().pageSize().size(QPageSize::Millimeter).width() * 10));
}

std::optional<int> QtPrinter::PageLength() {
  return static_cast<int>(
      std::lround(printer_->pageLayout().pageSize().size(QPageSize::Millimeter).height() * 10));
}

bool QtPrinter::SetPageSize(int width, int length) {
  const QPageSize size = PageSizeOfCode(kPaperUserSize, width, length);
  return !printing() && size.isValid() && printer_->setPageSize(size);
}

std::optional<int> QtPrinter::Orientation() {
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? kOrientationLandscape
                                                                        : kOrientationPortrait;
}

bool QtPrinter::SetOrientation(int orientation) {
  if (printing()) return false;
  if (orientation == kOrientationPortrait)
    return printer_->setPageOrientation(QPageLayout::Portrait);
  if (orientation == kOrientationLandscape)
    return printer_->setPageOrientation(QPageLayout::Landscape);
  return false;
}

std::optional<int> QtPrinter::PaperBin() { return static_cast<int>(printer_->paperSource()); }

bool QtPrinter::SetPaperBin(int bin) {
  if (bin < 0 || bin > QPrinter::CustomSource) return false;
  printer_->setPaperSource(static_cast<QPrinter::PaperSource>(bin));
  return true;
}

std::optional<int> QtPrinter::PrintQuality() {
  return quality_ != 0 ? quality_ : printer_->resolution();
}

bool QtPrinter::SetPrintQuality(int quality) {
  // The device's resolution stays as it is: the quality is kept for the next set-up.
  quality_ = quality;
  return true;
}

std::optional<int> QtPrinter::ColorMode() {
  return printer_->colorMode() == QPrinter::Color ? 2 : 1;
}

bool QtPrinter::SetColorMode(int mode) {
  if (mode != 1 && mode != 2) return false;
  printer_->setColorMode(mode == 2 ? QPrinter::Color : QPrinter::GrayScale);
  return true;
}

std::optional<int> QtPrinter::Duplex() {
  switch (printer_->duplex()) {
    case QPrinter::DuplexLongSide: return 2;
    case QPrinter::DuplexShortSide: return 3;
    default: return 1;
  }
}

bool QtPrinter::SetDuplex(int duplex) {
  switch (duplex) {
    case 1: printer_->setDuplex(QPrinter::DuplexNone); return true;
    case 2: printer_->setDuplex(QPrinter::DuplexLongSide); return true;
    case 3: printer_->setDuplex(QPrinter::DuplexShortSide); return true;
    default: return false;
  }
}

bool QtPrinter::SetZoom(int percent) {
  if (percent <= 0) return false;
  zoom_ = percent;
  return true;
}

PrinterSheet QtPrinter::Sheet() {
  PrinterSheet s;
  const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
  const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
  s.offset_x = static_cast<int>(std::lround(page.left() - paper.left()));
  s.offset_y = static_cast<int>(std::lround(page.top() - paper.top()));
  s.physical_width = static_cast<int>(std::lround(paper.width()));
  s.physical_height = static_cast<int>(std::lround(paper.height()));
  s.printable_width = static_cast<int>(std::lround(page.width()));
  s.printable_height = static_cast<int>(std::lround(page.height()));
  s.dpi_x = s.dpi_y = printer_->resolution();
  return s;
}

bool QtPrinter::SetupDialog(PrinterSettings& settings) {
  // The dialog works on a printer of its own, so that cancelling leaves the current one as it
  // was; the choice goes back through `settings` only.
  QPrinter shown(QPrinter::HighResolution);
  if (current_ == kPdfPrinterName || current_.empty()) {
    shown.setOutputFormat(QPrinter::PdfFormat);
    shown.setOutputFileName(printer_->outputFileName());
  } else {
    shown.setPrinterName(qs(current_));
  }
  const QPageSize size =
      PageSizeOfCode(settings.paper_code, settings.page_width, settings.page_length);
  if (size.isValid()) shown.setPageSize(size);
  shown.setPageOrientation(settings.orientation == kOrientationLandscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  QPageSetupDialog dialog(&shown);
  dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
  if (dialog.exec() != QDialog::Accepted) return false;
  const QPageSize chosen = shown.pageLayout().pageSize();
  settings.paper_code = CodeOfPageSize(chosen);
  if (settings.paper_code == kPaperUserSize) {
    const QSizeF mm = chosen.size(QPageSize::Millimeter);
    settings.page_width = static_cast<int>(std::lround(mm.width() * 10));
    settings.page_length = static_cast<int>(std::lround(mm.height() * 10));
  }
  settings.orientation = shown.pageLayout().orientation() == QPageLayout::Landscape
                             ? kOrientationLandscape
                             : kOrientationPortrait;
  return true;
}

QPainter& QtPrinter::painter(std::int32_t color) {
  if (!painter_) painter_ = std::make_unique<QPainter>();
  if (!painter_->isActive()) {
    // Each document into a file of its own: no print overwrites an earlier one.
    if (current_ == kPdfPrinterName && pdf_file_.empty())
      printer_->setOutputFileName(qs(sys::NextFreeFile(sys::ProgramFolder(), "print", ".pdf").string()));
    // A document the printer refuses (its file cannot be written, the device is gone) is a
    // printer error for the caller, not a page drawn into nothing.
    if (!painter_->begin(printer_.get())) RaiseError(kErrPrinter, kErrPrinterText);
  }
  QPen pen(ToQColor(color));
  pen.setWidth(draw_width_);
  // Strokes end where they are told to: a dash pattern's gaps stay as wide as drawn.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // As on the canvas, a pattern shows only on a pen one pixel wide.
  pen.setStyle(draw_width_ <= 1 ? pen_style(draw_style_) : Qt::SolidLine);
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
  return *painter_;
}

void QtPrinter::Line(double x1, double y1, double x2, double y2, std::int32_t color) {
  QPainter& p = painter(color);
  p.drawLine(QPointF(ToDeviceX(x1), ToDeviceY(y1)), QPointF(ToDeviceX(x2), ToDeviceY(y2)));
}

void QtPrinter::Arc(double cx, double cy, double r, std::int32_t color, double start, double end) {
  QPainter& p = painter(color);
  const double rx = std::fabs(r * DevicePerUnitX()), ry = std::fabs(r * DevicePerUnitY());
  const QRectF box(ToDeviceX(cx) - rx, ToDeviceY(cy) - ry, 2 * rx, 2 * ry);
  // Qt's angles are sixteenths of a degree, counter-clockwise as seen.
  const double sweep = std::clamp(Degrees(end - start), -360.0, 360.0);
  p.drawArc(box, static_cast<int>(std::lround(Degrees(start) * 16)),
            static_cast<int>(std::lround(sweep * 16)));
}

void QtPrinter::Circle(double cx, double cy, double r, std::int32_t color) {
  QPainter& p = painter(color);
  const double rx = std::fabs(r * DevicePerUnitX()), ry = std::fabs(r * DevicePerUnitY());
  p.drawEllipse(QPointF(ToDeviceX(cx), ToDeviceY(cy)), rx, ry);
}

void QtPrinter::Dot(double x, double y, std::int32_t color) {
  QPainter& p = painter(color);
  QPen round = p.pen();
  round.setCapStyle(Qt::RoundCap);
  p.setPen(round);
  p.drawPoint(QPointF(ToDeviceX(x), ToDeviceY(y)));
}

void QtPrinter::TextOut(int x, int y, const std::string& text, const FontSpec& font,
                        std::int32_t color) {
  QPainter& p = painter(color);
  const QFont f = MakeFont(font);
  p.setFont(f);
  const QFontMetrics fm(f, printer_.get());
  p.save();
  p.translate(x, y);
  p.rotate(-font.escapement / 10.0);
  p.drawText(0, fm.ascent(), qs(text));
  p.restore();
}

void QtPrinter::Picture(double x, double y, double width, double height, const Image& picture) {
  if (picture.empty()) return;
  QPainter& p = painter(fore_color_);
  p.drawImage(
      QRectF(ToDeviceX(x), ToDeviceY(y), width * DevicePerUnitX(), height * DevicePerUnitY()),
      ToQImage(picture));
}

void QtPrinter::NewPage() {
  // A page break before anything was drawn begins the document first, so that its first page
  // stays, empty.
  painter(fore_color_);
  if (!printer_->newPage()) RaiseError(kErrPrinter, kErrPrinterText);
}

void QtPrinter::EndDoc() {
  if (!printing()) return;
  painter_->end();
  document_file_ =
      printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName().toStdString() : "";
}

void QtPrinter::AbortDoc() {
  if (!printing()) return;
  printer_->abort();
  painter_->end();
}

}  // namespace vn::qt
