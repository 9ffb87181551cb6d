// Whether a line or a circle/arc meets a window.
#include <gtest/gtest.h>

#include "select/window_frame_tests.h"

namespace vn::test::window_frame_test {
namespace {

// Checks two yes-or-no tests, one for lines and one for circles and arcs, against a single 10 by
// 10 window. Each table row passes plain coordinates and compares the returned answer, with no
// form or drawing involved. Y grows upwards, so top is the larger value.
const WakuRect kW{0, 10, 10, 0};  // left, right, top, bottom

TEST(WindowFrameLine, Cases) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool mugen, meets;
  };
  // The infinite line follows y = x + 1 and enters at (0, 1), far beyond its given points. The
  // corner case reaches y = 11.25 at x = 0, just above the window. Lying along the left side
  // counts as meeting, lying along the top does not.
  const Case cases[] = {
      {"wholly inside", 2, 2, 8, 7, false, true},
      {"crossing two sides", -5, 3, 15, 6, false, true},
      {"infinite line through the window", -500, -499, -400, -399, true, true},
      {"oblique stopping before the window", -10, -9, -4, -3, false, false},
      {"oblique passing beyond the top-left corner", -2, 9, 2, 13.5, false, false},
      {"vertical on the left side", 0, -3, 0, 20, false, true},
      {"vertical left of the window", -0.5, -3, -0.5, 20, false, false},
      {"vertical below the window", 5, -9, 5, -1, false, false},
      {"horizontal on the top side", -3, 10, 20, 10, false, false},
      {"horizontal through", -3, 5, 20, 5, false, true},
      {"horizontal right of the window", 11, 5, 20, 5, false, false},
      {"oblique with both ends right of the window", 11, 0, 12, 5, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SenWakuKoutenHantei(kW, c.x1, c.y1, c.x2, c.y2, c.mugen), c.meets) << c.what;
}

TEST(WindowFrameCircle, Cases) {
  struct Case {
    const char* what;
    // Angles are in degrees and run counterclockwise from s to e, so 300 to 60 passes through 0.
    double cx, cy, r, s, e;
    bool meets;
  };
  // The bulging arc has both ends at y = -0.5 but peaks at y = 2, so testing the ends alone would
  // miss it.
  const Case cases[] = {
      {"around the whole window", 5, 5, 20, 0, 360, false},
      {"wholly inside", 5, 5, 2, 0, 360, true},
      {"arc with an end inside", 12, 5, 4, 90, 270, true},
      // Centred inside, crossing the right side with its 0 degree point outside: it visibly
      // crosses the frame, so it meets the window.
      {"centred inside crossing a side", 8, 5, 4, 0, 360, true},
      {"centred outside crossing a side", 13, 5, 4, 0, 360, true},
      {"far away", 30, 30, 2, 0, 360, false},
      {"arc facing away from the window", 13, 5, 4, 300, 60, false},
      {"arc through zero degrees reaching in", -3, 5, 4, 300, 60, true},
      {"arc bulging in between its outside ends", 5, -3, 5, 30, 150, true},
      {"arc bulging away between outside ends", 5, -3, 5, 200, 340, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EnWakuKoutenHantei(kW, c.cx, c.cy, c.r, c.s, c.e), c.meets) << c.what;
}

}  // namespace
}  // namespace vn::test::window_frame_test
