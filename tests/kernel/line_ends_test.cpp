#include "kernel/line_ends.h"

#include <gtest/gtest.h>

namespace vn::line_ends_test {
namespace {

TEST(LineEnds, UprightUpperEndFirstOtherwiseLeftEndFirst) {
  const struct {
    bool upright;
    double x1, y1, x2, y2;
    double ex1, ey1, ex2, ey2;
  } cases[] = {
      {true, 0, 0, 0, 5, 0, 5, 0, 0},   // upright, lower end given first: turned
      {true, 0, 5, 0, 0, 0, 5, 0, 0},   // upright, already upper first
      {true, 2, 3, 1, 3, 2, 3, 1, 3},   // upright with equal heights: left as it is
      {false, 4, 0, 1, 2, 1, 2, 4, 0},  // right end first: turned
      {false, 1, 2, 4, 0, 1, 2, 4, 0},  // already left first
      {false, 3, 0, 3, 9, 3, 9, 3, 0},  // equal x without the upright test: turned
  };
  for (const auto& c : cases) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    order_line_ends(c.upright, x1, y1, x2, y2);
    EXPECT_EQ(x1, c.ex1);
    EXPECT_EQ(y1, c.ey1);
    EXPECT_EQ(x2, c.ex2);
    EXPECT_EQ(y2, c.ey2);
  }
}

}  // namespace
}  // namespace vn::line_ends_test
