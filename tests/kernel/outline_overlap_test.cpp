#include "kernel/outline_overlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace vn::test::outline_overlap_test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;

BPolygon polygon(const std::vector<Vec2>& pts) {
  BPolygon p;
  for (const Vec2 v : pts) bg::append(p.outer(), BPoint(v.x, v.y));
  bg::append(p.outer(), BPoint(pts[0].x, pts[0].y));
  bg::correct(p);
  return p;
}

// The insides meet when the common part has an area.
bool peer_overlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  std::vector<BPolygon> common;
  bg::intersection(polygon(a), polygon(b), common);
  double area = 0;
  for (const BPolygon& p : common) area += bg::area(p);
  return area > 1e-9;
}

// The outline started at corner s, run backwards when `back`.
std::vector<Vec2> restarted(const std::vector<Vec2>& pts, std::size_t s, bool back) {
  std::vector<Vec2> out;
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) out.push_back(pts[(back ? s + n - i : s + i) % n]);
  return out;
}

TEST(OutlineOverlap, CasesOfTouchingContainingAndSharingEdges) {
  const std::vector<Vec2> plate = {{100, 10}, {100, 40}, {10, 40}, {10, 10}};
  struct Case {
    const char* name;
    std::vector<Vec2> other;
    bool meet;
  } const cases[] = {
      {"inside, sharing top and bottom", {{20, 40}, {20, 10}, {50, 10}, {50, 40}}, true},
      {"inside, touching nothing", {{20, 20}, {30, 20}, {30, 30}, {20, 30}}, true},
      {"around it", {{0, 0}, {200, 0}, {200, 50}, {0, 50}}, true},
      {"the same outline", plate, true},
      {"beside it along a part of its end", {{100, 15}, {130, 15}, {130, 35}, {100, 35}}, false},
      {"beside it along its whole end", {{100, 10}, {130, 10}, {130, 40}, {100, 40}}, false},
      {"at a corner only", {{100, 40}, {130, 40}, {130, 70}, {100, 70}}, false},
      {"crossing its end", {{90, 20}, {130, 20}, {130, 30}, {90, 30}}, true},
      {"a corner poking in", {{95, 35}, {130, 60}, {90, 60}}, true},
      {"far away", {{300, 300}, {310, 300}, {310, 310}}, false},
  };
  for (const Case& c : cases)
    for (std::size_t s = 0; s < c.other.size(); ++s)
      for (const bool back : {false, true}) {
        const std::vector<Vec2> o = restarted(c.other, s, back);
        EXPECT_EQ(outline_insides_meet(plate, o, 1e-9), c.meet) << c.name << " " << s << back;
        EXPECT_EQ(outline_insides_meet(o, plate, 1e-9), c.meet) << c.name << " " << s << back;
      }
}

// Rectangles and L shapes on a small whole grid, so that edges are shared and outlines lie in
// one another often, started anywhere and run either way: the answer is Boost.Geometry's.
TEST(OutlineOverlap, AgreesWithBoostOnAWholeGrid) {
  std::mt19937 rng(113);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto shape = [&]() {
    const double x = pick(0, 8), y = pick(0, 8), w = pick(1, 6), h = pick(1, 6);
    std::vector<Vec2> pts;
    if (w >= 2 && h >= 2 && pick(0, 1) == 1) {
      const double t = pick(1, static_cast<int>(std::min(w, h)) - 1);
      pts = {{x, y}, {x + w, y}, {x + w, y + t}, {x + t, y + t}, {x + t, y + h}, {x, y + h}};
    } else {
      pts = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    }
    return restarted(pts, static_cast<std::size_t>(pick(0, static_cast<int>(pts.size()) - 1)),
                     pick(0, 1) == 1);
  };
  int meet = 0, apart = 0;
  for (int run = 0; run < 20000; ++run) {
    const std::vector<Vec2> a = shape(), b = shape();
    const bool want = peer_overlap(a, b);
    ASSERT_EQ(outline_insides_meet(a, b, 1e-9), want) << "run " << run;
    (want ? meet : apart)++;
  }
  EXPECT_GT(meet, 3000);
  EXPECT_GT(apart, 3000);
}

TEST(OutlineOverlap, SideOfAPointInsideOnOrOutside) {
  const std::vector<Vec2> l = {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};
  for (int x = -1; x <= 7; ++x)
    for (int y = -1; y <= 7; ++y) {
      const Vec2 p{x + 0.5, y + 0.5}, q{static_cast<double>(x), static_cast<double>(y)};
      const BPolygon poly = polygon(l);
      EXPECT_EQ(outline_side(l, p, 1e-9), bg::within(BPoint(p.x, p.y), poly) ? 1 : -1);
      const int on = bg::covered_by(BPoint(q.x, q.y), poly)
                         ? (bg::within(BPoint(q.x, q.y), poly) ? 1 : 0)
                         : -1;
      EXPECT_EQ(outline_side(l, q, 1e-9), on) << x << " " << y;
    }
}

}  // namespace
}  // namespace vn::test::outline_overlap_test
