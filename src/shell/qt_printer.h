// The printer on Qt: the system's printers through QPrinter, and a printer that writes a PDF
// file, listed after them.
#pragma once

#include <QPageSize>

#include <memory>
#include <string>

#include "platform/printer.h"

class QPainter;
class QPrinter;

namespace vn::qt {

// The device name of the printer that writes a PDF file.
inline constexpr const char* kPdfPrinterName = "PDF";

// The page size of a paper code (a code of the user's own size takes the size given, tenths of
// a millimetre); an invalid page size for a code Qt does not know.
QPageSize PageSizeOfCode(int code, int width = 0, int length = 0);
// The paper code of a page size; 256 for a size without one.
int CodeOfPageSize(const QPageSize& size);

class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;

  std::vector<std::string> Printers() override;
  bool SelectPrinter(const std::string& device_name) override;
  std::optional<std::string> DeviceName() override { return current_; }
  std::optional<std::string> DriverName() override;
  std::optional<std::string> Port() override;
  void SetOutputFile(const std::string& path) override;

  std::optional<int> PaperCode() override;
  bool SetPaperCode(int code) override;
  std::optional<int> PageWidth() override;
  std::optional<int> PageLength() override;
  bool SetPageSize(int width, int length) override;
  std::optional<int> Orientation() override;
  bool SetOrientation(int orientation) override;
  std::optional<int> PaperBin() override;
  bool SetPaperBin(int bin) override;
  std::optional<int> PrintQuality() override;
  bool SetPrintQuality(int quality) override;
  std::optional<int> ColorMode() override;
  bool SetColorMode(int mode) override;
  std::optional<int> Duplex() override;
  bool SetDuplex(int duplex) override;
  std::optional<int> Zoom() override { return zoom_; }
  bool SetZoom(int percent) override;

  PrinterSheet Sheet() override;
  bool SetupDialog(PrinterSettings& settings) override;

  void Line(double x1, double y1, double x2, double y2, std::int32_t color) override;
  void Arc(double cx, double cy, double r, std::int32_t color, double start, double end) override;
  void Circle(double cx, double cy, double r, std::int32_t color) override;
  void Dot(double x, double y, std::int32_t color) override;
  void TextOut(int x, int y, const std::string& text, const FontSpec& font,
               std::int32_t color) override;
  void Picture(double x, double y, double width, double height, const Image& picture) override;
  void NewPage() override;
  void EndDoc() override;
  std::string DocumentFile() override { return document_file_; }
  void AbortDoc() override;

  QPrinter& printer() { return *printer_; }

 private:
  // The painter on the page, begun with the first drawing call of a document.
  QPainter& painter(std::int32_t color);
  bool printing() const;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::string current_;
  std::string pdf_file_;
  std::string document_file_;
  int quality_ = 0;
  int zoom_ = 100;
};

}  // namespace vn::qt
