// A headless drawing surface: records every drawing call, and rasterises lines, points, boxes,
// circles and arcs into a persistent and a screen image (no text), so that tests can check
// pixels as well as calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vn::test {

struct SurfaceCall {
  std::string op;            // "Cls", "Refresh", "PSet", "Line", "Box", "Circle", "Print",
                             // "LineTo", "Polyline", "AngleArc", "TextOut", "PaintImage", ...
  std::vector<double> args;  // user units for PSet/Line/Box/Circle, pixels for device calls
  std::int32_t color = 0;    // the colour used
  std::string text;          // Print and TextOut
  FontSpec font;             // TextOut
  int draw_mode = 0, draw_style = 0, draw_width = 1;
  bool auto_redraw = false;
};

class RecordingSurface : public Surface {
 public:
  RecordingSurface();
  std::vector<SurfaceCall> calls;
  // Calls with the given op.
  std::vector<SurfaceCall> CallsOf(const std::string& op) const;
  void ClearCalls() { calls.clear(); }

  void Resize(int width, int height) override;
  void SetBackColor(std::int32_t c) override;
  void SetAutoRedraw(bool on) override;
  void Cls() override;
  void Refresh() override;
  void SetPicture(const Image& picture) override;
  void PSet(double x, double y, std::int32_t color) override;
  void Line(double x1, double y1, double x2, double y2, std::int32_t color) override;
  void Box(double x1, double y1, double x2, double y2, std::int32_t color,
           bool filled = false) override;
  void Circle(double cx, double cy, double r, std::int32_t color) override;
  void Print(const std::string& text) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  std::int32_t Point(double x, double y) const override;
  void LineTo(int x, int y) override;
  void Polyline(const std::vector<PixelPoint>& points) override;
  void AngleArc(int cx, int cy, int radius, float start, float sweep) override;
  void TextOut(int x, int y, const std::string& text, const FontSpec& font,
               std::int32_t color) override;
  std::vector<GlyphOutline> GlyphOutlines(const std::string& text, const FontSpec& font) override;
  Image CopyImage(int x, int y, int w, int h) const override;
  void PaintImage(const Image& image, int x, int y) override;
  Image ScreenImage() const override { return screen_; }
  Image PersistentImage() const override { return persistent_; }

 private:
  SurfaceCall record(const std::string& op, std::vector<double> args, std::int32_t color);
  Image& target() { return auto_redraw_ ? persistent_ : screen_; }
  const Image& target() const { return auto_redraw_ ? persistent_ : screen_; }
  void plot(int x, int y, std::int32_t color);
  void dot(int x, int y, std::int32_t color);  // a pen-width dot
  // Pixel line without its last pixel, following the draw style.
  void raster_line(int x0, int y0, int x1, int y1, std::int32_t color);
  Image cleared() const;  // the back colour with the picture
  Image screen_, persistent_;
  bool pending_ = false;
  int dash_pos_ = 0;
};

}  // namespace vn::test
