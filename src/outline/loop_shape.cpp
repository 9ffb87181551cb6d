#include "outline/loop_shape.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "kernel/outline_overlap.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

namespace {

constexpr double kOnPoint = 0.0008;
constexpr double kChordStep = 2 * kPi / 180;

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

// Whether the lead-in from the pierce point p to the entry point e, with the lead-out the
// machine cuts back towards p, stays inside the loop: every point of it but the entry itself.
// The Komatsu machines enter and leave by arcs beside the straight lead, as their writers draw
// them: up to 0.35 of its length to the right going in, 0.28 to the left coming out.
bool lead_inside(const std::vector<Vec2>& loop, std::uint8_t code, Vec2 p, Vec2 e) {
  const double l = distance(p, e);
  if (l == 0) return true;
  const Vec2 u = (1 / l) * (e - p), v{-u.y, u.x};
  auto at = [&](double along, double left) { return p + (along * l) * u + (left * l) * v; };
  std::vector<Vec2> points;
  for (int k = 0; k < 10; ++k) points.push_back(at(k / 10.0, 0));
  if (IsKomatsuMachine(code)) {
    const double phi = std::atan2(0.35, std::sqrt(0.65 * 0.65 - 0.35 * 0.35));
    for (int k = 0; k < 10; ++k) {
      // In: about (0.65, 0), radius 0.35, from the tangent point below the lead round to e.
      const double a_in = -(kPi / 2 + phi) + (kPi / 2 + phi) * k / 10;
      points.push_back(at(0.65 + 0.35 * std::cos(a_in), 0.35 * std::sin(a_in)));
      // Out: about (0.72, 0), radius 0.28, from e round to the tangent point above, then back
      // along the line to 0.2 of the lead.
      const double a_out = (kPi / 2 + phi) * (k + 1) / 10;
      points.push_back(at(0.72 + 0.28 * std::cos(a_out), 0.28 * std::sin(a_out)));
    }
    const double ax = 0.72 + 0.28 * std::cos(kPi / 2 + phi), ay = 0.28 * std::sin(kPi / 2 + phi);
    for (int k = 1; k <= 4; ++k) points.push_back(at(ax + (0.2 - ax) * k / 4, ay - ay * k / 4));
  }
  for (const Vec2& q : points)
    if (outline_side(loop, q, 1e-6) != 1) return false;
  return true;
}

}  // namespace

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
      double ang = std::atan2(x.y - c.y, x.x - c.x) * 180 / kPi;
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

double InnerLeadThatFits(const Form1& f, Vec2 entry, Vec2 inward, double lead) {
  if (!(lead > 0)) return lead;
  const double across = LoopRayReach(f, f.LoopGenzai, f.LoopKazu, entry, inward, 1e-6);
  if (across < 0) return lead;
  double fit = std::min(lead, across / 2);
  const std::vector<Vec2> loop = LoopCorners(f, f.LoopGenzai, f.LoopKazu);
  for (int k = 0; k < 40 && !lead_inside(loop, f.NcKishu, entry + fit * inward, entry); ++k)
    fit *= 0.8;
  return fit;
}

}  // namespace vn
