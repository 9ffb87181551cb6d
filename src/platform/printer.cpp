#include "platform/printer.h"

namespace vn {

namespace {
Printer* g_printer = nullptr;
}  // namespace

void SetPrinterService(Printer* printer) { g_printer = printer; }
Printer* PrinterService() { return g_printer; }

void Printer::Scale(double left, double top, double width, double height) {
  scale_left_ = static_cast<float>(left);
  scale_top_ = static_cast<float>(top);
  scale_width_ = static_cast<float>(width);
  scale_height_ = static_cast<float>(height);
  pixel_scale_ = false;
}

void Printer::ScalePixels() {
  const PrinterSheet s = Sheet();
  scale_left_ = 0;
  scale_top_ = 0;
  scale_width_ = static_cast<float>(s.printable_width);
  scale_height_ = static_cast<float>(s.printable_height);
  pixel_scale_ = true;
}

double Printer::DevicePerUnitX() {
  if (pixel_scale_ || scale_width_ == 0) return 1.0;
  return Sheet().printable_width / static_cast<double>(scale_width_);
}

double Printer::DevicePerUnitY() {
  if (pixel_scale_ || scale_height_ == 0) return 1.0;
  return Sheet().printable_height / static_cast<double>(scale_height_);
}

double Printer::ToDeviceX(double x) { return (x - scale_left_) * DevicePerUnitX(); }
double Printer::ToDeviceY(double y) { return (y - scale_top_) * DevicePerUnitY(); }

}  // namespace vn
