// The gap of an automatic nesting measured on the parts' true outlines: lines and exact arcs of
// discs, rounded corners, slots and bays, concave L and U shapes, plates with holes and a part
// drawn inside another's hole, on sheets at gaps from half a millimetre to ten.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "nest_true_sheet_kit.h"

namespace vn::test::true_gap_test {
namespace {

using TrueGaps = TrueSheet;

// Kinds of part drawn side by side below the x axis, each with a quantity.
std::vector<TruePart> mixed_parts(unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<TruePart> out;
  double x = 0;
  const double y = -300;
  auto next = [&x](double w) { x += w + 30; };
  for (int round = 0; round < 2; ++round) {
    {  // a disc with its hole
      const double r = pick(8, 45);
      out.push_back(disc_part({x + r, y + r}, r));
      next(2 * r);
    }
    {  // a plate with two holes
      const double w = pick(40, 110), h = pick(25, 60);
      TruePart p = polygon_part({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
      p.holes = {{{x + w / 4, y + h / 2}, h / 5}, {{x + 3 * w / 4, y + h / 2}, h / 5}};
      out.push_back(p);
      next(w);
    }
    {  // an L shape
      const double w = pick(40, 100), h = pick(40, 90), t = pick(10, 20);
      out.push_back(polygon_part(
          {{x, y}, {x + w, y}, {x + w, y + t}, {x + t, y + t}, {x + t, y + h}, {x, y + h}}));
      next(w);
    }
    {  // a U shape
      const double w = pick(50, 100), h = pick(30, 70), t = pick(10, 15);
      out.push_back(polygon_part({{x, y},
                                  {x + w, y},
                                  {x + w, y + h},
                                  {x + w - t, y + h},
                                  {x + w - t, y + t},
                                  {x + t, y + t},
                                  {x + t, y + h},
                                  {x, y + h}}));
      next(w);
    }
    {  // a plate with rounded corners
      const double w = pick(40, 120), h = pick(30, 80), rr = pick(3, 15);
      out.push_back(rounded_plate(x, y, w, h, rr));
      next(w);
    }
    {  // a slot
      const double w = pick(60, 140), h = pick(16, 40);
      out.push_back(obround(x, y, w, h));
      next(w);
    }
    {  // an L shape whose inner corner is rounded, more tightly than half the largest gap
      const double w = pick(50, 100), h = pick(50, 90), t = pick(12, 20), rf = pick(2, 6);
      out.push_back(filleted_l(x, y, w, h, t, rf));
      next(w);
    }
    {  // a plate with a bay and one rounded corner
      const double w = pick(60, 110), h = pick(40, 70), rn = pick(8, 15), rc = pick(5, 20);
      out.push_back(notched_plate(x, y, w, h, rn, rc));
      next(w);
    }
  }
  for (TruePart& p : out) p.quantity = pick(1, 3);
  return out;
}

// Figures that hold others: a plate whose cut-out holds a part (with a cut-out of its own) and a
// disc, and a disc with a square cut-out. Each is one figure placed once, as drawn; drawn from
// x on below the x axis.
std::vector<TruePart> part_in_part_figures(unsigned seed, double x) {
  std::mt19937 rng(seed);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const double y = -300;
  std::vector<TruePart> out;
  {
    const double w = pick(90, 130), h = pick(70, 90);
    TruePart p = rounded_plate(x, y, w, h, 5);
    // The cut-out (drawn clockwise), a part in it and that part's own cut-out.
    p.inner.push_back(polygon_pieces(
        {{x + 10, y + 10}, {x + 10, y + h - 10}, {x + w - 10, y + h - 10}, {x + w - 10, y + 10}}));
    p.inner.push_back(rect_pieces(x + 15, y + 15, 40, 30));
    p.inner.push_back(rect_pieces(x + 25, y + 25, 10, 10));
    p.inner_discs.push_back({{x + w - 25, y + h / 2}, 10});  // a disc in the cut-out
    p.inner_discs.push_back({{x + 5, y + h / 2}, 2});        // a round cut-out in the plate
    p.text_at = {x + 2, y + 2};
    p.quantity = pick(1, 2);
    out.push_back(p);
    x += w + 30;
  }
  {
    const double r = pick(30, 45);
    TruePart d = disc_part({x + r, y + r}, r);
    d.holes.clear();
    d.inner.push_back(rect_pieces(x + r - 8, y + r + 5, 16, 15));
    d.quantity = pick(1, 2);
    out.push_back(d);
  }
  return out;
}

TEST_F(TrueGaps, MixedSheetsKeepEveryGapToTheTrueOutlines) {
  int total = 0;
  for (const char* gap : {"0.5", "1", "2", "5", "10"})
    for (const unsigned seed : {1u, 2u}) {
      SCOPED_TRACE(std::string("gap ") + gap + ", seed " + std::to_string(seed));
      Restart();
      Sheet(600, 400, gap, "2", "90");
      for (const TruePart& p : mixed_parts(seed)) Draw(p);
      Run();
      const int placed = Check(std::atof(gap), std::atof(gap));
      EXPECT_NE(s.prompt().find("ネスティング総数 " + std::to_string(placed)), std::string::npos)
          << s.prompt();
      EXPECT_GE(placed, 15);
      total += placed;
    }
  EXPECT_GT(total, 250);
}

}  // namespace
}  // namespace vn::test::true_gap_test

namespace vn::test::true_gap_test {
namespace {

// Sheets of mixed parts with part-in-part figures: an outline sheet drawn below the x axis
// (beside the parts waiting there) with figures already on it, keeping every part the gap from
// its edge and from those figures, which stay; and a round sheet, whose contour is its own
// circle, keeping them half the gap from it. Every figure is placed once, with what it holds
// where it was drawn, and nothing is lost or doubled.
TEST_F(TrueGaps, SheetsBelowTheAxisAndRoundSheetsKeepTheGapAndLoseNothing) {
  struct Case {
    const char* sheet;
    const char* gap;
    const char* cell;
  } const cases[] = {{"below", "0.5", "1"}, {"below", "2", "1"}, {"below", "10", "2"},
                     {"round", "0.5", "1"}, {"round", "2", "1"}, {"round", "10", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " sheet, gap " + c.gap);
    Restart();
    const double gap = std::atof(c.gap);
    const bool below = std::string(c.sheet) == "below";
    if (below) {
      Sheet(700, 420, c.gap, c.cell, "90", {-100, -1200});
      DrawFixed(rounded_plate(300, -1150, 120, 60, 10));
      DrawFixed(disc_part({500, -900}, 25));
    } else {
      RoundSheet({350, 400}, 330, c.gap, c.cell, "90");
    }
    std::vector<TruePart> figures = mixed_parts(3);
    for (TruePart& p : figures) p.quantity = 1;
    double x = 0;
    for (const TruePart& p : figures)
      for (const Piece& e : p.outline) x = std::max({x, e.a.x, e.b.x, e.c.x + e.r});
    for (const TruePart& p : part_in_part_figures(3, x + 40)) figures.push_back(p);
    int wanted = 0;
    for (const TruePart& p : figures) {
      Draw(p);
      wanted += p.quantity;
    }
    Run();
    const int placed = Check(gap, below ? gap : gap / 2);
    EXPECT_EQ(placed, wanted) << s.prompt();
    EXPECT_NE(s.prompt().find("種類 " + std::to_string(figures.size() + fixed.size()) +
                              "　ネスティング総数 " +
                              std::to_string(wanted)),
              std::string::npos)
        << s.prompt();
    EXPECT_EQ(pieces_drawn(f), pieces_of(figures) + pieces_of(fixed)) << "every piece drawn once";
  }
}

}  // namespace
}  // namespace vn::test::true_gap_test
