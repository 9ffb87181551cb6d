#include "kernel/matrix4.h"

#include <algorithm>
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"

namespace vn {

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, col);
      r.at(row, col) = s;
    }
  return r;
}

Vec4 operator*(const Matrix4& a, Vec4 p) {
  const double v[4] = {p.x, p.y, p.z, p.w};
  double o[4];
  for (int row = 0; row < 4; ++row)
    o[row] = a.at(row, 0) * v[0] + a.at(row, 1) * v[1] + a.at(row, 2) * v[2] + a.at(row, 3) * v[3];
  return {o[0], o[1], o[2], o[3]};
}

Matrix4 frustum_matrix(double l, double r, double b, double t, double n, double f) {
  Matrix4 m;
  if (l == r || b == t || n == f || n <= 0 || f <= 0) return m;
  for (double& v : m.m) v = 0;
  m.at(0, 0) = 2 * n / (r - l);
  m.at(0, 2) = (r + l) / (r - l);
  m.at(1, 1) = 2 * n / (t - b);
  m.at(1, 2) = (t + b) / (t - b);
  m.at(2, 2) = -(f + n) / (f - n);
  m.at(2, 3) = -2 * f * n / (f - n);
  m.at(3, 2) = -1;
  return m;
}

namespace {

// The identity with x, y and z in its first three rows: in column `col`, or on the diagonal
// when col is negative.
Matrix4 identity_with(double x, double y, double z, int col) {
  Matrix4 m;
  const double v[3] = {x, y, z};
  for (int row = 0; row < 3; ++row) m.at(row, col < 0 ? row : col) = v[row];
  return m;
}

}  // namespace

Matrix4 translation_matrix(double x, double y, double z) { return identity_with(x, y, z, 3); }

Matrix4 scaling_matrix(double x, double y, double z) { return identity_with(x, y, z, -1); }

Matrix4 rotation_matrix(double degrees, double x, double y, double z) {
  Matrix4 m;
  const double len = std::sqrt(x * x + y * y + z * z);
  if (len == 0) return m;
  x /= len;
  y /= len;
  z /= len;
  const double c = std::cos(RadiansByDegreeOf(degrees, kFullPi)),
               s = std::sin(RadiansByDegreeOf(degrees, kFullPi));
  const double k = 1 - c;
  m.at(0, 0) = x * x * k + c;
  m.at(0, 1) = x * y * k - z * s;
  m.at(0, 2) = x * z * k + y * s;
  m.at(1, 0) = y * x * k + z * s;
  m.at(1, 1) = y * y * k + c;
  m.at(1, 2) = y * z * k - x * s;
  m.at(2, 0) = x * z * k - y * s;
  m.at(2, 1) = y * z * k + x * s;
  m.at(2, 2) = z * z * k + c;
  return m;
}

Vec3 xyz_turn_angles(const Matrix4& r) {
  // Rx(a)·Ry(b)·Rz(c) has sin b at (0, 2), -sin a cos b at (1, 2), cos a cos b at (2, 2),
  // -cos b sin c at (0, 1) and cos b cos c at (0, 0).
  const double sb = std::clamp(r.at(0, 2), -1.0, 1.0);
  const double b = std::asin(sb);
  double a, c;
  if (std::abs(sb) < 1 - 1e-12) {
    a = std::atan2(-r.at(1, 2), r.at(2, 2));
    c = std::atan2(-r.at(0, 1), r.at(0, 0));
  } else {
    // cos b = 0: only a ± c is defined; c = 0 leaves sin a sin b at (1, 0) and cos a at (1, 1).
    c = 0;
    a = std::atan2(r.at(1, 0) * (sb > 0 ? 1 : -1), r.at(1, 1));
  }
  return {DegreesByDegreeOf(a, kFullPi), DegreesByDegreeOf(b, kFullPi), DegreesByDegreeOf(c, kFullPi)};
}

}  // namespace vn
