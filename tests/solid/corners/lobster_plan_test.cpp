// The plan of the lobster-back elbow at the corner of two drawing lines: the centre line's
// joints and the bend circle at a right angle, the walls and inner faces at their offsets, the
// mirror of a bend to the right, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/elbow_pieces.h"
#include "solid/view_regions.h"
#include "../solid_fixture.h"

namespace vn::test::lobster_plan_test {
namespace {

constexpr double kTol = 1e-3;
const double kJoint = 100 - 100 * std::tan(22.5 * 3.14159265358979 / 180);  // 58.58

class LobsterPlanTest : public SolidTest {
 protected:
  // Line A from (0, 0) to (300, 0), line B from the corner (300, 0) up (or down) by 300, each
  // picked in its middle.
  void Lines(double b_dir = 1) {
    SetPick3DTen(f, 1, {0, 0, 0});
    SetPick3DTen(f, 2, {300, 0, 0});
    SetPick3DTen(f, 3, {300, 0, 0});
    SetPick3DTen(f, 4, {300, 300 * b_dir, 0});
    SetPick3DTen(f, 20, {100, 0, 0});
    SetPick3DTen(f, 21, {300, 150 * b_dir, 0});
  }
  bool Plan(double r = 100, double pieces = 3, float od = 50, float t = 5) {
    return Ebikan3DSet(f, od, r, pieces, t);
  }
  Vec2 V(int k) const {
    const Block3DPoint& p = f.Block3DTable[kEbikanBlock].Chouten[k];
    return {p.X, p.Y};
  }
  std::string Prompt() const { return f.Text1->Text(); }
};

void expect_near(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kTol) << what;
  EXPECT_NEAR(got.y, want.y, kTol) << what;
}

TEST_F(LobsterPlanTest, RightAngleJointsAndBendCircle) {
  Lines();
  ASSERT_TRUE(Plan());
  EXPECT_EQ(Prompt(), "曲がり角度90度");
  expect_near(V(0), {0, 0}, "far end of A");
  expect_near(V(1), {300 - kJoint, 0}, "joint before the corner");
  expect_near(V(2), {300, kJoint}, "joint past the corner");
  expect_near(V(3), {300, 300}, "far end of B");
  expect_near(V(250), {300, 0}, "corner");
  expect_near(V(249), {200, 100}, "bend centre, 100 from both lines");
  const Block3DRecord& b = f.Block3DTable[kEbikanBlock];
  EXPECT_NEAR(b.Chouten[250].Z, 270, kTol);
  EXPECT_NEAR(b.Chouten[249].Z, 360, kTol);
}

// Signed distance of p from the centre-line segment i, positive toward the bend centre.
double offset(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 d = b - a;
  return cross(d, p - a) / std::sqrt(dot(d, d));
}

TEST_F(LobsterPlanTest, WallsAndInnerFacesRunAtTheirOffsets) {
  Lines();
  ASSERT_TRUE(Plan());
  const struct {
    int base;
    double off;
  } rows[] = {{50, 25}, {100, 20}, {150, -20}, {200, -25}};
  for (const auto& row : rows) {
    for (int i = 0; i < 3; ++i) {
      const Vec2 a = V(i), b = V(i + 1);
      EXPECT_NEAR(offset(a, b, V(row.base + i)), row.off, kTol) << row.base << " " << i;
      EXPECT_NEAR(offset(a, b, V(row.base + i + 1)), row.off, kTol) << row.base << " " << i;
    }
    // The ends stand square to the lines at their far ends.
    EXPECT_NEAR(V(row.base).x, 0, kTol) << row.base;
    EXPECT_NEAR(V(row.base + 3).y, 300, kTol) << row.base;
  }
}

TEST_F(LobsterPlanTest, BendToTheRightMirrorsTheBendToTheLeft) {
  Lines(1);
  ASSERT_TRUE(Plan());
  Vec2 left[251];
  for (int k = 0; k <= 250; ++k) left[k] = V(k);
  SetUp();
  Lines(-1);
  ASSERT_TRUE(Plan());
  for (int base : {0, 50, 100, 150, 200})
    for (int i = 0; i <= 3; ++i)
      expect_near(V(base + i), {left[base + i].x, -left[base + i].y}, std::to_string(base + i));
  expect_near(V(249), {200, -100}, "bend centre");
  const Block3DRecord& b = f.Block3DTable[kEbikanBlock];
  EXPECT_NEAR(b.Chouten[250].Z, 0, kTol);
  EXPECT_NEAR(b.Chouten[249].Z, 90, kTol);
}

TEST_F(LobsterPlanTest, RefusalsSayWhy) {
  struct Case {
    const char* name;
    double r, pieces;
    double b_dir;
    const char* message;
  };
  const Case cases[] = {
      {"part of a piece", 100, 3.5, 1, "分割数は3から48までの整数を打て"},
      {"one piece", 100, 1, 1, "分割数は3から48までの整数を打て"},
      {"first joint before line A", 1000, 3, 1, "半径が大き過ぎます｡"},
      {"parallel", 100, 3, 0, "線の角度は180度である"},
  };
  for (const Case& c : cases) {
    SetUp();
    Lines(c.b_dir);
    if (c.b_dir == 0) {
      SetPick3DTen(f, 3, {0, 50, 0});
      SetPick3DTen(f, 4, {300, 50, 0});
    }
    EXPECT_FALSE(Plan(c.r, c.pieces)) << c.name;
    EXPECT_EQ(Prompt(), c.message) << c.name;
    EXPECT_EQ(f.Block3DTable[kEbikanBlock].Chouten[3].X, 0) << c.name;
  }
}

}  // namespace
}  // namespace vn::test::lobster_plan_test
