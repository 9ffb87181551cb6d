// A main window on a recording canvas: 1203 x 902 pixels (PixelHaba 1200), screen aspect 0.75,
// a view 300 wide and 225 high about the origin, empty tables, the pick tolerance 2, no Ui.
#pragma once

#include <gtest/gtest.h>

#include "state/form1.h"
#include "model/tables.h"
#include "model/view.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test {

class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    s.reset_canvas();
    canvas.ClearCalls();
  }
  void View(double cx, double cy, double width) {
    f.GamenCX = cx;
    f.GamenCY = cy;
    f.GamenHaba = width;
    f.GamenTakasa = static_cast<double>(f.GamenHi) * width;
    ApplyView(f);
  }
  // Device drawing calls only (what reaches the canvas's device context).
  std::vector<SurfaceCall> DeviceCalls() const {
    std::vector<SurfaceCall> out;
    for (const SurfaceCall& c : canvas.calls)
      if (c.op == "LineTo" || c.op == "Polyline" || c.op == "AngleArc" || c.op == "PSet" ||
          c.op == "TextOut")
        out.push_back(c);
    return out;
  }

  Scenario s{Scenario::CanvasOnly{.with_ui = false}};
  Form1& f = *s.f;
  RecordingSurface& canvas = s.canvas();
};

}  // namespace vn::test
