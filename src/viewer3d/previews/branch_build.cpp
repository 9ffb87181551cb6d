// The preview of a branch pipe meeting a main pipe: the branch's outer and inner surface, each
// from the rim where it meets the main pipe to its far end, the half of the main pipe that faces
// the branch, and the hole's outline on the main pipe's two surfaces.
//
// The main pipe's axis is the y axis. The branch axis runs from (0, 0, e) in the direction
// (−sin A, −cos A, 0); its generator φ lies along ρ(φ) = (cos φ cos A, −cos φ sin A, sin φ) from
// the axis.
#include <algorithm>
#include <cmath>

#include "base/assert.h"
#include "base/runtime_error.h"
#include "kernel/right_angles.h"
#include "kernel/vec.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/viewer_draws.h"
#include "base/numeric.h"

namespace vn {

namespace {

constexpr int kBranchGenerators = 48;

struct Branch {
  double e = 0, len = 0;
  SinCos a;
  double cot_a = 0;  // exactly 0 at 90°
  SinCos phi;        // the generator being worked on

  // Generator φ of the surface of radius r at the far end.
  Vec3 far(double r) const {
    return {r * phi.cos * a.cos - len * a.sin, -len * a.cos - r * phi.cos * a.sin, e + r * phi.sin};
  }
  // Generator φ of the surface of radius r where it meets the main pipe's surface of radius rc.
  // A generator beside the main pipe meets it at x = 0 when `clamped`; otherwise that is an
  // invalid argument, raised after the preview has been cleared.
  Vec3 contact(double r, double rc, bool clamped, PreviewStore& s) const {
    const double z = e + r * phi.sin;
    double q = rc * rc - z * z;
    if (q < 0) {
      if (!clamped) {
        ClearPreviewPoints(s);
        RaiseError(kErrInvalidArgument);
      }
      q = 0;
    }
    const double x = -std::sqrt(q);
    return {x, x * cot_a - r * phi.cos / a.sin, z};
  }
  // Point p moved by t along the generator's radial direction.
  Vec3 shifted(Vec3 p, double t) const {
    return {p.x + t * phi.cos * a.cos, p.y - t * phi.cos * a.sin, p.z + t * phi.sin};
  }
};

}  // namespace

void SoukanSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  s.BunkatuSuu = kBranchGenerators;
  const double rb = f.TenkaiSD / 2, rm = f.TenkaiD / 2;
  s.IdouHaba = static_cast<float>(rm / 10);
  s.KakudoA = f.TenkaiU1;
  Branch b;
  b.a = exact_sin_cos(s.KakudoA);
  // Every contact point divides by sin A: along the main pipe there is no branch.
  if (b.a.sin == 0) {
    long long quarter = 0;
    VN_ASSERT(right_angle_multiple(s.KakudoA, quarter), "an exact 0 sine is a right angle");
    return RefusePreviewAngle(f, s, "A 角度", quarter * 90);
  }
  b.cot_a = b.a.cos / b.a.sin;
  b.e = s.KakudoS1 = f.TenkaiS1;
  const double tm = f.TenkaiS2;
  const double tb = s.ItaatuT = f.TenkaiItaatu;
  b.len = s.TakasaH = f.TenkaiU2;
  s.BunkatuKaku = kTwoPi / kBranchGenerators;
  const double rmi = rm - tm, rbi = rb - tb;
  const int n = s.BunkatuSuu;

  // The main pipe's half section on the branch side, from z = −Rm through x = −Rm to z = +Rm.
  for (int k = 0; k <= n; k += 2) {
    const SinCos psi = exact_sin_cos(k * s.BunkatuKaku / 2);
    s.TenRetsu3X[k] = -rm * psi.sin;
    s.TenRetsu3Z[k] = -rm * psi.cos;
    s.TenRetsu4X[k] = -rmi * psi.sin;
    s.TenRetsu4Z[k] = -rmi * psi.cos;
  }
  s.KijunTen2X = -b.len * b.a.sin;
  s.KijunTen2Y = -b.len * b.a.cos;

  auto set_phi = [&](int h) { b.phi = exact_sin_cos((h == n ? 0 : h) * s.BunkatuKaku); };
  const std::uint8_t kijun = f.SoukanKijun;
  const double rc =
      kijun == SoukanKijun::MainInnerBranchOuter || kijun == SoukanKijun::MainInnerBranchShortest
          ? rmi
          : rm;
  for (int h = 0; h <= n && kijun >= SoukanKijun::MainOuterBranchOuter &&
                  kijun <= SoukanKijun::MainInnerBranchShortest;
       ++h) {
    set_phi(h);
    Vec3 r1, r2, r3, r4;
    if (kijun == SoukanKijun::MainOuterBranchOuter || kijun == SoukanKijun::MainInnerBranchOuter) {
      r3 = b.contact(rb, rc, true, s);
      r4 = b.far(rb);
      r1 = b.shifted(r3, -tb);
      r2 = b.shifted(r4, -tb);
    } else {
      // Each generator ends on the main pipe with the shorter of its two edges.
      const Vec3 ci = b.contact(rbi, rc, false, s), fi = b.far(rbi);
      const Vec3 co = b.contact(rb, rc, false, s), fo = b.far(rb);
      if (length(fo - co) > length(fi - ci)) {
        r1 = ci, r2 = fi, r3 = b.shifted(ci, tb), r4 = b.shifted(fi, tb);
      } else {
        r3 = co, r4 = fo, r1 = b.shifted(co, -tb), r2 = b.shifted(fo, -tb);
      }
    }
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, h, r1);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, h, r2);
    PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, h, r3);
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, h, r4);
  }

  // The hole: exact on the surface that cuts it, then carried radially to the other surface at
  // the same height, so that its wall is cut square to the main pipe.
  const std::uint8_t ana = f.SoukanAnaKijun;
  if (ana < SoukanAnaKijun::BranchOuterMainOuter || ana > SoukanAnaKijun::BranchInnerMainInner)
    return;
  const double r_hole = ana <= SoukanAnaKijun::BranchOuterMainInner ? rb : rbi;
  const bool on_outer =
      ana == SoukanAnaKijun::BranchOuterMainOuter || ana == SoukanAnaKijun::BranchInnerMainOuter;
  double* ex_x = on_outer ? s.TenRetsu2X : s.TenRetsu1X;
  double* ex_y = on_outer ? s.TenRetsu2Y : s.TenRetsu1Y;
  double* ex_z = on_outer ? s.TenRetsu2Z : s.TenRetsu1Z;
  double* pr_x = on_outer ? s.TenRetsu1X : s.TenRetsu2X;
  double* pr_y = on_outer ? s.TenRetsu1Y : s.TenRetsu2Y;
  double* pr_z = on_outer ? s.TenRetsu1Z : s.TenRetsu2Z;
  for (int h = 0; h <= n; ++h) {
    set_phi(h);
    PutPreviewPoint(ex_x, ex_y, ex_z, h, b.contact(r_hole, on_outer ? rm : rmi, true, s));
  }
  const double r_other = on_outer ? rmi : rm;
  for (int h = 0; h <= n; ++h) {
    HoukouRadSub(w, 0, 0, ex_x[h], ex_z[h]);
    pr_x[h] = r_other * std::cos(s.HoukouRad);
    pr_y[h] = ex_y[h];
    pr_z[h] = r_other * std::sin(s.HoukouRad);
  }
}

}  // namespace vn
