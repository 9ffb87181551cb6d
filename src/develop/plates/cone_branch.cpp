// A cylindrical branch pipe meeting a cone: where each generator of the branch meets the cone's
// outer surface gives the branch's cut edge, unrolled above the x axis, and the hole in the whole
// cone's sector, laid out below the drawing origin.
#include <cmath>
#include <vector>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

// The cone (apex at height h over the origin, base angle psi) and the branch axis in the frame
// of the cone: heights z up from the base, the branch on the side of negative x, its axis the
// line y = u, z = zc + k x.
struct Branch {
  double h, tan_psi;
  double u, k, tan_f, cos_f;
  double zc, lh;  // lh: along the axis from the plane x = 0 to the end face
};

struct Meeting {
  double x, y, zr;  // zr: the height below the apex, negative
  double length;    // along the generator from the end face
};

// The root of a x^2 + b x + c = 0 on the branch's side: (-b + sqrt w) / 2a, written so that it
// keeps its digits as a goes to 0 and becomes the one root of the linear equation at a = 0 (a
// branch as steep as the cone's side). A generator that misses the cone is taken as touching it.
double branch_root(double a, double b, double c) {
  const double w = b * b - 4 * a * c;
  if (a == 0) return b != 0 ? -c / b : 0;
  if (w < 0) return -b / (2 * a);
  if (b > 0) return 2 * c / (-b - std::sqrt(w));
  return (-b + std::sqrt(w)) / (2 * a);
}

// The branch generator of radius rho at the division angle theta meets the cone.
Meeting meet(const Branch& g, double rho, double theta) {
  Meeting m;
  m.y = g.u - rho * std::sin(theta);
  const double z0 = g.zc + rho * std::cos(theta) / g.cos_f - g.h;
  const double tp2 = g.tan_psi * g.tan_psi;
  m.x = branch_root(g.k * g.k - tp2, 2 * g.k * z0, z0 * z0 - tp2 * m.y * m.y);
  m.zr = z0 + g.k * m.x;
  const double s = std::copysign(std::sqrt(m.x * m.x + (g.k * m.x) * (g.k * m.x)), m.x);
  m.length = s + g.lh - rho * std::cos(theta) * g.tan_f;
  return m;
}

void store_line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenStock(f);
}

int nearest_whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

}  // namespace

void EnsuiEdaTenkaizu(Form1& f) {
  const double sd = f.TenkaiSD, d = f.TenkaiD, h = f.TenkaiH;
  const double hd = f.TenkaiS1, l1 = f.TenkaiS2, t = f.TenkaiItaatu, tc = f.TenkaiPipeR;
  const int n = static_cast<int>(f.TenkaiBunkatu.Number());
  if (n < 4 || !(d > 0)) return;

  const double psi = std::atan(2 * h / d);
  const double tan_psi = std::tan(psi), cos_psi = std::cos(psi);
  Branch g;
  g.h = h;
  g.tan_psi = tan_psi;
  g.u = f.TenkaiU1;
  const double fa = Radians(f.TenkaiU2);
  g.tan_f = std::tan(fa);
  g.cos_f = std::cos(fa);
  g.k = -g.tan_f;
  const double r_hd = d / 2 - hd / tan_psi;
  g.zc = hd - r_hd * g.tan_f;
  g.lh = r_hd / g.cos_f + l1;

  const double rho_out = sd / 2, rho_in = sd / 2 - t;
  const bool shortest = f.SoukanKijun == SoukanKijun::MainOuterBranchShortest;
  std::vector<Vec2> cut(n + 1), hole(n + 1);
  const double rn = DevelopedDiameter(f, sd - t) / 2;
  const double c = 2 * kPi * rn;
  for (int i = 0; i <= n; ++i) {
    const double theta = i * (2 * kPi) / n;
    const Meeting outer = meet(g, rho_out, theta);
    Meeting at = outer;
    double y = outer.length;
    if (shortest) {
      at = meet(g, rho_in, theta);
      if (!(outer.length < at.length)) y = at.length;
    }
    cut[i] = {i * c / n, y};
    // On the cone's middle surface, the azimuth from the branch's side shrunk by the fan.
    const double beta = Atn2(-at.y, -at.x);
    const double rho_c =
        std::sqrt(at.zr * at.zr + (at.zr * (d / 2) / h) * (at.zr * (d / 2) / h)) - tan_psi * tc / 2;
    const double delta = beta * cos_psi;
    hole[i] = {rho_c * std::sin(delta), -rho_c * std::cos(delta)};
  }

  const double rc = (d / 2) / cos_psi - tan_psi * tc / 2;
  const double half = 180 * cos_psi;  // the sector's half angle, degrees
  const int q1 = nearest_whole(n / 4.0), q2 = nearest_whole(n / 2.0);
  const int q3 = nearest_whole(3 * (n / 4.0));

  f.PenIro = kMagenta;
  store_line(f, c / 4, 0, c / 4, cut[q1].y);
  store_line(f, c / 2, 0, c / 2, cut[q2].y);
  store_line(f, 3 * c / 4, 0, 3 * c / 4, cut[q3].y);
  f.PenIro = kYellow;
  store_line(f, 0, 0, c, 0);
  store_line(f, 0, 0, 0, cut[0].y);
  store_line(f, c, 0, c, cut[n].y);
  StoreArcChain(f, cut);

  f.PenIro = kMagenta;
  store_line(f, 0, 0, 0, -rc);
  for (int q : {q2, q1, q3}) store_line(f, 0, 0, hole[q].x, hole[q].y);
  f.PenIro = kYellow;
  const double sa = std::sin(RadiansDividedFirst(half)), ca = std::cos(RadiansDividedFirst(half));
  store_line(f, 0, 0, -rc * sa, -rc * ca);
  store_line(f, 0, 0, rc * sa, -rc * ca);
  set_pen_arc(f, 0, 0, rc, 270 - half, 270 + half);
  EnStock(f);
  StoreArcChain(f, hole);
}

}  // namespace vn
