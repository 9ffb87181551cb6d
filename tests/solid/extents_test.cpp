// The extents of the solids that size and centre the 3D window and the sketch: each type counts
// the slots it fills and no empty slot counts as a vertex at the origin.
#include <gtest/gtest.h>

#include "solid/build/sphere_mesh.h"
#include "solid/solid_display.h"
#include "solid/solid_extents.h"
#include "solid_fixture.h"

namespace vn::test::extents_test {
namespace {

class Extents : public SolidTest {
 protected:
  void ExpectBox(double x1, double x2, double y1, double y2, double z1, double z2) {
    EXPECT_NEAR(f.HaniXmin, x1, 1e-3);
    EXPECT_NEAR(f.HaniXmax, x2, 1e-3);
    EXPECT_NEAR(f.HaniYmin, y1, 1e-3);
    EXPECT_NEAR(f.HaniYmax, y2, 1e-3);
    EXPECT_NEAR(f.Block3DZmin, z1, 1e-3);
    EXPECT_NEAR(f.Block3DZmax, z2, 1e-3);
  }
};

TEST_F(Extents, ASphereCountsItsCentreAndMeshOnly) {
  KyuuSakusei(f, 500, 500, 500, 100);
  f.Block3DTable[5] = f.Block3DTable[0];
  f.Block3DTable[0] = f.Block3DTable[kBlankBlock];
  Block3DRecord& b = f.Block3DTable[5];
  b.Kata = BlockKata::Sphere;
  b.Joutai = Block3DJoutai::Shown;
  b.ChoutenKazu = 1900;
  Block3DHani(f);
  ExpectBox(400, 600, 400, 600, 400, 600);
  EXPECT_NEAR(f.Rittai3DHaba, 200, 1e-3);
  EXPECT_NEAR(f.MitorizuKijunX, 500, 1e-3);
  EXPECT_NEAR(f.MitorizuKijunY, 500, 1e-3);
  EXPECT_NEAR(f.MitorizuKijunZ, 500, 1e-3);
}

TEST_F(Extents, ASurfaceCountsThePointsOfItsRows) {
  Block3DRecord& b = f.Block3DTable[2];
  b.Kata = BlockKata::SurfaceGrid;
  b.Joutai = Block3DJoutai::Shown;
  b.ChoutenKazu = 1940;
  b.KazuA = 3;
  b.KazuC = 20;
  for (int r = 0; r < 3; ++r)
    for (int c = 1; c <= 20; ++c) b.Chouten[44 * r + c] = {100.0f + c, 200.0f + 10 * r, 50.0f - r};
  Block3DHani(f);
  ExpectBox(101, 120, 200, 220, 48, 50);
  EXPECT_NEAR(f.Rittai3DHaba, 20, 1e-9);
}

TEST_F(Extents, PipesCountBothRimsAndLinesBothEnds) {
  Block3DRecord& p = f.Block3DTable[1];
  p.Kata = BlockKata::Pipe;
  p.Joutai = Block3DJoutai::Shown;
  p.ChoutenKazu = 12;
  for (int i = 1; i <= 12; ++i) {
    p.Chouten[i] = {static_cast<float>(300 + i), 300, 300};
    p.Chouten[1000 + i] = {static_cast<float>(300 + i), 300, 400};
  }
  p.Chouten[12].X = 350;  // the last vertex of the first rim counts
  LineBlock(2, 310, 290, 350, 320, 305, 360);
  Block3DHani(f);
  ExpectBox(301, 350, 290, 305, 300, 400);
  EXPECT_NEAR(f.Rittai3DHaba, 100, 1e-9);
}

TEST_F(Extents, ASolidCentredOnTheOriginStillCounts) {
  LineBlock(1, -50, -20, -10, 50, 20, 10);
  Block3DHani(f);
  EXPECT_FALSE(NoSolidMeasured(f));
  EXPECT_DOUBLE_EQ(f.MitorizuKijunX, 0);
  EXPECT_DOUBLE_EQ(f.Rittai3DHaba, 100);
}

TEST_F(Extents, NoSolidMeansANegativeWidthAndFreeBlocksAreNotMeasured) {
  Block3DHani(f);
  EXPECT_TRUE(NoSolidMeasured(f));
  // A free block keeps its old vertices: they do not count.
  LineBlock(4, 10, 10, 10, 20, 20, 20, 0);
  PointBlock(5, 1, 2, 3);  // a point is no solid
  Block3DHani(f);
  EXPECT_TRUE(NoSolidMeasured(f));
}

TEST_F(Extents, FigureCompositionMeasuresEveryVertexOfItsBlocks) {
  f.GouseiMode = GouseiMode::Compose;
  Block3DRecord& b = f.Block3DTable[0];
  b.ChoutenKazu = 2;
  b.Chouten[1] = {-5, 0, 0};
  b.Chouten[2] = {5, 4, 2};
  LineBlock(30, 1000, 1000, 1000, 2000, 2000, 2000);  // not a block of the composition
  Block3DHani(f);
  ExpectBox(-5, 5, 0, 4, 0, 2);
}

}  // namespace
}  // namespace vn::test::extents_test
