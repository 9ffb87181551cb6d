// The scrap of a sheet held as walls: which points lie in a part's material (parts held in
// cut-outs, their own holes, round parts) by the even-odd rule from every side of the grid, and
// how near a segment comes to the walls, with the exempt piece of a contour's own wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kernel/scrap_region.h"

namespace vn::test::scrap_region_test {
namespace {

constexpr double kTurn = 6.283185307179586;

void box(ScrapRegion& s, double x0, double y0, double x1, double y1, std::int32_t owner) {
  s.AddWall({x0, y0}, {x1, y0}, true, owner);
  s.AddWall({x1, y0}, {x1, y1}, true, owner);
  s.AddWall({x1, y1}, {x0, y1}, true, owner);
  s.AddWall({x0, y1}, {x0, y0}, true, owner);
}

// A frame (0,0)-(200,120) with a cut-out (20,20)-(180,100) holding a plate (40,40)-(160,80)
// with a round hole of radius 10 at (100,60); a disc of radius 30 at (300,60).
ScrapRegion layout() {
  ScrapRegion s;
  box(s, 0, 0, 200, 120, 1);
  box(s, 20, 20, 180, 100, 2);
  box(s, 40, 40, 160, 80, 3);
  s.AddArc({100, 60}, 10, 0, kTurn, true, 4);
  s.AddArc({300, 60}, 30, 0, kTurn, true, 5);
  return s;
}

// By hand: the frame's ring, the plate less its hole, the disc.
bool material(double x, double y) {
  const bool frame =
      x > 0 && x < 200 && y > 0 && y < 120 && !(x > 20 && x < 180 && y > 20 && y < 100);
  const bool plate = x > 40 && x < 160 && y > 40 && y < 80 && std::hypot(x - 100, y - 60) > 10;
  const bool disc = std::hypot(x - 300, y - 60) < 30;
  return frame || plate || disc;
}

TEST(ScrapRegion, PointsInMaterialByTheEvenOddRuleFromAnySide) {
  const ScrapRegion s = layout();
  struct Case {
    double x, y;
  };
  // One of each region, near every side of the grid so that every ray direction is taken.
  const Case named[] = {{10, 60},  {190, 60}, {100, 5},  {100, 115}, {30, 60},  {170, 60},
                        {100, 30}, {100, 90}, {50, 60},  {150, 60},  {100, 60}, {105, 60},
                        {300, 60}, {320, 60}, {335, 60}, {250, 60},  {-5, 60},  {100, -5}};
  for (const Case& c : named)
    EXPECT_EQ(s.InMaterial({c.x, c.y}), material(c.x, c.y)) << c.x << ", " << c.y;
  // And points all over, a little off every wall (the disc's chords lie within 0.01 of it).
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> ux(-20, 350), uy(-20, 140);
  int checked = 0;
  for (int k = 0; k < 20000; ++k) {
    const double x = ux(rng), y = uy(rng);
    const bool near_edge =
        std::fabs(std::hypot(x - 300, y - 60) - 30) < 0.05 ||
        std::fabs(std::hypot(x - 100, y - 60) - 10) < 0.05 ||
        std::fmod(std::fabs(x), 20) < 0.05 || std::fmod(std::fabs(y), 20) < 0.05;
    if (near_edge) continue;
    ++checked;
    ASSERT_EQ(s.InMaterial({x, y}), material(x, y)) << x << ", " << y;
  }
  EXPECT_GT(checked, 15000);
}

TEST(ScrapRegion, ASegmentIsClearOnlyBeyondTheClearanceAndTheOwnWallNearItsEndIsExempt) {
  const ScrapRegion s = layout();
  struct Case {
    const char* name;
    Vec2 a, b;
    double clearance;
    bool clear;
    std::int32_t hit;
  };
  const Case cases[] = {
      {"in the gap, 5 from both edges", {25, 30}, {35, 30}, 0.02, true, 0},
      {"crossing the plate's edge", {35, 60}, {45, 60}, 0.02, false, 3},
      {"0.01 from the cut-out's edge at 0.02", {30, 20.01}, {60, 20.01}, 0.02, false, 2},
      {"0.03 from the cut-out's edge at 0.02", {30, 20.03}, {60, 20.03}, 0.02, true, 0},
      {"into the disc's side", {265, 60}, {271, 60}, 0.02, false, 5},
      {"0.05 outside the disc", {265, 60}, {269.95, 60}, 0.02, true, 0},
  };
  for (const Case& c : cases) {
    std::int32_t hit = 0;
    Vec2 at;
    EXPECT_EQ(s.Clear(c.a, c.b, c.clearance, &hit, &at), c.clear) << c.name;
    if (!c.clear) {
      EXPECT_EQ(hit, c.hit) << c.name;
    }
  }
  // A lead ending on the plate's bottom edge at (100, 40): the plate's own walls within 2 of
  // that end do not count, the rest of them do.
  const std::vector<std::int32_t> own{3};
  EXPECT_TRUE(s.Clear({100, 35}, {100, 40}, 0.02, nullptr, nullptr, &own, {100, 40}, 2));
  EXPECT_FALSE(s.Clear({100, 35}, {100, 40}, 0.02));
  // Along the plate's bottom edge from its end: past the exempt piece it runs on the wall.
  EXPECT_FALSE(s.Clear({100, 40}, {110, 40}, 0.02, nullptr, nullptr, &own, {100, 40}, 2));
  EXPECT_TRUE(s.Clear({100, 40}, {101.5, 40}, 0.02, nullptr, nullptr, &own, {100, 40}, 2));
}

TEST(ScrapRegion, SegmentDistanceAgainstClosedForms) {
  struct Case {
    Vec2 a, b, c, d;
    double want;
  };
  const Case cases[] = {
      {{0, 0}, {10, 0}, {0, 3}, {10, 3}, 3},      // parallel
      {{0, 0}, {10, 0}, {5, -1}, {5, 1}, 0},      // crossing
      {{0, 0}, {10, 0}, {13, 4}, {20, 4}, 5},     // end to end: the 3-4-5 triangle
      {{0, 0}, {10, 0}, {12, -5}, {12, 5}, 2},    // an end against a segment's middle
      {{0, 0}, {0, 0}, {3, 4}, {3, 4}, 5},        // two points
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SegmentDistance(c.a, c.b, c.c, c.d), c.want, 1e-12);
    EXPECT_NEAR(SegmentDistance(c.c, c.d, c.a, c.b), c.want, 1e-12);
  }
}

// A sheet of 30 x 20 plates of random sizes 4 apart, a frame round them whose long sides cross
// many cells of the region's grid, and loose walls at random across the sheet (fences among
// them): every query answers as a look at every wall does, near the origin and so far from it
// that the walls' boxes in their cells are not trusted.
void full_sheet_against_every_wall(double offset) {
  struct Seg {
    Vec2 a, b;
    bool material;
    std::int32_t owner;
  };
  std::vector<Seg> segs;
  struct Plate {
    double x0, y0, x1, y1;
  };
  std::vector<Plate> plates;
  ScrapRegion s;
  auto wall = [&](Vec2 a, Vec2 b, bool material, std::int32_t owner) {
    a = {a.x + offset, a.y + offset};
    b = {b.x + offset, b.y + offset};
    s.AddWall(a, b, material, owner);
    segs.push_back({a, b, material, owner});
  };
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> size(5, 12), u(0, 1);
  std::int32_t owner = 1;
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 30; ++i, ++owner) {
      const double x0 = 16.0 * i + 2, y0 = 16.0 * j + 2;
      const Plate p{x0, y0, x0 + size(rng), y0 + size(rng)};
      plates.push_back({p.x0 + offset, p.y0 + offset, p.x1 + offset, p.y1 + offset});
      wall({p.x0, p.y0}, {p.x1, p.y0}, true, owner);
      wall({p.x1, p.y0}, {p.x1, p.y1}, true, owner);
      wall({p.x1, p.y1}, {p.x0, p.y1}, true, owner);
      wall({p.x0, p.y1}, {p.x0, p.y0}, true, owner);
    }
  const double w = 16.0 * 30, h = 16.0 * 20;
  wall({-1, -1}, {w + 1, -1}, false, owner);
  wall({w + 1, -1}, {w + 1, h + 1}, false, owner);
  wall({w + 1, h + 1}, {-1, h + 1}, false, owner);
  wall({-1, h + 1}, {-1, -1}, false, owner);
  ++owner;
  // Loose fences, which bound no material, so that the material stays the plates'.
  for (int k = 0; k < 200; ++k, ++owner) {
    const Vec2 a{u(rng) * w, u(rng) * h};
    wall(a, {a.x + 40 * (u(rng) - 0.5), a.y + 40 * (u(rng) - 0.5)}, false, owner);
  }
  auto in_plate = [&](Vec2 p, double margin) {
    for (const Plate& q : plates)
      if (p.x > q.x0 - margin && p.x < q.x1 + margin && p.y > q.y0 - margin &&
          p.y < q.y1 + margin)
        return true;
    return false;
  };
  int clear = 0, blocked = 0;
  for (int k = 0; k < 600; ++k) {
    const Vec2 a{u(rng) * w + offset, u(rng) * h + offset};
    // Points in the material and out of it, a little off every plate's edge.
    if (in_plate(a, 0.01) == in_plate(a, -0.01)) {
      ASSERT_EQ(s.InMaterial(a), in_plate(a, 0)) << a.x << ", " << a.y;
    }
    const Vec2 b{a.x + 8 * (u(rng) - 0.5), a.y + 8 * (u(rng) - 0.5)};
    const double clearance = 0.5 * u(rng);
    double nearest = 1e300;
    std::int32_t nearest_owner = 0;
    bool two_nearest = false;  // a segment across two walls is 0 from both
    for (const Seg& g : segs) {
      const double d = SegmentDistance(a, b, g.a, g.b);
      if (d == nearest && g.owner != nearest_owner) two_nearest = true;
      if (d < nearest) {
        nearest = d;
        nearest_owner = g.owner;
        two_nearest = false;
      }
    }
    if (std::fabs(nearest - clearance) < 1e-9) continue;
    std::int32_t hit = 0;
    const bool c = s.Clear(a, b, clearance, &hit);
    ASSERT_EQ(c, nearest > clearance) << k;
    if (!c) {
      ++blocked;
      if (!two_nearest) {
        EXPECT_EQ(hit, nearest_owner) << k;
      }
    } else {
      ++clear;
    }
    // The owners with a wall within 1 of a, each once.
    std::vector<std::int32_t> want;
    bool tie = false;
    for (const Seg& g : segs) {
      const double d = SegmentDistance(a, a, g.a, g.b);
      tie = tie || std::fabs(d - 1) < 1e-9;
      if (d <= 1 && std::find(want.begin(), want.end(), g.owner) == want.end())
        want.push_back(g.owner);
    }
    if (tie) continue;
    std::vector<std::int32_t> got = s.OwnersNear(a, 1);
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    ASSERT_EQ(got, want) << k;
  }
  EXPECT_GT(clear, 60);
  EXPECT_GT(blocked, 60);
}

TEST(ScrapRegion, AFullSheetAnswersAsEveryWallLookedAtDoes) {
  for (const double offset : {0.0, -3.5, 1e12}) {
    SCOPED_TRACE(offset);
    full_sheet_against_every_wall(offset);
  }
}

// An arc of angles that are no numbers lays no wall (and does not turn for ever looking for
// its sweep); nor does one of no radius.
TEST(ScrapRegion, AnArcOfNoNumbersLaysNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double r, from, to;
  };
  const Case cases[] = {{1, inf, 0}, {1, 0, -inf}, {1, -inf, inf}, {1, nan, 1}, {1, 0, nan},
                        {0, 0, 1},   {-1, 0, 1},   {inf, 0, 1},    {nan, 0, 1}};
  for (const Case& c : cases) {
    ScrapRegion s;
    s.AddArc({0, 0}, c.r, c.from, c.to, true, 1);
    EXPECT_TRUE(s.Empty()) << c.r << " " << c.from << " " << c.to;
    EXPECT_EQ(ScrapRegion::ArcChords(c.r, c.from, c.to), 0);
  }
  // A quarter circle of radius 6 lays the chords it says it does, and a full one as many as
  // its sag asks: a chord of half-angle h lies 6 (1 - cos h) inside.
  EXPECT_EQ(ScrapRegion::ArcChords(6, 0, kTurn / 4), 14);
  EXPECT_EQ(ScrapRegion::ArcChords(3, 0, kTurn),
            static_cast<int>(std::ceil(kTurn / (2 * std::acos(1 - 0.01 / 3)))));
}

}  // namespace
}  // namespace vn::test::scrap_region_test
