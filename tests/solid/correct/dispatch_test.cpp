// The correction command through the canvas: the pair of picked solids dispatched by their
// types, the middle click's point target, and the pending pair settled by the next click or the
// command reset.
#include <gtest/gtest.h>

#include "correction_fixture.h"
#include "interaction/command_reset.h"
#include "solid/correct/corrections.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::dispatch_test {
namespace {

const std::vector<Vec3> kRect = {{10, 10, 5}, {60, 10, 5}, {60, 40, 5}, {10, 40, 5}};
const std::vector<Vec3> kWall = {{80, 1, 1}, {80, 70, 1}, {80, 70, 20}, {80, 1, 20}};

class Dispatch : public CorrectionTest {};

TEST_F(Dispatch, PairsWithoutACorrectionChangeNothing) {
  struct Pair {
    std::uint8_t first, second;
  };
  // Solids that are never corrected, and the sphere against a mesh solid.
  const Pair pairs[] = {{3, 1}, {7, 1},  {10, 2}, {12, 5}, {9, 9},  {9, 7},  {9, 12},
                        {1, 3}, {2, 10}, {1, 11}, {5, 11}, {11, 3}, {11, 11}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(testing::Message() << int(p.first) << " with " << int(p.second));
    Fresh();
    f.Block3DTable[1].Joutai = f.Block3DTable[2].Joutai = Block3DJoutai::Shown;
    f.Block3DTable[1].Kata = p.first;
    f.Block3DTable[2].Kata = p.second;
    f.Senhozon3D[0] = 1;
    f.Senhozon3D[1] = 2;
    f.Text1->SetText("before");
    Kouten3DStart(f);
    EXPECT_EQ(s.prompt(), "before");
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_TRUE(s.shown_messages().empty());
  }
}

TEST_F(Dispatch, TwoLeftClicksCorrectAndTheNextClickSettlesThePair) {
  Plate(1, kRect);
  Plate(2, kWall);
  s.click(-60, -25);  // the plan view of the edge 2 -> 3
  EXPECT_EQ(f.Senhozon3D[0], 1);
  s.click(-80, -35);  // the target's plan
  const int b = NewBlock();
  ASSERT_EQ(b, 3);
  EXPECT_NEAR(f.Block3DTable[b].Chouten[2].X, 80, 1e-3);
  EXPECT_NEAR(f.Block3DTable[b].Chouten[3].X, 80, 1e-3);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_TRUE(ListEmpty());
  const int before = LinesTagged(kBlockCodeBase + 1);
  EXPECT_GT(before, 0);
  s.click(100, 100);  // anywhere: the correction is made final
  EXPECT_EQ(f.Block3DTable[1].Joutai, 0);
  EXPECT_EQ(LinesTagged(kBlockCodeBase + 1), 0);
  EXPECT_EQ(f.Block3DTable[b].Joutai, 1);
}

TEST_F(Dispatch, TheCommandResetSettlesThePendingPair) {
  Plate(1, kRect);
  Plate(2, kWall);
  PickEdge(0, 1, 2, 3, 2);
  PickEdge(1, 2, 1, 2, 1);
  Kouten3DStart(f);
  ASSERT_EQ(NewBlock(), 3);
  zukeibackcolorreset(f);
  // The corrected plate is gone and the compaction moved the new one into its place.
  EXPECT_EQ(f.Block3DTable[3].Joutai, 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_NEAR(f.Block3DTable[1].Chouten[2].X, 80, 1e-3);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
}

TEST_F(Dispatch, AMiddleClickLengthensThePickedSolidToThePoint) {
  Plate(1, kRect);
  s.click(-60, -25);
  s.click(-70, -25, kMiddleButton);  // the point (70, 25) in the plan view
  const int b = NewBlock();
  ASSERT_EQ(b, 2);
  // The click lands on a pixel of a quarter unit.
  EXPECT_NEAR(f.Block3DTable[b].Chouten[2].X, 70, 0.3);
  EXPECT_NEAR(f.Block3DTable[b].Chouten[3].X, 70, 0.3);
  EXPECT_EQ(f.Block3DTable[b].Chouten[2].Z, 5);
  EXPECT_TRUE(ListEmpty());
}

TEST_F(Dispatch, MiddleClicksThatGiveNoTargetChangeNothing) {
  struct Case {
    const char* what;
    bool picked;
    double x, y;
  };
  const Case cases[] = {
      {"before any solid was picked", false, -70, -25},
      {"outside the three views", true, 70, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Plate(1, kRect);
    if (c.picked) s.click(-60, -25);
    s.click(c.x, c.y, kMiddleButton);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_TRUE(ListEmpty());
  }
}

TEST_F(Dispatch, APointTargetForASphereIsRefused) {
  Block3DRecord& sphere = f.Block3DTable[1];
  sphere.Joutai = Block3DJoutai::Shown;
  sphere.Kata = BlockKata::Sphere;
  f.Senhozon3D[0] = 1;
  Setsudan3DTen(f, -70, -25);
  EXPECT_EQ(s.prompt(), "立体交点が定まりません。図形を回転さして再度クリックせよ。");
  EXPECT_EQ(sphere.Joutai, Block3DJoutai::Shown);
  EXPECT_EQ(NewBlock(), 0);
  EXPECT_TRUE(ListEmpty());
}

}  // namespace
}  // namespace vn::test::dispatch_test
