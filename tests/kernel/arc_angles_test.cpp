#include "kernel/arc_angles.h"

#include <gtest/gtest.h>

namespace vn::arc_angles_test {
namespace {

TEST(ArcAngles, StartIntoOneTurnEndNeverZero) {
  struct Case {
    double start, end, want_start, want_end;
  };
  const Case cases[] = {
      {0, 90, 0, 90},          {-30, 400, 330, 40},         {360, 0, 0, 360},
      {720.5, -360, 0.5, 360}, {-0.5, 359.7, 359.5, 359.7}, {-720, 720, 0, 360},
  };
  for (const Case& c : cases) {
    double s = c.start, e = c.end;
    wrap_arc_angles(s, e);
    EXPECT_DOUBLE_EQ(s, c.want_start) << c.start << " " << c.end;
    EXPECT_DOUBLE_EQ(e, c.want_end) << c.start << " " << c.end;
  }
}

}  // namespace
}  // namespace vn::arc_angles_test
