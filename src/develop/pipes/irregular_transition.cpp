// The irregular transition between two pipe openings of different diameters, each an ellipse in
// an inclined plane: half the shell developed by triangulation between its two edges, on the
// plate's mid-thickness surface.
#include "develop/pipes/irregular_transition.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "base/scoped_set.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "kernel/vec.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "select/intersections.h"
#include "state/form1.h"

namespace vn {

namespace {

struct Openings {
  double sd, d, h, u1, u2, s1, s2;
};

struct P3 {
  double x, y, z;
};

double distance(P3 a, P3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The widths of the two openings projected on the plane of symmetry and their rises across it.
struct Widths {
  double A, a, B, b;
};
Widths widths(const Openings& o) {
  Widths w;
  w.A = o.d * std::cos(o.s2) / std::cos(o.s1);
  w.a = o.sd * std::cos(o.u2) / std::cos(o.u1);
  w.B = w.A * std::tan(o.s2);
  w.b = w.a * std::tan(o.u2);
  return w;
}

// The openings of the mid-thickness surface: each generator in the plane of symmetry is moved
// outwards by half the thickness. With no thickness the openings stay exactly as typed (the
// single-precision steps of the correction would otherwise tilt them by rounding noise).
Openings mid_thickness(const Openings& o, double t) {
  if (t == 0) return o;
  const Widths w = widths(o);
  const IkeiSideHeights sides = IkeiSides(o.sd, o.d, o.h, o.u1, o.u2, o.s1, o.s2);
  const double phi0 = std::atan(((w.A - w.a) / 2) / sides.h0);
  const double phipi = std::atan(((w.A - w.a) / 2) / sides.hpi);
  const double grow = (t / 2) * (std::cos(phi0) + std::cos(phipi));
  const double wt = w.a + grow;
  const double wb = static_cast<float>(w.A + grow);
  const double thu =
      static_cast<float>(Atn2(w.b - (t / 2) * std::sin(phi0) + (t / 2) * std::sin(phipi), wt));
  const double ths = Atn2(w.B + (t / 2) * std::sin(phi0) - (t / 2) * std::sin(phipi), wb);
  Openings m;
  m.h = sides.h0 + (wt / 2) * std::tan(thu) + (wb / 2) * std::tan(ths);
  // A negative thickness larger than an opening can push the cosine's argument past -1.
  m.u1 = ArcCos(std::max(-1.0, std::cos(thu) * (o.sd + t) / wt));
  m.s1 = ArcCos(std::max(-1.0, (o.d + t) * std::cos(ths) / wb));
  m.u2 = thu;
  m.s2 = ths;
  m.d = wb * std::cos(m.s1) / std::cos(m.s2);
  m.sd = wt * std::cos(m.u1) / std::cos(m.u2);
  return m;
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }


// The farther of the two ends of an end generator as seen from the apex, as a direction.
Vec2 away_from(Vec2 c, Vec2 p, Vec2 q) {
  const Vec2 u{p.x - c.x, p.y - c.y}, v{q.x - c.x, q.y - c.y};
  return std::hypot(u.x, u.y) >= std::hypot(v.x, v.y) ? u : v;
}

}  // namespace

IkeiSideHeights IkeiSides(double sd, double d, double h, double u1, double u2, double s1,
                          double s2) {
  const Widths w = widths({sd, d, h, u1, u2, s1, s2});
  return {h - w.B / 2 - w.b / 2, h + w.B / 2 + w.b / 2};
}

void IkeiTenkaizu(Form1& f) {
  const int n = static_cast<int>(f.TenkaiBunkatu.Number());
  if (n < 2) return;
  const double t = static_cast<float>(f.TenkaiItaatu);
  const Openings o = mid_thickness(
      {f.TenkaiSD, f.TenkaiD, f.TenkaiH, f.TenkaiU1, f.TenkaiU2, f.TenkaiS1, f.TenkaiS2}, t);
  const double R = o.d / 2, r = o.sd / 2;
  const int m = 2 * n;
  const double step = kTwoPi / m;

  // The opening points over half a turn and one more, for the last diagonal.
  std::vector<P3> pb(n + 2), pt(n + 2);
  for (int i = 0; i <= n + 1; ++i) {
    const double th = i * step;
    pb[i] = {R * std::cos(th) * std::cos(o.s2) / std::cos(o.s1), R * std::sin(th),
             R * std::cos(th) * std::sin(o.s2) / std::cos(o.s1)};
    pt[i] = {r * std::cos(th) * std::cos(o.u2) / std::cos(o.u1), r * std::sin(th),
             o.h - r * std::cos(th) * std::sin(o.u2) / std::cos(o.u1)};
  }
  std::vector<double> l1(n + 1), l2(n + 1), sb(n), st(n);
  for (int i = 0; i <= n; ++i) {
    l1[i] = distance(pt[i], pb[i]);
    l2[i] = distance(pt[i + 1], pb[i]);
  }
  const double tan_s1 = std::tan(o.s1), tan_u1 = std::tan(o.u1);
  for (int i = 0; i < n; ++i) {
    const double sn = std::sin(i * step);
    sb[i] = (kPi * o.d / m) * std::sqrt(1 + tan_s1 * tan_s1 * sn * sn);
    st[i] = (kPi * o.sd / m) * std::sqrt(1 + tan_u1 * tan_u1 * sn * sn);
  }

  // Triangulation: each cell is laid out to the right of the generator before it.
  std::vector<Vec2> b(n + 1), tp(n + 1);
  b[0] = {0, 0};
  tp[0] = {0, l1[0]};
  for (int i = 0; i < n; ++i) {
    tp[i + 1] = tp[i];
    EnEnKouten(b[i].x, b[i].y, tp[i].x, tp[i].y, st[i], l2[i], 0, tp[i + 1].x, tp[i + 1].y);
    b[i + 1] = b[i];
    EnEnKouten(b[i].x, b[i].y, tp[i + 1].x, tp[i + 1].y, l1[i + 1], sb[i], 0, b[i + 1].x,
               b[i + 1].y);
  }
  // The check keeps the shell's sides apart; should anything still come out undefined, nothing
  // is drawn rather than a pattern with holes in it.
  for (int i = 0; i <= n; ++i)
    if (!finite(b[i]) || !finite(tp[i])) return;

  const ScopedSet developing(f.TenkaiChuu, true, false);
  f.PenIro = kYellow;
  StoreArcChain(f, b);
  StoreArcChain(f, tp);
  stock_line(f, tp[0], b[0]);
  const std::int32_t seam = f.StockNo;
  stock_line(f, tp[n], b[n]);
  const std::int32_t middle = f.StockNo;

  // The fan: rays from the apex, evenly spaced from the seam to the middle generator on the
  // side where the pattern lies; each developed point is laid on its ray at its own distance.
  // With no apex (the two end generators parallel) the bend lines are the generators.
  std::vector<Vec2> fb = b, ft = tp;
  f.TenKensakuSu = 0;
  SenSenKouten(f, seam, middle);
  const Vec2 c{f.TenKensakuX[0], f.TenKensakuY[0]};
  if (f.TenKensakuSu >= 1 && finite(c)) {
    const Vec2 v0 = away_from(c, b[0], tp[0]), vn = away_from(c, b[n], tp[n]);
    const double beta0 = std::atan2(v0.y, v0.x);
    const double sweep = std::atan2(v0.x * vn.y - v0.y * vn.x, v0.x * vn.x + v0.y * vn.y);
    for (int k = 0; k <= n; ++k) {
      const double a = beta0 + k * sweep / n;
      const double rb = std::hypot(b[k].x - c.x, b[k].y - c.y);
      const double rt = std::hypot(tp[k].x - c.x, tp[k].y - c.y);
      fb[k] = {c.x + rb * std::cos(a), c.y + rb * std::sin(a)};
      ft[k] = {c.x + rt * std::cos(a), c.y + rt * std::sin(a)};
    }
  }

  // One zigzag over the even rays 2 ... n - 2: the bend line on each, joined alternately along
  // the top and the bottom.
  f.PenIro = kMagenta;
  std::vector<Vec2> zig;
  for (int k = 2; k <= n - 2; k += 2) {
    const bool down = k % 4 == 0;  // rays 4, 8, ... run from the top to the bottom
    zig.push_back(down ? ft[k] : fb[k]);
    zig.push_back(down ? fb[k] : ft[k]);
  }
  for (std::size_t i = 1; i < zig.size(); ++i) stock_line(f, zig[i - 1], zig[i]);

  f.PenIro = kGreen;
  for (const double k : {RoundHalfEven(n / 4.0), n / 2.0, RoundHalfEven(3 * n / 4.0)}) {
    const int i = static_cast<int>(k);
    stock_line(f, tp[i], b[i]);
  }
}

}  // namespace vn
