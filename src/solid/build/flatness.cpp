#include "solid/build/flatness.h"

#include <cmath>

#include "kernel/plane_turn.h"
#include "kernel/spanning_corners.h"
#include "model/geometry.h"
#include "solid/kernel/solid_kernel.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kCopy = 210;

}  // namespace

double TakakukeiZGosa(Form1& f, std::uint8_t n, std::uint8_t c) {
  if (c < 2) return 0;
  Block3DRecord& b = f.Block3DTable[kCopy];
  b = f.Block3DTable[n];
  // Corners 1, 2 and c - 1 unless they line up (an outline that starts in the middle of a
  // side); then two others that span the outline.
  const SpanningCorners sc = spanning_corners(c - 1, [&](int j) {
    return Vec3{b.Chouten[j].X, b.Chouten[j].Y, b.Chouten[j].Z};
  });
  const int ax = sc.flat ? sc.x : 2, ay = sc.flat ? sc.y : c - 1;
  const Block3DPoint p1 = b.Chouten[1];
  const double t1 = Atn2(static_cast<double>(b.Chouten[ax].Y) - p1.Y,
                               static_cast<double>(b.Chouten[ax].X) - p1.X);
  for (int j = 1; j <= c; ++j) {
    Block3DPoint& p = b.Chouten[j];
    const PlaneTurn t =
        turn_by_minus(static_cast<double>(p.X) - p1.X, static_cast<double>(p.Y) - p1.Y, t1);
    p.X = static_cast<float>(t.u);
    p.Y = static_cast<float>(t.v);
    p.Z = static_cast<float>(static_cast<double>(p.Z) - p1.Z);
  }
  TurnVertices(b, 1, c, &Block3DPoint::X, &Block3DPoint::Z, Atn2(b.Chouten[ax].Z, b.Chouten[ax].X));
  TurnVertices(b, 1, c, &Block3DPoint::Y, &Block3DPoint::Z, Atn2(b.Chouten[ay].Z, b.Chouten[ay].Y));
  float e = 0;
  for (int j = 1; j <= c - 1; ++j) {
    const float d = std::fabs(b.Chouten[j].Z - b.Chouten[1].Z);
    if (d > e) e = d;
  }
  return std::floor(static_cast<double>(e) * 1000 + 0.5) / 1000;
}

}  // namespace vn
