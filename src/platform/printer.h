// The printer: the printers the system knows, the current one's settings, its sheet measured in
// device pixels, its set-up dialog, and drawing on its pages.
//
// Paper codes are the numbers the kept settings and the paper names use (9 A4, 8 A3, 12 B4 of
// the Japanese series, 43 the Japanese postcard, 256 a size of the user's own, ...). Orientation
// 1 is portrait, 2 landscape.
//
// A setting that cannot be read comes back empty and one that cannot be set answers false;
// neither stops the caller, which decides what a failure means.
//
// Drawing goes to the printable area of the current page. The user scale maps a rectangle of the
// caller's units onto it, (left, top) at its top-left corner, y downward; lines, arcs and dots
// take user units, texts whole device pixels. The pen (width in device pixels, style 0-4 as the
// canvas's draw styles) applies to lines, arcs and dots. The page is begun by the first drawing
// call and the document ends with EndDoc, or is abandoned with AbortDoc. A drawing call on a
// printer that cannot begin its document (a device that refuses it, a file that cannot be
// written) raises run-time error kErrPrinter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vn {

inline constexpr int kPaperUserSize = 256;
inline constexpr int kOrientationPortrait = 1;
inline constexpr int kOrientationLandscape = 2;
// The run-time error of a printer that cannot print, and its description.
inline constexpr int kErrPrinter = 482;
inline constexpr const char* kErrPrinterText = "プリンタ エラーです。";

// The settings the set-up dialog shows and gives back. A field the printer could not report
// stays 0 (the names empty).
struct PrinterSettings {
  std::string device_name;
  std::string driver_name;
  std::string port;
  int paper_code = 0;
  int page_width = 0;   // tenths of a millimetre, for a paper of the user's size
  int page_length = 0;  // tenths of a millimetre, for a paper of the user's size
  int paper_bin = 0;
  int print_quality = 0;
  int color_mode = 0;
  int duplex = 0;
  int orientation = 0;
  int zoom = 0;  // percent
};

// The sheet as the device reports it for its current orientation, in device pixels.
struct PrinterSheet {
  int offset_x = 0, offset_y = 0;                 // the unprintable left and top margins
  int physical_width = 0, physical_height = 0;    // the whole sheet
  int printable_width = 0, printable_height = 0;  // the printable area
  int dpi_x = 0, dpi_y = 0;                       // device pixels per inch
};

class Printer {
 public:
  virtual ~Printer() = default;

  // ---- the printers and the current one
  // The device names of the installed printers in the system's order.
  virtual std::vector<std::string> Printers() = 0;
  // Makes the printer of exactly this device name current; false when there is none.
  virtual bool SelectPrinter(const std::string& device_name) = 0;
  virtual std::optional<std::string> DeviceName() = 0;
  virtual std::optional<std::string> DriverName() = 0;
  virtual std::optional<std::string> Port() = 0;
  // The file a printer that prints into a file writes (empty: the printer's own default).
  virtual void SetOutputFile(const std::string& path) = 0;
  // The file the last ended document was written to: empty for a printer that prints on paper.
  // A printer that prints into files writes each document to a new one unless a file was set.
  virtual std::string DocumentFile() { return {}; }

  // ---- settings of the current printer
  virtual std::optional<int> PaperCode() = 0;
  virtual bool SetPaperCode(int code) = 0;
  // The page size of a paper of the user's size, tenths of a millimetre.
  virtual std::optional<int> PageWidth() = 0;
  virtual std::optional<int> PageLength() = 0;
  virtual bool SetPageSize(int width, int length) = 0;
  virtual std::optional<int> Orientation() = 0;
  virtual bool SetOrientation(int orientation) = 0;
  virtual std::optional<int> PaperBin() = 0;
  virtual bool SetPaperBin(int bin) = 0;
  virtual std::optional<int> PrintQuality() = 0;
  virtual bool SetPrintQuality(int quality) = 0;
  virtual std::optional<int> ColorMode() = 0;
  virtual bool SetColorMode(int mode) = 0;
  virtual std::optional<int> Duplex() = 0;
  virtual bool SetDuplex(int duplex) = 0;
  virtual std::optional<int> Zoom() = 0;
  virtual bool SetZoom(int percent) = 0;

  // The sheet of the current printer, paper and orientation.
  virtual PrinterSheet Sheet() = 0;

  // The set-up dialog over the program's windows, showing `settings`; true with the user's
  // choice written back into them, false (and `settings` untouched) when cancelled. It applies
  // nothing itself.
  virtual bool SetupDialog(PrinterSettings& settings) = 0;

  // ---- the user scale
  void Scale(double left, double top, double width, double height);
  // The scale in device pixels: left and top 0, the printable area's width and height.
  void ScalePixels();
  float ScaleLeft() const { return scale_left_; }
  float ScaleTop() const { return scale_top_; }
  float ScaleWidth() const { return scale_width_; }
  float ScaleHeight() const { return scale_height_; }
  // Device pixels of the printable area of a user point, and device pixels per user unit.
  double ToDeviceX(double x);
  double ToDeviceY(double y);
  double DevicePerUnitX();
  double DevicePerUnitY();

  // ---- the pen and the drawing colour (lines drawn without a colour of their own use it)
  void SetForeColor(std::int32_t c) { fore_color_ = c; }
  std::int32_t ForeColor() const { return fore_color_; }
  void SetDrawWidth(int w) { draw_width_ = w < 1 ? 1 : w; }
  int DrawWidth() const { return draw_width_; }
  void SetDrawStyle(int style) { draw_style_ = (style >= 0 && style <= 4) ? style : 0; }
  int DrawStyle() const { return draw_style_; }

  // ---- drawing on the page (user units; colours RGB with red in the low byte)
  virtual void Line(double x1, double y1, double x2, double y2, std::int32_t color) = 0;
  // The arc of the circle from `start` to `end` radians counter-clockwise as seen on the sheet
  // (0 to the right, a quarter turn up); `end` may lie beyond one turn from `start`.
  virtual void Arc(double cx, double cy, double r, std::int32_t color, double start,
                   double end) = 0;
  virtual void Circle(double cx, double cy, double r, std::int32_t color) = 0;
  // A round dot of the pen's width.
  virtual void Dot(double x, double y, std::int32_t color) = 0;
  // A text with its cell's top-left corner at device pixel (x, y) of the printable area, turned
  // counter-clockwise about it by the font's escapement.
  virtual void TextOut(int x, int y, const std::string& text, const FontSpec& font,
                       std::int32_t color) = 0;
  // A picture with its top-left corner at user point (x, y), stretched over width x height
  // user units. A printer that cannot show pictures leaves them out.
  virtual void Picture(double /*x*/, double /*y*/, double /*width*/, double /*height*/,
                       const Image& /*picture*/) {}
  // Ends the page being drawn; the next drawing call goes to a new page of the same document.
  // A printer without pages of its own (one that records its calls) does nothing.
  virtual void NewPage() {}
  // Ends the document: the pages drawn go to the printer (or its file).
  virtual void EndDoc() = 0;
  // Abandons the document: what was drawn of it is not sent on (where the device allows), and
  // the next drawing call begins a new one. A printer without a way of its own ends it.
  virtual void AbortDoc() { EndDoc(); }

 protected:
  float scale_left_ = 0, scale_top_ = 0, scale_width_ = 0, scale_height_ = 0;
  bool pixel_scale_ = true;  // no user scale set yet: units are device pixels
  int draw_width_ = 1;
  int draw_style_ = 0;
  std::int32_t fore_color_ = 0;
};

// The program's printer: the Qt program installs its own, tests a recording one. Null until one
// is installed; the printing procedures then do nothing.
void SetPrinterService(Printer* printer);
Printer* PrinterService();

}  // namespace vn
