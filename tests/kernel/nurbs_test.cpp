// B-spline curves against closed forms: a clamped cubic is the Bezier curve of its control
// points (Bernstein polynomials), a rational quadratic with the middle weight cos 45 degrees is
// a quarter of a circle, a degree-1 curve is its control polygon; and the lines and arcs of the
// approximation lie within the tolerance of the curve.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/nurbs.h"

namespace vn::test::nurbs_test {
namespace {

Nurbs2 cubic() {
  Nurbs2 c;
  c.degree = 3;
  c.knots = {0, 0, 0, 0, 1, 1, 1, 1};
  c.points = {{300, 0}, {320, 40}, {360, -10}, {390, 30}};
  return c;
}

TEST(Nurbs, PointsAgreeWithClosedForms) {
  const Nurbs2 c = cubic();
  for (int k = 0; k <= 20; ++k) {
    const double t = k / 20.0, s = 1 - t;
    const double b[4] = {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    double x = 0, y = 0;
    for (int i = 0; i < 4; ++i) {
      x += b[i] * c.points[static_cast<std::size_t>(i)].x;
      y += b[i] * c.points[static_cast<std::size_t>(i)].y;
    }
    const Vec2 p = NurbsPoint(c, t);
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
  }
  Nurbs2 q;
  q.degree = 2;
  q.knots = {0, 0, 0, 1, 1, 1};
  q.points = {{50, 0}, {50, 50}, {0, 50}};
  q.weights = {1, std::sqrt(0.5), 1};
  for (int k = 0; k <= 20; ++k) EXPECT_NEAR(length(NurbsPoint(q, k / 20.0)), 50, 1e-9);
}

TEST(Nurbs, FaultsOfTheDefinitionAreTold) {
  struct Case {
    const char* what;
    void (*change)(Nurbs2&);
    NurbsFault fault;
  };
  const Case cases[] = {
      {"sound", [](Nurbs2&) {}, NurbsFault::None},
      {"degree 0", [](Nurbs2& c) { c.degree = 0; }, NurbsFault::Degree},
      {"degree 4 of 4 points", [](Nurbs2& c) { c.degree = 4; }, NurbsFault::Degree},
      {"a knot short", [](Nurbs2& c) { c.knots.pop_back(); }, NurbsFault::KnotCount},
      {"knots going down", [](Nurbs2& c) { c.knots[4] = -1; }, NurbsFault::KnotOrder},
      {"a knot of no number", [](Nurbs2& c) { c.knots[4] = NAN; }, NurbsFault::KnotOrder},
      {"no range", [](Nurbs2& c) { c.knots.assign(8, 0); }, NurbsFault::NoDomain},
      {"a weight of 0", [](Nurbs2& c) { c.weights = {1, 0, 1, 1}; }, NurbsFault::Weight},
      {"three weights", [](Nurbs2& c) { c.weights = {1, 1, 1}; }, NurbsFault::Weight},
      {"a point of no number", [](Nurbs2& c) { c.points[1].y = INFINITY; },
       NurbsFault::NotFinite},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Nurbs2 c = cubic();
    k.change(c);
    EXPECT_EQ(NurbsCheck(c), k.fault);
    if (k.fault != NurbsFault::None) {
      EXPECT_TRUE(NurbsToPieces(c, 0.004, 1e6, 1000).empty());
    }
  }
}

// The distance from q to a piece (an arc through its three points, or a line).
double to_piece(Vec2 q, const CurvePiece& p) {
  if (p.arc) {
    Vec2 c;
    EXPECT_TRUE(CircleThrough(p.a, p.m, p.b, c));
    return std::fabs(distance(q, c) - distance(p.a, c));
  }
  const Vec2 d = p.b - p.a;
  const double s = std::fmax(0.0, std::fmin(1.0, dot(q - p.a, d) / dot(d, d)));
  return distance(q, p.a + d * s);
}

TEST(Nurbs, PiecesFollowTheCurveAndARepeatedKnotKeepsItsCorner) {
  Nurbs2 c = cubic();
  const auto pieces = NurbsToPieces(c, 0.004, 1e6, 100000);
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces.front().a, (Vec2{300, 0}));
  EXPECT_EQ(pieces.back().b, (Vec2{390, 30}));
  for (std::size_t k = 1; k < pieces.size(); ++k) EXPECT_EQ(pieces[k].a, pieces[k - 1].b);
  for (int k = 0; k <= 4000; ++k) {
    const Vec2 q = NurbsPoint(c, k / 4000.0);
    double d = 1e300;
    for (const CurvePiece& p : pieces) d = std::fmin(d, to_piece(q, p));
    EXPECT_LE(d, 0.005);
  }
  // Degree 1: the control polygon, one line per leg.
  Nurbs2 poly;
  poly.degree = 1;
  poly.knots = {0, 0, 1, 2, 2};
  poly.points = {{0, 0}, {10, 0}, {10, 10}};
  const auto legs = NurbsToPieces(poly, 0.004, 1e6, 100);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_FALSE(legs[0].arc || legs[1].arc);
  EXPECT_EQ(legs[0].b, (Vec2{10, 0}));
  // Too many pieces asked for: none.
  EXPECT_TRUE(NurbsToPieces(c, 1e-9, 1e6, 10).empty());
}

}  // namespace
}  // namespace vn::test::nurbs_test
