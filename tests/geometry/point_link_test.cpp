// Point linking: chains of free points one unit apart traced end to end, their reduction to
// corners or midpoints, and the lines or curves stored from them, through the button and the
// three boxes as the user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/curve_test_support.h"
#include "geometry/point_link.h"
#include "interaction/command_reset.h"
#include "kernel/point_buckets.h"
#include "model/stores.h"
#include "platform/controls.h"

namespace vn::point_link_test {
namespace {

using Pts = std::vector<std::pair<double, double>>;

// The outline of the square (0, 0)-(side, side) as points one unit apart, counter-clockwise
// from `first` (an index along the outline), so the point of lowest index can lie inside an
// edge.
Pts square_outline(int side, int first) {
  Pts ring;
  for (int i = 0; i < side; ++i) ring.push_back({double(i), 0});
  for (int i = 0; i < side; ++i) ring.push_back({double(side), double(i)});
  for (int i = side; i > 0; --i) ring.push_back({double(i), double(side)});
  for (int i = side; i > 0; --i) ring.push_back({0, double(i)});
  std::rotate(ring.begin(), ring.begin() + first, ring.end());
  return ring;
}

// Free points, in this order of index: the command reset first packs the tables, so that it
// moves none of them when the button runs it again.
void store_points(Form1& g, const Pts& pts) {
  zukeibackcolorreset(g);
  for (const auto& [x, y] : pts) {
    g.PenCX = x;
    g.PenCY = y;
    TenStock(g);
    g.TenJoutai[g.StockNo] = kJoutaiPlain;
  }
}

// A window of its own with the points, linked with the three values typed in turn.
void link_in(test::CommandWindow& w, const Pts& pts, const char* processing, const char* form,
             const char* gap) {
  store_points(*w.f, pts);
  w.press(w.f->OptBitMap);
  w.type(w.f->Textx, processing);
  w.type(w.f->Texty, form);
  w.type(w.f->textk, gap);
}

class PointLink : public test::CurveWindow {
 protected:
  void Points(const Pts& pts) { store_points(f, pts); }
  // The button, then processing, line form and gap each typed with Enter.
  void Run(const char* processing, const char* form, const char* gap) {
    w.press(f.OptBitMap);
    w.type(f.Textx, processing);
    w.type(f.Texty, form);
    w.type(f.textk, gap);
  }
  bool HasLine(double x1, double y1, double x2, double y2) const {
    for (const auto& l : test::lines_of(f)) {
      const bool same =
          std::hypot(l.x1 - x1, l.y1 - y1) < 1e-9 && std::hypot(l.x2 - x2, l.y2 - y2) < 1e-9;
      const bool back =
          std::hypot(l.x1 - x2, l.y1 - y2) < 1e-9 && std::hypot(l.x2 - x1, l.y2 - y1) < 1e-9;
      if (same || back) return true;
    }
    return false;
  }
  void ExpectEveryPointFree() const {
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) EXPECT_EQ(f.TenJoutai[i], kJoutaiPlain) << i;
  }
};

TEST_F(PointLink, ASquareOfPointsWithCornersIsOneClosedChainOfFiveLines) {
  Points(square_outline(10, 5));  // the first point (5, 0) lies inside the bottom edge
  Run("0", "1", "1");
  EXPECT_EQ(f.Text1->Text(), "連続線数=1");
  EXPECT_EQ(f.EnAnaKazu, 1);
  EXPECT_EQ(f.MurasakiLoopStore.Jouhou[0].TojiFlag, -1);
  EXPECT_EQ(f.MurasakiLoopStore.Jouhou[0].YousoKazu, 4);
  const auto lines = test::lines_of(f);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(HasLine(5, 0, 10, 0));
  EXPECT_TRUE(HasLine(10, 0, 10, 10));
  EXPECT_TRUE(HasLine(10, 10, 0, 10));
  EXPECT_TRUE(HasLine(0, 10, 0, 0));
  EXPECT_TRUE(HasLine(0, 0, 5, 0));
  EXPECT_EQ(f.lblStatus->Caption(), "");
  EXPECT_EQ(w.focused(), "Textx");
  ExpectEveryPointFree();
}

TEST_F(PointLink, MidpointProcessingCutsTheCornersOfTheSquare) {
  Points(square_outline(10, 5));
  Run("1", "1", "1");
  EXPECT_EQ(f.Text1->Text(), "連続線数=1");
  const auto lines = test::lines_of(f);
  ASSERT_FALSE(lines.empty());
  // No stored line reaches a corner of the square.
  for (const auto& l : lines)
    for (const auto& [cx, cy] : Pts{{0, 0}, {10, 0}, {10, 10}, {0, 10}}) {
      EXPECT_GT(std::hypot(l.x1 - cx, l.y1 - cy), 0.5);
      EXPECT_GT(std::hypot(l.x2 - cx, l.y2 - cy), 0.5);
    }
  // The chain runs through the midpoints of the runs along the edges.
  EXPECT_LT(test::distance_to_drawing(f, 10, 5), 1e-9);
  EXPECT_LT(test::distance_to_drawing(f, 5, 10), 1e-9);
}

TEST_F(PointLink, ShortChainsAreCountedAndStoreNothing) {
  struct Case {
    const char* what;
    Pts pts;
    const char* count;
  };
  const Case cases[] = {
      {"a lone point", {{3, 3}}, "連続線数=1"},
      {"a pair", {{3, 3}, {4, 3}}, "連続線数=1"},
      {"two lone points far apart", {{0, 0}, {50, 50}}, "連続線数=2"},
      {"no point at all", {}, "連続線数=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::CommandWindow w2;
    Form1& g = *w2.f;
    link_in(w2, c.pts, "0", "1", "1");
    EXPECT_EQ(g.Text1->Text(), c.count);
    EXPECT_TRUE(test::lines_of(g).empty());
    EXPECT_TRUE(test::arcs_of(g).empty());
  }
}

TEST_F(PointLink, AnOpenRowIsTracedFromEndToEnd) {
  // The row 0..10 with its point of lowest index in the middle: the trace runs both ways, and
  // the second trace starts from (10, 0), its vertex 0.
  Pts row;
  for (int i = 5; i <= 10; ++i) row.push_back({double(i), 0});
  for (int i = 4; i >= 0; --i) row.push_back({double(i), 0});
  struct Case {
    const char* processing;
    const char* form;
    std::vector<std::pair<Pts::value_type, Pts::value_type>> lines;
  };
  const Case cases[] = {
      {"0", "1", {{{10, 0}, {0, 0}}}},  // first and last point
      {"1", "1", {{{10, 0}, {5, 0}}}},  // the first point and the middle of the whole row
      {"0", "2", {}},                   // one vertex after the first: no curve
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.processing) + " / " + c.form);
    test::CommandWindow w2;
    Form1& g = *w2.f;
    link_in(w2, row, c.processing, c.form, "1");
    EXPECT_EQ(g.Text1->Text(), "連続線数=1");
    const auto lines = test::lines_of(g);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (const auto& [a, b] : c.lines) {
      bool found = false;
      for (const auto& l : lines)
        found = found ||
                (std::hypot(l.x1 - a.first, l.y1 - a.second) < 1e-9 &&
                 std::hypot(l.x2 - b.first, l.y2 - b.second) < 1e-9) ||
                (std::hypot(l.x2 - a.first, l.y2 - a.second) < 1e-9 &&
                 std::hypot(l.x1 - b.first, l.y1 - b.second) < 1e-9);
      EXPECT_TRUE(found);
    }
  }
}

TEST_F(PointLink, TheGapDecidesWhetherTwoRowsBecomeOneChain) {
  // Two rows of points one unit apart, three units from each other, ends aligned; and the
  // diagonal neighbours of a gap of 0.
  struct Case {
    const char* gap;
    Pts pts;
    const char* count;
  };
  Pts rows;
  for (int i = 0; i <= 10; ++i) rows.push_back({double(i), 0});
  for (int i = 0; i <= 10; ++i) rows.push_back({double(i), 3});
  const Case cases[] = {
      {"1", rows, "連続線数=2"},
      {"3", rows, "連続線数=1"},
      {"0", {{0, 0}, {1, 1}, {2, 2}}, "連続線数=3"},
      {"0", {{0, 0}, {1, 0}, {2, 0}}, "連続線数=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gap) + " " + c.count);
    test::CommandWindow w2;
    Form1& g = *w2.f;
    link_in(w2, c.pts, "0", "1", c.gap);
    EXPECT_EQ(g.Text1->Text(), c.count);
    for (std::int32_t i = 1; i <= g.TenSaigo; ++i) EXPECT_EQ(g.TenJoutai[i], kJoutaiPlain) << i;
  }
}

TEST_F(PointLink, CornersAndMidpointsOfAStaircaseGiveOneSmoothCurve) {
  // A staircase of steps two units long and two high, with the curve form: the curve passes
  // the first point and stays near the points.
  Pts stairs;
  int x = 0, y = 0;
  stairs.push_back({0, 0});
  for (int s = 0; s < 5; ++s) {
    for (int k = 0; k < 2; ++k) stairs.push_back({double(++x), double(y)});
    for (int k = 0; k < 2; ++k) stairs.push_back({double(x), double(++y)});
  }
  Points(stairs);
  Run("1", "2", "1");
  EXPECT_FALSE(test::arcs_of(f).empty());
  // Traced again from its far end, which is vertex 0 of the chain.
  EXPECT_LT(test::distance_to_drawing(f, 10, 10), 1e-6);
  for (const auto& [px, py] : stairs) EXPECT_LT(test::distance_to_drawing(f, px, py), 1.5);
}

TEST_F(PointLink, CornersAndMidpointsHoldTheBendAsACornerOfTheCurve) {
  // An L of two straight runs, traced from (6, 6): the midpoint of the upright run, the bend
  // held as a corner, the midpoint of the lower run. The curve runs straight down through the
  // corner.
  Pts ell;
  for (int i = 0; i <= 6; ++i) ell.push_back({double(i), 0});
  for (int i = 1; i <= 6; ++i) ell.push_back({6, double(i)});
  Points(ell);
  Run("2", "2", "1");
  ASSERT_EQ(f.MurasakiLoopStore.Jouhou[0].YousoKazu, 3);
  const auto& row = f.MurasakiLoopStore.Rows[0];
  EXPECT_EQ(row[1].OwariY, 3);
  EXPECT_EQ(row[2].OwariX, 6);
  EXPECT_EQ(row[2].OwariY, 0);
  EXPECT_EQ(row[3].OwariX, 3);
  EXPECT_LT(test::distance_to_drawing(f, 6, 6), 1e-6);
  EXPECT_LT(test::distance_to_drawing(f, 6, 0), 1e-6);
}

TEST_F(PointLink, RunningTwiceStoresEveryChainTwice) {
  Points(square_outline(6, 2));
  Run("0", "1", "1");
  const std::size_t once = test::lines_of(f).size();
  w.type(f.textk, "1");
  EXPECT_EQ(test::lines_of(f).size(), 2 * once);
  EXPECT_EQ(f.Text1->Text(), "連続線数=1");
}

// The stepped search of the grid against the same search walked over every point.
TEST(PointBuckets, SteppedSearchMatchesTheWalkOverEveryPoint) {
  std::vector<Vec2> pts;
  unsigned s = 12345;
  auto next = [&] {
    s = s * 1103515245u + 12345u;
    return static_cast<double>((s >> 8) % 100000) / 1000.0;  // 0 .. 100
  };
  for (int i = 0; i < 3000; ++i) pts.push_back({next(), next()});
  for (int gap : {0, 1, 3, 7}) {
    PointBuckets grid(static_cast<float>(gap + 1.1));
    for (int i = 0; i < static_cast<int>(pts.size()); ++i) grid.insert(i, pts[i]);
    for (int probe = 0; probe < 200; ++probe) {
      const Vec2 c{next(), next()};
      if (probe % 3 == 0) grid.remove(probe * 7);
      int want = -1;
      float want_r = 0;
      for (int r = 0; r <= gap && want < 0; ++r) {
        const float R = static_cast<float>(r + 1.1);
        for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
          if (!grid.contains(i)) continue;
          const double dx = pts[i].x - c.x, dy = pts[i].y - c.y;
          if (std::sqrt(dx * dx + dy * dy) < R) {
            want = i;
            want_r = R;
            break;
          }
        }
      }
      float got_r = 0;
      EXPECT_EQ(grid.stepped_lowest(c, gap, 1.1, got_r), want) << gap << " " << probe;
      if (want >= 0) {
        EXPECT_EQ(got_r, want_r);
      }
    }
  }
}

}  // namespace
}  // namespace vn::point_link_test
