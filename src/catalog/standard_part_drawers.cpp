// The drawers of the standard parts that are not rolled sections: a steel pipe's section, a pipe
// elbow and a hexagon bolt in side view, a pipe flange in plan. Each reads its dimensions from
// SteelSection at every call and stores every entity on its own.
#include <algorithm>
#include <cmath>

#include "base/color.h"
#include "base/numeric.h"
#include "catalog/standard_parts.h"
#include "catalog/steel_sections.h"
#include "geometry/circles.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

void circle(Form1& f, double cx, double cy, double r, double start = 0, double end = 360) {
  set_pen_arc(f, cx, cy, r, start, end);
  EnStock(f);
}

// The outline after a centre line goes back to the current colour and the canvas's line type.
void current_pen(Form1& f) {
  f.PenSenshu = canvas_line_type(f);
  f.PenIro = f.GenzaiIro;
}

}  // namespace

void KoukanHaichi(Form1& f, double& x, double& y) {
  const double ro = SteelSection.ZaiR, w = SteelSection.ZaiT1;
  circle(f, x, y, ro);
  circle(f, x, y, ro - w);  // a wall as thick as the radius leaves no bore to store
}

// The elbow leaves its first end face at (x, y) upwards and bends to the left about (x - R, y).
void ElboHaichi(Form1& f, double& x, double& y) {
  const double theta = SteelSection.ZaiB, ro = SteelSection.ZaiR, R = SteelSection.ZaiR2;
  f.PenShuuryouKaku = theta;
  if (R == 0) return;
  const double cx = x - R, cy = y;
  f.PenIro = kCyan;
  f.PenSenshu = kDrawStyleDashDot;
  circle(f, cx, cy, R, 0, theta);
  current_pen(f);
  circle(f, cx, cy, R - ro, 0, theta);
  circle(f, cx, cy, R + ro, 0, theta);
  stock_line(f, x - ro, y, x + ro, y);
  const double phi = Radians(theta);
  const double c = std::cos(phi), s = std::sin(phi);
  stock_line(f, cx + (R - ro) * c, cy + (R - ro) * s, cx + (R + ro) * c, cy + (R + ro) * s);
}

// Side view across the corners of the head, axis along x: (x, y) is the middle of the head's
// bearing face, the shank runs to x + L, the head lies to the left.
void BoltHaichi(Form1& f, double& x, double& y) {
  const double d = SteelSection.ZaiA, L = SteelSection.ZaiR, S = SteelSection.ZaiR2;
  if (d == 0 || L == 0 || S == 0) return;
  const double e = 1.83 * d;                // the head across its corners
  const double k = 0.7 * d;                 // the head's height
  const double c = 0.15 * d;                // end chamfer and thread depth
  const double u = 1.732 * c;               // thread run-out at 30°
  const double qx = x - 0.7 * d + 1.5 * d;  // centre of the middle face's chamfer curve
  const double beta = ArcCos(1.0 / 3);
  const double xq = qx - d / 2 * std::tan(beta);  // where that curve meets y ± d/2
  const double g = (1.83 * d - d) / 4;
  const double r = d / 2, end = x + L;

  f.PenSenshu = kDrawStyleDashDot;
  f.PenIro = kCyan;
  stock_line(f, x - d, y, end + d, y);
  current_pen(f);
  stock_line(f, xq, y - r, end - c, y - r);
  stock_line(f, end, y - r + c, end - c, y - r);
  stock_line(f, end, y - r + c, end, y + r - c);
  stock_line(f, end - c, y + r, end, y + r - c);
  stock_line(f, end - c, y + r, xq, y + r);
  stock_line(f, end - S, y - r, end - S, y + r);
  stock_line(f, end, y + r - c, end - S, y + r - c);
  stock_line(f, end - S - u, y + r, end - S, y + r - c);
  stock_line(f, end, y - r + c, end - S, y - r + c);
  stock_line(f, end - S - u, y - r, end - S, y - r + c);
  stock_line(f, xq, y - e / 2, x, y - e / 2);
  stock_line(f, x, y + e / 2, x, y - e / 2);
  stock_line(f, x, y + e / 2, xq, y + e / 2);
  stock_line(f, end - c, y - r, end - c, y + r);
  const double start = Degrees(kPi / 2 + beta);
  circle(f, qx, y, 1.5 * d, start, start + Degrees(2 * (kPi / 2 - beta)));
  // The chamfer curves of the outer faces run through their first and middle points, which the
  // three-point arc takes from the first two point markers.
  auto three_point_arc = [&f](double x1, double y1, double x2, double y2, double x3, double y3) {
    f.BatuTenX[0] = x1;
    f.BatuTenY[0] = y1;
    f.BatuTenX[1] = x2;
    f.BatuTenY[1] = y2;
    SantenEnko(f, x3, y3);
  };
  three_point_arc(xq, y - r, x - k, y - r - g, xq, y - e / 2);
  three_point_arc(xq, y + e / 2, x - k, y + r + g, xq, y + r);
  stock_line(f, x - k, y + r + g, x - k, y - r - g);
}

// Plan view about the pipe's centre (x, y); the circles carry their own colours and line types
// whatever the current ones are.
void FrangHaichi(Form1& f, double& x, double& y) {
  const SteelSectionRecord& s = SteelSection;
  const double Dp = s.ZaiB, Df = s.ZaiR, P = s.ZaiR2, h = s.ZaiT2, n = s.ZaiT1;
  f.PenIro = kCyan;
  f.PenSenshu = kDrawStyleSolid;
  circle(f, x, y, Df / 2);
  f.PenIro = kGreen;
  circle(f, x, y, Dp / 2);
  f.PenIro = kWhite;
  f.PenSenshu = kDrawStyleDashDot;
  circle(f, x, y, P / 2);
  f.PenIro = kGreen;
  f.PenSenshu = kDrawStyleSolid;
  // No flange of the catalogue has fewer than four holes; a count below one draws none rather
  // than dividing by it.
  if (!(n >= 1)) return;
  const float delta = static_cast<float>(kTwoPi / n);
  const int last = static_cast<int>(std::min(255.0, RoundHalfEven(n - 1)));
  for (int i = 0; i <= last; ++i) {
    const double a = i * static_cast<double>(delta);
    circle(f, x + P / 2 * std::cos(a), y + P / 2 * std::sin(a), h / 2);
  }
}

}  // namespace vn
