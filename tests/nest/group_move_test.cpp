// Carrying a nested part's group to where its contour was placed: turned about the contour's
// centre by the turn angle and moved, arcs and texts turned with it, nothing else touched.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/canvas_harness.h"
#include "model/stores.h"
#include "nest/group_transform.h"
#include "nest/nesting.h"

namespace vn::test::group_move_test {
namespace {

class GroupMove : public CanvasHarness {
 protected:
  struct Members {
    std::int32_t line, circle, arc, point, text;
  };
  Members Add(std::int32_t g) {
    Members m{};
    m.line = Line(0, 0, 10, 0);
    m.circle = Circle(20, 0, 2);
    m.arc = Circle(30, 0, 3, 300, 350);
    m.point = Point(10, 10);
    JMojiStock(f, 0, 5, 5, 3, "T");
    m.text = f.MojiKazu;
    f.SenJoutai[m.line] = f.EnJoutai[m.circle] = f.EnJoutai[m.arc] = g;
    f.TenJoutai[m.point] = g;
    f.JMojiTable[m.text].Joutai = g;
    return m;
  }
  void Turn(std::int32_t g, std::int32_t degrees, double dx, double dy) {
    f.GroopKaitenKaku = degrees;
    GroopKaitenIdou(f, g, dx, dy, 0, 0);
  }
};

TEST_F(GroupMove, AQuarterTurnAndAMove) {
  const Members m = Add(12);
  Turn(12, 90, 100, 0);
  // The line (0, 0)-(10, 0) stands upright at x = 100; its stored angle snaps to 90.
  EXPECT_NEAR(f.SenX1[m.line], 100, 1e-9);
  EXPECT_NEAR(f.SenX2[m.line], 100, 1e-9);
  EXPECT_NEAR(f.SenY2[m.line], 10, 1e-9);
  EXPECT_EQ(f.SenKakudoArr[m.line], 90);
  // Arcs keep their angles unreduced; a full circle keeps 0 to 360.
  EXPECT_EQ(f.EnKaishiKaku[m.arc], 390);
  EXPECT_EQ(f.EnShuuryouKaku[m.arc], 440);
  EXPECT_NEAR(f.EnCX[m.arc], 100, 1e-9);
  EXPECT_NEAR(f.EnCY[m.arc], 30, 1e-9);
  EXPECT_EQ(f.EnKaishiKaku[m.circle], 0);
  EXPECT_EQ(f.EnShuuryouKaku[m.circle], 360);
  EXPECT_NEAR(f.TenX[m.point], 90, 1e-9);
  EXPECT_NEAR(f.TenY[m.point], 10, 1e-9);
  EXPECT_EQ(f.JMojiTable[m.text].Kakudo, 90);
}

TEST_F(GroupMove, ANegativeTurnGoesClockwise) {
  const Members m = Add(12);
  Turn(12, -30, 0, 0);
  EXPECT_NEAR(f.SenX2[m.line], 10 * std::cos(3.14159265358979 / 6), 1e-9);
  EXPECT_NEAR(f.SenY2[m.line], -5, 1e-9);
  EXPECT_EQ(f.EnKaishiKaku[m.arc], 270);
  EXPECT_EQ(f.EnShuuryouKaku[m.arc], 320);
  EXPECT_EQ(f.JMojiTable[m.text].Kakudo, -30);
}

TEST_F(GroupMove, OnlyTheGroupMoves) {
  Add(12);
  const Members other = Add(13), erased = Add(0), marked = Add(2012);
  Turn(12, 90, 50, 50);
  for (const Members& m : {other, erased, marked}) {
    EXPECT_EQ(f.SenX2[m.line], 10);
    EXPECT_EQ(f.SenY2[m.line], 0);
    EXPECT_EQ(f.EnKaishiKaku[m.arc], 300);
    EXPECT_EQ(f.TenX[m.point], 10);
    EXPECT_EQ(f.JMojiTable[m.text].X, 5);
  }
}

TEST_F(GroupMove, ErasingAGroupDrawsNothing) {
  const Members m = Add(12);
  canvas.ClearCalls();
  GroopKesu(f, 12);
  EXPECT_EQ(f.SenJoutai[m.line], kJoutaiErased);
  EXPECT_EQ(f.JMojiTable[m.text].Joutai, 0);
  EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
}  // namespace vn::test::group_move_test
