// A branch pipe meeting a main pipe: the branch's shell unrolled (kind 2) and the main pipe's
// shell with the hole the branch cuts into it (kind 3). Both work in one frame: the main pipe's
// axis is the a axis, h points up and y across, so that the main pipe's surface of radius P is
// y² + h² = P². The branch axis passes through O = (0, e, 0) in the direction
// u = (cos A, 0, sin A); the branch generator θ of a surface of radius ρ runs parallel to u
// through O + ρ cos θ (sin A, 0, −cos A) + ρ sin θ (0, 1, 0), θ = 0 lying in the plane of the two
// axes on the +a side of the branch axis.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

// What both kinds read of the development parameters.
struct BranchInputs {
  double sd = 0, d = 0, a = 0, e = 0, tm = 0;
  double t = 0;  // the branch's wall, as a single-precision value
  int n = 0;     // the division count
  int m = 0;     // the intervals round the branch, 2N
  double dth = 0;
  double sin_a = 0, tan_a = 0;
};

// False when the division count leaves nothing to draw. The lengths divide by the sine and the
// tangent of the angle: an angle that makes either 0 is a division by zero.
bool read_inputs(const Form1& f, BranchInputs& in) {
  in.sd = f.TenkaiSD;
  in.d = f.TenkaiD;
  in.a = f.TenkaiU1;
  in.e = f.TenkaiS1;
  in.tm = f.TenkaiS2;
  in.t = static_cast<float>(f.TenkaiItaatu);
  in.n = ToInt32(f.TenkaiBunkatu.Number());
  in.sin_a = std::sin(in.a);
  in.tan_a = std::tan(in.a);
  if (in.n < 2) return false;
  if (in.sin_a == 0 || in.tan_a == 0) RaiseError(kErrDivisionByZero);
  in.m = 2 * in.n;
  in.dth = kTwoPi / in.m;
  return true;
}

// The branch's inner radius, its wall doubled in single precision.
double inner_radius(const BranchInputs& in) {
  return (in.sd - static_cast<float>(2 * static_cast<float>(in.t))) / 2;
}

// Where generator θ of radius ρ meets the main surface of radius P: its height above the main
// axis, or 0 for a generator passing beside the main pipe (it is cut at the axis level).
double meeting_height(double e, double rho, double p, double theta) {
  const double y = e + rho * std::sin(theta);
  return std::sqrt(std::max(p * p - y * y, 0.0));
}

void line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenStock(f);
}

}  // namespace

void SoukanTenkaizu(Form1& f) {
  BranchInputs in;
  if (!read_inputs(f, in)) return;
  const double g = f.TenkaiU2;
  const int m = in.m;
  const double dth = in.dth;
  const double dd = DevelopedDiameter(f, in.sd - in.t);
  const double width = kPi * dd, dx = width / m;
  const double ro = in.sd / 2, ri = inner_radius(in);
  const double po = in.d / 2, p_inner = (in.d - 2 * in.tm) / 2;
  const double p = f.SoukanKijun == SoukanKijun::MainInnerBranchOuter ||
                           f.SoukanKijun == SoukanKijun::MainInnerBranchShortest
                       ? p_inner
                       : po;
  const bool shortest = f.SoukanKijun == SoukanKijun::MainOuterBranchShortest ||
                        f.SoukanKijun == SoukanKijun::MainInnerBranchShortest;

  // The length of generator θ from the main pipe to the far end.
  auto length = [&](double rho, double theta) {
    const double z = meeting_height(in.e, rho, p, theta);
    return g - rho * std::cos(theta) / in.tan_a - z / in.sin_a;
  };
  std::vector<Vec2> edge(m + 1);
  for (int i = 0; i <= m; ++i) {
    const double theta = i * dth;
    double z = length(ro, theta);
    if (shortest) z = std::min(z, length(ri, theta));
    edge[i] = {i * dx, z};
  }

  f.PenIro = kMagenta;
  line(f, width / 4, edge[m / 4].y, width / 4, 0);
  line(f, width / 2, 0, width / 2, edge[m / 2].y);
  line(f, 3 * width / 4, edge[3 * m / 4].y, 3 * width / 4, 0);

  f.PenIro = kYellow;
  line(f, 0, 0, 0, edge[0].y);
  line(f, width, 0, width, edge[m].y);
  line(f, 0, 0, width, 0);
  StoreArcChain(f, edge);
}

void SoukanAnaTenkaizu(Form1& f) {
  BranchInputs in;
  if (!read_inputs(f, in)) return;
  const double h = f.TenkaiH;
  const int m = in.m;
  const double dth = in.dth;
  const double dn = DevelopedDiameter(f, in.d - in.tm);
  const double width = kPi * dn;
  const std::uint8_t option = f.SoukanAnaKijun;
  const double rho = option == SoukanAnaKijun::BranchInnerMainOuter ||
                             option == SoukanAnaKijun::BranchInnerMainInner
                         ? inner_radius(in)
                         : in.sd / 2;
  const double p = option == SoukanAnaKijun::BranchOuterMainInner ||
                           option == SoukanAnaKijun::BranchInnerMainInner
                       ? (in.d - 2 * in.tm) / 2
                       : in.d / 2;

  // The branch axis's contact point on the surface that cuts the hole, and on the developed one.
  const double z0 = std::sqrt(std::max(p * p - in.e * in.e, 0.0));
  const double phi0 = Atn2(in.e, z0);
  const double s0 = phi0 * dn / 2;
  const double zn = std::sqrt(std::max(dn * dn / 4 - in.e * in.e, 0.0));
  const double c = h - zn / in.tan_a;
  const double shift = (zn - z0) / in.tan_a;

  // Hole point i: along the pipe from the contact point (towards −a), round the pipe from it
  // (towards −y) on the developed diameter.
  std::vector<double> along(m + 1), round(m + 1);
  for (int i = 0; i <= m; ++i) {
    const double theta = i * dth;
    const double y = in.e + rho * std::sin(theta);
    const double z = meeting_height(in.e, rho, p, theta);
    along[i] = (z0 - z) / in.tan_a - rho * std::cos(theta) / in.sin_a;
    round[i] = (phi0 - Atn2(y, z)) * dn / 2;
  }
  along[0] = -rho / in.sin_a;
  along[m / 2] = rho / in.sin_a;
  round[0] = 0;
  std::vector<Vec2> hole(m + 1);
  for (int i = 0; i <= m; ++i) hole[i] = {round[i], shift + along[i]};
  const double top = 1.5 * along[m / 2];

  f.PenIro = kMagenta;
  f.PenSenshu = kDrawStyleSolid;
  line(f, 0, shift + along[0], 0, shift + along[m / 2]);
  line(f, round[m / 4] - 10, shift, round[3 * m / 4] + 10, shift);
  f.PenSenshu = kDrawStyleDashDot;
  line(f, s0, -c, s0, top);
  line(f, s0 - width / 2, 0, s0 + width / 2, 0);
  f.PenSenshu = kDrawStyleSolid;

  f.PenIro = kGreen;
  StoreArcChain(f, hole);

  f.PenIro = kYellow;
  const double xl = s0 - width / 2, xr = s0 + width / 2;
  line(f, xl, -c, xl, top);
  line(f, xl, -c, xr, -c);
  line(f, xr, -c, xr, top);
  line(f, xl, top, xr, top);
}

}  // namespace vn
