// The meridian of a sphere from its pole down to the latitude of a crossing point: the rim
// corrections of a cut sphere rebuild each column that crosses the other solid from it.
#include <cmath>

#include "base/runtime_error.h"
#include "model/geometry.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/spheres/spheres.h"
#include "state/form1.h"

namespace vn {

namespace {

// How far below -1 the crossing's cosine may lie from single-precision vertices alone.
constexpr double kRoundingBelowMinusOne = 1e-6;

}  // namespace

std::array<Vec3, 31> sphere_meridian(Vec3 c, Vec3 pole, double r, Vec3 x) {
  const Vec3 p = pole - c;
  const double a = Atn2(p.y, p.x);
  const double horizontal = p.x * std::cos(a) + p.y * std::sin(a);
  const double d = Atn2(p.z, horizontal);
  // The pole direction is now +x; e is the crossing point's angle about it.
  const Vec3 q = turn_into_frame(x - c, a, d, 0);
  const double e = Atn2(q.z, q.y);
  double cosine = q.x / r;
  if (cosine < -1 && cosine >= -1 - kRoundingBelowMinusOne) cosine = -1;
  if (cosine < -1) RaiseError(kErrInvalidArgument);
  const double w = ArcCos(cosine);
  std::array<Vec3, 31> out;
  for (int i = 0; i <= 30; ++i) {
    const double g = i * w / 30;
    out[static_cast<std::size_t>(i)] =
        c + turn_out_of_frame({r * std::cos(g), r * std::sin(g), 0}, a, d, e);
  }
  return out;
}

void Kyuu3DKoutenEn(Form1& f, double cx, double cy, double cz, double px, double py, double pz,
                    double r) {
  const std::array<Vec3, 31> m =
      sphere_meridian({cx, cy, cz}, {px, py, pz}, r, SolidKernelOf(f).Kouten3DVec[0]);
  Block3DRecord& work = f.Block3DTable[0];
  for (int i = 0; i <= 30; ++i) set_slot(work.Chouten[i], m[static_cast<std::size_t>(i)]);
}

}  // namespace vn
