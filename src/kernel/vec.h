// Plain point and vector values of the drawing plane and of space. Aggregates, so that
// `Vec2{x, y}` and `{f.SenX1[i], f.SenY1[i]}` build one; the arithmetic is exact IEEE
// component arithmetic, so that code moved onto these types gives the same bits as before.
#pragma once

namespace vn {

struct Vec2 {
  double x = 0, y = 0;
};

[[nodiscard]] inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
[[nodiscard]] inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
[[nodiscard]] inline Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
[[nodiscard]] inline Vec2 operator*(double k, Vec2 a) { return {k * a.x, k * a.y}; }
[[nodiscard]] inline bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
[[nodiscard]] inline bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }
[[nodiscard]] inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z of the cross product: positive when b turns counter-clockwise from a.
[[nodiscard]] inline double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

[[nodiscard]] inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
[[nodiscard]] inline Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
[[nodiscard]] inline bool operator==(Vec3 a, Vec3 b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
[[nodiscard]] inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
[[nodiscard]] inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Euclidean lengths and distances, as the square root of the sum of squares.
[[nodiscard]] double length(Vec2 v);
[[nodiscard]] double length(Vec3 v);
[[nodiscard]] double distance(Vec2 a, Vec2 b);
[[nodiscard]] double distance(Vec3 a, Vec3 b);

}  // namespace vn
