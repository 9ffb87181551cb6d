// The candidate placements of a board across a box: each candidate is a rectangle as wide as
// the board is thick, touching the box where its pattern says, for boxes reaching each way;
// and a board too thick for the box gives no candidate and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/pattern_rectangle.h"
#include "solid_fixture.h"

namespace vn::test::pattern_rectangle_test {
namespace {

constexpr double kTol = 1e-3;

class PatternRectangleTest : public SolidTest {
 protected:
  bool Patterns(double x, double y, double t, Vec2 origin = {0, 0}) {
    f.Pick3DTen.assign(300, 0.0);
    f.Pick3DTen[0] = origin.x;
    f.Pick3DTen[1] = origin.y;
    f.Textx->SetText(std::to_string(x));
    f.Texty->SetText(std::to_string(y));
    f.textk->SetText(std::to_string(t));
    f.Text1->SetText("");
    return TenGunIdouKaiten(f);
  }
  Vec2 P(int p, int k) const {
    return {f.Pick3DTen[3 * (5 * p + k)], f.Pick3DTen[3 * (5 * p + k) + 1]};
  }
};

double len(Vec2 v) { return std::sqrt(dot(v, v)); }

// Where a pattern's corner k touches the box in its own frame (origin at the clicked corner, the
// box reaching to (W, H)): at the origin, on the side x = W, on the top y = H, or at the far
// corner.
enum class Touch { Origin, Right, Top, Far };
struct Contact {
  int k;
  Touch where;
};

TEST_F(PatternRectangleTest, EveryPatternIsABoardOfTheThicknessTouchingTheBox) {
  const Contact contacts[6][3] = {
      {{0, Touch::Origin}, {2, Touch::Right}, {2, Touch::Right}},
      {{0, Touch::Origin}, {2, Touch::Right}, {3, Touch::Top}},
      {{0, Touch::Origin}, {1, Touch::Right}, {2, Touch::Top}},
      {{1, Touch::Origin}, {1, Touch::Origin}, {1, Touch::Origin}},
      {{0, Touch::Origin}, {3, Touch::Far}, {3, Touch::Far}},
      {{0, Touch::Origin}, {1, Touch::Far}, {1, Touch::Far}},
  };
  const struct {
    double x, y, t;
    Vec2 origin;
  } boxes[] = {{100, 50, 10, {0, 0}}, {100, 50, 10, {30, -20}}, {-80, 60, 7, {5, 5}},
               {-80, -60, 7, {0, 0}}, {60, -120, 15, {10, 0}},  {50, 100, 30, {0, 0}}};
  for (const auto& box : boxes) {
    SetUp();
    ASSERT_TRUE(Patterns(box.x, box.y, box.t, box.origin));
    ASSERT_EQ(f.PaternKouhoKazu, 6);
    // The box's own frame: x along its x side away from the origin, y along its y side.
    const Vec2 ux{box.x > 0 ? 1.0 : -1.0, 0}, uy{0, box.y > 0 ? 1.0 : -1.0};
    const bool turned = (box.x > 0) != (box.y > 0);
    const Vec2 ex = turned ? uy : ux, ey = turned ? ux : uy;
    const double w = turned ? std::fabs(box.y) : std::fabs(box.x);
    const double h = turned ? std::fabs(box.x) : std::fabs(box.y);
    auto local = [&](Vec2 p) { return Vec2{dot(p - box.origin, ex), dot(p - box.origin, ey)}; };
    for (int p = 0; p < 6; ++p) {
      const std::string what =
          std::to_string(box.x) + "," + std::to_string(box.y) + " pattern " + std::to_string(p);
      // A rectangle: opposite sides equal, square corners, the short sides the thickness.
      const Vec2 a = P(p, 0), b = P(p, 1), c = P(p, 2), d = P(p, 3);
      EXPECT_NEAR(len(b - a), len(c - d), kTol) << what;
      EXPECT_NEAR(len(c - b), len(d - a), kTol) << what;
      EXPECT_NEAR(std::min(len(b - a), len(c - b)), box.t, kTol) << what;
      EXPECT_NEAR(dot(b - a, d - a) / len(d - a), 0, kTol) << what;
      EXPECT_EQ(P(p, 4).x, a.x) << what;
      EXPECT_EQ(P(p, 4).y, a.y) << what;
      for (const Contact& t : contacts[p]) {
        const Vec2 q = local(P(p, t.k));
        switch (t.where) {
          case Touch::Origin: EXPECT_NEAR(len(q), 0, kTol) << what << " corner " << t.k; break;
          case Touch::Right: EXPECT_NEAR(q.x, w, kTol) << what << " corner " << t.k; break;
          case Touch::Top: EXPECT_NEAR(q.y, h, kTol) << what << " corner " << t.k; break;
          case Touch::Far:
            EXPECT_NEAR(q.x, w, kTol) << what << " corner " << t.k;
            EXPECT_NEAR(q.y, h, kTol) << what << " corner " << t.k;
            break;
        }
      }
    }
  }
}

TEST_F(PatternRectangleTest, ABoardTooThickForTheBoxGivesNoCandidate) {
  // Beyond the diagonal (111.8), either way across.
  for (double t : {120.0, -120.0}) {
    SetUp();
    EXPECT_FALSE(Patterns(100, 50, t, {3, 4})) << t;
    EXPECT_EQ(f.PaternKouhoKazu, 0) << t;
    EXPECT_EQ(f.Text1->Text(), "厚みが大き過ぎて四角形に入りません") << t;
    for (double v : f.Pick3DTen) EXPECT_EQ(v, 0) << t;
  }
  EXPECT_TRUE(Patterns(100, 50, 10));
  EXPECT_EQ(f.Text1->Text(), "");
}

}  // namespace
}  // namespace vn::test::pattern_rectangle_test
