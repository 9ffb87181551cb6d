// Mesh solids for the correction tests: a whole sphere, an elbow bent about an axis parallel to
// z, and a curved-surface grid of any rows and points, each written into block n and drawn.
#pragma once

#include <cmath>

#include "solid/solid_display.h"
#include "state/form1.h"

namespace vn::test {

inline constexpr double kMeshPi = 3.14159265358979;

// A whole sphere about c: 31 rings of 61 points from the pole at +z.
inline void MeshSphere(Form1& f, int n, Vec3 c, double r) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::Sphere;
  b.Hankei = r;
  b.Iro = 0xFF00;
  b.ChoutenKazu = 1900;
  b.Chouten[1] = {float(c.x), float(c.y), float(c.z)};
  for (int i = 0; i <= 30; ++i)
    for (int j = 0; j <= 60; ++j) {
      const double phi = i * kMeshPi / 30, th = j * kMeshPi / 30;
      b.Chouten[10 + 61 * i + j] = {float(c.x + r * std::sin(phi) * std::cos(th)),
                                    float(c.y + r * std::sin(phi) * std::sin(th)),
                                    float(c.z + r * std::cos(phi))};
    }
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
}

// An elbow bent about the z axis through o, bend radius rb, tube radius rt, from angle a0 to a1
// (degrees): 20 rings of 97 points.
inline void MeshElbow(Form1& f, int n, Vec3 o, double rb, double rt, double a0, double a1) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::Elbow;
  b.Hankei = rt;
  b.Iro = 0xFF00;
  b.ChoutenKazu = 1940;
  for (int j = 0; j < 20; ++j) {
    const double th = (a0 + (a1 - a0) * j / 19) * kMeshPi / 180;
    for (int c = 0; c <= 96; ++c) {
      const double psi = 2 * kMeshPi * c / 96, rho = rb + rt * std::cos(psi);
      b.Chouten[10 + 97 * j + c] = {float(o.x + rho * std::cos(th)),
                                    float(o.y + rho * std::sin(th)),
                                    float(o.z + rt * std::sin(psi))};
    }
  }
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
}

// A curved-surface grid of `rows` rows of `points` points, point j of row i at at(i, j).
template <typename At>
void MeshGrid(Form1& f, int n, int rows, int points, At at) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::SurfaceGrid;
  b.Iro = 0xFF00;
  b.KazuA = static_cast<std::uint8_t>(rows);
  b.KazuC = static_cast<std::uint8_t>(points);
  b.ChoutenKazu = 1;
  for (int i = 0; i < rows; ++i)
    for (int j = 1; j <= points; ++j) {
      const Vec3 p = at(i, j);
      b.Chouten[44 * i + j] = {float(p.x), float(p.y), float(p.z)};
    }
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
}

}  // namespace vn::test
