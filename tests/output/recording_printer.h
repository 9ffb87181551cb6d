// A headless printer for the printing tests: settings in plain fields (a read can be made to
// fail, a paper to be refused), a sheet the test describes, a scripted set-up dialog, and every
// drawing call recorded in the user units it was given.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace vn::test {

struct PrinterCall {
  std::string op;  // "Line", "Arc", "Circle", "Dot", "TextOut", "EndDoc"
  std::vector<double> args;
  std::int32_t color = 0;
  int draw_width = 1;
  std::string text;
  FontSpec font;
};

class RecordingPrinter : public Printer {
 public:
  std::vector<std::string> installed = {"Office Laser", "PDF"};
  std::string current = "Office Laser";
  int paper = 9, page_width = 0, page_length = 0, orientation = 2, bin = 7, quality = 600,
      color_mode = 2, duplex = 1, zoom = 100;
  std::set<int> refused_papers;
  std::string failing_read;  // "name", "paper", "orientation" or "bin": that read fails
  PrinterSheet sheet{0, 0, 7016, 4961, 7016, 4961, 600, 600};
  // The set-up dialog's answer: nullopt cancels. The settings it was shown are kept.
  std::optional<PrinterSettings> dialog_answer;
  std::vector<PrinterSettings> dialogs_shown;
  std::vector<PrinterCall> calls;

  std::vector<PrinterCall> CallsOf(const std::string& op) const {
    std::vector<PrinterCall> out;
    for (const PrinterCall& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }

  std::vector<std::string> Printers() override { return installed; }
  bool SelectPrinter(const std::string& name) override {
    for (const std::string& n : installed)
      if (n == name) {
        current = name;
        return true;
      }
    return false;
  }
  std::optional<std::string> DeviceName() override {
    if (failing_read == "name") return std::nullopt;
    return current;
  }
  std::optional<std::string> DriverName() override { return std::string("driver"); }
  std::optional<std::string> Port() override { return std::string("port"); }
  void SetOutputFile(const std::string&) override {}
  std::optional<int> PaperCode() override {
    if (failing_read == "paper") return std::nullopt;
    return paper;
  }
  bool SetPaperCode(int code) override {
    if (refused_papers.count(code) != 0) return false;
    paper = code;
    return true;
  }
  std::optional<int> PageWidth() override { return page_width; }
  std::optional<int> PageLength() override { return page_length; }
  bool SetPageSize(int w, int l) override {
    page_width = w;
    page_length = l;
    return true;
  }
  std::optional<int> Orientation() override {
    if (failing_read == "orientation") return std::nullopt;
    return orientation;
  }
  bool SetOrientation(int o) override {
    orientation = o;
    return true;
  }
  std::optional<int> PaperBin() override {
    if (failing_read == "bin") return std::nullopt;
    return bin;
  }
  bool SetPaperBin(int b) override {
    bin = b;
    return true;
  }
  std::optional<int> PrintQuality() override { return quality; }
  bool SetPrintQuality(int q) override {
    quality = q;
    return true;
  }
  std::optional<int> ColorMode() override { return color_mode; }
  bool SetColorMode(int m) override {
    color_mode = m;
    return true;
  }
  std::optional<int> Duplex() override { return duplex; }
  bool SetDuplex(int d) override {
    duplex = d;
    return true;
  }
  std::optional<int> Zoom() override { return zoom; }
  bool SetZoom(int z) override {
    zoom = z;
    return true;
  }
  PrinterSheet Sheet() override { return sheet; }
  bool SetupDialog(PrinterSettings& s) override {
    dialogs_shown.push_back(s);
    if (!dialog_answer) return false;
    s = *dialog_answer;
    return true;
  }

  void Line(double x1, double y1, double x2, double y2, std::int32_t c) override {
    record("Line", {x1, y1, x2, y2}, c);
  }
  void Arc(double cx, double cy, double r, std::int32_t c, double a0, double a1) override {
    record("Arc", {cx, cy, r, a0, a1}, c);
  }
  void Circle(double cx, double cy, double r, std::int32_t c) override {
    record("Circle", {cx, cy, r}, c);
  }
  void Dot(double x, double y, std::int32_t c) override { record("Dot", {x, y}, c); }
  void TextOut(int x, int y, const std::string& text, const FontSpec& font,
               std::int32_t c) override {
    record("TextOut", {double(x), double(y)}, c);
    calls.back().text = text;
    calls.back().font = font;
  }
  void EndDoc() override { record("EndDoc", {}, 0); }

 private:
  void record(const char* op, std::vector<double> args, std::int32_t c) {
    calls.push_back(PrinterCall{op, std::move(args), c, draw_width_, "", FontSpec{}});
  }
};

// Installs a recording printer as the program's printer, with the printing variables fresh,
// for the life of the object.
struct InstalledPrinter {
  RecordingPrinter printer;
  InstalledPrinter();
  ~InstalledPrinter();
};

}  // namespace vn::test
