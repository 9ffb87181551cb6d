// A main window on a recording canvas with helpers that store plain (state 1) lines, arcs and
// points in a given colour and line type, for the closed-outline tests.
#pragma once

#include <vector>

#include "canvas/canvas_harness.h"

namespace vn::test {

inline constexpr std::int32_t kYellowC = 0x00FFFF;
inline constexpr std::int32_t kGreenC = 0x00FF00;
inline constexpr std::int32_t kCyanC = 0xFFFF00;
inline constexpr std::int32_t kRedC = 0x0000FF;

class OutlineHarness : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    Empty();
  }
  // Empty tables that hand out indices from 1.
  void Empty() {
    HairetsuShokika(f);
    f.SenKazu = f.EnKazu = f.TenKazu = f.JMojiKazu = 0;
    f.SenSaigo = f.EnSaigo = f.TenSaigo = f.MojiKazu = 0;
  }
  std::int32_t PlainLine(double x1, double y1, double x2, double y2, std::int32_t colour = kYellowC,
                         std::uint8_t type = 0) {
    SenStockPub(f, x1, y1, x2, y2, colour, type);
    f.SenJoutai[f.StockNo] = kJoutaiPlain;
    f.SenIro[f.StockNo] = colour;
    f.SenSenshu[f.StockNo] = type;
    return f.StockNo;
  }
  std::int32_t PlainArc(double cx, double cy, double r, double s, double e,
                        std::int32_t colour = kYellowC) {
    const std::int32_t i = Circle(cx, cy, r, s, e);
    f.EnJoutai[i] = kJoutaiPlain;
    f.EnIro[i] = colour;
    return i;
  }
  // The closed rectangle (x0, y0)-(x1, y1) as four plain lines, bottom, right, top, left.
  void Rectangle(double x0, double y0, double x1, double y1, std::int32_t colour = kYellowC) {
    PlainLine(x0, y0, x1, y0, colour);
    PlainLine(x1, y0, x1, y1, colour);
    PlainLine(x1, y1, x0, y1, colour);
    PlainLine(x0, y1, x0, y0, colour);
  }
  // Picks line i (else circle k) as the candidate of a click.
  void PickLine(std::int32_t i) {
    f.SenKouho[0] = i;
    f.EnKouho[0] = 0;
  }
  void PickArc(std::int32_t k) {
    f.SenKouho[0] = 0;
    f.EnKouho[0] = k;
  }
  // A plain text at (x, y).
  std::int32_t AddTextAt(double x, double y) {
    const std::int32_t i = ++f.JMojiKazu;
    redim_texts(f, i);
    f.MojiKazu = i;
    f.JMojiTable[i].X = x;
    f.JMojiTable[i].Y = y;
    f.JMojiTable[i].Text = "A";
    f.JMojiTable[i].Joutai = 1;
    f.JMojiTable[i].Takasa = 5;
    f.JMojiTable[i].HabaHi = 1;
    return i;
  }
  std::string Prompt() const { return f.Text1->Text(); }

  // One element of a traced outline: its kind, entity and where the traversal enters and
  // leaves it.
  struct TracedElement {
    std::uint8_t kind;
    std::int32_t index;
    double sx, sy, ex, ey;
  };
  // The closed outline the trace would have left, element by element in traversal order.
  void SetTracedLoop(const std::vector<TracedElement>& els) {
    f.LoopGenzai.Fresh(static_cast<long long>(els.size()));
    for (std::size_t i = 0; i < els.size(); ++i) {
      LoopRecord& r = f.LoopGenzai[static_cast<long long>(i)];
      r.Shurui = els[i].kind;
      r.Bangou = els[i].index;
      r.HajimeX = els[i].sx;
      r.HajimeY = els[i].sy;
      r.OwariX = els[i].ex;
      r.OwariY = els[i].ey;
    }
    f.LoopKazu = static_cast<std::int32_t>(els.size());
    f.LoopTojiFlag = LoopTojiFlag::Closed;
  }
};

}  // namespace vn::test
