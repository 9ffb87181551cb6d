#include "kernel/tangency.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vn {

namespace {

// Relative size of the rounding a discriminant carries from its coefficients: below it a
// negative discriminant is a double root that rounding pushed under zero.
constexpr double kDiscriminantSlack = 1e-13;
// Relative size of a length's rounding, for touches.
constexpr double kTouchSlack = 1e-12;

}  // namespace

int real_roots(double qa, double qb, double qc, double (&t)[2]) {
  if (qa == 0) {
    if (qb == 0) return 0;
    t[0] = -qc / qb;
    return 1;
  }
  const double size = qb * qb + 4 * std::fabs(qa * qc);
  double d = qb * qb - 4 * qa * qc;
  if (d < 0) {
    if (d < -kDiscriminantSlack * size) return 0;
    d = 0;
  }
  if (d == 0) {
    t[0] = -qb / (2 * qa);
    return 1;
  }
  const double q = -(qb + (qb >= 0 ? 1 : -1) * std::sqrt(d)) / 2;
  const double u = q / qa, v = qc / q;
  t[0] = std::max(u, v);
  t[1] = std::min(u, v);
  return 2;
}

std::vector<TouchingCircle> circles_through_point_touching_two_lines(Vec2 p, Vec2 a1,
                                                                     double phi1_rad, Vec2 a2,
                                                                     double phi2_rad) {
  std::vector<TouchingCircle> out;
  // Unit normals turned towards p, and p's distances from the lines.
  Vec2 n1{-std::sin(phi1_rad), std::cos(phi1_rad)}, n2{-std::sin(phi2_rad), std::cos(phi2_rad)};
  double s1 = dot(p - a1, n1), s2 = dot(p - a2, n2);
  if (s1 == 0 || s2 == 0) return out;
  if (s1 < 0) {
    n1 = -n1;
    s1 = -s1;
  }
  if (s2 < 0) {
    n2 = -n2;
    s2 = -s2;
  }
  // Centre p + u: s1 + n1.u = r and s2 + n2.u = r, |u| = r. With a = n1 + n2 and b = n1 - n2
  // (at right angles, |a|^2 + |b|^2 = 4): a.u = 2r - s1 - s2 and b.u = s2 - s1.
  const Vec2 a{n1.x + n2.x, n1.y + n2.y}, b{n1.x - n2.x, n1.y - n2.y};
  const double la = length(a), lb = length(b);
  if (lb == 0) return out;  // one normal: the lines are parallel
  const Vec2 eb{b.x / lb, b.y / lb};
  const Vec2 ea = la > 0 ? Vec2{a.x / la, a.y / la} : Vec2{-eb.y, eb.x};
  const double ub = (s2 - s1) / lb, sum = s1 + s2;
  // r = (la ua + s1 + s2) / 2 in ua^2 + ub^2 = r^2.
  double t[2];
  const int n = real_roots(lb * lb / 4, -la * sum / 2, ub * ub - sum * sum / 4, t);
  for (int k = 0; k < n; ++k) {
    const double r = (la * t[k] + sum) / 2;
    if (!(r > 0)) continue;
    out.push_back({{p.x + t[k] * ea.x + ub * eb.x, p.y + t[k] * ea.y + ub * eb.y}, r});
  }
  return out;
}

double touch_tolerance(double scale) { return kTouchSlack * scale; }

double data_scale(std::initializer_list<double> values) {
  double s = 1;
  for (const double v : values) s = std::max(s, std::fabs(v));
  return s;
}

std::vector<TouchingCircle> circles_touching_three(const Circle& c1, const Circle& c2,
                                                   const Circle& c3) {
  std::vector<TouchingCircle> out;
  // Centre X, radius r, signed radii ai: |X - Ci|^2 = (r + ai)^2. Taking the first equation
  // from the others leaves two linear ones, Pk.X = gk + hk r with Pk = Ck - C1. They are
  // solved in the frame of the longer Pk, so that centres on one line (the other row then has
  // no component across) need no division by a vanishing determinant: the across coordinate y
  // and r meet on one line of the (r, y) plane, which is walked by its unit direction.
  const Vec2 p2 = c2.centre - c1.centre, p3 = c3.centre - c1.centre;
  const double l2 = length(p2), l3 = length(p3);
  const bool base_is_2 = l2 >= l3;
  const Vec2 pb = base_is_2 ? p2 : p3, po = base_is_2 ? p3 : p2;
  const double L = base_is_2 ? l2 : l3;
  if (L == 0) return out;
  const Vec2 e1{pb.x / L, pb.y / L}, e2{-e1.y, e1.x};
  const double po1 = dot(po, e1), po2 = dot(po, e2);
  for (int combo = 0; combo < 8; ++combo) {
    const double a1 = (combo & 4 ? -1 : 1) * c1.r;
    const double a2 = (combo & 2 ? -1 : 1) * c2.r;
    const double a3 = (combo & 1 ? -1 : 1) * c3.r;
    const double ab = base_is_2 ? a2 : a3, ao = base_is_2 ? a3 : a2;
    const double gb = (L * L - ab * ab + a1 * a1) / 2, hb = a1 - ab;
    const double go = (dot(po, po) - ao * ao + a1 * a1) / 2, ho = a1 - ao;
    // Along the base: x = alpha + beta r. Across: po2 y = gamma + delta r.
    const double alpha = gb / L, beta = hb / L;
    const double gamma = go - po1 * alpha, delta = ho - po1 * beta;
    const double nn = std::hypot(delta, po2);
    if (nn == 0) continue;  // both rows along one line and r free: no isolated circle
    // The line delta r - po2 y + gamma = 0 as (r, y) = (r0, y0) + t (wr, wy).
    const double nr = delta / nn, ny = -po2 / nn, c0 = -gamma / nn;
    const double r0 = c0 * nr, y0 = c0 * ny, wr = -ny, wy = nr;
    const double x0 = alpha + beta * r0, xt = beta * wr, s0 = r0 + a1;
    const double qa = xt * xt + wy * wy - wr * wr;
    const double qb = 2 * (x0 * xt + y0 * wy - s0 * wr);
    const double qc = x0 * x0 + y0 * y0 - s0 * s0;
    double t[2];
    const int n = real_roots(qa, qb, qc, t);
    TouchingCircle got[2];
    int kept = 0;
    for (int i = 0; i < n; ++i) {
      const double r = r0 + t[i] * wr;
      if (!(r > 0) || !std::isfinite(r)) continue;
      const double y = y0 + t[i] * wy, x = alpha + beta * r;
      got[kept++] = {{c1.centre.x + x * e1.x + y * e2.x, c1.centre.y + x * e1.y + y * e2.y}, r};
    }
    if (kept == 2) {
      // The order of the radius quadratic: A r^2 + B r + C with A = |dX/dr|^2 - 1, whose sign
      // is that of po2^2 (beta^2 - 1) + delta^2.
      const double lead = po2 * po2 * (beta * beta - 1) + delta * delta;
      bool swap = false;
      if (got[0].r == got[1].r) {
        swap = dot(got[1].centre - c1.centre, e2) > dot(got[0].centre - c1.centre, e2);
      } else {
        swap = lead > 0 ? got[1].r < got[0].r : got[1].r > got[0].r;
      }
      if (swap) std::swap(got[0], got[1]);
    }
    for (int i = 0; i < kept; ++i) out.push_back(got[i]);
  }
  return out;
}

std::vector<RayCircle> ray_circles_touching(Vec2 p, double phi, double alpha, const Circle& c,
                                            int double_contacts) {
  std::vector<RayCircle> out;
  const Vec2 u{std::cos(phi), std::sin(phi)};
  const Vec2 pc = c.centre - p;
  const double tu = dot(pc, u), tn = cross(u, pc);
  const double sa = std::sin(alpha), ca = std::cos(alpha);
  // About the foot of the centre (t = tu + s): the distance from the centre is
  // sqrt(tn^2 + s^2) and the radius k0 + s sa, k0 = tu sa the radius at the foot.
  const double k0 = tu * sa;
  for (const double contact : {1.0, -1.0}) {
    const double k = k0 + contact * c.r;
    double s[2];
    int n = 0;
    if ((double_contacts & (contact > 0 ? kDoubleOuter : kDoubleInner)) != 0 && ca != 0) {
      s[n++] = k * sa / (ca * ca);
    } else {
      n = real_roots(ca * ca, -2 * k * sa, tn * tn - k * k, s);
    }
    for (int i = 0; i < n; ++i) {
      const double t = tu + s[i];
      out.push_back({t, {{p.x + t * u.x, p.y + t * u.y}, t * sa}});
    }
  }
  return out;
}

bool runs_against_arc(Vec2 start, Vec2 end, Vec2 from, Vec2 to, double tol) {
  const double with = distance(from, start) + distance(to, end);
  const double against = distance(from, end) + distance(to, start);
  if (against != with) return against < with;
  return std::fabs(to.x - start.x) < tol && std::fabs(to.y - start.y) < tol;
}

}  // namespace vn
