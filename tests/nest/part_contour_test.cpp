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
#include "nest_outline_kit.h"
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

// A part's arc that bulges out of it (as a lone arc does, closed by its chord) runs along the
// polygon whose edges touch it at every step: corners halfway between the steps, r / cos(half
// a step) from the centre, the arc's own ends kept.
TEST_F(Contours, ArcsAreCutInStepsOfAtMostFiveDegreesTouchedFromOutside) {
  struct Case {
    double r, from, to;
    std::int32_t steps;
    double step_degrees;
  };
  const Case cases[] = {
      {100, 0, 90, 18, 5},   {1000, 0, 90, 18, 5}, {2000, 0, 90, 30, 3}, {7000, 0, 90, 90, 1},
      {100, 10, 13, 2, 1.5}, {100, 350, 10, 4, 5}, {100, 0, 360, 72, 5}, {0.5, 0, 180, 36, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.from << ".." << c.to);
    const std::vector<Pt> pts = arc_contour(c.r, c.from, c.to);
    ASSERT_EQ(f.ImtoKazu, c.steps + 1);
    const double corner = c.r / std::cos(c.step_degrees / 2 * kDeg);
    auto expect_at = [&](std::int32_t k, double radius, double degrees) {
      EXPECT_NEAR(pts[k].x, 3 + radius * std::cos(degrees * kDeg), 1e-9 * c.r) << k;
      EXPECT_NEAR(pts[k].y, -2 + radius * std::sin(degrees * kDeg), 1e-9 * c.r) << k;
    };
    expect_at(0, c.r, c.from);
    for (std::int32_t k = 1; k <= c.steps; ++k)
      expect_at(k, corner, c.from + (k - 0.5) * c.step_degrees);
    expect_at(c.steps + 1, c.r, c.from + c.steps * c.step_degrees);
  }
}

TEST_F(Contours, AnArcWalkedBackwardRunsFromItsEndToItsStart) {
  const std::vector<Pt> pts = arc_contour(100, 0, 90, true);
  ASSERT_EQ(f.ImtoKazu, 19);
  EXPECT_NEAR(pts[0].x, 3, 1e-9);
  EXPECT_NEAR(pts[0].y, 98, 1e-9);
  const double corner = 100 / std::cos(2.5 * kDeg);
  for (std::int32_t k = 1; k <= 18; ++k) {
    const double a = (90 - 5.0 * k + 2.5) * kDeg;
    EXPECT_NEAR(pts[k].x, 3 + corner * std::cos(a), 1e-9);
    EXPECT_NEAR(pts[k].y, -2 + corner * std::sin(a), 1e-9);
  }
  EXPECT_NEAR(pts[19].x, 103, 1e-9);
  EXPECT_NEAR(pts[19].y, -2, 1e-9);
}

// The polygon of a closed point list (last point repeating the first).
BPolygon polygon_of(const std::vector<Pt>& pts) {
  BPolygon poly;
  for (const Pt& p : pts) bg::append(poly.outer(), BPoint(p.x, p.y));
  return poly;
}

// Where p lies against the closed contour: its distance from the outline, negative inside.
double signed_distance(const std::vector<Pt>& contour, Pt p) {
  BPolygon poly = polygon_of(contour);
  bg::correct(poly);
  bg::model::linestring<BPoint> ring(poly.outer().begin(), poly.outer().end());
  const double d = bg::distance(BPoint(p.x, p.y), ring);
  return bg::within(BPoint(p.x, p.y), poly) ? -d : d;
}

TEST_F(Contours, EveryPointOfATrueArcLiesInsideItsContourWithinTheSagitta) {
  std::mt19937 rng(24);
  std::uniform_real_distribution<double> radius(0.5, 9000), angle(0, 360), sweep(1, 359);
  for (int n = 0; n < 200; ++n) {
    const double r = radius(rng), from = angle(rng), to = from + sweep(rng);
    const double end = to >= 360 ? to - 360 : to;
    const std::vector<Pt> pts = arc_contour(r, from, end);
    const double sagitta = r * (1 / std::cos(2.5 * kDeg) - 1);
    for (int k = 0; k <= 200; ++k) {
      const double a = (from + (to - from) * k / 200) * kDeg;
      const Pt p{3 + r * std::cos(a), -2 + r * std::sin(a)};
      const double d = signed_distance(pts, p);
      ASSERT_LE(d, 1e-9 * r) << r << " " << from << " " << to << " outside at " << k;
      ASSERT_GE(d, -sagitta - 1e-9 * r) << r << " " << from << " " << to << " at " << k;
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
  EXPECT_EQ(f.ImtoKazu, 1 + 37 + 2);
  EXPECT_NEAR(f.ImtoTen[f.ImtoKazu].X, f.ImtoTen[0].X, 1e-12);
  EXPECT_NEAR(f.ImtoTen[f.ImtoKazu].Y, f.ImtoTen[0].Y, 1e-12);
  // The two corners either side of the round end's tip stand on its tangent x = 125.
  EXPECT_NEAR(f.ImtoTen[19].X, 125, 1e-9);
  EXPECT_NEAR(f.ImtoTen[20].X, 125, 1e-9);
}

// A round part's contour is the 72-gon round its circle, touching it every 5 degrees from 0; a
// round sheet's the 72-gon in it, its corners on the circle.
TEST_F(Contours, ARoundHoleIsAFullCircleInSeventyTwoSteps) {
  struct Case {
    NestContourOf of;
    std::int32_t points;
    double corner_radius, first_corner;
  } const cases[] = {{NestContourOf::Part, 73, 50 / std::cos(2.5 * kDeg), 2.5},
                     {NestContourOf::Sheet, 72, 50, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    test::set_circle(f, 4, 10, 20, 50, 0, 360);
    f.EnAnaList.Fresh(3);
    f.EnAnaList[1] = {10, 20, 4, 50, 0};
    test::set_loop(f, {test::line_element({0, 0}, {1, 1})});
    ImtoEnAnaSet(f, 1, c.of);
    EXPECT_EQ(f.ImtoKazu, c.points);
    EXPECT_EQ(f.LoopStore.Rows[0][0].Shurui, kLoopArc);
    EXPECT_EQ(f.LoopStore.Rows[0][0].Bangou, 4);
    EXPECT_EQ(f.HaniXmax, 60);
    EXPECT_EQ(f.HaniXmin, -40);
    EXPECT_EQ(f.HaniYmax, 70);
    EXPECT_EQ(f.HaniYmin, -30);
    EXPECT_NEAR(f.ImtoTen[0].X, 60, 1e-12);
    EXPECT_NEAR(f.ImtoTen[c.points].X, 60, 1e-9);
    EXPECT_NEAR(f.ImtoTen[c.points].Y, 20, 1e-9);
    for (std::int32_t k = 1; k < c.points; ++k) {
      const double a = (c.first_corner + 5.0 * (k - 1)) * kDeg;
      EXPECT_NEAR(f.ImtoTen[k].X, 10 + c.corner_radius * std::cos(a), 1e-9) << k;
      EXPECT_NEAR(f.ImtoTen[k].Y, 20 + c.corner_radius * std::sin(a), 1e-9) << k;
    }
    // The contour's box is the circle's, whichever side it holds to.
    double top = -1e9;
    for (std::int32_t k = 0; k <= c.points; ++k) top = std::max(top, f.ImtoTen[k].Y);
    EXPECT_NEAR(top, 70, 1e-9);
  }
}

// Points along a gentle curve of radius 3000 that a contour of `n` points closes into a flat
// triangle (counter-clockwise). Bulging: the curve runs round its centre inside the triangle,
// so each point stands out of the chord of its neighbours. Otherwise the triangle lies on the
// other side of the curve, which dents it.
std::vector<Pt> gentle_outline(int n, bool bulging = true) {
  std::vector<Pt> pts;
  for (int i = 0; i < n - 1; ++i) {
    const double a = (i * 20.0 / (n - 2)) * kDeg;
    pts.push_back({3000 * std::sin(a), 3000 * (1 - std::cos(a))});
  }
  if (bulging) {
    pts.push_back({0, 400});
    return pts;
  }
  std::reverse(pts.begin(), pts.end());
  pts.insert(pts.begin(), {pts.front().x, -400});
  return pts;
}

TEST_F(Contours, OnlyContoursOfMoreThanFifteenPointsAreThinned) {
  f.NestCellSize = 8;
  f.NestSukima = 0;
  f.lblStatus->SetCaption("x");
  test::set_contour(f, gentle_outline(15, false));
  ImtoSukimaSet(f);
  EXPECT_EQ(f.ImtoKazu, 15);
  EXPECT_EQ(f.lblStatus->Caption(), "x");

  test::set_contour(f, gentle_outline(16, false));
  f.ImtoTen[0].SenBangou = 2;
  ImtoSukimaSet(f);
  EXPECT_LT(f.ImtoKazu, 16);
  EXPECT_EQ(f.lblStatus->Caption(), std::to_string(f.ImtoKazu));
  EXPECT_EQ(f.ImtoTen[0].SenBangou, 2);
  EXPECT_EQ(f.ImtoMoto[0].SenBangou, 2);
}

// A part's contour drops only points that the new edge leaves inside it: a dent is thinned, a
// bulge kept whole, for its points stand outside every edge that would skip them. A sheet's
// contour the other way round. What is dropped lies within a quarter cell of what is kept.
TEST_F(Contours, ThinningKeepsThePartCoveredAndTheSheetOnTheSheet) {
  struct Case {
    bool bulging;
    NestContourOf of;
    bool thinned;
  } const cases[] = {{false, NestContourOf::Part, true},
                     {true, NestContourOf::Part, false},
                     {true, NestContourOf::Sheet, true},
                     {false, NestContourOf::Sheet, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bulging " << c.bulging << " sheet "
                                    << (c.of == NestContourOf::Sheet));
    f.NestCellSize = 8;
    f.NestSukima = 0;
    const std::vector<Pt> before = gentle_outline(40, c.bulging);
    test::set_contour(f, before);
    ImtoSukimaSet(f, c.of);
    const std::vector<Pt> kept = test::contour(f);
    EXPECT_EQ(f.ImtoKazu < 40, c.thinned) << f.ImtoKazu;
    EXPECT_NEAR(kept.front().x, before.front().x, 1e-9);
    EXPECT_NEAR(kept.front().y, before.front().y, 1e-9);
    EXPECT_EQ(kept.back().x, kept.front().x);
    for (const Pt& p : before) {
      const double d = signed_distance(kept, p);
      EXPECT_LE(std::fabs(d), f.NestCellSize / 4.0 + 1e-9) << p.x << " " << p.y;
      if (c.of == NestContourOf::Part) {
        EXPECT_LE(d, 1e-9) << "left outside " << p.x << " " << p.y;
      } else {
        EXPECT_GE(d, -1e-9) << "left inside " << p.x << " " << p.y;
      }
    }
  }
}

// The contour ImtoTen prepared for nesting against the true outline it stands for: a part's
// holds every point of the outline at least half the gap inside it; a sheet's lies wholly on
// the sheet, every point of the sheet's outline at least half the gap outside it. Returns the
// nearest the outline comes to the contour.
double expect_holds(const Form1& f, const test::TruePart& p, NestContourOf of, double half_gap) {
  const std::vector<Pt> contour = test::contour(f);
  double nearest = 1e300;
  double reach = 0;
  for (const test::Piece& e : p.outline) reach = std::max(reach, e.r);
  const double tol = 1e-6 + 1e-7 * reach;
  for (const Pt& q : test::outline_samples(p)) {
    const double d = signed_distance(contour, q);
    nearest = std::min(nearest, std::fabs(d));
    if (of == NestContourOf::Part) {
      EXPECT_LE(d, -half_gap + tol) << q.x << " " << q.y;
    } else {
      EXPECT_GE(d, half_gap - tol) << q.x << " " << q.y;
    }
  }
  if (of == NestContourOf::Sheet) {
    BPolygon sheet = test::outline_polygon(p, false);
    const bg::model::linestring<BPoint> edge(sheet.outer().begin(), sheet.outer().end());
    for (const Pt& v : contour)
      EXPECT_TRUE(bg::within(BPoint(v.x, v.y), sheet) || bg::distance(BPoint(v.x, v.y), edge) < tol)
          << "off the sheet at " << v.x << " " << v.y;
  }
  return nearest;
}

// Parts with arcs of every kind, and discs, at gaps from none to 10 and cells from 1 to 8: the
// contour holds the true outline grown by half the gap, arcs and all. An inscribed 5 degree
// polygon fell short by r (1 - cos 2.5 degrees), 0.095 beside a disc of radius 100, and
// thinning a bulge cut in by up to a quarter cell.
TEST_F(Contours, APartsContourHoldsItsTrueOutlineGrownByHalfTheGap) {
  const std::vector<test::TruePart> parts = {
      test::rounded_plate(0, 0, 120, 60, 12),
      test::obround(10, -40, 150, 30),
      test::notched_plate(-50, 20, 100, 60, 12, 8),
      // A plate with one side a long flat bulge of radius 2500 (2 degree steps, thinned before).
      [] {
        const test::Piece top = test::arc_piece({0, 40 - 2500 * std::sin(82 * kDeg)}, 2500, 82, 16);
        test::TruePart p;
        p.outline = {test::line_piece({top.b.x, 0}, {top.a.x, 0}),
                     test::line_piece({top.a.x, 0}, top.a), top, test::line_piece(top.b, {top.b.x, 0})};
        return p;
      }(),
  };
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (const double gap : {0.0, 0.5, 2.0, 10.0})
      for (const std::int16_t cell : {1, 4, 8}) {
        SCOPED_TRACE(testing::Message() << "part " << i << " gap " << gap << " cell " << cell);
        const std::int32_t n = test::set_outline_loop(f, parts[i]);
        f.ImtoKazu = n;
        ImtoLoopSet(f, 0, n);
        f.NestSukima = gap;
        f.NestCellSize = cell;
        ImtoSukimaSet(f);
        expect_holds(f, parts[i], NestContourOf::Part, gap / 2);
      }
}

TEST_F(Contours, ADiscsContourHoldsItsCircleGrownByHalfTheGapAndNoMore) {
  for (const double r : {5.0, 100.0, 1000.0, 7000.0})
    for (const double gap : {0.0, 0.5, 2.0, 10.0}) {
      SCOPED_TRACE(testing::Message() << "radius " << r << " gap " << gap);
      test::set_circle(f, 4, 30, -20, r, 0, 360);
      f.EnAnaList.Fresh(0);
      f.EnAnaList[0] = {30, -20, 4, r, 0};
      test::set_loop(f, {test::line_element({0, 0}, {1, 1})});
      ImtoEnAnaSet(f, 0);
      f.NestSukima = gap;
      f.NestCellSize = 2;
      ImtoSukimaSet(f);
      const double nearest =
          expect_holds(f, test::disc_part({30, -20}, r), NestContourOf::Part, gap / 2);
      // Touching the grown circle: its polygon of 5 degree steps (finer on large radii).
      EXPECT_NEAR(nearest, gap / 2, 1e-6 + 1e-7 * r);
      const double step = r > 1200 ? std::max(1.0, std::trunc(6000 / r)) : 5;
      for (const Pt& v : test::contour(f))
        EXPECT_LE(std::hypot(v.x - 30, v.y + 20), (r + gap / 2) / std::cos(step / 2 * kDeg) + 1e-9 * r);
    }
}

// A sheet with rounded corners and a round bay cut into its top edge, set up as the frame is:
// offset inwards by half the gap. Its contour lies on the sheet, half the gap inside its true
// outline: the bay's arc holds the contour off by its polygon round it, the corners by chords.
TEST_F(Contours, ASheetsContourLiesOnTheSheetHalfTheGapInside) {
  const double w = 400, h = 300, rc = 30, rb = 60;
  test::TruePart sheet;
  sheet.outline = {test::line_piece({rc, 0}, {w - rc, 0}),
                   test::arc_piece({w - rc, rc}, rc, -90, 90),
                   test::line_piece({w, rc}, {w, h - rc}),
                   test::arc_piece({w - rc, h - rc}, rc, 0, 90),
                   test::line_piece({w - rc, h}, {w / 2 + rb, h}),
                   test::arc_piece({w / 2, h}, rb, 0, -180),
                   test::line_piece({w / 2 - rb, h}, {rc, h}),
                   test::arc_piece({rc, h - rc}, rc, 90, 90),
                   test::line_piece({0, h - rc}, {0, rc}),
                   test::arc_piece({rc, rc}, rc, 180, 90)};
  for (const double gap : {0.0, 0.5, 2.0, 10.0})
    for (const std::int16_t cell : {1, 8}) {
      SCOPED_TRACE(testing::Message() << "gap " << gap << " cell " << cell);
      const std::int32_t n = test::set_outline_loop(f, sheet);
      f.ImtoKazu = n;
      ImtoLoopSet(f, 0, n, NestContourOf::Sheet);
      f.NestSukima = -gap;
      f.NestCellSize = cell;
      ImtoSukimaSet(f, NestContourOf::Sheet);
      expect_holds(f, sheet, NestContourOf::Sheet, gap / 2);
    }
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
    for (const double gap : {10.0, -10.0, 5.0, -3.0, 0.5, -0.5, 1.5}) {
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
  for (const double gap : {10.0, -10.0}) {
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
