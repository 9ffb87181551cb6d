// Offsets of random closed outlines of lines and arcs, concave corners and arcs of any bulge
// among them, to either side: each corner of the copy is the crossing of the two offset carriers
// (a parallel line, a concentric circle) worked out here from the outline's own lines and arcs,
// and the copy encloses the area of Boost.Geometry's buffer of the outline (round joins) less
// or plus the wedges between the round joins and the copy's sharp corners.
#include <gtest/gtest.h>

#ifndef BOOST_GEOMETRY_NO_ROBUSTNESS
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#endif

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "edit/chain_offsets.h"
#include "edit/edit_harness.h"
#include "kernel/shapes.h"

namespace vn::test::outline_offset_peer_test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false>;  // counter-clockwise, closed
using BMulti = bg::model::multi_polygon<BPolygon>;

constexpr double kPi = 3.14159265358979323846;

struct P {
  double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }
double dot(P a, P b) { return a.x * b.x + a.y * b.y; }
double cross(P a, P b) { return a.x * b.y - a.y * b.x; }
double norm(P a) { return std::hypot(a.x, a.y); }
P unit(P a) { return (1 / norm(a)) * a; }
P left_of(P u) { return {-u.y, u.x}; }
// The signed angle from a to b, in (-pi, pi].
double turn(P a, P b) { return std::atan2(cross(a, b), dot(a, b)); }

// One side of an outline, travelled from a to b: a line, or an arc about c of radius r running
// counter-clockwise (ccw) or clockwise about it.
struct Side {
  bool arc = false;
  P a, b, c;
  double r = 0;
  bool ccw = true;
  double bulge = 0;  // an arc's sagitta over its chord
  // The travel direction at a point of the side.
  P tangent(P at) const {
    if (!arc) return unit(b - a);
    const P out = unit(at - c);
    return ccw ? left_of(out) : -1.0 * left_of(out);
  }
  double sweep() const {  // signed, in the sense of travel
    double s = turn(a - c, b - c);
    if (ccw && s <= 0) s += 2 * kPi;
    if (!ccw && s >= 0) s -= 2 * kPi;
    return s;
  }
};

// An arc from a to b with sagitta s to the right of travel (negative: to the left).
Side Bulge(P a, P b, double s) {
  const double l = norm(b - a), h = std::fabs(s);
  const double r = (l * l / 4 + h * h) / (2 * h);
  const P m = 0.5 * (a + b), left = left_of(unit(b - a));
  // The centre lies on the side away from the bulge, r - h from the chord's middle.
  const double toward = s > 0 ? 1 : -1;  // +1: centre to the left of travel
  return {true, a, b, m + (toward * (r - h)) * left, r, s > 0, h / l};
}

// The carrier of a side moved by d to its right (d < 0: to its left): a line or a circle.
struct Carrier {
  bool circle = false;
  P o, u;         // a line through o in direction u
  P c;            // a circle about c
  double r = 0;
};
Carrier shifted(const Side& s, double d) {
  if (!s.arc) {
    const P u = unit(s.b - s.a);
    return {false, s.a + (-d) * left_of(u), u, {}, 0};
  }
  // Right of a counter-clockwise arc is away from its centre.
  return {true, {}, {}, s.c, s.ccw ? s.r + d : s.r - d};
}

std::vector<P> crossings(const Carrier& p, const Carrier& q) {
  std::vector<P> out;
  if (!p.circle && !q.circle) {
    const double den = cross(p.u, q.u);
    if (std::fabs(den) < 1e-14) return out;
    out.push_back(p.o + (cross(q.o - p.o, q.u) / den) * p.u);
    return out;
  }
  if (p.circle != q.circle) {
    const Carrier& l = p.circle ? q : p;
    const Carrier& c = p.circle ? p : q;
    const P foot = l.o + dot(c.c - l.o, l.u) * l.u;
    const double h = norm(c.c - foot);
    if (h > c.r) return out;
    const double w = std::sqrt(c.r * c.r - h * h);
    out.push_back(foot + w * l.u);
    out.push_back(foot + (-w) * l.u);
    return out;
  }
  const double D = norm(q.c - p.c);
  if (D == 0) return out;
  const double x = (D * D + p.r * p.r - q.r * q.r) / (2 * D), y2 = p.r * p.r - x * x;
  if (y2 < 0) return out;
  const P u = unit(q.c - p.c);
  for (const double s : {1.0, -1.0}) out.push_back(p.c + x * u + (s * std::sqrt(y2)) * left_of(u));
  return out;
}

// The point of a side's carrier d to the right of one of its points.
P offset_point(const Side& s, P at, double d) { return at + (-d) * left_of(s.tangent(at)); }

// How far x lies from `from` along the carrier, signed in the sense of travel.
double along(const Side& s, const Carrier& k, P from, P x) {
  if (!k.circle) return dot(x - from, k.u);
  const double t = turn(from - k.c, x - k.c);
  return k.r * (s.ccw ? t : -t);
}

// The line integral x dy - y dx over 2 of a straight piece and of an arc piece (signed sweep).
double green_line(P a, P b) { return cross(a, b) / 2; }
double green_arc(P c, double r, P a, P b, double sweep) {
  return cross(c, b - a) / 2 + r * r * sweep / 2;
}

struct Expected {
  std::vector<P> corners;  // corner i joins side i and side i + 1
  double area = 0;         // of the copy, from its exact pieces
  double wedges = 0;       // the copy's sharp corners beyond the round joins
  bool concave_bulge = false;  // a trimmed corner next to an arc bulging more than 0.12
};

// The copy as the offset's definition has it: each corner the crossing of the carriers nearest
// along both copies to where they meet (the original corner moved by d along each side's
// normal); nullopt when the copy is not regular (a side lost or turned about, or no crossing).
std::optional<Expected> exact_copy(const std::vector<Side>& sides, double d) {
  const std::size_t n = sides.size();
  Expected e;
  std::vector<bool> trimmed(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Side &s = sides[i], &t = sides[(i + 1) % n];
    const Carrier ks = shifted(s, d), kt = shifted(t, d);
    const P p = offset_point(s, s.b, d), q = offset_point(t, t.a, d);
    const std::vector<P> x = crossings(ks, kt);
    if (x.empty()) return std::nullopt;
    P best = x[0];
    double gap = 1e300;
    for (const P& c : x) {
      const double g = std::fabs(along(s, ks, p, c)) + std::fabs(along(t, kt, q, c));
      if (g < gap) gap = g, best = c;
    }
    e.corners.push_back(best);
    trimmed[i] = along(s, ks, p, best) < 0;
    if (trimmed[i] && (s.bulge > 0.12 || t.bulge > 0.12)) e.concave_bulge = true;
    if (!trimmed[i]) {
      // The sharp corner p -> x -> q beyond the round join about the original corner.
      auto piece = [](const Carrier& k, P a, P b) {
        if (!k.circle) return green_line(a, b);
        return green_arc(k.c, k.r, a, b, turn(a - k.c, b - k.c));
      };
      const double back = -turn(p - s.b, q - s.b);
      e.wedges += piece(ks, p, best) + piece(kt, best, q) + green_arc(s.b, std::fabs(d), q, p, back);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Side& s = sides[i];
    const Carrier k = shifted(s, d);
    const P from = e.corners[(i + n - 1) % n], to = e.corners[i];
    if (!k.circle) {
      if (dot(to - from, k.u) <= 1e-6) return std::nullopt;  // the side is lost
      e.area += green_line(from, to);
      continue;
    }
    if (k.r <= 1e-6) return std::nullopt;
    double sweep = turn(from - k.c, to - k.c);
    const double whole = s.sweep();
    if (s.ccw && sweep <= 0) sweep += 2 * kPi;
    if (!s.ccw && sweep >= 0) sweep -= 2 * kPi;
    if (std::fabs(sweep - whole) > kPi / 2) return std::nullopt;
    e.area += green_arc(k.c, k.r, from, to, sweep);
  }
  return e;
}

BPolygon densified(const std::vector<Side>& sides) {
  BPolygon poly;
  for (const Side& s : sides) {
    if (!s.arc) {
      bg::append(poly.outer(), BPoint(s.a.x, s.a.y));
      continue;
    }
    const double w = s.sweep();
    const int steps = std::max(16, static_cast<int>(std::ceil(std::fabs(w) / (2 * kPi / 8192))));
    const double a0 = std::atan2(s.a.y - s.c.y, s.a.x - s.c.x);
    for (int k = 0; k < steps; ++k) {
      const double t = a0 + w * k / steps;
      bg::append(poly.outer(), BPoint(s.c.x + s.r * std::cos(t), s.c.y + s.r * std::sin(t)));
    }
  }
  bg::append(poly.outer(), poly.outer().front());
  return poly;
}

class OutlineOffsetPeer : public EditHarness {
 protected:
  std::mt19937 rng{811};
  double U(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

  // A star-shaped outline round (ox, oy): its corners at random radii (some of them concave),
  // each side a line or an arc of any bulge to either side; none when it crosses itself.
  std::optional<std::vector<Side>> RandomOutline() {
    const int k = 3 + static_cast<int>(U(0, 5));
    const P o{U(-50, 50), U(-50, 50)};
    std::vector<P> v;
    for (int i = 0; i < k; ++i) {
      const double t = (i + U(0.25, 0.75)) * 2 * kPi / k, r = U(12, 40);
      v.push_back(o + P{r * std::cos(t), r * std::sin(t)});
    }
    std::vector<Side> sides;
    for (int i = 0; i < k; ++i) {
      const P a = v[static_cast<std::size_t>(i)], b = v[static_cast<std::size_t>((i + 1) % k)];
      const double l = norm(b - a);
      if (U(0, 1) < 0.3) {
        sides.push_back({false, a, b});
      } else {
        const double s = U(0.03, 0.7) * (U(0, 1) < 0.5 ? -1 : 1);
        sides.push_back(Bulge(a, b, l * s));
      }
    }
    const BPolygon poly = densified(sides);
    if (!bg::is_valid(poly)) return std::nullopt;
    return sides;
  }

  // The outline stored and offset by d to the right of its counter-clockwise travel (outwards)
  // or to its left.
  void Offset(const std::vector<Side>& sides, double d, bool outwards) {
    const std::size_t n = sides.size();
    f.LoopGenzai.Redim(static_cast<long long>(n) + 2);
    for (std::size_t i = 0; i < n; ++i) {
      const Side& s = sides[i];
      std::int32_t id = 0;
      if (s.arc) {
        auto deg = [&](P p) {
          return std::fmod(std::atan2(p.y - s.c.y, p.x - s.c.x) * 180 / kPi + 360, 360.0);
        };
        // Arcs are stored counter-clockwise from their start angle.
        id = s.ccw ? OwnCircle(s.c.x, s.c.y, s.r, deg(s.a), deg(s.b))
                   : OwnCircle(s.c.x, s.c.y, s.r, deg(s.b), deg(s.a));
      } else {
        id = OwnLine(s.a.x, s.a.y, s.b.x, s.b.y);
      }
      f.LoopGenzai[static_cast<long long>(i)] = {static_cast<std::uint8_t>(s.arc ? 2 : 1), id};
    }
    f.LoopKazu = static_cast<std::int32_t>(n);
    f.LoopTojiFlag = LoopTojiFlag::Closed;
    f.OffsetShurui = OffsetShurui::Absolute;
    f.OffsetGawa = outwards ? 1 : 2;
    f.OffsetRyou = d;
    ASSERT_TRUE(chain_offset_pass(f));
  }

  // The area the copy encloses, from its pieces as they were stored, each travelled towards
  // the end its record gives, in the order of the trace.
  double CopyArea() const {
    double area = 0;
    for (std::int32_t i = 0; i < f.OffsetYousoKazu; ++i) {
      const OffsetRecord& r = f.OffsetYouso[static_cast<std::size_t>(i)];
      const P to{r.OwariX, r.OwariY};
      const std::int32_t k = r.Bangou;
      if (r.Shurui == 1) {
        const P e1{f.SenX1[k], f.SenY1[k]}, e2{f.SenX2[k], f.SenY2[k]};
        area += norm(e2 - to) < norm(e1 - to) ? green_line(e1, e2) : green_line(e2, e1);
        continue;
      }
      const P c{f.EnCX[k], f.EnCY[k]}, s{f.EnSX[k], f.EnSY[k]}, e{f.EnEX[k], f.EnEY[k]};
      double sweep = std::fmod(f.EnShuuryouKaku[k] - f.EnKaishiKaku[k] + 720, 360.0) * kPi / 180;
      if (sweep == 0) sweep = 2 * kPi;
      area += norm(e - to) < norm(s - to) ? green_arc(c, f.EnR[k], s, e, sweep)
                                          : green_arc(c, f.EnR[k], e, s, -sweep);
    }
    return area;
  }

  std::vector<P> CopyEnds() const {
    std::vector<P> ends;
    for (const LineEnds& l : NewLines()) {
      ends.push_back({l.x1, l.y1});
      ends.push_back({l.x2, l.y2});
    }
    for (const ArcData& a : NewArcs()) {
      const double s = a.start * kPi / 180, e = a.end * kPi / 180;
      ends.push_back({a.cx + a.r * std::cos(s), a.cy + a.r * std::sin(s)});
      ends.push_back({a.cx + a.r * std::cos(e), a.cy + a.r * std::sin(e)});
    }
    return ends;
  }

  void Clear() {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = kJoutaiErased;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) f.EnJoutai[i] = kJoutaiErased;
  }
};

TEST_F(OutlineOffsetPeer, RandomOutlinesWithConcaveCornersAndArcsOfAnyBulgeToEitherSide) {
  int checked = 0, concave_bulges = 0, tries = 0;
  while (checked < 240 && tries < 20000) {
    ++tries;
    const auto outline = RandomOutline();
    if (!outline) continue;
    const std::vector<Side>& sides = *outline;
    double shortest = 1e300;
    for (const Side& s : sides) {
      shortest = std::min(shortest, norm(s.b - s.a));
      if (s.arc) shortest = std::min(shortest, s.r);
    }
    const bool outwards = checked % 2 == 0;
    const double d = U(0.02, 0.15) * shortest;
    const std::optional<Expected> want = exact_copy(sides, outwards ? d : -d);
    if (!want) continue;
    // The peer: the buffer of the outline with round joins, one polygon without holes for a
    // regular copy, whose area differs from the copy's by the sharp corners alone.
    BMulti buffered;
    bg::buffer(densified(sides), buffered,
               bg::strategy::buffer::distance_symmetric<double>(outwards ? d : -d),
               bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_round(7200),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_circle(360));
    if (buffered.size() != 1 || !buffered[0].inners().empty()) continue;
    const double peer = bg::area(buffered);
    const double tolerance = 2e-5 * std::fabs(peer) + 2e-3;
    if (std::fabs(want->area - (peer + want->wedges)) > tolerance) continue;  // not regular
    SCOPED_TRACE(testing::Message() << "outline " << tries << (outwards ? " outwards" : " inwards")
                                    << " d " << d);
    ++checked;
    if (want->concave_bulge) ++concave_bulges;

    Fresh();
    Offset(sides, d, outwards);
    const std::vector<P> ends = CopyEnds();
    ASSERT_EQ(ends.size(), 2 * sides.size());
    for (std::size_t i = 0; i < want->corners.size(); ++i) {
      const P c = want->corners[i];
      int at = 0;
      for (const P& e : ends) at += norm(e - c) < 1e-6 * std::max(1.0, norm(c));
      EXPECT_EQ(at, 2) << "corner " << i << " (" << c.x << ", " << c.y << ")";
    }
    EXPECT_NEAR(CopyArea(), peer + want->wedges, tolerance);
    Clear();
  }
  EXPECT_EQ(checked, 240);
  // Concave corners next to strongly bulging arcs are among them.
  EXPECT_GE(concave_bulges, 40);
}

}  // namespace
}  // namespace vn::test::outline_offset_peer_test
