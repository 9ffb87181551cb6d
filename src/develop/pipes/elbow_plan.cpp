// The lobster-back elbow figure: picks and values to the builder, then the plan in the pen's
// style (the figure kind makes the stores take the pen's colour and line type).
#include "develop/pipes/elbow_plan.h"

#include <cmath>
#include <cstdint>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/segment_store.h"
#include "solid/elbow_pieces.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

// The rows of the work block: each line of the plan starts at its own row of 50 vertices.
constexpr int kCentreRow = 0;
constexpr int kSurfaceRows[] = {50, 100, 150, 200};
constexpr int kInsideOuterRow = 50, kOutsideOuterRow = 200;
constexpr int kArcCentre = 249, kArcStart = 250;

// The largest point of Pick3DTen written here.
constexpr int kLastPickPoint = 21;

void put_pick(Form1& f, int point, double x, double y) {
  if (f.Pick3DTen.size() < 3 * (kLastPickPoint + 1))
    f.Pick3DTen.resize(3 * (kLastPickPoint + 1), 0.0);
  f.Pick3DTen[3 * point] = x;
  f.Pick3DTen[3 * point + 1] = y;
}

void segment(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenbunStock(f);
}

void vertex_segment(Form1& f, const Block3DRecord& b, int from, int to) {
  segment(f, b.Chouten[from].X, b.Chouten[from].Y, b.Chouten[to].X, b.Chouten[to].Y);
}

void draw_plan(Form1& f, double n, double r) {
  const Block3DRecord& b = f.Block3DTable[kEbikanBlock];
  for (int i = 0; i <= n - 1; ++i) {
    f.PenIro = f.GenzaiIro;
    f.PenSenshu = kDrawStyleDashDot;
    vertex_segment(f, b, kCentreRow + i, kCentreRow + i + 1);
    f.PenSenshu = kDrawStyleSolid;
    for (int row : kSurfaceRows) vertex_segment(f, b, row + i, row + i + 1);
  }
  // The joints, the first and the last being the elbow's two end lines.
  for (int i = 0; i <= n; ++i) vertex_segment(f, b, kInsideOuterRow + i, kOutsideOuterRow + i);

  f.PenSenshu = kDrawStyleDashDot;
  f.PenIro = kWhite;
  const double cx = b.Chouten[kArcCentre].X, cy = b.Chouten[kArcCentre].Y;
  const double start = b.Chouten[kArcStart].Z, end = b.Chouten[kArcCentre].Z;
  set_pen_arc(f, cx, cy, r, start, end);
  EnStock(f);
  for (double a : {start, end}) {
    const double rad = RadiansDividedFirst(a);
    segment(f, cx, cy, cx + r * std::cos(rad), cy + r * std::sin(rad));
  }
}

}  // namespace

void EbikanZuWith(Form1& f, const ElbowPiecesBuilder& build) {
  put_pick(f, 20, f.SenhozonX[0], f.SenhozonY[0]);
  put_pick(f, 21, f.SenhozonX[1], f.SenhozonY[1]);

  const double n = BoxNumber(f.Textx);
  const double od = BoxNumber(f.Texty);
  const double t = BoxNumber(f.textk);
  const double r = BoxNumber(f.Textx2);
  // A wall thickness lies between none and the whole radius.
  if (n > 48 || n < 3 || od <= 0 || t < 0 || t > od / 2 || r <= 0) return;

  const std::int32_t first = f.Senhozon[0], second = f.Senhozon[1];
  put_pick(f, 1, f.SenX1[first], f.SenY1[first]);
  put_pick(f, 2, f.SenX2[first], f.SenY2[first]);
  put_pick(f, 3, f.SenX1[second], f.SenY1[second]);
  put_pick(f, 4, f.SenX2[second], f.SenY2[second]);

  if (!build(f, static_cast<float>(od), r, n, static_cast<float>(t))) return;
  draw_plan(f, n, r);
}

void EbikanZu(Form1& f) { EbikanZuWith(f, Ebikan3DSet); }

}  // namespace vn
