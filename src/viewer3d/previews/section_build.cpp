// The preview of a round pipe passing obliquely through a flat plate: the pipe's outside from
// the plate up to the height H, its sections with the plate's two faces and the plate's outline.
// The plate's upper face is the plane x = 0, its lower face x = −T; before the turn by B about x
// the pipe's axis runs through the origin along (sin A, cos A, 0).
#include <cmath>

#include "kernel/right_angles.h"
#include "model/geometry.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/viewer_draws.h"
#include "base/numeric.h"

namespace vn {

namespace {

constexpr int kSectionDivisions = 80;

// y and z turned about the x axis by the angle whose sine and cosine are given.
void turn_about_x(double& y, double& z, const SinCos& b) {
  const double y0 = y, z0 = z;
  y = y0 * b.cos + z0 * b.sin;
  z = z0 * b.cos - y0 * b.sin;
}

}  // namespace

void EntouDanmenSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double r = s.HankeiA = f.TenkaiD / 2;
  const double h = s.TakasaH = f.TenkaiH;
  const double t = s.ItaatuT = f.TenkaiItaatu;
  s.KakudoS1 = f.TenkaiS1;
  s.KakudoS2 = f.TenkaiS2;
  const double t1 = std::tan(s.KakudoS1), t2 = std::tan(s.KakudoS2);
  // The angle between the pipe's axis and the plate, and the direction it leans in the plate.
  s.KakudoA = Atn2(t2 * t1, std::sqrt(t2 * t2 + t1 * t1));
  s.KakudoB = Atn2(t1, t2);
  s.BunkatuSuu = kSectionDivisions;
  s.BunkatuKaku = kTwoPi / kSectionDivisions;
  const SinCos a = exact_sin_cos(s.KakudoA);
  // A pipe lying in the plate has no section with it.
  if (a.sin == 0) return;
  const double cot_a = a.cos / a.sin;
  s.IdouHaba = static_cast<float>(h / 10);

  const int n = s.BunkatuSuu;
  for (int i = 0; i <= n; ++i) {
    const SinCos phi = exact_sin_cos((i == n ? 0 : i) * s.BunkatuKaku);
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, i, 0, -r * phi.cos / a.sin,
                    r * phi.sin);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, -t,
                    -r * phi.cos / a.sin - t * cot_a, r * phi.sin);
    PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, i, h + r * phi.cos * a.cos,
                    h * cot_a - r * phi.cos * a.sin, r * phi.sin);
  }
  const SinCos b = exact_sin_cos(s.KakudoB);
  for (int i = 0; i <= n; ++i) {
    turn_about_x(s.ShitaFuchi2Y[i], s.ShitaFuchi2Z[i], b);
    turn_about_x(s.ShitaFuchiY[i], s.ShitaFuchiZ[i], b);
    turn_about_x(s.UeFuchi2Y[i], s.UeFuchi2Z[i], b);
  }

  // The plate's outline, twice the hole's semi-axes each way, and its two centre lines; the
  // outline stays square to y and z while the hole turns with B.
  const double oy = 2 * r / a.sin, oz = 2 * r;
  const double corners[8][2] = {{oy, oz}, {-oy, oz}, {-oy, -oz}, {oy, -oz},
                                {oy, 0},  {-oy, 0},  {0, oz},    {0, -oz}};
  for (int i = 0; i < 8; ++i) {
    s.DanmenY = corners[i][0];
    s.DanmenZ = -corners[i][1];
    s.TenRetsu5X[i] = 0;
    s.TenRetsu6X[i] = -t;
    s.TenRetsu5Y[i] = s.TenRetsu6Y[i] = s.DanmenY;
    s.TenRetsu5Z[i] = s.TenRetsu6Z[i] = -s.DanmenZ;
  }

  // The pipe's axis from the top down to the lower face.
  s.KijunTen1X = h;
  s.KijunTen1Y = h * cot_a;
  s.KijunTen1Z = 0;
  s.KijunTen2X = -t;
  s.KijunTen2Y = -t * cot_a;
  s.KijunTen2Z = 0;
  turn_about_x(s.KijunTen1Y, s.KijunTen1Z, b);
  turn_about_x(s.KijunTen2Y, s.KijunTen2Z, b);
}

}  // namespace vn
