// The 3D parallel move and copy, the redraw of the solids, and the vertex routines.
#include <gtest/gtest.h>

#include <cmath>

#include "solid/solid_display.h"
#include "solid/solid_move.h"
#include "solid_fixture.h"

namespace vn::test::solid_move_test {
namespace {

using SolidMoveTest = SolidTest;

TEST_F(SolidMoveTest, DisplacementsOfTwoRegionsAddUp) {
  struct Click {
    double x, y;
    bool completes;
    double d[3];  // the displacement after the click
  };
  const Click clicks[] =
      {
          {-10, -10, false, {0, 0, 0}},  {-30, -25, true, {20, 15, 0}},
          {-50, 40, false, {20, 15, 0}}, {-50, 70, true, {20, 15, 30}},
          {-50, 90, true, {20, 15, 50}},  // a third click replaces the end point
      };
  for (const Click& c : clicks) {
    Idou3DTenSet(f, c.x, c.y);
    EXPECT_EQ(f.Ryouiki3DFlag, c.completes ? -1 : 0) << c.x << "," << c.y;
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(f.Idou3DTen[6 + k], c.d[k]) << c.y << k;
  }
  // A click in the upper right resets every region.
  Idou3DTenSet(f, 5, 5);
  EXPECT_EQ(f.HeimenIdouDankai + f.ShoumenIdouDankai + f.SokumenIdouDankai, 0);
}

TEST_F(SolidMoveTest, MoveKeepsTheColourAndCopyTakesTheCurrentOne) {
  for (const std::uint8_t kind : {Henshu3DKind::Move, Henshu3DKind::Copy}) {
    SetUp();
    Block3DRecord& src = LineBlock(1, 5, 5, 5, 9, 9, 9, 2);
    src.Chouten[2001].X = 33;
    src.Chouten[2010].X = 2;
    f.Henshu3DKind = kind;
    f.GenzaiIro = 0xFF00;
    f.Idou3DTen[6] = 20, f.Idou3DTen[7] = 15, f.Idou3DTen[8] = 30;
    const auto before = f.HenkouKaunta;
    Block3DIdouFukusei(f);
    // The move moves the solid itself; the copy makes a new one.
    const int at = kind == Henshu3DKind::Move ? 1 : 2;
    const Block3DRecord& c = f.Block3DTable[at];
    EXPECT_EQ(c.Joutai, Block3DJoutai::New);
    EXPECT_EQ(f.Block3DTable[kind == Henshu3DKind::Move ? 2 : 3].Joutai, 0);
    EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown);
    EXPECT_EQ(c.Iro, kind == Henshu3DKind::Move ? 0xFFFF : 0xFF00);
    EXPECT_EQ(c.Chouten[1].X, 25);
    EXPECT_EQ(c.Chouten[1001].Z, 39);
    EXPECT_EQ(c.Chouten[2001].X, 33);
    EXPECT_EQ(c.Chouten[2010].X, 2);
    EXPECT_EQ(LinesTagged(kBlockCodeBase + at), 3);
    EXPECT_EQ(f.Sentak3DHyoujiJoutai, kind == Henshu3DKind::Move ? 2 : 0);
    EXPECT_GT(f.HenkouKaunta, before);
  }
}

TEST_F(SolidMoveTest, CopyWithNoFreeBlockIsRefused) {
  for (int k = 1; k <= kLastUserBlock; ++k) LineBlock(k, 5, 5, 5, 9, 9, 9, 2);
  f.Henshu3DKind = Henshu3DKind::Copy;
  Block3DIdouFukusei(f);
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt, "立体図形の数が１００を越えました");
  EXPECT_EQ(f.Block3DTable[101].Joutai, 0);
}

TEST_F(SolidMoveTest, RedrawOfTheSolids) {
  LineBlock(1, 5, 5, 5, 9, 9, 9, 1);
  LineBlock(2, 5, 5, 5, 9, 9, 9, 2);
  LineBlock(3, 5, 5, 5, 9, 9, 9, 3);
  auto lines = [&] { return static_cast<int>(canvas.CallsOf("LineTo").size()); };
  Block3DZenPrint(f);
  EXPECT_EQ(lines(), 0);  // nothing outside the 3D mode
  f.RittaiMode = RittaiMode::On;
  Block3DZenPrint(f);
  EXPECT_EQ(lines(), 9);
  canvas.ClearCalls();
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Blanked;
  f.Kesu3DFlag = Kesu3DFlag::MarksErasing;
  Block3DZenPrint(f);
  EXPECT_EQ(lines(), 3);
  EXPECT_EQ(f.SenSaigo, 0);  // the redraw stores nothing
}

TEST_F(SolidMoveTest, NewSolidsShownAgainAreSettledAndStored) {
  LineBlock(5, 5, 5, 5, 9, 9, 9, 3);
  Block3DShinkiPrint(f);
  EXPECT_EQ(f.Block3DTable[5].Joutai, 1);
  EXPECT_EQ(LinesTagged(5005), 3);
}

TEST_F(SolidMoveTest, Rotations) {
  const double a = std::acos(-1.0) / 2;
  LineBlock(1, 11, 5, 3, 9, 9, 9);
  f.Kaiten3DZ = 123;
  Ten3DKaitenXY(f, a, 1, 1, 10, 5);
  EXPECT_NEAR(f.Kaiten3DX, 0, 1e-12);
  EXPECT_NEAR(f.Kaiten3DY, -1, 1e-12);
  EXPECT_EQ(f.Kaiten3DZ, 123);
  // z - c1 = 1, y - c2 = 0.
  Ten3DKaitenZY(f, a, 1, 1, 2, 5);
  EXPECT_NEAR(f.Kaiten3DZ, 0, 1e-12);
  EXPECT_NEAR(f.Kaiten3DY, -1, 1e-12);
  Ten3DKaitenXZ(f, a, 1, 1, 10, 3);
  EXPECT_NEAR(f.Kaiten3DX, 0, 1e-12);
  EXPECT_NEAR(f.Kaiten3DZ, -1, 1e-12);
  Ten3DKaitenYZ(f, a, 1, 1, 4, 3);
  EXPECT_NEAR(f.Kaiten3DY, 0, 1e-12);
  EXPECT_NEAR(f.Kaiten3DZ, -1, 1e-12);
}

TEST_F(SolidMoveTest, LengthsAndSlant) {
  struct Case {
    float b[6];
    double length;
    std::int16_t slant;
  };
  const Case cases[] = {
      {{0, 0, 0, 3, 4, 0}, 5, -1},
      {{0, 0, 0, 1, 1, 1}, 1.7321, -1},
      {{1, 1, 1, 1.05f, 1.05f, 1.05f}, 0.0866, 0},
      {{1, 1, 1, 1.1f, 1, 1}, 0.1, -1},
  };
  for (const Case& c : cases) {
    LineBlock(1, c.b[0], c.b[1], c.b[2], c.b[3], c.b[4], c.b[5]);
    EXPECT_DOUBLE_EQ(Sen3DNagasa(f, 1), c.length) << c.b[3];
    EXPECT_EQ(Sen3DNanameHantei(f, 1), c.slant) << c.b[3];
  }
  f.Block3DTable[1].Chouten[2] = {3, 4, 0};
  f.Block3DTable[1].Chouten[1] = {0, 0, 0};
  EXPECT_DOUBLE_EQ(Hen3DNagasa(f, 1, 1), 5);
}

TEST_F(SolidMoveTest, ExtentsReadTheCountedVerticesOnly) {
  Block3DRecord& b = LineBlock(1, 5, 6, 7, 100, 100, 100);
  b.ChoutenKazu = 2;
  b.Chouten[2] = {-1, 8, 2};
  f.HaniXmax = f.HaniYmax = 0;
  f.HaniXmin = f.HaniYmin = 1000000;
  double zmax = 0, zmin = 1000000;
  Block3DMinMax(f, 1, zmax, zmin);
  EXPECT_EQ(f.HaniXmax, 5);
  EXPECT_EQ(f.HaniXmin, -1);
  EXPECT_EQ(f.HaniYmax, 8);
  EXPECT_EQ(f.HaniYmin, 6);
  EXPECT_EQ(zmax, 7);
  EXPECT_EQ(zmin, 2);
}

}  // namespace
}  // namespace vn::test::solid_move_test
