// Plates, cutting faces and the cut of two picked solids for the tests of the splits.
#pragma once

#include <vector>

#include "kernel/vec.h"
#include "solid/solid_cutting.h"
#include "solid/solid_fixture.h"

namespace vn::test {

inline const Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

inline Block3DPoint P(Vec3 v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
inline Vec3 V(const Block3DPoint& p) { return {p.X, p.Y, p.Z}; }

class CutTest : public SolidTest {
 public:
  // Block n as a settled plate of the corners (not closed); with a thickness its second face is
  // the first moved by `offset`.
  Block3DRecord& Plate(int n, const std::vector<Vec3>& corners, double thickness = 0,
                       Vec3 offset = {}) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = thickness != 0 ? 2 : 1;
    b.Hankei = thickness;
    b.Iro = 0xFF00;
    b.SenShu = 2;
    const int m = static_cast<int>(corners.size()) + 1;
    for (int j = 1; j <= m; ++j) {
      const Vec3 c = corners[static_cast<std::size_t>((j - 1) % (m - 1))];
      b.Chouten[j] = P(c);
      if (thickness != 0) b.Chouten[1000 + j] = P(c + offset);
    }
    b.ChoutenKazu = static_cast<std::int16_t>(m);
    return b;
  }
  // A square 2 half wide in the plane through p spanned by the unit vectors d1 and d2.
  Block3DRecord& Face(int n, Vec3 p, Vec3 d1, Vec3 d2, double half = 100) {
    return Plate(n, {p - d1 * half - d2 * half, p + d1 * half - d2 * half,
                     p + d1 * half + d2 * half, p - d1 * half + d2 * half});
  }
  void Cut(int a, int b) {
    f.Senhozon3D[0] = static_cast<std::uint8_t>(a);
    f.Senhozon3D[1] = static_cast<std::uint8_t>(b);
    Block3DSetsudan(f);
  }
  std::vector<Vec3> Corners(int n, int base = 0) const {
    const Block3DRecord& b = f.Block3DTable[n];
    std::vector<Vec3> c;
    for (int j = 1; j <= b.ChoutenKazu; ++j) c.push_back(V(b.Chouten[base + j]));
    return c;
  }
  int SolidsInUse() const {
    int k = 0;
    for (int n = 1; n <= kLastUserBlock; ++n) k += f.Block3DTable[n].Joutai != Block3DJoutai::Free;
    return k;
  }
};

}  // namespace vn::test
