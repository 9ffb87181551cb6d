// The printer set-up and the sheet's measurement.
#include "output/printer_setup.h"

#include <array>
#include <utility>

#include "base/ascii.h"
#include "base/numeric.h"
#include "output/printing.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "state/printing.h"

namespace vn {

namespace {

// The first installed printer of that name, letter case aside (device names are compared as the
// system compares them), becomes current.
void select_by_name(Printer& p, const std::string& name) {
  for (const std::string& installed : p.Printers()) {
    if (EqualIgnoringAsciiCase(installed, name)) {
      p.SelectPrinter(installed);
      return;
    }
  }
}

int or_zero(const std::optional<int>& v) { return v ? *v : 0; }

PrinterSettings current_settings(Printer& p) {
  PrinterSettings s;
  s.device_name = p.DeviceName().value_or("");
  s.driver_name = p.DriverName().value_or("");
  s.port = p.Port().value_or("");
  s.paper_code = or_zero(p.PaperCode());
  if (s.paper_code == kPaperUserSize) {
    s.page_width = or_zero(p.PageWidth());
    s.page_length = or_zero(p.PageLength());
  }
  s.paper_bin = or_zero(p.PaperBin());
  s.print_quality = or_zero(p.PrintQuality());
  s.color_mode = or_zero(p.ColorMode());
  s.duplex = or_zero(p.Duplex());
  s.orientation = or_zero(p.Orientation());
  s.zoom = or_zero(p.Zoom());
  return s;
}

// Device pixels to millimetres at the device's resolution, as a single-precision value.
float millimetres(int pixels, int dpi) {
  if (dpi <= 0) return 0;
  return static_cast<float>(pixels * 25.4 / dpi);
}

std::int32_t whole(double v) { return ToInt32(v); }

}  // namespace

bool PrinterSetteiDlg(Form1& f) {
  Printer* printer = PrinterService();
  if (printer == nullptr) return false;
  Printer& p = *printer;
  PrinterSettings s = current_settings(p);
  if (!p.SetupDialog(s)) return false;
  // The dialog may name the printer in another letter case than the system lists it.
  select_by_name(p, s.device_name);
  bool paper_ok = true;
  if (s.paper_code == kPaperUserSize) {
    paper_ok = p.SetPaperCode(kPaperUserSize);
    paper_ok = p.SetPageSize(s.page_width, s.page_length) && paper_ok;
  } else {
    paper_ok = p.SetPaperCode(s.paper_code);
  }
  if (!paper_ok && f.ui != nullptr)
    f.ui->MsgBox("指定された用紙サイズが不正です", kMbOkOnly, "プリンタの設定");
  // A refused paper size leaves the other settings to apply all the same.
  p.SetPaperBin(s.paper_bin);
  p.SetPrintQuality(s.print_quality);
  p.SetColorMode(s.color_mode);
  p.SetDuplex(s.duplex);
  p.SetOrientation(s.orientation);
  p.SetZoom(s.zoom);
  return true;
}

bool PrinterSentak(Form1& f, const std::string& name, std::int16_t paper, std::int16_t orientation,
                   std::int16_t bin) {
  Printer* printer = PrinterService();
  if (printer == nullptr) return false;
  Printer& p = *printer;
  select_by_name(p, name);
  p.SetPaperCode(paper);
  p.SetOrientation(orientation);
  p.SetPaperBin(bin);
  const std::optional<std::string> now = p.DeviceName();
  return now && EqualIgnoringAsciiCase(*now, name);
}

void PrinterSetteiHozon(Form1&) {
  Printer* printer = PrinterService();
  if (printer == nullptr) return;
  Printer& p = *printer;
  PrintState& v = PrintVars();
  // A setting that cannot be read ends the keeping there; the later ones stay as they were.
  const std::optional<std::string> name = p.DeviceName();
  if (!name) return;
  v.PrinterMei = *name;
  const std::optional<int> paper = p.PaperCode();
  if (!paper) return;
  v.PrinterYoushi = static_cast<std::int16_t>(*paper);
  const std::optional<int> orientation = p.Orientation();
  if (!orientation) return;
  v.PrinterMuki = static_cast<std::int16_t>(*orientation);
  const std::optional<int> bin = p.PaperBin();
  if (!bin) return;
  v.PrinterKyuushi = static_cast<std::int16_t>(*bin);
}

void PrinterSetteiModosu(Form1& f) {
  const PrintState& v = PrintVars();
  PrinterSentak(f, v.PrinterMei, v.PrinterYoushi, v.PrinterMuki, v.PrinterKyuushi);
}

void YoushiSokutei(Form1&) {
  Printer* printer = PrinterService();
  if (printer == nullptr) return;
  PrintState& v = PrintVars();
  const PrinterSheet s = printer->Sheet();
  v.YoushiOffsetX = whole(millimetres(s.offset_x, s.dpi_x));
  v.YoushiOffsetY = whole(millimetres(s.offset_y, s.dpi_y));
  v.YoushiHaba = whole(millimetres(s.physical_width, s.dpi_x));
  v.YoushiTakasa = whole(millimetres(s.physical_height, s.dpi_y));
  // The right and bottom margins come from the unrounded printable size.
  v.YoushiMigiYohaku =
      whole(v.YoushiHaba - (double{millimetres(s.printable_width, s.dpi_x)} + v.YoushiOffsetX));
  v.YoushiShitaYohaku =
      whole(v.YoushiTakasa - (double{millimetres(s.printable_height, s.dpi_y)} + v.YoushiOffsetY));
}

std::string YoushiSizeMei(Form1& f) {
  YoushiSokutei(f);
  PrintState& v = PrintVars();
  v.InsatuHaba = ToInt16(v.YoushiHaba - v.YoushiOffsetX - v.YoushiMigiYohaku);
  v.InsatuTakasa = ToInt16(v.YoushiTakasa - v.YoushiOffsetY - v.YoushiShitaYohaku);
  Printer* printer = PrinterService();
  if (printer == nullptr) return "";
  return PaperName(printer->PaperCode().value_or(0));
}

std::string PaperName(int code) {
  static const std::array<std::pair<int, const char*>, 20> kNames = {{
      {1, "Letter"},     {5, "legal"},    {8, "A3"},         {9, "A4"},          {11, "A5"},
      {12, "B4(JIS)"},   {13, "B5(JIS)"}, {43, "はがき"},    {69, "往復はがき"}, {73, "長形３号"},
      {74, "長形４号"},  {88, "B6(JIS)"}, {91, "洋形４号"},  {119, "L版"},       {120, "2L版"},
      {121, "パノラマ"}, {130, "六切"},   {131, "洋形６号"}, {132, "カード"},    {133, "名刺"},
  }};
  for (const auto& [c, name] : kNames)
    if (c == code) return name;
  return "";
}

}  // namespace vn
