#include "outline/loop_shape.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "kernel/outline_overlap.h"
#include "kernel/scrap_region.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

namespace {

constexpr double kOnPoint = 0.0008;
constexpr double kChordStep = Radians(2);

// Whether the loop element runs its arc counter-clockwise: it starts where the arc starts.
bool runs_forward(const Form1& f, const LoopRecord& e) {
  const std::int32_t a = e.Bangou;
  return std::fabs(e.HajimeX - f.EnSX[a]) < kOnPoint && std::fabs(e.HajimeY - f.EnSY[a]) < kOnPoint;
}

// The ray p + t u against the segment a-b: t of the crossing, or -1.
double ray_segment(Vec2 p, Vec2 u, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const double den = cross(u, d);
  if (den == 0) return -1;
  const Vec2 w = a - p;
  const double t = cross(w, d) / den;
  const double s = cross(w, u) / den;
  if (s < -1e-12 || s > 1 + 1e-12) return -1;
  return t;
}

// The arc of entity a: counter-clockwise from its start angle over `span` degrees.
struct ArcSpan {
  Vec2 c;
  double r, from, span;
};
ArcSpan arc_span(const Form1& f, std::int32_t a) {
  double span = f.EnShuuryouKaku[a] - f.EnKaishiKaku[a];
  while (span <= 0) span += 360;
  while (span > 360) span -= 360;
  return {{f.EnCX[a], f.EnCY[a]}, f.EnR[a], f.EnKaishiKaku[a], span};
}

// Whether the direction of q from the arc's centre lies on the arc.
bool on_span(const ArcSpan& s, Vec2 q) {
  double off = Degrees(std::atan2(q.y - s.c.y, q.x - s.c.x)) - s.from;
  while (off < 0) off += 360;
  while (off >= 360) off -= 360;
  return off <= s.span;
}

}  // namespace

int LoopPointSide(const Form1& f, const Slots<LoopRecord>& loop, std::int32_t count, Vec2 p,
                  double tol) {
  if (count < 1) return -1;
  // On the loop: within tol of a line, or of an arc.
  for (std::int32_t k = 0; k < count; ++k) {
    const LoopRecord& e = loop[k];
    const Vec2 s{e.HajimeX, e.HajimeY}, t{e.OwariX, e.OwariY};
    double d = 0;
    if (e.Shurui != kLoopArc) {
      d = SegmentDistance(p, p, s, t);
    } else {
      const ArcSpan a = arc_span(f, e.Bangou);
      d = on_span(a, p) ? std::fabs(distance(p, a.c) - std::fabs(a.r))
                        : std::min(distance(p, s), distance(p, t));
    }
    if (d <= tol) return 0;
  }
  // The winding of the polygon of the elements' ends, then each arc's own: a point between an
  // arc and its chord is wound once more in the sense the arc is travelled.
  int winding = 0;
  for (std::int32_t k = 0; k < count; ++k) {
    const LoopRecord& e = loop[k];
    const Vec2 a{e.HajimeX, e.HajimeY}, b{e.OwariX, e.OwariY};
    const double left = cross(b - a, p - a);
    if (a.y <= p.y) {
      if (b.y > p.y && left > 0) ++winding;
    } else if (b.y <= p.y && left < 0) {
      --winding;
    }
    if (e.Shurui != kLoopArc) continue;
    const ArcSpan s = arc_span(f, e.Bangou);
    const double r = std::fabs(s.r);
    if (!(distance(p, s.c) < r)) continue;
    const double mid = Radians(s.from + s.span / 2);
    const Vec2 m{s.c.x + r * std::cos(mid), s.c.y + r * std::sin(mid)};
    const double bulge = cross(b - a, m - a);
    const bool chordless = distance(a, b) <= tol;
    if (chordless || (left > 0 && bulge > 0) || (left < 0 && bulge < 0))
      winding += runs_forward(f, e) ? 1 : -1;
  }
  return winding != 0 ? 1 : -1;
}

std::vector<Vec2> LoopCorners(const Form1& f, const Slots<LoopRecord>& loop, std::int32_t count) {
  std::vector<Vec2> out;
  for (std::int32_t k = 0; k < count; ++k) {
    const LoopRecord& e = loop[k];
    out.push_back({e.HajimeX, e.HajimeY});
    if (e.Shurui != kLoopArc) continue;
    const std::int32_t a = e.Bangou;
    const Vec2 c{f.EnCX[a], f.EnCY[a]};
    const double r = f.EnR[a];
    const double from = std::atan2(e.HajimeY - c.y, e.HajimeX - c.x);
    const double to = std::atan2(e.OwariY - c.y, e.OwariX - c.x);
    double sweep = runs_forward(f, e) ? to - from : from - to;
    while (sweep <= 1e-12) sweep += 2 * kPi;
    const int pieces = static_cast<int>(std::ceil(sweep / kChordStep));
    const double step = (runs_forward(f, e) ? sweep : -sweep) / pieces;
    for (int q = 1; q < pieces; ++q) {
      const double at = from + q * step;
      out.push_back({c.x + r * std::cos(at), c.y + r * std::sin(at)});
    }
  }
  return out;
}

double LoopRayReach(const Form1& f, const Slots<LoopRecord>& loop, std::int32_t count, Vec2 p,
                    Vec2 u, double beyond) {
  double best = -1;
  auto take = [&](double t) {
    if (t > beyond && (best < 0 || t < best)) best = t;
  };
  for (std::int32_t k = 0; k < count; ++k) {
    const LoopRecord& e = loop[k];
    if (e.Shurui != kLoopArc) {
      take(ray_segment(p, u, {e.HajimeX, e.HajimeY}, {e.OwariX, e.OwariY}));
      continue;
    }
    const std::int32_t a = e.Bangou;
    const Vec2 c{f.EnCX[a], f.EnCY[a]};
    const double r = f.EnR[a];
    // |p + t u - c| = r with |u| = 1.
    const Vec2 w = p - c;
    const double b = dot(w, u), q = dot(w, w) - r * r;
    const double disc = b * b - q;
    if (disc < 0) continue;
    const double root = std::sqrt(disc);
    const double s = f.EnKaishiKaku[a], end = f.EnShuuryouKaku[a];
    for (const double t : {-b - root, -b + root}) {
      const Vec2 x = p + t * u;
      double ang = Degrees(std::atan2(x.y - c.y, x.x - c.x));
      if (ang < 0) ang += 360;
      // The arc runs counter-clockwise from its start angle to its end angle.
      double span = end - s, off = ang - s;
      while (span <= 0) span += 360;
      while (off < 0) off += 360;
      while (off >= 360) off -= 360;
      if (off <= span + 1e-9 || off >= 360 - 1e-9) take(t);
    }
  }
  return best;
}

}  // namespace vn
