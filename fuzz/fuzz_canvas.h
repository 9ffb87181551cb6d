// The canvas of the main window for the fuzz targets whose window has none: the redraw that
// follows a real open (of a drawing file, a DXF file, an undo snapshot) then runs every step it
// runs for a user (the view fitted to the drawing, the primitives worked out, the pixel maps and
// the texts' sizes and escapements) down to the surface's calls. The surface takes every call and
// keeps nothing, so that a drawing of millions of entities costs no memory of records.
#pragma once

#include <string>
#include <vector>

#include "model/view.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace vn::fuzz {

class NullCanvas final : public Surface {
 public:
  void Cls() override {}
  void Refresh() override {}
  void SetPicture(const Image&) override {}
  void PSet(double, double, std::int32_t) override {}
  void Line(double, double, double, double, std::int32_t) override {}
  void Box(double, double, double, double, std::int32_t, bool) override {}
  void Circle(double, double, double, std::int32_t) override {}
  void Print(const std::string&) override {}
  double TextWidth(const std::string& text) override { return 0.01 * static_cast<double>(text.size()); }
  double TextHeight(const std::string&) override { return 0.01; }
  std::int32_t Point(double, double) const override { return -1; }
  void LineTo(int x, int y) override { MoveTo(x, y); }
  void Polyline(const std::vector<PixelPoint>&) override {}
  void AngleArc(int, int, int, float, float) override {}
  void TextOut(int, int, const std::string&, const FontSpec&, std::int32_t) override {}
  std::vector<GlyphOutline> GlyphOutlines(const std::string&, const FontSpec&) override {
    return {};
  }
  Image CopyImage(int, int, int, int) const override { return {}; }
  void PaintImage(const Image&, int, int) override {}
  Image ScreenImage() const override { return {}; }
  Image PersistentImage() const override { return {}; }
};

// The window on the canvas for one input, in the view of a fresh start (1200 pixels for 300
// units about the origin, as the scenario tests' canvas); afterwards the window has no canvas
// again, as its next input's erase expects.
class OnCanvas {
 public:
  explicit OnCanvas(Form1& f) : f_(f) {
    static NullCanvas canvas;
    canvas.Resize(1203, 902);
    f.picmain = &canvas;
    f.GamenHi = 0.75f;
    f.PixelHaba = 1200;
    f.GamenCX = 0;
    f.GamenCY = 0;
    f.GamenHaba = 300;
    f.GamenTakasa = 225;
    ApplyView(f);
  }
  ~OnCanvas() { f_.picmain = nullptr; }
  OnCanvas(const OnCanvas&) = delete;
  OnCanvas& operator=(const OnCanvas&) = delete;

 private:
  Form1& f_;
};

}  // namespace vn::fuzz
