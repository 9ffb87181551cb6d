// The previews of the parts that sit on a cylindrical shell: the manhole neck of rounded-
// rectangle section (kind 13), one quarter of the manhole's reinforcing pad (kind 14) and the
// visor over a manhole (kind 15). Each first lays the shell's profile arc into point row 3, so a
// shell too narrow for the part stops the build before any rim is written.
#include <algorithm>
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "kernel/measure.h"
#include "kernel/right_angles.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/previews/shell_guides.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

constexpr double kEighthStep = 0.1308996938995746;  // 7.5°: one step of a quarter arc
constexpr int kNeckUpper = 98;
constexpr int kPadUpper = 200;
constexpr int kVisorUpper = 96;

}  // namespace

void Manhole1Set(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double radius = f.TenkaiU1, neck = f.TenkaiSD, r = f.TenkaiU2, t = f.TenkaiItaatu;
  const double hh = s.TakasaH = f.TenkaiH / 2;
  const double hw = f.TenkaiD / 2;
  s.ItaatuT = t;
  const double rho = t + r;
  const double edge = hw - r;
  const double phi_e = angle_of({Sqrt(radius * radius - edge * edge), edge});
  s.BunkatuKaku = phi_e / 12;
  ShellProfileArc(s, radius, neck, hw);
  s.IdouHaba = static_cast<float>(hh / 10);
  // The height of the shell surface at x; the corner points lie within the band the arc
  // checked, so the root is real.
  auto shell_z = [&](double x) { return Sqrt(radius * radius - x * x) - radius - neck; };
  // Entry i: the inside outline (x, y) with its outside outline (ox, oy) and the shell height.
  auto write = [&](int i, double x, double y, double z, double ox, double oy) {
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, {x, y, z});
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, {x, y, 0});
    PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, i, {ox, oy, z});
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, i, {ox, oy, 0});
  };
  auto corner = [&](int i, double x, double y, double ox, double oy) {
    write(i, x, y, shell_z(x), ox, oy);
  };
  // A point of a straight edge at the shell angle phi, on the side `side` of x = 0.
  auto straight = [&](int i, double phi, double side, double y, double oy) {
    const SinCos p = exact_sin_cos(phi);
    const double x = side * radius * p.sin;
    write(i, x, y, radius * p.cos - radius - neck, x, oy);
  };
  const double bh = hh - r;
  for (int k = 0; k <= 12; ++k) {
    const SinCos a = exact_sin_cos(k * kEighthStep);
    corner(k, edge + r * a.cos, bh + r * a.sin, edge + rho * a.cos, bh + rho * a.sin);
  }
  for (int k = 0; k <= 12; ++k) straight(12 + k, (12 - k) * s.BunkatuKaku, 1, hh, hh + t);
  for (int k = 0; k <= 12; ++k) straight(24 + k, k * s.BunkatuKaku, -1, hh, hh + t);
  for (int k = 0; k <= 12; ++k) {
    const SinCos a = exact_sin_cos(k * kEighthStep);
    corner(36 + k, -(edge + r * a.sin), bh + r * a.cos, -(edge + rho * a.sin), bh + rho * a.cos);
  }
  for (int k = 0; k <= 12; ++k) {
    const SinCos a = exact_sin_cos(k * kEighthStep);
    corner(49 + k, -(edge + r * a.cos), -bh - r * a.sin, -(edge + rho * a.cos), -bh - rho * a.sin);
  }
  for (int k = 0; k <= 12; ++k) straight(61 + k, (12 - k) * s.BunkatuKaku, -1, -hh, -hh - t);
  for (int k = 0; k <= 12; ++k) straight(73 + k, k * s.BunkatuKaku, 1, -hh, -hh - t);
  for (int k = 0; k <= 12; ++k) {
    const SinCos a = exact_sin_cos(k * kEighthStep);
    corner(85 + k, edge + r * a.sin, -bh - r * a.cos, edge + rho * a.sin, -bh - rho * a.cos);
  }
  // Entry 98 closes the outline on entry 0.
  write(kNeckUpper, s.UeFuchiX[0], s.UeFuchiY[0], s.UeFuchiZ[0], s.UeFuchi2X[0], s.UeFuchi2Y[0]);
  s.BunkatuSuu = kNeckUpper;
}

void Manhole2Set(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double radius = f.TenkaiSD, t = f.TenkaiItaatu;
  const double r1 = f.TenkaiU1, r2 = f.TenkaiU2;
  const double h2 = f.TenkaiD / 2;
  const double h1 = s.TakasaH = f.TenkaiH / 2;
  const double w1 = f.TenkaiS1 / 2, w2 = f.TenkaiS2 / 2;
  s.ItaatuT = t;
  const double phi1 = angle_of({Sqrt(radius * radius - w1 * w1), w1});
  s.BunkatuKaku = phi1 / kPadUpper;
  ShellProfileArc(s, radius, 0, w1);
  for (int j = 0; j <= kPadUpper; ++j) {
    const SinCos p = exact_sin_cos(j * s.BunkatuKaku);
    // The last entry lands on the pad's side at x = w1; rounding may put it a hair beyond,
    // where the corner's root would turn negative.
    const double x = std::min(radius * p.sin, w1);
    const double z = radius * p.cos - radius;
    double y1 = h1;
    if (x > w1 - r1) {
      const double d = x - (w1 - r1);
      y1 = h1 - r1 + RoundedRoot(r1 * r1 - d * d, r1);
    }
    double y2 = 0;
    if (x <= w2 - r2) {
      y2 = h2;
    } else if (x <= w2) {
      const double d = x - (w2 - r2);
      y2 = h2 - r2 + RoundedRoot(r2 * r2 - d * d, r2);
    }
    const double ox = x + t * p.sin, oz = z + t * p.cos;
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, j, {x, y1, z});
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, j, {x, y2, z});
    PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, j, {ox, y1, oz});
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, j, {ox, y2, oz});
  }
  // Counted once the quarter is there: a shell too narrow for the pad leaves no preview.
  s.BunkatuSuu = kPadUpper;
}

void HisashiSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  // The shell radius is held in single precision, as the dialog's other 32-bit values.
  const double a = static_cast<float>(static_cast<double>(f.TenkaiSD));
  const double hw = f.TenkaiD / 2, len = f.TenkaiH, r = f.TenkaiU1, b = f.TenkaiS2 / 2;
  const double t = f.TenkaiItaatu;
  s.TakasaH = len;
  s.HankeiA = r;
  s.ItaatuT = t;
  const SinCos slope = exact_sin_cos(RadiansDividedFirst(f.TenkaiS1));
  const double tan_s = Divide(slope.sin, slope.cos);
  s.IdouHaba = static_cast<float>(hw / 10);
  const double reach = hw - b;
  const double theta0 = angle_of({reach, RoundedRoot(r * r - reach * reach, r)});
  const double step = (kHalfPi - theta0) / 24;
  s.BunkatuKaku = step;
  const double phi_m = angle_of({Sqrt(a * a - b * b), b});
  ShellProfileArc(s, a, 0, hw);
  // The depth of the shell below z = 0 at x; every x of the visor lies within the arc's band.
  auto depth = [&](double x) { return a - Sqrt(a * a - x * x); };
  auto write = [&](int i, const Vec3& p1, const Vec3& p2, const Vec3& n) {
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, p1);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, p2);
    PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, i,
                    {p1.x + t * n.x, p1.y + t * n.y, p1.z + t * n.z});
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, i,
                    {p2.x + t * n.x, p2.y + t * n.y, p2.z + t * n.z});
  };
  const double outer_y = -len * tan_s;
  for (int j = 0; j <= 24; ++j) {
    const SinCos th = exact_sin_cos(theta0 + j * step);
    const double x = b + r * th.cos, d = depth(x), y0 = r * th.sin - r;
    write(j, {x, y0 + d * tan_s, -d}, {x, y0 + outer_y, len},
          {th.cos, th.sin * slope.cos, th.sin * slope.sin});
  }
  const Vec3 flat{0, slope.cos, slope.sin};
  auto straight = [&](int i, double phi, double side) {
    const SinCos p = exact_sin_cos(phi);
    const double x = side * a * p.sin;
    write(i, {x, (a - a * p.cos) * tan_s, a * p.cos - a}, {x, outer_y, len}, flat);
  };
  for (int j = 0; j <= 24; ++j) straight(24 + j, (24 - j) * phi_m / 24, 1);
  for (int j = 0; j <= 24; ++j) straight(48 + j, j * phi_m / 24, -1);
  for (int j = 0; j <= 24; ++j) {
    const SinCos u = exact_sin_cos(j * step);
    const double x = -b - r * u.sin, d = depth(x), y0 = r * u.cos - r;
    write(72 + j, {x, y0 + d * tan_s, -d}, {x, y0 + outer_y, len},
          {-u.sin, u.cos * slope.cos, u.cos * slope.sin});
  }
  s.BunkatuSuu = kVisorUpper;
}

}  // namespace vn
