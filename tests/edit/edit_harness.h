// A canvas harness for the corner, offset and trim commands: value boxes of its own, and the
// new entities listed as they came out of the stores.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "canvas/canvas_harness.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"

namespace vn::test {

struct LineEnds {
  double x1, y1, x2, y2;
};
struct ArcData {
  double cx, cy, r, start, end;
};

class EditHarness : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.Textx = &bx;
    f.Texty = &by;
    f.Textr = &br;
  }
  void TearDown() override {
    f.Textx = nullptr;
    f.Texty = nullptr;
    f.Textr = nullptr;
  }
  // Empty tables and pick lists for the next case of a table test.
  void Fresh() {
    HairetsuShokika(f);
    SenhozonReset(f);
    EnhozonReset(f);
    Senhozon2Reset(f);
    Enhozon2Reset(f);
    f.SenKesuMode = 0;
    f.EnKesuMode = 0;
  }
  // A line in its own colour (255, line type 1), unlike the current colour of the new entities.
  std::int32_t OwnLine(double x1, double y1, double x2, double y2) {
    SenStockPub(f, x1, y1, x2, y2, 255, 1);
    f.SenJoutai[f.StockNo] = kJoutaiPlain;
    f.SenIro[f.StockNo] = 255;
    f.SenSenshu[f.StockNo] = 1;
    return f.StockNo;
  }
  std::int32_t OwnCircle(double cx, double cy, double r, double s = 0, double e = 360) {
    const std::int32_t c = Circle(cx, cy, r, s, e);
    f.EnIro[c] = 255;
    f.EnSenshu[c] = 1;
    f.EnJoutai[c] = kJoutaiPlain;
    return c;
  }
  std::vector<std::int32_t> NewLineIds() const {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kJoutaiNew) out.push_back(i);
    return out;
  }
  std::vector<LineEnds> NewLines() const {
    std::vector<LineEnds> out;
    for (std::int32_t i : NewLineIds())
      out.push_back({f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]});
    return out;
  }
  std::vector<std::int32_t> NewArcIds() const {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] == kJoutaiNew) out.push_back(i);
    return out;
  }
  std::vector<ArcData> NewArcs() const {
    std::vector<ArcData> out;
    for (std::int32_t i : NewArcIds())
      out.push_back({f.EnCX[i], f.EnCY[i], f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]});
    return out;
  }
  // True when some new line joins the two points (either order).
  bool HasLine(double x1, double y1, double x2, double y2, double tol = 1e-6) const {
    for (const LineEnds& l : NewLines()) {
      const bool same = std::fabs(l.x1 - x1) < tol && std::fabs(l.y1 - y1) < tol &&
                        std::fabs(l.x2 - x2) < tol && std::fabs(l.y2 - y2) < tol;
      const bool swapped = std::fabs(l.x1 - x2) < tol && std::fabs(l.y1 - y2) < tol &&
                           std::fabs(l.x2 - x1) < tol && std::fabs(l.y2 - y1) < tol;
      if (same || swapped) return true;
    }
    return false;
  }
  bool HasArc(double cx, double cy, double r, double s, double e, double tol = 1e-6) const {
    for (const ArcData& a : NewArcs())
      if (std::fabs(a.cx - cx) < tol && std::fabs(a.cy - cy) < tol && std::fabs(a.r - r) < tol &&
          std::fabs(a.start - s) < tol && std::fabs(a.end - e) < tol)
        return true;
    return false;
  }

  TextBox bx{"Textx"}, by{"Texty"}, br{"Textr"};
};

}  // namespace vn::test
