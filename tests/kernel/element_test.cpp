// Circles of a given radius touching two elements (segment or arc), checked against geometry:
// every candidate touches both elements at its touch points, and the count is the number of
// such circles the configuration has.
#include "kernel/element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/measure.h"

namespace vn::element_test {
namespace {

constexpr double kTol = 1e-9;

// How far p lies off the element: off the infinite line, or off the whole circle.
double off_element(const Element& e, Vec2 p) {
  if (e.is_arc) return std::fabs(distance(e.arc.centre, p) - e.arc.r);
  return std::fabs(offset_from_line(e.seg.a, angle_of(e.seg.b - e.seg.a), p));
}

// The centre of a circle of radius r that touches e: r off the line, or R + r or |R - r| from
// the circle's centre.
bool centre_touches(const Element& e, Vec2 x, double r) {
  if (!e.is_arc) return std::fabs(off_element(e, x) - r) < kTol;
  const double d = distance(e.arc.centre, x);
  return std::fabs(d - (e.arc.r + r)) < kTol || std::fabs(d - std::fabs(e.arc.r - r)) < kTol;
}

Element seg(double x1, double y1, double x2, double y2) {
  return element_of(Segment{{x1, y1}, {x2, y2}});
}
Element circle(double cx, double cy, double r) { return element_of(Arc{{cx, cy}, r, 0, 360}); }

struct Case {
  const char* name;
  Element e1, e2;
  double r;
  std::size_t count;
};

TEST(Fillets, EveryCandidateTouchesBothElementsAtItsTouchPoints) {
  const Case cases[] = {
      {"crossing lines", seg(-5, 0, 5, 0), seg(0, -5, 0, 5), 1, 4},
      {"oblique lines", seg(0, 0, 10, 10), seg(0, 10, 10, 0), 2, 4},
      {"parallel lines", seg(0, 0, 10, 0), seg(0, 2, 10, 2), 1, 0},
      {"line under a circle", seg(0, 0, 10, 0), circle(5, 3, 2), 1, 2},
      {"line through a circle", seg(-10, 0, 10, 0), circle(0, 0, 3), 1, 8},
      {"circle enclosed by the candidate", seg(-5, 3, 5, 3), circle(0, 0, 1), 3, 4},
      {"circles touching through the candidate", circle(0, 0, 1), circle(4, 0, 1), 1, 1},
      {"crossing circles", circle(0, 0, 3), circle(4, 0, 3), 1, 7},
      {"concentric circles", circle(0, 0, 3), circle(0, 0, 5), 1, 0},
      {"degenerate segment", seg(1, 1, 1, 1), circle(0, 0, 3), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Fillet> fs = fillets(c.e1, c.e2, c.r);
    EXPECT_EQ(fs.size(), c.count);
    for (const Fillet& k : fs) {
      EXPECT_NEAR(distance(k.centre, k.t1), c.r, kTol);
      EXPECT_NEAR(distance(k.centre, k.t2), c.r, kTol);
      EXPECT_NEAR(off_element(c.e1, k.t1), 0, kTol);
      EXPECT_NEAR(off_element(c.e2, k.t2), 0, kTol);
      EXPECT_TRUE(centre_touches(c.e1, k.centre, c.r));
      EXPECT_TRUE(centre_touches(c.e2, k.centre, c.r));
    }
  }
}

TEST(Fillets, ALineParallelComesBeforeTheOtherSideAndTheOuterCircleBeforeTheInner) {
  // A line y = 0 and a circle about (0, 2) of radius 2, r = 1: the parallel y = 1 meets the
  // circle of radius 3 twice and touches the one of radius 1; the parallel y = -1 touches the
  // circle of radius 3 under the circle's lowest point.
  const std::vector<Fillet> fs = fillets(seg(-10, 0, 10, 0), circle(0, 2, 2), 1);
  ASSERT_EQ(fs.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(fs[i].centre.y, 1, kTol);
  EXPECT_NEAR(distance(fs[0].centre, {0, 2}), 3, kTol);
  EXPECT_NEAR(distance(fs[1].centre, {0, 2}), 3, kTol);
  EXPECT_NEAR(distance(fs[2].centre, {0, 2}), 1, kTol);
  EXPECT_NEAR(fs[3].centre.y, -1, kTol);
  EXPECT_NEAR(fs[3].t2.x, 0, kTol);
  EXPECT_NEAR(fs[3].t2.y, 0, kTol);
}

TEST(TouchOnCircle, NearSideUnlessTheTouchingCircleEnclosesIt) {
  // Outside: the near point.
  Vec2 t = touch_on_circle({0, 0}, 1, {3, 0}, 2);
  EXPECT_NEAR(t.x, 1, kTol);
  // Enclosing (r beyond both the distance and the radius): the far point.
  t = touch_on_circle({0, 0}, 1, {2, 0}, 3);
  EXPECT_NEAR(t.x, -1, kTol);
  // Inside the big circle: the near point again.
  t = touch_on_circle({0, 0}, 5, {2, 0}, 3);
  EXPECT_NEAR(t.x, 5, kTol);
  // On the centre: the centre.
  t = touch_on_circle({1, 1}, 5, {1, 1}, 3);
  EXPECT_EQ(t.x, 1);
  EXPECT_EQ(t.y, 1);
}

}  // namespace
}  // namespace vn::element_test
