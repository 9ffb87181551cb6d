// Pipes and plates laid slot by slot for the plate thickness tests, and the face geometry the
// offsets are checked against.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "../solid_fixture.h"
#include "kernel/vec.h"

namespace vn::test {

inline Vec3 At(const Block3DRecord& b, int j) {
  return {b.Chouten[j].X, b.Chouten[j].Y, b.Chouten[j].Z};
}
inline void Put(Block3DRecord& b, int j, Vec3 v) {
  b.Chouten[j].X = static_cast<float>(v.x);
  b.Chouten[j].Y = static_cast<float>(v.y);
  b.Chouten[j].Z = static_cast<float>(v.z);
}
inline void ExpectNear(Vec3 got, Vec3 want, double tol = 1e-3) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}
inline Vec3 Unit(Vec3 v) { return v * (1 / length(v)); }

// The signed distance of q from the plane through a with the unit normal u.
inline double Above(Vec3 q, Vec3 a, Vec3 u) { return dot(q - a, u); }

// A convex polygon of m corners at sorted random angles on a circle, in a random plane, and
// the unit normal of that plane: the corners run counter-clockwise about it.
struct RandomPolygon {
  std::vector<Vec3> corners;
  Vec3 normal, centre;
  Vec3 inside;  // the corners' mean, inside the polygon (the circle's centre may lie outside)
};

inline RandomPolygon MakeRandomPolygon(std::mt19937& rng, int m) {
  std::uniform_real_distribution<double> unit(0, 1), coord(-80, 80);
  std::vector<double> angles;
  // Corners at least 12 degrees apart, no two faces folding back.
  while (static_cast<int>(angles.size()) < m) {
    const double a = unit(rng) * 2 * M_PI;
    bool apart = true;
    for (double b : angles) {
      double d = std::fabs(a - b);
      d = std::min(d, 2 * M_PI - d);
      if (d < 12 * M_PI / 180) apart = false;
    }
    if (apart) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());
  const Vec3 w = Unit({coord(rng), coord(rng), coord(rng)});
  const Vec3 helper = std::fabs(w.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const Vec3 u = Unit(cross(helper, w)), v = cross(w, u);
  RandomPolygon p;
  p.normal = w;
  p.centre = {coord(rng), coord(rng), coord(rng)};
  const double r = 10 + 40 * unit(rng);
  for (double a : angles) {
    p.corners.push_back(p.centre + u * (r * std::cos(a)) + v * (r * std::sin(a)));
    p.inside = p.inside + p.corners.back() * (1.0 / m);
  }
  return p;
}

class ThicknessTest : public SolidTest {
 public:
  // Block n as a pipe without thickness: ring 1 from `ring`, ring 2 the same moved by `rise`.
  Block3DRecord& Pipe(int n, const std::vector<Vec3>& ring, Vec3 rise, bool closed,
                      std::uint8_t state = 1) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = state;
    b.Kata = BlockKata::Pipe;
    b.Iro = 0xFFFF;
    b.TojiFlag = closed ? -1 : 0;
    int k = 0;
    for (const Vec3& p : ring) {
      ++k;
      Put(b, k, p);
      Put(b, 1000 + k, p + rise);
      b.Chouten[k].Tag = static_cast<std::uint8_t>(k % 7 + 1);
    }
    if (closed) {
      ++k;
      Put(b, k, ring.front());
      Put(b, 1000 + k, ring.front() + rise);
      b.Chouten[k].Tag = b.Chouten[1].Tag;
    }
    b.ChoutenKazu = static_cast<std::int16_t>(k);
    return b;
  }
  // Block n as a thin plate on the closed outline `corners` (the first repeated at the end).
  Block3DRecord& Plate(int n, const std::vector<Vec3>& corners, std::uint8_t state = 1) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = state;
    b.Kata = BlockKata::Plate;
    b.Iro = 0xFF00;
    b.TojiFlag = BlockFlag::Yes;
    int k = 0;
    for (const Vec3& p : corners) {
      Put(b, ++k, p);
      b.Chouten[k].Tag = 3;
      b.Chouten[k].Link = static_cast<std::int16_t>(k + 1);
    }
    Put(b, ++k, corners.front());
    b.ChoutenKazu = static_cast<std::int16_t>(k);
    return b;
  }
  // The L-shaped strip: (0,0,0), (10,0,0), (10,10,0) and the same at z = 5, open.
  Block3DRecord& LStrip(int n) {
    return Pipe(n, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 0, 5}, false);
  }
};

}  // namespace vn::test
