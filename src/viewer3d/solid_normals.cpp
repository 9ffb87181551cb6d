#include "viewer3d/solid_normals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "state/form1.h"
#include "viewer3d/block_slots.h"

namespace vn {

namespace {

// The centre of a ring of slots, a last slot that repeats the first counted once.
Vec3 ring_centre(const Form1& f, int b, int first, int count) {
  if (count > 1 && BlockPoint(f, b, first + count - 1) == BlockPoint(f, b, first)) --count;
  Vec3 sum{};
  for (int k = 0; k < count; ++k) sum = sum + BlockPoint(f, b, first + k);
  return count > 0 ? sum * (1.0 / count) : sum;
}

}  // namespace

Vec3 UnitOrZero(Vec3 v) {
  const double n = std::sqrt(dot(v, v));
  return n > 0 && std::isfinite(n) ? v * (1 / n) : Vec3{};
}

std::vector<Vec3> MeshVertexNormals(const Form1& f, int b, int rows, int columns, int first,
                                    int stride) {
  if (rows < 1 || columns < 1) return {};
  const std::size_t n = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
  std::vector<Vec3> point(n), sum(n);
  auto index = [&](int i, int j) { return static_cast<std::size_t>(i) * columns + j; };
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) point[index(i, j)] = BlockPoint(f, b, first + stride * i + j);
  // Each cell counts by its direction alone, from its diagonals: on a sphere the cells either
  // side of a ring then tilt alike and their sum is the radius.
  for (int i = 0; i + 1 < rows; ++i)
    for (int j = 0; j + 1 < columns; ++j) {
      const Vec3 a = point[index(i, j)], a1 = point[index(i, j + 1)];
      const Vec3 c = point[index(i + 1, j)], c1 = point[index(i + 1, j + 1)];
      const Vec3 cell = UnitOrZero(cross(c1 - a, c - a1));
      for (std::size_t k : {index(i, j), index(i, j + 1), index(i + 1, j), index(i + 1, j + 1)})
        sum[k] = sum[k] + cell;
    }
  // Vertices at one place share the sum of their cells.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  auto key = [&](std::size_t k) { return std::array<double, 3>{point[k].x, point[k].y, point[k].z}; };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t c) { return key(a) < key(c); });
  for (std::size_t s = 0; s < n;) {
    std::size_t e = s + 1;
    while (e < n && point[order[e]] == point[order[s]]) ++e;
    Vec3 shared{};
    for (std::size_t k = s; k < e; ++k) shared = shared + sum[order[k]];
    for (std::size_t k = s; k < e; ++k) sum[order[k]] = shared;
    s = e;
  }
  // Outward: away from the centre of each row, on the whole.
  double side = 0;
  for (int i = 0; i < rows; ++i) {
    const Vec3 centre = ring_centre(f, b, first + stride * i, columns);
    for (int j = 0; j < columns; ++j) side += dot(sum[index(i, j)], point[index(i, j)] - centre);
  }
  for (Vec3& v : sum) v = UnitOrZero(side < 0 ? v * -1.0 : v);
  return sum;
}

std::vector<Vec3> RingNormals(const Form1& f, int b, int rows, int columns, int first,
                              int stride) {
  std::vector<Vec3> out;
  for (int i = 0; i < rows; ++i) {
    const Vec3 centre = ring_centre(f, b, first + stride * i, columns);
    for (int j = 0; j < columns; ++j)
      out.push_back(UnitOrZero(BlockPoint(f, b, first + stride * i + j) - centre));
  }
  return out;
}

Vec3 OutlineNormal(const Form1& f, int b, int first, int count) {
  Vec3 n{};
  for (int k = 0; k < count; ++k) {
    const Vec3 p = BlockPoint(f, b, first + k), q = BlockPoint(f, b, first + (k + 1) % count);
    n = n + cross(p, q);
  }
  return n;
}

PipeAxis PipeAxisOf(const Form1& f, int b, int count) {
  PipeAxis a;
  a.origin = ring_centre(f, b, 1, count);
  a.direction = UnitOrZero(ring_centre(f, b, 1001, count) - a.origin);
  return a;
}

Vec3 PipeAxis::Radial(Vec3 p) const {
  const Vec3 d = p - origin;
  return UnitOrZero(d - direction * dot(d, direction));
}

double PipeAxis::MeanRadius(const Form1& f, int b, int first, int count) const {
  double sum = 0;
  for (int k = 0; k < count; ++k) {
    const Vec3 d = BlockPoint(f, b, first + k) - origin;
    const Vec3 r = d - direction * dot(d, direction);
    sum += std::sqrt(dot(r, r));
  }
  return count > 0 ? sum / count : 0;
}

}  // namespace vn
