// The homogeneous transforms against what OpenGL's own calls define: turns by the right-hand
// rule, translations and scalings, the perspective volume's corners landing on the unit cube,
// and a turn taken apart into its three axis angles and put back together.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "kernel/matrix4.h"

namespace vn::test::matrix4_test {
namespace {

void expect_point(Vec4 p, double x, double y, double z, double tol = 1e-12) {
  EXPECT_NEAR(p.x / p.w, x, tol);
  EXPECT_NEAR(p.y / p.w, y, tol);
  EXPECT_NEAR(p.z / p.w, z, tol);
}

TEST(Matrix4, TurnsTranslationsAndScalings) {
  // A quarter turn about +z takes +x to +y; about +x takes +y to +z; about +y takes +z to +x.
  expect_point(rotation_matrix(90, 0, 0, 1) * Vec4{1, 0, 0}, 0, 1, 0);
  expect_point(rotation_matrix(90, 2, 0, 0) * Vec4{0, 1, 0}, 0, 0, 1);  // the axis's length
  expect_point(rotation_matrix(90, 0, 1, 0) * Vec4{0, 0, 1}, 1, 0, 0);
  // A third of a turn about the diagonal cycles the axes.
  expect_point(rotation_matrix(120, 1, 1, 1) * Vec4{1, 0, 0}, 0, 1, 0);
  // No axis, no turn.
  expect_point(rotation_matrix(30, 0, 0, 0) * Vec4{1, 2, 3}, 1, 2, 3);
  expect_point(translation_matrix(1, -2, 3) * Vec4{1, 1, 1}, 2, -1, 4);
  EXPECT_EQ((translation_matrix(1, -2, 3) * Vec4{1, 1, 1, 0}).x, 1);  // a direction stays
  expect_point(scaling_matrix(2, 3, -1) * Vec4{1, 1, 1}, 2, 3, -1);
  // Column order: a * b applies b first.
  expect_point(translation_matrix(10, 0, 0) * rotation_matrix(90, 0, 0, 1) * Vec4{1, 0, 0}, 10, 1,
               0);
  expect_point(rotation_matrix(90, 0, 0, 1) * translation_matrix(10, 0, 0) * Vec4{1, 0, 0}, 0, 11,
               0);
}

TEST(Matrix4, ThePerspectiveVolumesCornersLandOnTheUnitCube) {
  const double l = -2, r = 3, b = -1, t = 4, n = 5, f = 50;
  const Matrix4 m = frustum_matrix(l, r, b, t, n, f);
  expect_point(m * Vec4{l, b, -n}, -1, -1, -1);
  expect_point(m * Vec4{r, t, -n}, 1, 1, -1);
  // The far corners are the near ones seen from the eye, scaled by f / n.
  expect_point(m * Vec4{l * f / n, t * f / n, -f}, -1, 1, 1, 1e-12);
  // A volume glFrustum refuses leaves the identity.
  for (const Matrix4& bad : {frustum_matrix(1, 1, 0, 1, 1, 2), frustum_matrix(0, 1, 0, 1, 0, 2),
                             frustum_matrix(0, 1, 0, 1, 2, 2)})
    for (int i = 0; i < 16; ++i) EXPECT_EQ(bad.m[i], Matrix4{}.m[i]);
}

TEST(Matrix4, ATurnTakenApartIntoAxisAnglesPutsBackTogether) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> any(-180, 180), half(-89, 89);
  for (int i = 0; i < 200; ++i) {
    const double ax = any(rng), ay = half(rng), az = any(rng);
    const Matrix4 r =
        rotation_matrix(ax, 1, 0, 0) * rotation_matrix(ay, 0, 1, 0) * rotation_matrix(az, 0, 0, 1);
    const Vec3 a = xyz_turn_angles(r);
    EXPECT_GE(a.y, -90);
    EXPECT_LE(a.y, 90);
    const Matrix4 back = rotation_matrix(a.x, 1, 0, 0) * rotation_matrix(a.y, 0, 1, 0) *
                         rotation_matrix(a.z, 0, 0, 1);
    for (int k = 0; k < 16; ++k)
      EXPECT_NEAR(back.m[k], r.m[k], 1e-9) << ax << " " << ay << " " << az;
  }
  // At ay = 90 the split is not unique: az is 0 and ax takes the whole turn about x and z.
  const Matrix4 pole = rotation_matrix(30, 1, 0, 0) * rotation_matrix(90, 0, 1, 0);
  const Vec3 a = xyz_turn_angles(pole);
  EXPECT_NEAR(a.y, 90, 1e-9);
  EXPECT_EQ(a.z, 0);
  const Matrix4 back = rotation_matrix(a.x, 1, 0, 0) * rotation_matrix(a.y, 0, 1, 0);
  for (int k = 0; k < 16; ++k) EXPECT_NEAR(back.m[k], pole.m[k], 1e-9);
}

}  // namespace
}  // namespace vn::test::matrix4_test
