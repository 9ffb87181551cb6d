// The rib on an inclined post: the triangle the main window draws, against the angle that
// spherical trigonometry gives between the rib's base and its edge along the post.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::rib_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;

struct Rib {
  double h, l, s, a;
};

struct RibShape {
  double apex_x = 0, apex_y = 0;
  Pattern pattern;
};

RibShape develop(const Rib& r) {
  Scenario s;
  RunDevelopKind(s, {"menRib",
                     {{kBoxSD, FormatGeneral(r.h)},
                      {kBoxD, FormatGeneral(r.l)},
                      {kBoxU1, FormatGeneral(r.s)},
                      {kBoxU2, FormatGeneral(r.a)}},
                     "CMDRIV"});
  std::string where;
  EXPECT_TRUE(AllFinite(*s.f, &where)) << where;
  RibShape shape;
  shape.pattern = PatternOf(*s.f, kYellow);
  EXPECT_EQ(shape.pattern.lines.size(), 3u);
  EXPECT_TRUE(shape.pattern.arcs.empty());
  // The apex is the end at the rib's height.
  for (const PatternLine& l : shape.pattern.lines) {
    for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
      if (std::abs(y - r.h) > 1e-9) continue;
      shape.apex_x = x;
      shape.apex_y = y;
    }
  }
  return shape;
}

// Whether the pattern holds the segment, either way round.
bool has_line(const Pattern& p, double x1, double y1, double x2, double y2, double tol) {
  for (const PatternLine& l : p.lines) {
    auto near = [&](double a, double b, double c, double d) {
      return std::abs(a - c) <= tol && std::abs(b - d) <= tol;
    };
    if ((near(l.x1, l.y1, x1, y1) && near(l.x2, l.y2, x2, y2)) ||
        (near(l.x1, l.y1, x2, y2) && near(l.x2, l.y2, x1, y1)))
      return true;
  }
  return false;
}

TEST(RibPattern, TheAngleAtTheBaseCornerIsTheSphericalAngleOfPostAndMounting) {
  for (double a : {1.0, 20.0, 70.0, 120.0}) {
    for (double s : {0.0, 30.0, 60.0, 85.0}) {
      SCOPED_TRACE("S " + FormatGeneral(s) + " A " + FormatGeneral(a));
      const Rib rib{100, 200, s, a};
      const RibShape shape = develop(rib);
      // The edge along the post makes the angle t with the base: cos t = cos S cos A.
      const double cos_t = std::cos(s * kPiTrue / 180) * std::cos(a * kPiTrue / 180);
      const double t = std::acos(cos_t);
      EXPECT_NEAR(shape.apex_y, rib.h, 1e-12);
      EXPECT_NEAR(shape.apex_x, rib.h * std::cos(t) / std::sin(t), 1e-9 * rib.h / std::sin(t));
      EXPECT_TRUE(has_line(shape.pattern, 0, 0, rib.l, 0, 1e-12));
      EXPECT_TRUE(has_line(shape.pattern, 0, 0, shape.apex_x, rib.h, 1e-12));
      EXPECT_TRUE(has_line(shape.pattern, rib.l, 0, shape.apex_x, rib.h, 1e-12));
    }
  }
}

TEST(RibPattern, AMountingAngleAndItsSupplementOrItsNegativeGiveTheSameRib) {
  struct Pair {
    double s1, s2, a;
  };
  for (const Pair& p : {Pair{60, 120, 20}, Pair{30, 150, 45}, Pair{10, 170, 120}, Pair{30, -30, 20},
                        Pair{0, 180, 35}}) {
    SCOPED_TRACE(FormatGeneral(p.s1) + " and " + FormatGeneral(p.s2) + ", A " + FormatGeneral(p.a));
    const RibShape one = develop({100, 200, p.s1, p.a});
    const RibShape two = develop({100, 200, p.s2, p.a});
    EXPECT_NEAR(one.apex_x, two.apex_x, 1e-9);
    EXPECT_NEAR(one.apex_y, two.apex_y, 1e-12);
  }
}

TEST(RibPattern, ARightMountingAngleOrARightLeanMakesTheEdgeVertical) {
  for (const Rib& r : {Rib{100, 200, 90, 20}, Rib{100, 200, 90, 70}, Rib{100, 200, 30, 90},
                       Rib{250, 80, 0, 90}, Rib{100, 200, 90, 90}}) {
    SCOPED_TRACE("S " + FormatGeneral(r.s) + " A " + FormatGeneral(r.a));
    const RibShape shape = develop(r);
    EXPECT_NEAR(shape.apex_x, 0, 1e-12);
    EXPECT_NEAR(shape.apex_y, r.h, 1e-12);
  }
}

}  // namespace
}  // namespace vn::test::rib_test
