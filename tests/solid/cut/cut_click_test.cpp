// The cut through the canvas: a left click on a line of the plate's projection and one on the
// cutting face's split the plate; the next click settles the pieces and frees the plate.
#include <gtest/gtest.h>

#include "solid/cut/cut_fixture.h"
#include "solid/solid_display.h"
#include "state/kinds.h"

namespace vn::test::cut_click_test {
namespace {

using CutClicks = CutTest;

TEST_F(CutClicks, TwoPicksCutThePlateAndTheNextClickSettlesThePieces) {
  f.RittaiMode = RittaiMode::On;
  f.KrickShurui = KrickShurui::Point;
  f.Henshu3DKind = Henshu3DKind::Cut;
  Plate(1, {{10, 10, 10}, {30, 10, 10}, {30, 30, 10}, {10, 30, 10}});
  Face(2, {20, 20, 22}, kY, kZ, 15);
  BLOCK0DRAW(f, 1);
  BLOCK0DRAW(f, 2);
  // The front view shows (-x, z): the plate as the line z = 10, the face as x = -20.
  s.click(-15, 10);
  EXPECT_EQ(f.Senhozon3D[0], 1);
  s.click(-20, 30);
  EXPECT_EQ(s.prompt(), "1番の多角形を二つにした。  ");
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 3);
  EXPECT_EQ(f.Block3DTable[4].Joutai, 3);
  EXPECT_EQ(f.Senhozon3D[0], 0);
  s.click(-50, 50);  // nothing there: the step before is settled
  EXPECT_EQ(f.Block3DTable[1].Joutai, 0);
  EXPECT_EQ(LinesTagged(kBlockCodeBase + 1), 0);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[4].Joutai, 1);
  EXPECT_GT(LinesTagged(kBlockCodeBase + 3), 0);
}

}  // namespace
}  // namespace vn::test::cut_click_test
