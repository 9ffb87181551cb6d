// The line-meets-window test and the 3D window selection of solids by their edges and points.
#include <gtest/gtest.h>

#include "model/canvas_fixture.h"
#include "model/drawing_builders.h"
#include "select/solid_sets.h"
#include "select/window_frame_tests.h"

namespace vn::test::window_3d_test {
namespace {

class Window3DTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
    Window(0, 10, 0, 10);
  }
  void Window(double left, double right, double bottom, double top) {
    f.GamenHidari = left, f.GamenMigi = right, f.GamenShita = bottom, f.GamenUe = top;
  }
  bool Meets(double x1, double y1, double x2, double y2, int infinite = 0) {
    f.MugenSenFlag = static_cast<std::int16_t>(infinite);
    SenWakuKoutenHantei(f, x1, y1, x2, y2);
    return f.WakuKoutenFlag == WakuKoutenFlag::Meets;
  }
  Block3DRecord& B(int n) { return f.Block3DTable[n]; }
};

TEST_F(Window3DTest, LineMeetsWindow) {
  EXPECT_TRUE(Meets(2, 2, 8, 7));              // wholly inside
  EXPECT_TRUE(Meets(-100, -95, -90, -85, 1));  // a construction line through the window
  EXPECT_FALSE(Meets(-100, -95, -90, -85));    // the same segment stops before it
  EXPECT_TRUE(Meets(0, -5, 0, 5));             // vertical on the left side
  EXPECT_FALSE(Meets(-5, 10, 5, 10));          // horizontal on the top side
  EXPECT_TRUE(Meets(-5, 5, 15, 5));
  EXPECT_FALSE(Meets(12, 0, 20, 5));
}

TEST_F(Window3DTest, InsideSelectionTakesAWholeSolidByOneEdgeAndNeverByAnAxisLine) {
  f.HaniSentak = HaniSentak::Inside;
  B(2).Joutai = 1;
  B(3).Joutai = 1;
  AddLine(f, 2, 2, 5, 5, 5002);            // wholly inside
  AddLine(f, 5, 5, 50, 50, 5002);          // crosses out
  AddLine(f, 1, 1, 9, 9, 5003, 16746632);  // an axis line
  B(4).Joutai = 1;
  B(4).Kata = BlockKata::Point;
  B(4).Chouten[1].X = -5;  // view position (-x, z) = (5, 0): on the edge; (-x, -y) = (5, 5) inside
  B(4).Chouten[1].Y = -5;
  WakuNaiSentak3D(f, 2);
  EXPECT_EQ(B(2).Joutai, 2);
  EXPECT_EQ(B(3).Joutai, 1);
  EXPECT_EQ(B(4).Joutai, 2);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Shown);
}

TEST_F(Window3DTest, OutsideSelectionIsDecidedByTheLastEdge) {
  f.HaniSentak = HaniSentak::Outside;
  B(2).Joutai = 1;
  AddLine(f, 50, 50, 60, 60, 5002);  // outside
  AddLine(f, 2, 2, 5, 5, 5002);      // last in table order: meets the window
  WakuNaiSentak3D(f, 2);
  EXPECT_EQ(B(2).Joutai, 1);
  f.FukumMode =
      FukumMode::Touching;  // 線含: back to plain only when the last edge lies wholly inside
  EmptyTables(f);
  AddLine(f, 2, 2, 5, 5, 5002);
  AddLine(f, 5, 5, 50, 50, 5002);
  WakuNaiSentak3D(f, 2);
  EXPECT_EQ(B(2).Joutai, 2);
}

TEST_F(Window3DTest, WithEraseArmedSolidsAreMarked3AndNothingIsDrawn) {
  f.KesuMode = KesuMode::Erase;
  f.WakuKaishiX = 10, f.WakuKaishiY = 0;
  f.HaniSentak = HaniSentak::Inside;
  B(2).Joutai = 1;
  AddLine(f, 2, 2, 5, 5, 5002);
  WakuNaiSentak3DSet(f, 0, 10);
  EXPECT_EQ(f.GamenHidari, 0);
  EXPECT_EQ(f.GamenUe, 10);
  EXPECT_EQ(B(2).Joutai, 3);
  EXPECT_EQ(f.Kesu3DFlag, Kesu3DFlag::MarksErasing);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Shown);
}

}  // namespace
}  // namespace vn::test::window_3d_test
