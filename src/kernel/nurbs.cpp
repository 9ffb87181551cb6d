#include "kernel/nurbs.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace vn {

namespace {

bool is_number(double v) { return std::isfinite(v); }

std::size_t count(const Nurbs2& c) { return c.points.size(); }

// The knot span [knots[k], knots[k+1]) of the range that holds t: degree <= k < n, never an
// empty one.
std::size_t span_of(const Nurbs2& c, double t) {
  const std::size_t p = static_cast<std::size_t>(c.degree), n = count(c);
  const auto first = c.knots.begin() + static_cast<std::ptrdiff_t>(p);
  const auto last = c.knots.begin() + static_cast<std::ptrdiff_t>(n);
  std::size_t k = static_cast<std::size_t>(std::upper_bound(first, last, t) - c.knots.begin());
  k = k == 0 ? 0 : k - 1;
  k = std::clamp(k, p, n - 1);
  while (k > p && !(c.knots[k] < c.knots[k + 1])) --k;
  return k;
}

double distance_to_segment(Vec2 q, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const double l2 = dot(d, d);
  if (!(l2 > 0)) return distance(q, a);
  const double s = std::clamp(dot(q - a, d) / l2, 0.0, 1.0);
  return distance(q, a + d * s);
}

}  // namespace

bool CircleThrough(Vec2 a, Vec2 m, Vec2 b, Vec2& centre) {
  const Vec2 u = m - a, v = b - a;
  const double den = 2 * cross(u, v);
  if (den == 0 || !is_number(den)) return false;
  const double uu = dot(u, u), vv = dot(v, v);
  centre = Vec2{a.x + (v.y * uu - u.y * vv) / den, a.y + (u.x * vv - v.x * uu) / den};
  return is_number(centre.x) && is_number(centre.y);
}

namespace {

// Points checked inside each piece besides its ends and middle.
constexpr int kChecks = 16;
// Arcs of at most a quarter turn: short enough that the checked points stand for the piece.
constexpr double kMostSweep = kFullPi / 2;
constexpr int kMostDepth = 48;

struct Fitter {
  const Nurbs2& c;
  double tol, max_radius;
  std::size_t max_pieces;
  std::vector<CurvePiece> out;
  bool too_many = false;

  void emit(const CurvePiece& piece) {
    if (out.size() >= max_pieces) {
      too_many = true;
      return;
    }
    out.push_back(piece);
  }

  void fit(double t0, double t1, Vec2 a, Vec2 b, int depth) {
    if (too_many) return;
    const double tm = (t0 + t1) / 2;
    const Vec2 m = NurbsPoint(c, tm);
    Vec2 q[kChecks + 1];
    double line_error = distance_to_segment(m, a, b);
    for (int k = 1; k <= kChecks; ++k) {
      // Between the ends, apart from the middle: (k - 1/2) / (kChecks + 1) of the way.
      q[k] = NurbsPoint(c, t0 + (t1 - t0) * (k - 0.5) / kChecks);
      line_error = std::max(line_error, distance_to_segment(q[k], a, b));
    }
    if (line_error <= tol || depth >= kMostDepth) {
      if (a != b) emit(CurvePiece{a, m, b, false});
      return;
    }
    Vec2 centre;
    if (CircleThrough(a, m, b, centre)) {
      const double r = distance(centre, a);
      const double sweep = std::fabs(std::atan2(cross(a - centre, m - centre),
                                                dot(a - centre, m - centre))) +
                           std::fabs(std::atan2(cross(m - centre, b - centre),
                                                dot(m - centre, b - centre)));
      if (r <= max_radius && sweep <= kMostSweep) {
        double arc_error = 0;
        for (int k = 1; k <= kChecks; ++k)
          arc_error = std::max(arc_error, std::fabs(distance(q[k], centre) - r));
        if (arc_error <= tol) {
          emit(CurvePiece{a, m, b, true});
          return;
        }
      }
    }
    fit(t0, tm, a, m, depth + 1);
    fit(tm, t1, m, b, depth + 1);
  }
};

}  // namespace

NurbsFault NurbsCheck(const Nurbs2& c) {
  const std::size_t n = count(c);
  if (c.degree < 1 || static_cast<std::size_t>(c.degree) >= n) return NurbsFault::Degree;
  const std::size_t p = static_cast<std::size_t>(c.degree);
  if (c.knots.size() != n + p + 1) return NurbsFault::KnotCount;
  for (std::size_t i = 0; i < c.knots.size(); ++i)
    if (!is_number(c.knots[i]) || (i > 0 && c.knots[i] < c.knots[i - 1])) return NurbsFault::KnotOrder;
  if (!(c.knots[p] < c.knots[n])) return NurbsFault::NoDomain;
  if (!c.weights.empty()) {
    if (c.weights.size() != n) return NurbsFault::Weight;
    for (double w : c.weights)
      if (!(w > 0) || !is_number(w)) return NurbsFault::Weight;
  }
  for (const Vec2& v : c.points)
    if (!is_number(v.x) || !is_number(v.y)) return NurbsFault::NotFinite;
  return NurbsFault::None;
}

double NurbsStart(const Nurbs2& c) { return c.knots[static_cast<std::size_t>(c.degree)]; }
double NurbsEnd(const Nurbs2& c) { return c.knots[count(c)]; }

Vec2 NurbsPoint(const Nurbs2& c, double t) {
  t = std::clamp(t, NurbsStart(c), NurbsEnd(c));
  const std::size_t p = static_cast<std::size_t>(c.degree);
  const std::size_t k = span_of(c, t);
  const bool rational = !c.weights.empty();
  // The homogeneous control points of the span: (w x, w y, w).
  struct H {
    double x, y, w;
  };
  std::vector<H> d(p + 1);
  for (std::size_t j = 0; j <= p; ++j) {
    const std::size_t i = k - p + j;
    const double w = rational ? c.weights[i] : 1;
    d[j] = H{c.points[i].x * w, c.points[i].y * w, w};
  }
  for (std::size_t r = 1; r <= p; ++r)
    for (std::size_t j = p; j >= r; --j) {
      const double lo = c.knots[j + k - p], hi = c.knots[j + 1 + k - r];
      const double alpha = (t - lo) / (hi - lo);
      d[j] = H{(1 - alpha) * d[j - 1].x + alpha * d[j].x, (1 - alpha) * d[j - 1].y + alpha * d[j].y,
               (1 - alpha) * d[j - 1].w + alpha * d[j].w};
    }
  return Vec2{d[p].x / d[p].w, d[p].y / d[p].w};
}

std::vector<CurvePiece> NurbsToPieces(const Nurbs2& c, double tolerance, double max_radius,
                                      std::size_t max_pieces) {
  if (NurbsCheck(c) != NurbsFault::None) return {};
  Fitter fitter{c, tolerance, max_radius, max_pieces, {}, false};
  const std::size_t p = static_cast<std::size_t>(c.degree), n = count(c);
  for (std::size_t k = p; k < n && !fitter.too_many; ++k) {
    const double t0 = c.knots[k], t1 = c.knots[k + 1];
    if (!(t0 < t1)) continue;
    fitter.fit(t0, t1, NurbsPoint(c, t0), NurbsPoint(c, t1), 0);
  }
  if (fitter.too_many) return {};
  return std::move(fitter.out);
}

}  // namespace vn
