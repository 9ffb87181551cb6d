// The preview of a branch pipe meeting the side of a cone: the curve where each face of the pipe
// meets the cone, the pipe's far end, the cone's base circle and the branch axis.
//
// The origin is where the branch axis meets the cone's side; the cone's axis is the vertical line
// x = EdaX, z = 0 with the apex at height EdaY. The branch axis lies in the plane z = u and runs
// along (−cos w, sin w, 0), away from the cone.
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "kernel/right_angles.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

constexpr int kConeBranchGenerators = 48;

struct ConeBranch {
  double u = 0, h = 0, k = 0;  // offset, cone height, square of the cone's slope
  double m = 0, e = 0, lb = 0, tan_w = 0;
  SinCos w;
  double eda_x = 0, eda_y = 0;
  SinCos phi;

  // The outward radial unit vector of the pipe at φ.
  void normal(double& x, double& y, double& z) const {
    x = phi.cos * w.sin, y = phi.cos * w.cos, z = -phi.sin;
  }
  // Where the generator at φ on the radius rho0 meets the cone, and the generator's remaining
  // length to the plane of the pipe's end. False when the quadratic has no leading term.
  bool meet(double rho0, double& px, double& py, double& pz, double& rest) const {
    const double rho = rho0 * phi.cos, z = u - rho0 * phi.sin;
    const double c = e + rho / w.cos - h;
    const double a = m * m - k, b2 = c * c - z * z * k;
    if (a == 0) return false;
    double disc = (2 * c * m) * (2 * c * m) - 4 * a * b2;
    if (disc < 0) disc = 0;
    const double x = (-2 * c * m + std::sqrt(disc)) / (2 * a);
    px = eda_x + x, py = eda_y + c + m * x, pz = z;
    const double sign = Sign(x);
    rest = sign * std::sqrt(x * x + (m * x) * (m * x)) + lb - rho * tan_w;
    return true;
  }
};

}  // namespace

void EnsuiSoukanSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double sd = s.ChokkeiSD = f.TenkaiSD;
  const double d = s.ChokkeiD = f.TenkaiD;
  s.HankeiB = d / 2;
  ConeBranch b;
  b.h = s.TakasaH = f.TenkaiH;
  const double t = s.ItaatuT = f.TenkaiItaatu;
  b.u = s.KakudoA = f.TenkaiU1;
  s.KakudoB = RadiansDividedFirst(f.TenkaiU2);
  b.w = exact_sin_cos(s.KakudoB);
  // A vertical or a level branch, or a cone without a base, has no meeting curve to show.
  if (b.w.cos == 0 || d <= 0 || b.w.sin == 0) return;
  b.tan_w = b.w.sin / b.w.cos;
  s.IdouHaba = static_cast<float>(b.h / 10);
  s.BunkatuSuu = kConeBranchGenerators;
  s.BunkatuKaku = kTwoPi / kConeBranchGenerators;
  b.m = -b.tan_w;
  const double tan_a = std::tan(std::atan(2 * b.h / d));
  if (tan_a == 0) return;
  const double hd = f.TenkaiS1, l1 = f.TenkaiS2;
  b.k = 4 * b.h * b.h / (d * d);
  b.eda_x = s.EdaX = d / 2 - hd / tan_a;
  b.eda_y = s.EdaY = b.h - hd;
  b.lb = s.EdaX / b.w.cos + l1;
  b.e = hd - s.EdaX * b.tan_w;
  s.KijunTen2X = s.EdaX - b.lb * b.w.cos;
  s.KijunTen2Y = s.EdaY + (b.e + b.lb * b.w.sin - b.h);
  s.KijunTen2Z = b.u;
  if (b.e > 0) {
    s.KijunTen1X = s.EdaX;
    s.KijunTen1Y = -s.EdaX * b.tan_w;
  } else {
    // The axis reaches the cone's axis only below the base: it starts on the base plane.
    s.KijunTen1Y = -hd;
    s.KijunTen1X = hd / b.tan_w;
  }
  s.KijunTen1Z = b.u;
  const int n = s.BunkatuSuu;
  auto set_phi = [&](int i) { b.phi = exact_sin_cos((i == n ? 0 : i) * s.BunkatuKaku); };
  for (int i = 0; i <= n; ++i) {
    set_phi(i);
    s.TenRetsu3X[i] = -(d / 2) * b.phi.sin;
    s.TenRetsu3Z[i] = -(d / 2) * b.phi.cos;
  }
  const double r = s.HankeiA = sd / 2, ri = r - t;
  const bool outer_only = f.SoukanKijun == SoukanKijun::MainOuterBranchOuter;
  for (int i = 0; i <= n; ++i) {
    set_phi(i);
    double nx, ny, nz;
    b.normal(nx, ny, nz);
    double ox, oy, oz, lo, ix, iy, iz, li;
    if (!b.meet(r, ox, oy, oz, lo)) return;
    if (!outer_only) {
      b.meet(ri, ix, iy, iz, li);
    }
    // The face whose generator is the shorter decides where the pipe touches the cone.
    if (outer_only || lo < li) {
      PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, i, ox, oy, oz);
      PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, ox - t * nx, oy - t * ny, oz - t * nz);
    } else {
      PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, ix, iy, iz);
      PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, i, ix + t * nx, iy + t * ny,
                      iz + t * nz);
    }
  }
  for (int i = 0; i <= n; ++i) {
    set_phi(i);
    double nx, ny, nz;
    b.normal(nx, ny, nz);
    const double ex = s.EdaX + r * nx - b.lb * b.w.cos;
    const double ey = s.EdaY + r * ny + b.lb * b.w.sin + b.e - b.h;
    const double ez = b.u + r * nz;
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, i, ex, ey, ez);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, ex - t * nx, ey - t * ny,
                    ez - t * nz);
  }
}

}  // namespace vn
