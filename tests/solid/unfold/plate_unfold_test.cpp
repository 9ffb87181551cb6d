// The plate unfolding: the front pattern's place, colours, caption and reference point, the back
// pattern beside it, the hole sides, the flatness report, the true lengths and area of a plate
// lying askew in space, and the click of "3D展開" on a plate's projected edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "solid/solid_display.h"
#include "unfold_fixture.h"

namespace vn::test::plate_unfold_test {
namespace {

constexpr std::int32_t kFirstGroup = kGroopNewBase + 10;

class PlateUnfold : public UnfoldTest {
 protected:
  Block3DRecord& Rectangle(double thickness = 0) {
    return Plate(1, {{10, 10, 30}, {210, 10, 30}, {210, 110, 30}, {10, 110, 30}}, thickness,
                 {0, 0, -thickness});
  }
};

TEST_F(PlateUnfold, TheFrontPatternStartsAtFiftyFiftyWithCaptionAndPoint) {
  Rectangle();
  Ita3DTenkai(f, 1);
  const auto sides = Lines(kFirstGroup, kPatternYellow);
  ASSERT_EQ(sides.size(), 4u);
  EXPECT_TRUE(Joins(sides[0], {50, 50}, {250, 50}));
  EXPECT_TRUE(Joins(sides[1], {250, 50}, {250, 150}));
  EXPECT_TRUE(Joins(sides[2], {250, 150}, {50, 150}));
  EXPECT_TRUE(Joins(sides[3], {50, 150}, {50, 50}));
  EXPECT_EQ(LinesOfState(kFirstGroup), 4);
  const auto texts = Texts(kFirstGroup);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->Text, "表展開図");
  EXPECT_NEAR(texts[0]->X, 50, 1e-4);
  EXPECT_NEAR(texts[0]->Y, 50, 1e-4);
  EXPECT_NEAR(texts[0]->Takasa, 3, 1e-6);  // a hundredth of the 300 units in view
  EXPECT_EQ(texts[0]->Iro, 16777215);
  const auto points = PointsOf(kFirstGroup);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(f.TenX[points[0]], 50, 1e-4);
  EXPECT_NEAR(f.TenY[points[0]], 50, 1e-4);
  EXPECT_EQ(f.TenIro[points[0]], kPatternYellow);
  EXPECT_EQ(s.prompt(), "Z最大誤差＝0");
  EXPECT_EQ(LinesOfState(kFirstGroup + 1), 0);
  EXPECT_TRUE(Wiped(kUnfoldWork));
  EXPECT_TRUE(Wiped(kUnfoldReference));
  EXPECT_EQ(f.Block3DTable[1].Chouten[2].X, 210);  // the solid itself is not moved
  EXPECT_EQ(s.status(), "計算中");                 // the click's caller empties it
}

TEST_F(PlateUnfold, AThickPlatesBackPatternStandsTwoHundredFortyToTheRight) {
  Rectangle(6);
  Ita3DTenkai(f, 1);
  const std::int32_t back = kFirstGroup + 1;
  const auto sides = Lines(back, kPatternRed);
  ASSERT_EQ(sides.size(), 4u);
  EXPECT_TRUE(Joins(sides[0], {290, 50}, {490, 50}));  // not mirrored
  EXPECT_TRUE(Joins(sides[1], {490, 50}, {490, 150}));
  EXPECT_TRUE(Joins(sides[2], {490, 150}, {290, 150}));
  const auto texts = Texts(back);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->Text, "裏展開図");
  EXPECT_NEAR(texts[0]->X, 290, 1e-4);
  EXPECT_NEAR(texts[0]->Y, 50, 1e-4);
  const auto points = PointsOf(back);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(f.TenX[points[0]], 290, 1e-3);
  EXPECT_EQ(f.TenIro[points[0]], f.GenzaiIro);
  EXPECT_EQ(Lines(kFirstGroup, kPatternYellow).size(), 4u);
}

TEST_F(PlateUnfold, HoleSidesAreGreenOnBothPatterns) {
  struct Case {
    int h;
    std::size_t sides;
  };
  const Case cases[] = {{9, 8}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Fresh();
    Block3DRecord& b = Rectangle(6);
    b.AnaFlag = BlockFlag::Yes;
    b.AnaTenKazu = static_cast<std::int16_t>(c.h);
    for (int i = 0; i < c.h; ++i) {
      const double a = 2 * kUnfoldPi * i / 8;
      b.Chouten[301 + i] = P(110 + 20 * std::cos(a), 60 + 20 * std::sin(a), 30);
      b.Chouten[1301 + i] = P(110 + 20 * std::cos(a), 60 + 20 * std::sin(a), 24);
    }
    Ita3DTenkai(f, 1);
    const auto front = Lines(kFirstGroup, kPatternGreen);
    const auto back = Lines(kFirstGroup + 1, kPatternGreen);
    EXPECT_EQ(front.size(), c.sides);
    EXPECT_EQ(back.size(), c.sides);
    if (c.sides > 0) {
      // The hole's centre (110, 60) lands at (150, 100) and 240 further right.
      EXPECT_NEAR(std::min(front[0].a.x, front[0].b.x), 150 + 20 * std::cos(kUnfoldPi / 4), 1e-3);
      EXPECT_NEAR(std::max(front[0].a.x, front[0].b.x), 170, 1e-3);
      EXPECT_NEAR(std::max(back[0].a.x, back[0].b.x), 410, 1e-3);
    }
    // The reference point takes the colour last set: green for a holed plate, even when its
    // hole has too few points for a side.
    const auto points = PointsOf(kFirstGroup);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(f.TenIro[points[0]], kPatternGreen);
  }
}

TEST_F(PlateUnfold, TheFlatnessReportRoundsToThousandths) {
  struct Case {
    double off;
    const char* text;
  };
  const Case cases[] = {{0.0126, "Z最大誤差＝0.013"}, {0.0004, "Z最大誤差＝0"}, {2.5, "Z最大誤差＝2.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Fresh();
    Plate(1, {{0, 0, 0}, {100, 0, 0}, {100, 80, c.off}, {0, 80, 0}});
    Ita3DTenkai(f, 1);
    EXPECT_EQ(s.prompt(), c.text);
  }
}

// The shoelace area of the stored outline, walked through its sides in store order.
double OutlineArea(const std::vector<Seg>& sides) {
  std::vector<Vec2> ring;
  Vec2 at = sides[0].a;
  ring.push_back(at);
  std::vector<bool> used(sides.size(), false);
  for (std::size_t step = 0; step < sides.size(); ++step) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
      if (used[i]) continue;
      auto same = [](Vec2 p, Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y) < 1e-3; };
      if (same(sides[i].a, at)) at = sides[i].b;
      else if (same(sides[i].b, at)) at = sides[i].a;
      else continue;
      used[i] = true;
      ring.push_back(at);
      break;
    }
  }
  double a = 0;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) a += ring[i].x * ring[i + 1].y - ring[i + 1].x * ring[i].y;
  return std::fabs(a) / 2;
}

TEST_F(PlateUnfold, APlateAskewInSpaceKeepsItsEdgesAndArea) {
  // A pentagon in its own plane (u, v), laid into space along two orthonormal directions.
  const Vec2 flat[] = {{0, 0}, {120, 0}, {150, 70}, {60, 110}, {-20, 60}};
  const Vec3 o{30, -40, 25}, e1{0.6, 0.48, 0.64}, e2{-0.8, 0.36, 0.48};
  std::vector<Vec3> corners;
  for (const Vec2& q : flat)
    corners.push_back({o.x + q.x * e1.x + q.y * e2.x, o.y + q.x * e1.y + q.y * e2.y,
                       o.z + q.x * e1.z + q.y * e2.z});
  Plate(1, corners);
  Ita3DTenkai(f, 1);
  const auto sides = Lines(kFirstGroup, kPatternYellow);
  ASSERT_EQ(sides.size(), 5u);
  double area = 0;
  for (int i = 0; i < 5; ++i) {
    const Vec2 a = flat[i], b = flat[(i + 1) % 5];
    EXPECT_NEAR(sides[static_cast<std::size_t>(i)].length(), std::hypot(b.x - a.x, b.y - a.y), 1e-3);
    area += a.x * b.y - b.x * a.y;
  }
  EXPECT_NEAR(OutlineArea(sides), std::fabs(area) / 2, 1e-3 * std::fabs(area) / 2);
  EXPECT_EQ(s.prompt(), "Z最大誤差＝0");
}

TEST_F(PlateUnfold, APlateWhoseFirstAndLastCornersLineUpKeepsItsShapeInAnyPlane) {
  // The outline starts in the middle of a side, so corners 1, 2 and the last lie on one line;
  // the plate stands upright or askew, not flat.
  const Vec2 flat[] = {{60, 0}, {120, 0}, {150, 70}, {60, 110}, {-20, 60}, {0, 0}};
  struct Case {
    const char* what;
    Vec3 e1, e2;
  };
  const Case cases[] = {{"upright", {1, 0, 0}, {0, 0, 1}},
                        {"askew", {0.6, 0.48, 0.64}, {-0.8, 0.36, 0.48}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const Vec3 o{30, -40, 25};
    std::vector<Vec3> corners;
    for (const Vec2& q : flat) corners.push_back(o + c.e1 * q.x + c.e2 * q.y);
    Plate(1, corners);
    Ita3DTenkai(f, 1);
    const auto sides = Lines(kFirstGroup, kPatternYellow);
    ASSERT_EQ(sides.size(), 6u);
    double area = 0;
    for (int i = 0; i < 6; ++i) {
      const Vec2 a = flat[i], b = flat[(i + 1) % 6];
      EXPECT_NEAR(sides[static_cast<std::size_t>(i)].length(), std::hypot(b.x - a.x, b.y - a.y),
                  1e-3);
      area += a.x * b.y - b.x * a.y;
    }
    EXPECT_NEAR(OutlineArea(sides), std::fabs(area) / 2, 1e-3 * std::fabs(area) / 2);
    EXPECT_EQ(s.prompt(), "Z最大誤差＝0");
  }
}

TEST_F(PlateUnfold, TwoUnfoldingsWithoutAResetTakeGroupsOfTheirOwn) {
  Rectangle(6);
  Ita3DTenkai(f, 1);
  Ita3DTenkai(f, 1);
  // Front and back of the first, then front and back of the second.
  for (int g = 0; g < 4; ++g)
    EXPECT_EQ(LinesOfState(kFirstGroup + g), 4) << g;
  EXPECT_EQ(Texts(kFirstGroup + 2).size(), 1u);
  EXPECT_EQ(Texts(kFirstGroup + 3).size(), 1u);
}

TEST_F(PlateUnfold, TheClickOnAPlatesEdgeUnfoldsItAndEmptiesTheStatus) {
  Plate(1, {{10, 10, 30}, {110, 10, 30}, {110, 60, 30}, {10, 60, 30}});
  BLOCK0DRAW(f, 1);
  f.KrickShurui = KrickShurui::Point;
  s.click(-60, 30);  // the plate's edge in the upper-left view (-x, z)
  EXPECT_EQ(Lines(kFirstGroup, kPatternYellow).size(), 4u);
  EXPECT_EQ(s.prompt(), "Z最大誤差＝0");
  EXPECT_EQ(s.status(), "");
  EXPECT_EQ(f.Senhozon3D[0], 0);
}

}  // namespace
}  // namespace vn::test::plate_unfold_test
