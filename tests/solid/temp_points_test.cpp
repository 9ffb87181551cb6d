// The temporary 3D points in the marker slots, the candidates of a vertex pick and the point
// block made from the first temporary point.
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "solid/temp_points.h"
#include "solid/view_regions.h"
#include "solid_fixture.h"

namespace vn::test::temp_points_test {
namespace {

using TempPointTest = SolidTest;

constexpr std::int32_t kMarkIro = 1052927;

// The dots drawn in `colour` at the three views of p.
int DotsAt(const RecordingSurface& c, Vec3 p, std::int32_t colour) {
  int n = 0;
  const double at[3][2] = {{-p.x, -p.y}, {-p.x, p.z}, {p.z, -p.y}};
  for (const SurfaceCall& call : c.CallsOf("PSet"))
    for (const auto& a : at)
      n += call.color == colour && call.args[0] == a[0] && call.args[1] == a[1];
  return n;
}

TEST_F(TempPointTest, APointTakesTheLowestFreeSlotAndTheCountFollowsTheSlot) {
  KariTen3DStock(f, 1, 2, 3);
  KariTen3DStock(f, 4, 5, 6);
  KariTen3DStock(f, 7, 8, 9);
  EXPECT_EQ(f.TsukatenKazu, 3);
  f.BatuTenFlag[1] = BatuTenFlag::Free;
  KariTen3DStock(f, 10, 11, 12);
  EXPECT_EQ(f.TsukatenKazu, 2);  // although slot 2 is still used
  EXPECT_EQ(f.BatuTenX[1], 10);
  EXPECT_EQ(f.BatuTenZ[1], 12);
  EXPECT_EQ(f.BatuTenX[2], 7);
  EXPECT_TRUE(canvas.calls.empty());  // the caller draws

  // A full set of 101 drops further points.
  for (int s = 3; s <= 100; ++s) KariTen3DStock(f, s, s, s);
  EXPECT_EQ(f.TsukatenKazu, 101);
  KariTen3DStock(f, 500, 500, 500);
  EXPECT_EQ(f.TsukatenKazu, 101);
  EXPECT_EQ(f.BatuTenFlag[101], BatuTenFlag::Free);
}

TEST_F(TempPointTest, PointsAreDrawnRedInTheThreeViewsAndClearedInTheBackground) {
  KariTen3DStock(f, 10, 20, 30);
  KariTen3DStock(f, 40, 50, 60);
  KariTen3DPrint(f);
  EXPECT_EQ(DotsAt(canvas, {10, 20, 30}, 255), 3);
  EXPECT_EQ(DotsAt(canvas, {40, 50, 60}, 255), 3);
  canvas.ClearCalls();
  f.BatuTenFlag[1] = 99;  // a slot not holding a point is freed but not drawn
  f.BatuTenX[1] = 0;
  KariTen3DClear(f);
  EXPECT_EQ(DotsAt(canvas, {10, 20, 30}, f.HaikeiIroL), 3);
  EXPECT_EQ(canvas.CallsOf("PSet").size(), 3u);
  for (int s = 0; s <= 100; ++s) {
    EXPECT_EQ(f.BatuTenFlag[s], BatuTenFlag::Free) << s;
    EXPECT_EQ(f.BatuTenZ[s], 0) << s;
  }
  EXPECT_EQ(f.TsukatenKazu, 0);
}

TEST_F(TempPointTest, AClickOnTwoSolidPointsMarksTheFirstAndKeepsIt) {
  // Two point solids whose lower-left views coincide.
  PointBlock(1, 10, 20, 30);
  PointBlock(2, 10, 20, 50);
  BLOCK0DRAW(f, 1);
  BLOCK0DRAW(f, 2);
  f.RittaiMode = RittaiMode::On;
  f.KrickShurui = KrickShurui::Point;
  f.Kataban3D = Kataban3D::Line;  // the 3D line shows the point in its boxes
  canvas.ClearCalls();
  Ten3DKrickStock(f, -10.5f, -19.6f);
  EXPECT_EQ(f.Kouho3DTenKazu, 2);
  EXPECT_EQ(f.Kouho3DTenNo, 0);
  EXPECT_EQ(Pick3DTenAt(f, 0), (Vec3{10, 20, 30}));
  EXPECT_EQ(Pick3DTenAt(f, 1), (Vec3{10, 20, 50}));
  EXPECT_EQ(DotsAt(canvas, {10, 20, 30}, kMarkIro), 3);
  EXPECT_EQ(f.TsukatenKazu, 1);
  EXPECT_EQ(f.BatuTenZ[0], 30);
  EXPECT_EQ(f.Texty->Text(), "10");
  EXPECT_EQ(f.Textr->Text(), "20");
  EXPECT_EQ(f.Textx2->Text(), "30");
  EXPECT_EQ(f.Block3DTable[0].Chouten[1].X, 0);
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);

  // The other candidate, as Shift marks it, takes the place of the point kept last.
  Ten3DMarkKesu(f);
  f.Kouho3DTenNo = 1;
  Ten3DMarkPrint(f);
  EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  EXPECT_EQ(f.Block3DTable[0].Chouten[1].Z, 50);
  Ten3DBlock0Hozon(f);
  EXPECT_EQ(f.TsukatenKazu, 1);
  EXPECT_EQ(f.BatuTenZ[0], 50);
  EXPECT_EQ(f.BatuTenFlag[1], BatuTenFlag::Free);
  EXPECT_EQ(f.Block3DTable[0].Chouten[1].X, 0);
}

TEST_F(TempPointTest, AClickBesideEverySolidKeepsNothing) {
  PointBlock(1, 10, 20, 30);
  BLOCK0DRAW(f, 1);
  f.RittaiMode = RittaiMode::On;
  f.KrickShurui = KrickShurui::Point;
  Ten3DKrickStock(f, -60, -60);
  EXPECT_EQ(f.TsukatenKazu, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

TEST_F(TempPointTest, TheFirstPointOfThePointCommandBecomesAPointSolid) {
  struct Case {
    std::uint8_t type, mode;
    Vec3 p;
    bool made;
  };
  const Case cases[] = {
      {3, 2, {10, 20, 30}, true},
      {3, 2, {10, 0, 30}, false},  // a coordinate of 0 is no point
      {4, 2, {10, 20, 30}, false},
      {3, 1, {10, 20, 30}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int slot = 0; slot <= 100; ++slot) f.BatuTenFlag[slot] = BatuTenFlag::Free;
    f.GenzaiIro = 0x00FF00;
    f.Kataban3D = c.type;
    f.Sakusei3DMode = c.mode;
    KariTen3DStock(f, c.p.x, c.p.y, c.p.z);
    Ten3DBlockStock(f);
    const Block3DRecord& b = f.Block3DTable[1];
    if (!c.made) {
      EXPECT_EQ(b.Joutai, Block3DJoutai::Free);
      EXPECT_EQ(f.TsukatenKazu, 1);
      continue;
    }
    EXPECT_EQ(b.Joutai, Block3DJoutai::Shown);
    EXPECT_EQ(b.Kata, BlockKata::Point);
    EXPECT_EQ(b.Iro, 0x00FF00);
    EXPECT_EQ((Vec3{b.Chouten[1].X, b.Chouten[1].Y, b.Chouten[1].Z}), c.p);
    EXPECT_EQ(PointsTagged(kBlockCodeBase + 1), 3);
    EXPECT_EQ(f.TsukatenKazu, 0);
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
    EXPECT_EQ(f.Block3DTable[0].Joutai, 0);
  }
}

}  // namespace
}  // namespace vn::test::temp_points_test
