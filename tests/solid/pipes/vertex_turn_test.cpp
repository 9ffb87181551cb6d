// Turning a range of vertex slots back out of a local frame.
#include <gtest/gtest.h>

#include "kernel/vec.h"
#include "solid/pipes/vertex_turn.h"
#include "../solid_fixture.h"
#include "ring_points.h"

namespace vn::test::vertex_turn_test {
namespace {

using VertexTurnTest = SolidTest;

TEST_F(VertexTurnTest, UndoesTheFrameTurnsOverExactlyTheRange) {
  const Vec3 points[] = {{12.5, -3, 40}, {-7, 22, 0.25}, {0, 0, -18}, {100, 50, 25}};
  const struct Case {
    double a, d, e;
    Vec3 shift;
  } cases[] = {
      {0, 0, 0, {1, 2, 3}},
      {0.7, 0, 0, {}},
      {0, -1.1, 0, {}},
      {0, 0, 2.5, {}},
      {2.9, -0.4, 1.3, {-40, 15, 7.5}},
  };
  for (const Case& c : cases) {
    SetUp();
    Block3DRecord& b = f.Block3DTable[5];
    for (int k = 0; k < 4; ++k)
      set_slot(b.Chouten[10 + k], turn_into_frame(points[k], c.a, c.d, c.e));
    b.Chouten[9] = {1, 1, 1};
    b.Chouten[14] = {2, 2, 2};
    Ten3DKaitenIdou(f, 5, c.a, c.d, c.e, c.shift.x, c.shift.y, c.shift.z, 10, 3);
    for (int k = 0; k < 4; ++k)
      EXPECT_LT(distance(P(b, 10 + k), points[k] + c.shift), 1e-4) << c.a << " " << k;
    // The slots either side of the range stay.
    EXPECT_EQ(distance(P(b, 9), Vec3{1, 1, 1}), 0);
    EXPECT_EQ(distance(P(b, 14), Vec3{2, 2, 2}), 0);
  }
}

}  // namespace
}  // namespace vn::test::vertex_turn_test
