#include "solid/pipes/vertex_turn.h"

#include <cmath>

#include "solid/kernel/solid_kernel.h"
#include "state/form1.h"

namespace vn {

namespace {

// (u, v) turned by +a.
void turn_plus(double& u, double& v, double a) { TurnInPlace(u, v, -a); }

}  // namespace

Vec3 turn_into_frame(Vec3 p, double a, double d, double e) {
  TurnInPlace(p.x, p.y, a);
  TurnInPlace(p.x, p.z, d);
  TurnInPlace(p.y, p.z, e);
  return p;
}

Vec3 turn_out_of_frame(Vec3 p, double a, double d, double e) {
  turn_plus(p.y, p.z, e);
  turn_plus(p.x, p.z, d);
  turn_plus(p.x, p.y, a);
  return p;
}

void Ten3DKaitenIdou(Form1& f, int n, double a, double d, double e, double dx, double dy, double dz,
                     int start, int count) {
  Block3DRecord& b = f.Block3DTable[n];
  auto pass = [&](auto&& move) {
    for (int j = start; j <= start + count; ++j) move(SlotAt(b, j));
  };
  const double ce = std::cos(e), se = std::sin(e);
  pass([&](Block3DPoint& p) {
    const double y = p.Y, z = p.Z;
    p.Y = static_cast<float>(y * ce - z * se);
    p.Z = static_cast<float>(y * se + z * ce);
  });
  const double cd = std::cos(d), sd = std::sin(d);
  pass([&](Block3DPoint& p) {
    const double x = p.X, z = p.Z;
    p.X = static_cast<float>(x * cd - z * sd);
    p.Z = static_cast<float>(x * sd + z * cd);
  });
  const double ca = std::cos(a), sa = std::sin(a);
  pass([&](Block3DPoint& p) {
    const double x = p.X, y = p.Y;
    p.X = static_cast<float>(x * ca - y * sa + dx);
    p.Y = static_cast<float>(x * sa + y * ca + dy);
    p.Z = static_cast<float>(p.Z + dz);
  });
}

}  // namespace vn
