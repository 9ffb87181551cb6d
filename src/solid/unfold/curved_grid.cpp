// How strongly a curved surface bends at each inner grid point: the point's neighbourhood is
// moved to the point and levelled into the plane of its row and column neighbours, and the
// slopes of the other neighbours above or below that plane are summed per direction.
#include <cmath>

#include "model/geometry.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "solid/unfold/curved_unfold.h"
#include "state/form1.h"

namespace vn {

namespace {

Block3DPoint& slot(Form1& f, int b, int j) { return f.Block3DTable[b].Chouten[j]; }

}  // namespace

void Mesh3DKinbouCopy(Form1& f, std::int32_t i, int n) {
  static constexpr int kOffsets[9] = {0, 1, -43, -44, -45, -1, 43, 44, 45};
  for (int s = 0; s < 9; ++s) {
    copy_coordinates(slot(f, kBendNeighbourhood, s), slot(f, n, i + kOffsets[s]));
  }
}

void Mesh3DKaitenHeimen(Form1& f, int a, int b, double cx, double cy, double cz, int m) {
  const Block3DPoint& v1 = slot(f, a, 1);
  const double t = Atn2(v1.Y - cy, v1.X - cx);
  const double ct = std::cos(t), st = std::sin(t);
  for (int j = 1; j <= m; ++j) {
    const Block3DPoint& p = slot(f, a, j);
    Block3DPoint& q = slot(f, b, j);
    const double x = p.X - cx, y = p.Y - cy;
    q.X = static_cast<float>(ct * x + st * y);
    q.Y = static_cast<float>(-st * x + ct * y);
    q.Z = static_cast<float>(p.Z - cz);
  }
  Block3DRecord& turned = f.Block3DTable[b];
  TurnVertices(turned, 1, m, &Block3DPoint::X, &Block3DPoint::Z,
               Atn2(slot(f, b, 1).Z, slot(f, b, 1).X));
  TurnVertices(turned, 1, m, &Block3DPoint::Y, &Block3DPoint::Z,
               Atn2(slot(f, b, m - 1).Z, slot(f, b, m - 1).Y));
}

void Mesh3DMagariKeisan(Form1& f) {
  const Block3DPoint c = slot(f, kBendNeighbourhood, 0);
  Mesh3DKaitenHeimen(f, kBendNeighbourhood, kBendLevelled, c.X, c.Y, c.Z, 8);
  auto slope = [&](int v) {
    const Block3DPoint& p = slot(f, kBendLevelled, v);
    return Atn2(p.Z, std::sqrt(double(p.X) * p.X + double(p.Y) * p.Y));
  };
  // The row neighbour i + 1 and the column neighbour i + 44 lie in the levelled plane.
  const double s[4] = {slope(5), slope(2) + slope(6), slope(3), slope(4) + slope(8)};
  f.HaniXmax = -100000;
  f.HaniXmin = 100000;
  for (double v : s) {
    if (v > f.HaniXmax) f.HaniXmax = v;
    if (v < f.HaniXmin) f.HaniXmin = v;
  }
  if (f.HaniXmax == -100000) f.HaniXmax = 0;
  if (f.HaniXmin == 100000) f.HaniXmin = 0;
}

void Kyokumen3DGrid(Form1& f, int n) {
  f.Block3DTable[kSurfaceBends] = f.Block3DTable[kBlankBlock];
  const int sections = f.Block3DTable[n].KazuA;
  const int points = f.Block3DTable[n].KazuC;
  for (int r = 1; r <= sections - 2; ++r)
    for (int p = 2; p <= points - 1; ++p) {
      const int i = kGridRowPitch * r + p;
      Mesh3DKinbouCopy(f, i, n);
      Mesh3DMagariKeisan(f);
      Block3DPoint& out = slot(f, kSurfaceBends, i);
      out.X = static_cast<float>(f.HaniXmax);
      out.Y = static_cast<float>(f.HaniXmin);
    }
}

}  // namespace vn
