// A main window on a recording canvas in the manual cutting-path mode, with the figures of the
// path tests, a back-plot of the path and a point-in-outline test of the drawing's own.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "nc/nc_path.h"
#include "outline/outline_harness.h"
#include "select/pick_list_ops.h"
#include "state/kinds.h"

namespace vn::test {

inline constexpr std::int32_t kMagentaC = 0xFF00FF;
inline constexpr std::int32_t kWhiteC = 0xFFFFFF;
inline constexpr double kPiT = 3.14159265358979;

// One path element as the test expects it.
struct Element {
  double idou = 0, kind = 0;
  double x = 0, y = 0;
  double r = 0, start = 0, sweep = 0;
};
inline Element Rapid(double x, double y, double kind = 0) { return {1, kind, x, y}; }
inline Element Lead(double x, double y, double kind) { return {0, kind, x, y}; }
inline Element Cut(double x, double y) { return {0, 0, x, y}; }
inline Element ArcCut(double x, double y, double r, double start, double sweep, double kind = 0) {
  return {0, kind, x, y, r, start, sweep};
}

class NcHarness : public OutlineHarness {
 public:
  using OutlineHarness::PlainLine;
  using OutlineHarness::Rectangle;

 protected:
  void SetUp() override {
    OutlineHarness::SetUp();
    NcPathClear(f);
    f.NcMode = NcMode::Manual;
    f.NcKishu = NcKishu::Mitsubishi;
    for (TextBox* box : {f.Textx, f.Texty, f.Textr}) box->SetVisible(true);
    f.Textx->SetText("0");
    f.Texty->SetText("3");
  }

 public:
  // A new case: the picks of the last one let go, empty tables, an empty path.
  void Fresh() {
    SenhozonClear(f);
    EnhozonClear(f);
    TenhozonClear(f);
    Empty();
    NcPathClear(f);
    f.NcMJointNagasa = 0;
    f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
  }

 public:
  std::int32_t Arc(double cx, double cy, double r, double s, double e, std::int32_t colour,
                   std::uint8_t type = 0) {
    const std::int32_t i = PlainArc(cx, cy, r, s, e, colour);
    f.EnSenshu[i] = type;
    return i;
  }
  // The upper half circle about (50, 0), radius 10, closed by the line from (40, 0) to (60, 0).
  void DShape(std::int32_t colour) {
    Arc(50, 0, 10, 0, 180, colour);
    PlainLine(40, 0, 60, 0, colour);
  }
  // A slot: lines y = 0 and y = 20 from x 10 to 50, half circles of radius 10 at both ends.
  void Slot(std::int32_t colour) {
    PlainLine(10, 0, 50, 0, colour);
    Arc(50, 10, 10, 270, 90, colour);
    PlainLine(50, 20, 10, 20, colour);
    Arc(10, 10, 10, 90, 270, colour);
  }

  // A left click of the manual mode at (x, y), through the canvas.
  void Click(double x, double y) {
    Press(kLeftButton, static_cast<float>(x), static_cast<float>(y));
  }

  long long Count() const { return static_cast<long long>(f.NcPathKazu); }
  std::vector<Element> Path(long long from = 1) const {
    std::vector<Element> out;
    for (long long k = from; k <= Count(); ++k)
      out.push_back({f.NcIdou[k], f.NcShurui[k], f.NcXSuuchi[k], f.NcYSuuchi[k], f.NcHankei[k],
                     f.NcKaishiKaku[k], f.NcKakudo[k]});
    return out;
  }

  // The arc element k worked out from where it starts: its centre from the end before, its
  // radius and start angle, then its end over its sweep.
  void ArcEnd(long long k, double& cx, double& cy, double& ex, double& ey) const {
    const double r = f.NcHankei[k], a = f.NcKaishiKaku[k], s = f.NcKakudo[k];
    cx = f.NcXSuuchi[k - 1] - r * std::cos(a);
    cy = f.NcYSuuchi[k - 1] - r * std::sin(a);
    ex = cx + r * std::cos(a + s);
    ey = cy + r * std::sin(a + s);
  }

  // Whether (x, y) lies inside the plain outline of the drawing, by the crossings of a ray to
  // the right with its lines and arcs.
  bool InsideDrawing(double x, double y) const {
    int crossings = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] == kJoutaiErased) continue;
      const double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
      if ((y1 > y) == (y2 > y)) continue;
      if (x1 + (y - y1) * (x2 - x1) / (y2 - y1) > x) ++crossings;
    }
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (f.EnJoutai[i] == kJoutaiErased) continue;
      const double cx = f.EnCX[i], cy = f.EnCY[i], r = f.EnR[i];
      const double dy = y - cy;
      if (std::fabs(dy) >= r) continue;
      const double h = std::sqrt(r * r - dy * dy);
      for (double px : {cx + h, cx - h}) {
        if (px <= x) continue;
        double ang = std::atan2(dy, px - cx) * 180 / kPiT;
        if (ang < 0) ang += 360;
        double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
        const bool on = s < e ? (ang >= s && ang < e) : (ang >= s || ang < e);
        if (on) ++crossings;
      }
    }
    return crossings % 2 == 1;
  }
};

}  // namespace vn::test
