// The gap of an automatic nesting measured on the parts' true outlines: lines and exact arcs of
// discs, rounded corners, slots and bays, concave L and U shapes, plates with holes and a part
// drawn inside another's hole, on sheets at gaps from half a millimetre to ten.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "nest_outline_kit.h"
#include "nest_press_kit.h"
#include "platform/controls.h"

namespace vn::test::true_gap_test {
namespace {

struct SetClock : NestClock {
  std::int64_t now = 0;
  std::int64_t Milliseconds() override { return now; }
};

// A short name of a polygon for a failure message: its box.
std::string where(const BPolygon& p) {
  bg::model::box<BPoint> b;
  bg::envelope(p, b);
  std::ostringstream out;
  out << bg::wkt(b);
  return out.str();
}

class TrueGaps : public NestSheet {
 protected:
  void SetUp() override {
    NestSheet::SetUp();
    SetNestClock(&clock);
    NestSearch(f) = NestSearchState{};
  }
  void TearDown() override { SetNestClock(nullptr); }
  void Restart() {
    s.reset_canvas();
    f.KrickShurui = kKrickShuruiJidou;
    Arm();
    parts.clear();
    NestSearch(f) = NestSearchState{};
  }
  void Sheet(double w, double h, const std::string& gap, const char* cell, const char* step) {
    sheet_w = w;
    sheet_h = h;
    WhiteRect(0, 0, w, h);
    Boxes("2", gap.c_str(), cell);
    f.textk->SetText(step);
  }
  void Draw(const TruePart& p) {
    draw_part(f, p);
    parts.push_back(p);
  }
  void Run() { Left(0, sheet_h / 2); }

  // The placed parts as the drawing now holds them, each found by its turn centre.
  std::vector<TruePart> Placed() {
    std::vector<TruePart> out;
    for (long long k = f.NestSortStart; k < kNestSheetColumn; ++k) {
      const NestPart& head = f.NestPartTable(k, 0);
      if (head.BuhinTenKazu == 0) break;
      if (head.OkiX == 0 && head.OkiY == 0 && head.Kakudo == 0) continue;
      // The part whose box centre lies nearest the column's turn centre (which is rounded).
      const TruePart* part = nullptr;
      double nearest = 1;
      for (const TruePart& p : parts) {
        const Pt m = box_centre(p);
        const double d = std::hypot(m.x - head.MotoX, m.y - head.MotoY);
        if (d < nearest) nearest = d, part = &p;
      }
      EXPECT_NE(part, nullptr) << "column " << k << " turned about " << head.MotoX << ", "
                               << head.MotoY;
      if (part == nullptr) continue;
      out.push_back(placed_part(head, *part));
      EXPECT_TRUE(drawing_holds(f, out.back())) << "column " << k << " moved as its contour";
    }
    return out;
  }

  // Every placed part lies on the sheet at least the gap from its edge, and every two keep the
  // gap between their true outlines without overlapping; returns the count placed.
  int Check(double gap) {
    const std::vector<TruePart> placed = Placed();
    std::vector<BPolygon> polys;
    for (const TruePart& p : placed) polys.push_back(covering_polygon(p));
    BPolygon sheet;
    for (const Pt& p : std::vector<Pt>{{0, 0}, {0, sheet_h}, {sheet_w, sheet_h}, {sheet_w, 0}, {0, 0}})
      bg::append(sheet.outer(), BPoint(p.x, p.y));
    bg::correct(sheet);
    bg::model::linestring<BPoint> edge(sheet.outer().begin(), sheet.outer().end());
    double worst = 1e18;
    for (std::size_t a = 0; a < polys.size(); ++a) {
      EXPECT_TRUE(bg::within(polys[a], sheet)) << where(polys[a]);
      EXPECT_GE(bg::distance(polys[a], edge), gap - 0.01) << where(polys[a]);
      bg::model::box<BPoint> ba;
      bg::envelope(polys[a], ba);
      for (std::size_t b = a + 1; b < polys.size(); ++b) {
        bg::model::box<BPoint> bb;
        bg::envelope(polys[b], bb);
        // Boxes farther apart than the gap hold parts farther apart.
        if (bg::distance(ba, bb) > gap) continue;
        EXPECT_FALSE(bg::intersects(polys[a], polys[b]))
            << where(polys[a]) << " over " << where(polys[b]);
        const double d = bg::distance(polys[a], polys[b]);
        worst = std::min(worst, d);
        EXPECT_GE(d, gap - 0.01) << where(polys[a]) << " near " << where(polys[b]);
      }
    }
    RecordProperty("closest", std::to_string(worst));
    return static_cast<int>(polys.size());
  }

  SetClock clock;
  std::vector<TruePart> parts;
  double sheet_w = 0, sheet_h = 0;
};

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

TEST_F(TrueGaps, MixedSheetsKeepEveryGapToTheTrueOutlines) {
  int total = 0;
  for (const char* gap : {"0.5", "1", "2", "5", "10"})
    for (const unsigned seed : {1u, 2u}) {
      SCOPED_TRACE(std::string("gap ") + gap + ", seed " + std::to_string(seed));
      Restart();
      Sheet(600, 400, gap, "2", "90");
      for (const TruePart& p : mixed_parts(seed)) Draw(p);
      Run();
      const int placed = Check(std::atof(gap));
      EXPECT_NE(s.prompt().find("ネスティング総数 " + std::to_string(placed)), std::string::npos)
          << s.prompt();
      EXPECT_GE(placed, 15);
      total += placed;
    }
  EXPECT_GT(total, 250);
}

}  // namespace
}  // namespace vn::test::true_gap_test
