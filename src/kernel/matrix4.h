// 4 × 4 matrices of homogeneous transforms, stored column by column as OpenGL takes them, and
// the turns, scalings and view volumes built the way OpenGL's own calls build them.
#pragma once

#include "kernel/vec.h"

namespace vn {

struct Matrix4 {
  double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // column by column
  [[nodiscard]] double at(int row, int col) const { return m[col * 4 + row]; }
  double& at(int row, int col) { return m[col * 4 + row]; }
};

struct Vec4 {
  double x = 0, y = 0, z = 0, w = 1;
};

[[nodiscard]] Matrix4 operator*(const Matrix4& a, const Matrix4& b);
[[nodiscard]] Vec4 operator*(const Matrix4& a, Vec4 p);

// The perspective view volume of glFrustum; the identity for a volume glFrustum refuses (equal
// sides, a near or far plane not in front of the eye), as OpenGL then leaves the matrix.
[[nodiscard]] Matrix4 frustum_matrix(double left, double right, double bottom, double top,
                                     double near_plane, double far_plane);
[[nodiscard]] Matrix4 translation_matrix(double x, double y, double z);
[[nodiscard]] Matrix4 scaling_matrix(double x, double y, double z);
// A turn of `degrees` about the axis through the origin, counter-clockwise looking down the
// axis; the identity about the zero axis, which defines no turn.
[[nodiscard]] Matrix4 rotation_matrix(double degrees, double x, double y, double z);

// The angles (ax, ay, az) in degrees of a pure turn r taken apart as r = Rx(ax) · Ry(ay) ·
// Rz(az): a point turned about z by az, then about y by ay, then about x by ax lands where r
// takes it. ay lies in [-90, 90]; where ay is ±90 the split is not unique and az is 0.
[[nodiscard]] Vec3 xyz_turn_angles(const Matrix4& r);

}  // namespace vn
