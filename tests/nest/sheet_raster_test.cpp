// The occupancy raster: an outline of the part table written into the sheet's cells and freed
// again.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "nest/nesting.h"
#include "nest_contour_kit.h"
#include "nest_geometry_kit.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::sheet_raster_test {
namespace {

namespace bg = boost::geometry;
using test::BPoint;
using test::BPolygon;
using test::Pt;

struct SheetRaster : ::testing::Test {
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;

  // A frame window with its top-left corner at (0, top), `cols` x `rows` cells of `cell`.
  void frame(std::int16_t cell, double width, double top, std::int32_t cols, std::int32_t rows) {
    f.NestCellSize = cell;
    f.NcMadoXmin = 0;
    f.NcMadoXmax = width;
    f.NcMadoYmax = top;
    f.NcMadoYmin = 0;
    f.NestGridX = cols;
    f.NestGridY = rows;
    f.NestGrid.Fresh(cols + 5, rows + 5);
    NestPartTableShokika(f);
    f.NestMaxTen = 0;
  }
  // The contour as the first free column of the part table; its column.
  std::int16_t add(const std::vector<Pt>& pts) {
    test::set_contour(f, pts);
    EXPECT_TRUE(NestBuhinTsuika(f));
    return static_cast<std::int16_t>(f.NestPartKazu - 1);
  }
  std::int16_t cell(long long c, long long r) const { return f.NestGrid(c, r); }

  // Writes column `col` with interior g and outline g + 1 into a frame whose top edge is at
  // 400, then checks it against the polygon the table holds (single precision): every cell whose
  // centre lies inside is taken, the interior value only there, nothing beyond one cell of the
  // box and no edge mark is left; freeing both values frees every cell.
  void expect_written_and_freed(std::int16_t col, std::int16_t g) {
    const std::int16_t cs = f.NestCellSize, edge = g + 1;
    NestMasuSet(f, col, g, edge);
    BPolygon poly;
    const NestPart& h = f.NestPartTable(col, 0);
    for (std::int32_t j = 0; j <= h.BuhinTenKazu; ++j)
      bg::append(poly.outer(), BPoint(f.NestPartTable(col, j).X, f.NestPartTable(col, j).Y));
    const long long c0 = std::lround(h.Xmin) / cs - 1, c1 = std::lround(h.Xmax) / cs + 1;
    const long long r0 = std::lround(400 - h.Ymax) / cs - 1,
                    r1 = std::lround(400 - h.Ymin) / cs + 1;
    int missed = 0, overfilled = 0, stray = 0, marks = 0;
    for (long long c = 0; c <= f.NestGrid.ColumnUpper(); ++c)
      for (long long r = 0; r <= f.NestGrid.RowUpper(); ++r) {
        const std::int16_t v = cell(c, r);
        const BPoint centre(c * cs + cs / 2.0 - 0.5, 400 - (r * cs + cs / 2.0 - 0.5));
        const bool within = bg::within(centre, poly);
        if (within && v != g && v != edge) ++missed;
        if (v == g && !within) ++overfilled;
        if (v != 0 && (c < c0 || c > c1 || r < r0 || r > r1)) ++stray;
        if (v >= 1 && v <= 4) ++marks;
      }
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(overfilled, 0);
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(marks, 0);
    NestMasuClear(f, static_cast<std::uint8_t>(g));
    NestMasuClear(f, static_cast<std::uint8_t>(edge));
    int left = 0;
    for (long long c = 0; c <= f.NestGrid.ColumnUpper(); ++c)
      for (long long r = 0; r <= f.NestGrid.RowUpper(); ++r) left += cell(c, r) != 0;
    EXPECT_EQ(left, 0);
  }
};

TEST_F(SheetRaster, TheWorkedRectangleLeavesNoEdgeMarks) {
  frame(10, 100, 100, 10, 10);
  const std::int16_t col = add({{20, 80}, {20, 40}, {60, 40}, {60, 80}});
  NestMasuSet(f, col, 7, 9);
  // Columns 2..6 of rows 2..6; the last row and column hold the outline value, not the marks
  // 3, 4 and 1 the edges were walked with.
  const std::int16_t want[5][5] = {
      {9, 9, 9, 9, 9}, {9, 7, 7, 7, 9}, {9, 7, 7, 7, 9}, {9, 7, 7, 7, 9}, {9, 9, 9, 9, 9}};
  for (long long c = 0; c <= f.NestGrid.ColumnUpper(); ++c)
    for (long long r = 0; r <= f.NestGrid.RowUpper(); ++r) {
      const bool in_box = c >= 2 && c <= 6 && r >= 2 && r <= 6;
      EXPECT_EQ(cell(c, r), in_box ? want[r - 2][c - 2] : 0) << c << " " << r;
    }
  NestMasuClear(f, 9);
  NestMasuClear(f, 7);
  for (long long c = 0; c <= f.NestGrid.ColumnUpper(); ++c)
    for (long long r = 0; r <= f.NestGrid.RowUpper(); ++r) EXPECT_EQ(cell(c, r), 0);
}

TEST_F(SheetRaster, ARectangleAtTheFramesCornerIsFilledWhole) {
  frame(10, 100, 100, 10, 10);
  const std::int16_t col = add({{0, 100}, {0, 60}, {30, 60}, {30, 100}});
  NestMasuSet(f, col, 7, 9);
  for (long long c = 0; c <= 6; ++c)
    for (long long r = 0; r <= 6; ++r) {
      const bool edge = c == 0 || c == 3 || r == 0 || r == 4;
      const bool in = c <= 3 && r <= 4;
      EXPECT_EQ(cell(c, r), !in ? 0 : (edge ? 9 : 7)) << c << " " << r;
    }
}

TEST_F(SheetRaster, AClockwiseOutlineKeepsItsInsideFree) {
  frame(10, 100, 100, 10, 10);
  const std::int16_t col = add({{20, 80}, {60, 80}, {60, 40}, {20, 40}});
  NestMasuSet(f, col, 7, 9);
  EXPECT_EQ(cell(4, 4), 0);
  EXPECT_EQ(cell(2, 4), 9);
  EXPECT_EQ(cell(6, 4), 9);
}

TEST_F(SheetRaster, AnotherPartsCellsInsideTheRangeTakeTheNewOutline) {
  frame(10, 100, 100, 10, 10);
  f.NestGrid(4, 4) = 12;
  f.NestGrid(8, 4) = 12;
  const std::int16_t col = add({{20, 80}, {20, 40}, {60, 40}, {60, 80}});
  NestMasuSet(f, col, 11, 11);
  EXPECT_EQ(cell(4, 4), 11);
  EXPECT_EQ(cell(8, 4), 12);
}

TEST_F(SheetRaster, EveryCellInsideARandomContourIsTakenAndFreedAgain) {
  std::mt19937 rng(120);
  std::uniform_real_distribution<double> u01(0, 1);
  const std::int16_t sizes[] = {1, 2, 5, 10};
  for (int n = 0; n < 80; ++n) {
    const std::int16_t cs = sizes[n % 4];
    frame(cs, 400, 400, 400 / cs + 1, 400 / cs + 1);
    // A star-shaped outline walked counter-clockwise, well inside the frame: every other
    // contour is convex, the rest have spikes and notches thinner than a cell.
    const bool convex = n % 8 < 4;
    const int corners = 3 + static_cast<int>(u01(rng) * (convex ? 20 : 60));
    std::vector<double> a;
    for (int i = 0; i < corners; ++i) a.push_back(u01(rng) * 2 * M_PI);
    std::sort(a.begin(), a.end());
    const double cx = 100 + u01(rng) * 200, cy = 100 + u01(rng) * 200;
    const double rx = 20 + u01(rng) * 70, ry = 20 + u01(rng) * 70;
    std::vector<Pt> pts;
    for (double t : a) {
      const double k = convex ? 1 : 0.15 + 0.85 * u01(rng);
      pts.push_back({cx + k * rx * std::cos(t), cy + k * ry * std::sin(t)});
    }
    SCOPED_TRACE(testing::Message() << "contour " << n << " cell " << cs);
    const std::int16_t col = add(pts);
    expect_written_and_freed(col, static_cast<std::int16_t>(10 + 2 * n));
  }
}

TEST_F(SheetRaster, SpikesAndNotchesNarrowerThanACellKeepTheRowsAroundThemRight) {
  // A square with a spike out of its top, one out of its right side and a notch into its
  // bottom, each half a unit wide: both sides of each share their cells.
  const std::vector<Pt> outline = {{20, 320},   {49.5, 320}, {49.75, 340}, {50, 320}, {80, 320},
                                   {80, 349},   {95, 349.5}, {80, 350},    {80, 380}, {51, 380},
                                   {50.5, 395}, {50, 380},   {20, 380}};
  for (std::int16_t cs : {1, 2, 3, 5}) {
    SCOPED_TRACE(cs);
    frame(cs, 400, 400, 400 / cs + 1, 400 / cs + 1);
    expect_written_and_freed(add(outline), 20);
  }
}

TEST_F(SheetRaster, AnOutlineLeavingTheRasterRaisesIndexOutOfRange) {
  frame(10, 100, 100, 10, 10);
  const std::int16_t col = add({{-30, 80}, {-30, 40}, {60, 40}, {60, 80}});
  EXPECT_THROW(NestMasuSet(f, col, 7, 9), RuntimeError);
}

}  // namespace
}  // namespace vn::sheet_raster_test
