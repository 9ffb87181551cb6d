// The pure steps the corner, rounding and chamfer pairings share.
#include <gtest/gtest.h>

#include "edit/corner_pieces.h"

namespace vn::test::corner_pieces_test {
namespace {

// The turn from the pick to the corner orders the arc; the wrap bounds the far turns.
TEST(CornerPieces, ArcByTurnOrdersTheEndsByTheTurn) {
  struct Case {
    double d, wrap;
    bool made;
    double start, end;
  } const cases[] = {
      {10, 180, true, 30, 70},    {179.9, 180, true, 30, 70}, {-190, 180, true, 30, 70},
      {-10, 180, true, 70, 30},   {190, 180, true, 70, 30},   {-179.9, 180, true, 70, 30},
      {0, 180, false, -1, -1},    {180, 180, false, -1, -1},  {-180, 180, false, -1, -1},
      {-200, 270, false, -1, -1}, {200, 270, false, -1, -1},  {-280, 270, true, 30, 70},
      {280, 270, true, 70, 30},
  };
  for (const Case& c : cases) {
    double start = -1, end = -1;
    EXPECT_EQ(arc_by_turn(c.d, c.wrap, 30, 70, start, end), c.made) << c.d << " " << c.wrap;
    EXPECT_EQ(start, c.start) << c.d << " " << c.wrap;
    EXPECT_EQ(end, c.end) << c.d << " " << c.wrap;
  }
}

TEST(CornerPieces, LinesMeetByAngleAndIntercept) {
  Vec2 p{-1, -1};
  ASSERT_TRUE(lines_meet(0, 2, 90, 5, p));  // y = 2 and x = 5
  EXPECT_DOUBLE_EQ(p.x, 5);
  EXPECT_DOUBLE_EQ(p.y, 2);
  ASSERT_TRUE(lines_meet(270, -3, 45, 1, p));  // x = -3 and y = x + 1
  EXPECT_DOUBLE_EQ(p.x, -3);
  EXPECT_NEAR(p.y, -2, 1e-12);
  ASSERT_TRUE(lines_meet(45, 0, 135, 4, p));  // y = x and y = -x + 4
  EXPECT_NEAR(p.x, 2, 1e-12);
  EXPECT_NEAR(p.y, 2, 1e-12);
  p = {-1, -1};
  EXPECT_FALSE(lines_meet(90, 1, 270, 4, p));  // both upright
  EXPECT_FALSE(lines_meet(30, 1, 30, 4, p));   // parallel
  EXPECT_EQ(p.x, -1);
}

}  // namespace
}  // namespace vn::test::corner_pieces_test
