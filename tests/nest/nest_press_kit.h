// A main window with nesting armed, for the tests that press on the canvas: white frames and
// coloured circles to press on, and the nesting boxes.
#pragma once

#include <vector>

#include "app/command_buttons.h"
#include "base/color.h"
#include "canvas/canvas_harness.h"
#include "nest_contour_kit.h"

namespace vn::test {

class NestSheet : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    Arm();
  }
  void Arm() { CmdNest_GotFocus(f); }
  void Boxes(const char* kind, const char* gap, const char* precision) {
    f.Textx->SetText(kind);
    f.Texty->SetText(gap);
    f.Textx2->SetText(precision);
  }
  // The lines of a white outline through the points (closed unless `open`).
  void WhiteChain(const std::vector<Pt>& pts, bool open = false) {
    ColouredChain(kWhite, pts, open);
  }
  void WhiteRect(double x0, double y0, double x1, double y1) {
    WhiteChain({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }
  // The lines of an outline of another colour.
  void ColouredChain(std::int32_t colour, const std::vector<Pt>& pts, bool open = false) {
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + (open ? 1 : 0) < n; ++i) {
      const Pt a = pts[i], b = pts[(i + 1) % n];
      SenStockPub(f, a.x, a.y, b.x, b.y, colour, 0);
    }
  }
  std::int32_t ColouredCircle(std::int32_t colour, double cx, double cy, double r) {
    f.GenzaiIro = f.PenIro = colour;
    return Circle(cx, cy, r);
  }
  void Left(double x, double y) {
    Press(kLeftButton, static_cast<float>(x), static_cast<float>(y));
  }
};

}  // namespace vn::test
