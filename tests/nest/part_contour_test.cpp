// Outlines to contour points: arcs in chords, round holes, the thinning of long contours and the
// offset by half the gap, checked against Boost.Geometry's buffer of the same polygon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "nest/manual_placement.h"
#include "nest/nesting.h"
#include "nest_contour_kit.h"
#include "nest_geometry_kit.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::part_contour_test {
namespace {

namespace bg = boost::geometry;
using test::BMulti;
using test::BPoint;
using test::BPolygon;
using test::Pt;

constexpr double kDeg = M_PI / 180;

double distance_to_segment(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double distance_to_polyline(Pt p, const std::vector<Pt>& line) {
  double best = 1e300;
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    best = std::min(best, distance_to_segment(p, line[i], line[i + 1]));
  return best;
}

struct Contours : ::testing::Test {
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;

  // The contour of one arc of circle 1 walked from its start to its end (or back).
  std::vector<Pt> arc_contour(double r, double from, double to, bool backward = false) {
    test::set_circle(f, 1, 3, -2, r, from, to);
    const Pt a{f.EnSX[1], f.EnSY[1]}, b{f.EnEX[1], f.EnEY[1]};
    test::set_loop(f, {backward ? test::arc_element(1, b, a) : test::arc_element(1, a, b)});
    f.ImtoKazu = 1;
    ImtoLoopSet(f, 0, 1);
    return test::contour(f);
  }
};

TEST_F(Contours, ArcsAreCutIntoChordsOfAtMostFiveDegrees) {
  struct Case {
    double r, from, to;
    std::int32_t chords;
    double chord_degrees;
  };
  const Case cases[] = {
      {100, 0, 90, 18, 5},   {1000, 0, 90, 18, 5}, {2000, 0, 90, 30, 3}, {7000, 0, 90, 90, 1},
      {100, 10, 13, 2, 1.5}, {100, 350, 10, 4, 5}, {100, 0, 360, 72, 5}, {0.5, 0, 180, 36, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.from << ".." << c.to);
    const std::vector<Pt> pts = arc_contour(c.r, c.from, c.to);
    ASSERT_EQ(f.ImtoKazu, c.chords);
    for (std::int32_t k = 0; k <= c.chords; ++k) {
      const double a = (c.from + k * c.chord_degrees) * kDeg;
      EXPECT_NEAR(pts[k].x, 3 + c.r * std::cos(a), 1e-9 * c.r);
      EXPECT_NEAR(pts[k].y, -2 + c.r * std::sin(a), 1e-9 * c.r);
    }
  }
}

TEST_F(Contours, AnArcWalkedBackwardRunsFromItsEndToItsStart) {
  const std::vector<Pt> pts = arc_contour(100, 0, 90, true);
  ASSERT_EQ(f.ImtoKazu, 18);
  for (std::int32_t k = 0; k <= 18; ++k) {
    const double a = (90 - 5.0 * k) * kDeg;
    EXPECT_NEAR(pts[k].x, 3 + 100 * std::cos(a), 1e-9);
    EXPECT_NEAR(pts[k].y, -2 + 100 * std::sin(a), 1e-9);
  }
}

TEST_F(Contours, EveryPointOfATrueArcLiesWithinTheSagittaOfItsChords) {
  std::mt19937 rng(24);
  std::uniform_real_distribution<double> radius(0.5, 9000), angle(0, 360), sweep(1, 359);
  for (int n = 0; n < 200; ++n) {
    const double r = radius(rng), from = angle(rng), to = from + sweep(rng);
    const double end = to >= 360 ? to - 360 : to;
    const std::vector<Pt> pts = arc_contour(r, from, end);
    const double sagitta = r * (1 - std::cos(2.5 * kDeg));
    for (int k = 0; k <= 200; ++k) {
      const double a = (from + (to - from) * k / 200) * kDeg;
      const Pt p{3 + r * std::cos(a), -2 + r * std::sin(a)};
      ASSERT_LE(distance_to_polyline(p, pts), sagitta + 1e-9 * r) << r << " " << from << " " << to;
    }
  }
}

TEST_F(Contours, LinesAndArcsJoinIntoOneClosedContour) {
  // A 100 x 50 slot with a half-round end: two lines, an arc and the closing line.
  test::set_circle(f, 1, 100, 25, 25, 270, 90);
  test::set_loop(f,
                 {test::line_element({0, 0}, {100, 0}), test::arc_element(1, {100, 0}, {100, 50}),
                  test::line_element({100, 50}, {0, 50}), test::line_element({0, 50}, {0, 0})});
  f.ImtoKazu = 4;
  ImtoLoopSet(f, 0, 4);
  EXPECT_EQ(f.ImtoKazu, 1 + 36 + 2);
  EXPECT_NEAR(f.ImtoTen[f.ImtoKazu].X, f.ImtoTen[0].X, 1e-12);
  EXPECT_NEAR(f.ImtoTen[f.ImtoKazu].Y, f.ImtoTen[0].Y, 1e-12);
  EXPECT_NEAR(f.ImtoTen[19].X, 125, 1e-9);
}

TEST_F(Contours, ARoundHoleIsAFullCircleOfSeventyTwoChords) {
  test::set_circle(f, 4, 10, 20, 50, 0, 360);
  f.EnAnaList.Fresh(3);
  f.EnAnaList[1] = {10, 20, 4, 50, 0};
  test::set_loop(f, {test::line_element({0, 0}, {1, 1})});
  ImtoEnAnaSet(f, 1);
  EXPECT_EQ(f.ImtoKazu, 72);
  EXPECT_EQ(f.LoopStore.Rows[0][0].Shurui, kLoopArc);
  EXPECT_EQ(f.LoopStore.Rows[0][0].Bangou, 4);
  EXPECT_EQ(f.HaniXmax, 60);
  EXPECT_EQ(f.HaniXmin, -40);
  EXPECT_EQ(f.HaniYmax, 70);
  EXPECT_EQ(f.HaniYmin, -30);
  EXPECT_NEAR(f.ImtoTen[0].X, 60, 1e-12);
  EXPECT_NEAR(f.ImtoTen[72].X, 60, 1e-9);
  EXPECT_NEAR(f.ImtoTen[72].Y, 20, 1e-9);
  EXPECT_NEAR(f.ImtoTen[18].Y, 70, 1e-9);
}

// Points along a gentle curve that a contour of `n` points closes into a flat triangle.
std::vector<Pt> gentle_outline(int n) {
  std::vector<Pt> pts;
  for (int i = 0; i < n - 1; ++i) {
    const double a = (i * 20.0 / (n - 2)) * kDeg;
    pts.push_back({3000 * std::sin(a), 3000 * (1 - std::cos(a))});
  }
  pts.push_back({0, 400});
  return pts;
}

TEST_F(Contours, OnlyContoursOfMoreThanFifteenPointsAreThinned) {
  f.NestCellSize = 8;
  f.NestSukima = 0;
  f.lblStatus->SetCaption("x");
  test::set_contour(f, gentle_outline(15));
  ImtoSukimaSet(f);
  EXPECT_EQ(f.ImtoKazu, 15);
  EXPECT_EQ(f.lblStatus->Caption(), "x");

  const std::vector<Pt> before = gentle_outline(16);
  test::set_contour(f, before);
  f.ImtoTen[0].SenBangou = 2;
  ImtoSukimaSet(f);
  const std::vector<Pt> kept = test::contour(f);
  EXPECT_LT(f.ImtoKazu, 16);
  EXPECT_EQ(f.lblStatus->Caption(), std::to_string(f.ImtoKazu));
  EXPECT_EQ(f.ImtoTen[0].SenBangou, 2);
  EXPECT_EQ(f.ImtoMoto[0].SenBangou, 2);
  EXPECT_NEAR(kept.front().x, before.front().x, 1e-9);
  EXPECT_NEAR(kept.front().y, before.front().y, 1e-9);
  EXPECT_EQ(kept.back().x, kept.front().x);
  // Every dropped point lies within a quarter cell of the edges that replaced it.
  for (const Pt& p : before)
    EXPECT_LE(distance_to_polyline(p, kept), f.NestCellSize / 4.0 + 1e-9) << p.x << " " << p.y;
}

// The polygon of a closed point list (last point repeating the first).
BPolygon polygon_of(const std::vector<Pt>& pts) {
  BPolygon poly;
  for (const Pt& p : pts) bg::append(poly.outer(), BPoint(p.x, p.y));
  return poly;
}

BMulti mitred_buffer(const BPolygon& poly, double d) {
  BMulti out;
  bg::buffer(poly, out, bg::strategy::buffer::distance_symmetric<double>(d),
             bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(5),
             bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
  return out;
}

// Whether every edge is at least `edge` long and every corner at least `corner` radians.
bool well_shaped(const std::vector<Pt>& pts, double edge, double corner) {
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
    const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
    if (std::hypot(vx, vy) < edge) return false;
    const double angle = std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)));
    if (angle < corner) return false;
  }
  return true;
}

// Random counter-clockwise outlines whose corners are all 30 degrees or more: convex ones, and
// L shapes turned by any angle and started at any of their corners, the inner one included.
std::vector<std::vector<Pt>> random_outlines() {
  std::mt19937 rng(102);
  std::uniform_real_distribution<double> u01(0, 1);
  std::vector<std::vector<Pt>> out;
  while (out.size() < 40) {
    const int n = 3 + static_cast<int>(u01(rng) * 10);
    std::vector<double> a;
    for (int i = 0; i < n; ++i) a.push_back(u01(rng) * 2 * M_PI);
    std::sort(a.begin(), a.end());
    const double cx = u01(rng) * 500, cy = u01(rng) * 500;
    std::vector<Pt> pts;
    for (double t : a) pts.push_back({cx + 100 * std::cos(t), cy + 100 * std::sin(t)});
    // Edges long enough that no offset edge turns over.
    if (well_shaped(pts, 40, 30 * kDeg)) out.push_back(pts);
  }
  while (out.size() < 70) {
    // Arms at least 20 wide, so that the inward offsets keep every edge.
    const double wide = 60 + u01(rng) * 90, tall = 60 + u01(rng) * 90;
    const double arm_x = 20 + u01(rng) * (wide - 40), arm_y = 20 + u01(rng) * (tall - 40);
    const std::vector<Pt> l = {{0, 0},         {wide, 0},     {wide, arm_y},
                               {arm_x, arm_y}, {arm_x, tall}, {0, tall}};
    const double turn = u01(rng) * 2 * M_PI, ox = u01(rng) * 500, oy = u01(rng) * 500;
    const std::size_t first = static_cast<std::size_t>(u01(rng) * 6) % 6;
    std::vector<Pt> pts;
    for (std::size_t i = 0; i < 6; ++i) {
      const Pt p = l[(first + i) % 6];
      pts.push_back({ox + p.x * std::cos(turn) - p.y * std::sin(turn),
                     oy + p.x * std::sin(turn) + p.y * std::cos(turn)});
    }
    out.push_back(pts);
  }
  return out;
}

// Every vertex of one ring lies within tol of a vertex of the other.
void expect_same_vertices(const std::vector<Pt>& ours, const BPolygon& theirs, double tol) {
  for (const BPoint& q : theirs.outer()) {
    double best = 1e300;
    for (const Pt& p : ours) best = std::min(best, std::hypot(p.x - q.x(), p.y - q.y()));
    EXPECT_LE(best, tol) << q.x() << " " << q.y();
  }
  for (const Pt& p : ours) {
    double best = 1e300;
    for (const BPoint& q : theirs.outer())
      best = std::min(best, std::hypot(p.x - q.x(), p.y - q.y()));
    EXPECT_LE(best, tol) << p.x << " " << p.y;
  }
}

TEST_F(Contours, TheGapOffsetIsTheMitredBufferOutwardsAndInwards) {
  int n = 0;
  for (const std::vector<Pt>& outline : random_outlines()) {
    for (std::int16_t gap : {10, -10, 5, -3}) {
      SCOPED_TRACE(testing::Message() << "outline " << n << " gap " << gap);
      test::set_contour(f, outline);
      std::vector<Pt> closed = outline;
      closed.push_back(outline.front());
      f.NestSukima = gap;
      ImtoSukimaSet(f);
      const std::vector<Pt> ours = test::contour(f);
      ASSERT_EQ(ours.size(), closed.size());
      const BMulti theirs = mitred_buffer(polygon_of(closed), gap / 2.0);
      ASSERT_EQ(theirs.size(), 1u);
      // The buffer also keeps the feet of the offset edges beside each corner; only the
      // corners are compared.
      BPolygon corners;
      bg::simplify(theirs[0], corners, 1e-7);
      expect_same_vertices(ours, corners, 1e-6);
      EXPECT_NEAR(bg::area(polygon_of(ours)), bg::area(theirs[0]), 1e-6 * bg::area(theirs[0]));
      // The base copy holds the prepared contour too.
      EXPECT_EQ(f.ImtoMoto[1].X, f.ImtoTen[1].X);
    }
    ++n;
  }
}

TEST_F(Contours, ARectangleGrowsByHalfTheGapWithSquareCorners) {
  test::set_contour(f, {{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  f.NestSukima = 10;
  ImtoSukimaSet(f);
  const std::vector<Pt> want = {{-5, -5}, {105, -5}, {105, 55}, {-5, 55}, {-5, -5}};
  const std::vector<Pt> got = test::contour(f);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
  }
}

TEST_F(Contours, AHairpinGetsABoundedCorner) {
  // A 100 x 100 square with a spike running out 60 along its top edge and straight back.
  const std::vector<Pt> outline = {{0, 0},    {100, 0},  {100, 100}, {50, 100},
                                   {50, 160}, {50, 100}, {0, 100}};
  std::vector<Pt> closed = outline;
  closed.push_back(outline.front());
  for (std::int16_t gap : {10, -10}) {
    SCOPED_TRACE(gap);
    test::set_contour(f, outline);
    f.NestSukima = gap;
    ImtoSukimaSet(f);
    const double d = std::fabs(gap / 2.0);
    const std::vector<Pt> got = test::contour(f);
    for (const Pt& p : got)
      EXPECT_LE(distance_to_polyline(p, closed), 2 * d + 1e-9) << p.x << " " << p.y;
    // The spike's two sides stand d either side of it and are closed d beyond its tip.
    bool capped = false;
    for (std::size_t i = 0; i + 1 < got.size(); ++i)
      if (std::fabs(got[i].y - 165) < 1e-9 && std::fabs(got[i + 1].y - 165) < 1e-9 &&
          std::fabs(std::fabs(got[i].x - got[i + 1].x) - 10) < 1e-9)
        capped = true;
    EXPECT_TRUE(capped);
    EXPECT_EQ(got.front().x, got.back().x);
    EXPECT_EQ(got.front().y, got.back().y);
  }
}

}  // namespace
}  // namespace vn::part_contour_test
