// Sphere meshes and the flatness of a polygon, checked against their geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "solid/build/flatness.h"
#include "solid/build/sphere_mesh.h"
#include "solid_fixture.h"

namespace vn::test::sphere_mesh_test {
namespace {

using SphereMeshTest = SolidTest;

constexpr double kPi = 3.14159265358979;

int Slot(int ring, int column) { return 61 * ring + 10 + column; }

double Distance(const Block3DPoint& p, double x, double y, double z) {
  return std::sqrt((p.X - x) * (p.X - x) + (p.Y - y) * (p.Y - y) + (p.Z - z) * (p.Z - z));
}

void ExpectSame(const Block3DPoint& a, const Block3DPoint& b) {
  EXPECT_EQ(a.X, b.X);
  EXPECT_EQ(a.Y, b.Y);
  EXPECT_EQ(a.Z, b.Z);
}

TEST_F(SphereMeshTest, WholeSphereAboutY) {
  f.Block3DTable[0].Chouten[5] = {7, 7, 7};
  KyuuSakusei(f, 100, 200, 300, 50);
  const Block3DRecord& b = f.Block3DTable[0];
  EXPECT_EQ(b.Hankei, 50);
  EXPECT_NEAR(Distance(b.Chouten[1], 100, 200, 300), 0, 1e-4);
  for (int i = 0; i <= 30; ++i) {
    for (int j = 0; j <= 60; ++j)
      EXPECT_NEAR(Distance(b.Chouten[Slot(i, j)], 100, 200, 300), 50, 1e-3) << i << " " << j;
    ExpectSame(b.Chouten[Slot(i, 60)], b.Chouten[Slot(i, 0)]);
  }
  // The poles on the y axis through the centre.
  EXPECT_NEAR(Distance(b.Chouten[Slot(0, 17)], 100, 250, 300), 0, 1e-3);
  EXPECT_NEAR(Distance(b.Chouten[Slot(30, 41)], 100, 150, 300), 0, 1e-3);
  // The ends of the three diameters.
  const double axes[6][3] = {{100, 250, 300}, {100, 150, 300}, {150, 200, 300},
                             {50, 200, 300},  {100, 200, 350}, {100, 200, 250}};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(Distance(b.Chouten[1910 + k], axes[k][0], axes[k][1], axes[k][2]), 0, 1e-3) << k;
  EXPECT_EQ(b.Chouten[5].X, 7);  // slots the mesh does not use keep what they held
}

TEST_F(SphereMeshTest, CapOfHalfATurnIsAWholeSphereAboutZ) {
  CutKyuuSakusei(f, kPi, 10, 20, 30, 5);
  const Block3DRecord& b = f.Block3DTable[0];
  for (int i = 0; i <= 30; ++i) {
    for (int j = 0; j <= 60; ++j)
      EXPECT_NEAR(Distance(b.Chouten[Slot(i, j)], 10, 20, 30), 5, 1e-4) << i << " " << j;
    ExpectSame(b.Chouten[Slot(i, 60)], b.Chouten[Slot(i, 0)]);
    // Ring i lies at the polar angle i * 6 degrees from +z.
    EXPECT_NEAR(b.Chouten[Slot(i, 13)].Z, 30 + 5 * std::cos(i * kPi / 30), 1e-4);
  }
  EXPECT_NEAR(Distance(b.Chouten[Slot(0, 9)], 10, 20, 35), 0, 1e-4);
  EXPECT_NEAR(Distance(b.Chouten[Slot(30, 9)], 10, 20, 25), 0, 1e-4);
  // A narrow cap keeps every ring within its opening angle; its axis points are the sphere's.
  CutKyuuSakusei(f, kPi / 6, 10, 20, 30, 5);
  for (int j = 0; j <= 60; ++j)
    EXPECT_GE(b.Chouten[Slot(30, j)].Z, 30 + 5 * std::cos(kPi / 6) - 1e-4);
  EXPECT_NEAR(Distance(b.Chouten[1911], 10, 15, 30), 0, 1e-4);
}

TEST_F(SphereMeshTest, FlatnessOfAPolygon) {
  const struct {
    const char* name;
    float corners[4][3];
    double want;
  } cases[] = {
      {"flat square, tilted", {{0, 0, 0}, {10, 0, 5}, {10, 10, 5}, {0, 10, 0}}, 0},
      // The plane through corners 1, 2 and 4 is z = 0.2 y; corner 3 lies 2 below it in z.
      {"one corner off",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 2}},
       std::floor(2 / std::sqrt(1.04) * 1000 + 0.5) / 1000},
  };
  for (const auto& c : cases) {
    Block3DRecord& b = f.Block3DTable[4];
    for (int k = 0; k < 4; ++k)
      b.Chouten[k + 1] = {c.corners[k][0], c.corners[k][1], c.corners[k][2]};
    b.Chouten[5] = b.Chouten[1];
    b.ChoutenKazu = 5;
    EXPECT_NEAR(TakakukeiZGosa(f, 4, 5), c.want, 1e-9) << c.name;
    EXPECT_EQ(b.Chouten[3].Z, c.corners[2][2]);  // the block itself is not changed
  }
  EXPECT_EQ(TakakukeiZGosa(f, 4, 1), 0);
  // A flat outline in the plane z = 0.3 x + 0.4 y that starts in the middle of a side, so that
  // its corners 1, 2 and the last line up: it is still flat.
  const double xy[5][2] = {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  Block3DRecord& b = f.Block3DTable[4];
  for (int k = 0; k < 5; ++k)
    b.Chouten[k + 1] = {static_cast<float>(xy[k][0]), static_cast<float>(xy[k][1]),
                        static_cast<float>(0.3 * xy[k][0] + 0.4 * xy[k][1])};
  b.Chouten[6] = b.Chouten[1];
  b.ChoutenKazu = 6;
  EXPECT_EQ(TakakukeiZGosa(f, 4, 6), 0);
}

}  // namespace
}  // namespace vn::test::sphere_mesh_test
