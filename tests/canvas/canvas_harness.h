// A main window on a recording canvas for the mouse and snap tests: 1203 x 902 pixels, a view
// 300 wide about the origin (so a pick takes the tolerance 300 / 200 = 1.5), empty tables,
// automatic snap, a scripted Ui. Entities are stored through the program's own stores.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "state/form1.h"
#include "canvas/mouse_down.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "platform/controls.h"
#include "support/recording_surface.h"
#include "support/scenario.h"
#include "support/scripted_ui.h"

namespace vn::test {

class CanvasHarness : public testing::Test {
 protected:
  void SetUp() override {
    s.reset_canvas();
    f.KrickShurui = kKrickShuruiJidou;
    f.SunpouIro = 5614165;
  }

  // Stores a line, a circle or arc, a point; returns its index.
  std::int32_t Line(double x1, double y1, double x2, double y2) {
    SenStockPub(f, x1, y1, x2, y2, f.GenzaiIro, 0);
    return f.StockNo;
  }
  std::int32_t Circle(double cx, double cy, double r, double start = 0, double end = 360) {
    f.PenCX = cx;
    f.PenCY = cy;
    f.PenR = r;
    f.PenKaishiKaku = start;
    f.PenShuuryouKaku = end;
    EnStock(f);
    return f.StockNo;
  }
  std::int32_t Point(double x, double y) {
    f.PenCX = x;
    f.PenCY = y;
    TenStock(f);
    return f.StockNo;
  }

  std::string Status() const { return s.status(); }

  // A press through the canvas's handler, at the exact point (no pixel rounding).
  void Press(int button, float x, float y) { Picmain_MouseDown(f, button, 0, x, y); }

  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  RecordingSurface& canvas = s.canvas();
  ScriptedUi& ui = s.ui;
};

}  // namespace vn::test
