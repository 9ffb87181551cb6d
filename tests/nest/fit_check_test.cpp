// The exact fit of a contour on the sheet: the frame outline, the figures on the sheet and the
// boxes of the fixed figures, by cases and against Boost.Geometry on random sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "nest/nesting.h"
#include "nest_contour_kit.h"
#include "nest_geometry_kit.h"
#include "nest_sheet_kit.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::fit_check_test {
namespace {

struct FitCase {
  const char* name;
  std::vector<std::vector<Pt>> columns;  // columns 0.. of the table; an empty list leaves one free
  std::uint8_t fixed;                    // NestSortStart
  std::vector<Pt> contour;
  std::int16_t expected;
};

struct FitCheck : ::testing::Test {
  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;

  std::int16_t run(const FitCase& c) {
    empty_sheet(f, 0, 0, 100, 100, 2);
    for (std::size_t k = 0; k < c.columns.size(); ++k)
      if (!c.columns[k].empty()) set_column(f, static_cast<long long>(k), c.columns[k]);
    f.NestSortStart = c.fixed;
    set_contour(f, c.contour);
    return ImtoNestImtHantei(f);
  }
};

TEST_F(FitCheck, Cases) {
  const std::vector<Pt> square = rect(50, 50, 60, 60);
  // A contour below the square whose vertex (55, 50) touches its lower edge, reaching up beside
  // it so that the boxes overlap.
  const std::vector<Pt> hook = {{40, 40}, {70, 40}, {70, 70}, {62, 70},
                                {62, 45}, {55, 50}, {40, 45}};
  std::vector<Pt> hook_across = hook;
  hook_across[5] = {55, 51};
  // A U whose bay holds the square (52, 52)-(58, 58) without touching it.
  const std::vector<Pt> cup = {{40, 40}, {70, 40}, {70, 70}, {62, 70},
                               {62, 45}, {48, 45}, {48, 70}, {40, 70}};
  const FitCase cases[] = {
      {"a contour 0.5 inside the frame's left edge", {}, 0, rect(0.5, 10, 10.5, 20), 1999},
      {"a contour 1.5 inside the frame's left edge", {}, 0, rect(1.5, 10, 11.5, 20), kNestFits},
      {"a contour across the frame's top edge", {}, 0, rect(40, 95, 50, 105), 1999},
      {"a vertex touching a figure's edge", {square}, 0, hook, kNestFits},
      {"the same vertex one unit across the edge", {square}, 0, hook_across, 0},
      {"point 0 within a unit of a figure's vertex",
       {square},
       0,
       {{59.5, 49.5}, {59.5, 40}, {75, 40}, {75, 65}, {61, 65}, {61, 49.5}},
       0},
      {"point 0 more than a unit from it",
       {square},
       0,
       {{58.5, 48.5}, {58.5, 40}, {75, 40}, {75, 65}, {61, 65}, {61, 48.5}},
       kNestFits},
      {"point 0 inside a figure", {square}, 0, rect(52, 52, 58, 58), 0},
      {"a figure reaching below the x axis is looked at too",
       {rect(40, -10, 60, 10)},
       0,
       rect(45, 2, 55, 8),
       0},
      {"the same figure wholly above the axis", {rect(40, 0.5, 60, 10)}, 0, rect(45, 2, 55, 8), 0},
      {"a fixed figure in a bay of the contour", {rect(52, 52, 58, 58)}, 1, cup, 0},
      {"the same figure not fixed", {rect(52, 52, 58, 58)}, 0, cup, kNestFits},
      {"a figure wholly inside the contour", {rect(50, 50, 55, 55)}, 0, rect(40, 40, 70, 70), 0},
      {"a figure in a later column", {rect(10, 70, 20, 80), square}, 0, rect(55, 55, 65, 65), 1},
      {"a figure after a freed column", {{}, square}, 0, rect(55, 55, 65, 65), 1},
  };
  for (const FitCase& c : cases) EXPECT_EQ(run(c), c.expected) << c.name;
}

// A sheet drawn below the x axis: the figures placed on it hold the contour off wherever they
// lie, and only a part still waiting where it was drawn is looked past. The contour's overlap
// with each figure is known from Boost.Geometry.
TEST_F(FitCheck, PlacedFiguresCountBelowTheAxisAndWaitingPartsNowhere) {
  struct Case {
    const char* name;
    std::vector<Pt> figure;
    bool waiting;
  } const cases[] = {
      {"placed wholly below the axis", rect(40, -60, 60, -40), false},
      {"placed across the axis", rect(40, -55, 60, 5), false},
      {"waiting below the axis", rect(40, -60, 60, -40), true},
      {"waiting across it", rect(40, -55, 60, 5), true},
  };
  const std::vector<Pt> contour = rect(45, -58, 55, -45);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    empty_sheet(f, 0, -100, 100, 10, 2);
    set_column(f, 0, c.figure);
    f.NestPartTable(0, 0).Waiting = c.waiting;
    set_contour(f, contour);
    BPolygon a, b;
    for (const Pt& p : contour) bg::append(a.outer(), BPoint(p.x, p.y));
    for (const Pt& p : c.figure) bg::append(b.outer(), BPoint(p.x, p.y));
    bg::correct(a);
    bg::correct(b);
    ASSERT_TRUE(bg::intersects(a, b) && !bg::touches(a, b)) << "the contour overlaps the figure";
    EXPECT_EQ(ImtoNestImtHantei(f), c.waiting ? kNestFits : 0);
  }
}

// Every start and either sense of travel of an outline.
std::vector<std::vector<Pt>> every_start_and_sense(const std::vector<Pt>& pts) {
  std::vector<std::vector<Pt>> out;
  for (int sense = 0; sense < 2; ++sense)
    for (std::size_t s = 0; s < pts.size(); ++s) {
      std::vector<Pt> v;
      for (std::size_t i = 0; i < pts.size(); ++i)
        v.push_back(sense == 0 ? pts[(s + i) % pts.size()]
                               : pts[(s + pts.size() - i) % pts.size()]);
      out.push_back(v);
    }
  return out;
}

// A contour lying in a figure on the sheet, or running along its edge on the same side, overlaps
// it however either outline starts and runs; one touching it from outside along an edge does
// not. The figure is (10, 10)-(100, 40) on a full sheet.
TEST_F(FitCheck, OverlapDoesNotDependOnWhereEitherOutlineStartsOrHowItRuns) {
  const std::vector<Pt> figure = {{100, 10}, {100, 40}, {10, 40}, {10, 10}};
  struct Case {
    const char* name;
    std::vector<Pt> contour;
    bool fits;
  } const cases[] = {
      {"inside, sharing the top and bottom lines", {{20, 40}, {20, 10}, {50, 10}, {50, 40}}, false},
      {"inside, sharing the top line only", {{20, 40}, {20, 20}, {50, 20}, {50, 40}}, false},
      {"the figure itself", figure, false},
      {"over the right end, sharing top and bottom", {{80, 10}, {130, 10}, {130, 40}, {80, 40}},
       false},
      {"beside the right end, touching it", {{100, 15}, {130, 15}, {130, 35}, {100, 35}}, true},
      {"on top, touching the top line", {{20, 40}, {50, 40}, {50, 70}, {20, 70}}, true},
  };
  for (const Case& c : cases)
    for (const std::vector<Pt>& placed : every_start_and_sense(figure))
      for (const std::vector<Pt>& contour : every_start_and_sense(c.contour)) {
        empty_sheet(f, 0, 0, 1219, 2438, 2);
        set_column(f, 0, placed);
        set_contour(f, contour);
        const std::int16_t r = ImtoNestImtHantei(f);
        // Point 0 within a unit of a corner of the figure is refused on its own.
        bool near_corner = false;
        for (const Pt& q : figure)
          near_corner = near_corner || (std::fabs(q.x - contour[0].x) < 1 &&
                                        std::fabs(q.y - contour[0].y) < 1);
        if (c.fits && !near_corner) {
          EXPECT_EQ(r, kNestFits) << c.name;
        }
        if (!c.fits) {
          EXPECT_NE(r, kNestFits) << c.name;
        }
      }
}

TEST_F(FitCheck, AnEmptyFrameColumnRefusesEveryPosition) {
  empty_sheet(f, 0, 0, 100, 100, 2);
  f.NestPartTable(kNestSheetColumn, 0).BuhinTenKazu = 0;
  set_contour(f, rect(40, 40, 50, 50));
  EXPECT_EQ(ImtoNestImtHantei(f), 1999);
  // The extents are those of the contour all the same.
  EXPECT_DOUBLE_EQ(f.HaniXmin, 40);
  EXPECT_DOUBLE_EQ(f.HaniYmax, 50);
}

// ---- soundness on random sheets

using BLine = bg::model::linestring<BPoint>;

// A convex polygon (3 to 7 vertices on a circle) or an L, counter-clockwise, about the origin.
std::vector<Pt> random_figure(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  const double pi = 3.14159265358979;
  std::vector<Pt> pts;
  if (u(rng) < 0.5) {
    const int n = 3 + static_cast<int>(u(rng) * 5);
    const double r = 4 + 20 * u(rng);
    std::vector<double> a;
    for (int i = 0; i < n; ++i) a.push_back(2 * pi * (i + 0.2 + 0.6 * u(rng)) / n);
    for (double t : a) pts.push_back({r * std::cos(t), r * std::sin(t)});
  } else {
    const double w = 8 + 30 * u(rng), h = 8 + 30 * u(rng);
    const double t = 2 + (std::min(w, h) / 2 - 2) * u(rng);
    pts = {{0, 0}, {w, 0}, {w, t}, {t, t}, {t, h}, {0, h}};
  }
  const double turn = 2 * pi * u(rng);
  for (Pt& p : pts)
    p = {p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)};
  return pts;
}

std::vector<Pt> moved(std::vector<Pt> pts, double dx, double dy) {
  for (Pt& p : pts) p = {p.x + dx, p.y + dy};
  return pts;
}

BPolygon polygon_of(const std::vector<Pt>& pts) {
  BPolygon poly;
  for (const Pt& p : pts) bg::append(poly.outer(), BPoint(p.x, p.y));
  bg::append(poly.outer(), BPoint(pts[0].x, pts[0].y));
  return poly;
}

// Column k of the table as the test sees it (single precision).
BPolygon column_polygon(const Form1& f, long long k) {
  std::vector<Pt> pts;
  for (long long i = 0; i < f.NestPartTable(k, 0).BuhinTenKazu; ++i)
    pts.push_back({f.NestPartTable(k, i).X, f.NestPartTable(k, i).Y});
  return polygon_of(pts);
}

TEST_F(FitCheck, AcceptedPositionsLieInTheFrameClearOfEveryFigure) {
  std::mt19937 rng(85);
  std::uniform_real_distribution<double> along(10, 190), up(20, 140);
  int accepted = 0, refused = 0;
  for (int sheet = 0; sheet < 25; ++sheet) {
    empty_sheet(f, 0, 10, 200, 150, 2);
    const BPolygon frame = column_polygon(f, kNestSheetColumn);
    std::vector<BPolygon> placed;
    for (int tries = 0; placed.size() < 7 && tries < 300; ++tries) {
      const std::vector<Pt> fig = moved(random_figure(rng), along(rng), up(rng));
      const long long k = static_cast<long long>(placed.size());
      set_column(f, k, fig);
      const BPolygon poly = column_polygon(f, k);
      bool clear = bg::within(poly, frame);
      for (const BPolygon& p : placed) clear = clear && !bg::intersects(p, poly);
      if (clear) placed.push_back(poly);
      else f.NestPartTable(k, 0).BuhinTenKazu = 0;
    }
    ASSERT_GE(placed.size(), 3u);
    for (int c = 0; c < 400; ++c) {
      // The contour's point 0 lies inside the frame, so a contour outside it must cross it.
      std::vector<Pt> part = random_figure(rng);
      part = moved(part, along(rng) - part[0].x, up(rng) - part[0].y);
      set_contour(f, part);
      if (ImtoNestImtHantei(f) != kNestFits) {
        ++refused;
        continue;
      }
      ++accepted;
      const BPolygon cp = polygon_of(part);
      EXPECT_TRUE(bg::within(cp, frame)) << "sheet " << sheet << " contour " << c;
      BLine edge(cp.outer().begin(), cp.outer().end());
      for (std::size_t k = 0; k < placed.size(); ++k) {
        BLine other(placed[k].outer().begin(), placed[k].outer().end());
        EXPECT_FALSE(bg::intersects(edge, other)) << "sheet " << sheet << " figure " << k;
        EXPECT_FALSE(bg::within(placed[k], cp)) << "sheet " << sheet << " figure " << k;
        EXPECT_FALSE(bg::within(cp, placed[k])) << "sheet " << sheet << " figure " << k;
      }
    }
  }
  // Both answers occur often enough for the check to mean something.
  EXPECT_GT(accepted, 1000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace vn::test::fit_check_test
