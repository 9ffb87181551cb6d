// The odd-shaped transition's preview: the piece between an upper round pipe and a lower one,
// each opening cut in its own inclined plane, with the plate thickness laid along the normals
// of its generators.
#include <cmath>

#include "base/assert.h"
#include "kernel/right_angles.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/viewer_draws.h"
#include "base/numeric.h"

namespace vn {

namespace {
constexpr int kTransitionDivisions = 100;
}  // namespace

void IkeiTenkaiSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  s.BunkatuSuu = kTransitionDivisions;
  const double r1 = f.TenkaiSD / 2, r2 = f.TenkaiD / 2;
  s.HankeiA = r1;
  s.HankeiB = r2;
  s.KakudoA = f.TenkaiU1;
  s.KakudoB = f.TenkaiU2;
  s.KakudoS1 = f.TenkaiS1;
  s.KakudoS2 = f.TenkaiS2;
  s.ItaatuT = f.TenkaiItaatu;
  s.TakasaH = f.TenkaiH;
  s.BunkatuKaku = kTwoPi / kTransitionDivisions;
  s.IdouHaba = static_cast<float>(s.TakasaH / 10);

  // An opening's long semi-axis is its radius over the cosine of its angle: at 90° there is no
  // opening to draw.
  const SinCos u1 = exact_sin_cos(s.KakudoA), s1 = exact_sin_cos(s.KakudoS1);
  long long quarter = 0;
  if (u1.cos == 0) {
    VN_ASSERT(right_angle_multiple(s.KakudoA, quarter), "an exact 0 cosine is a right angle");
    return RefusePreviewAngle(f, s, "U1 角度", quarter * 90);
  }
  if (s1.cos == 0) {
    VN_ASSERT(right_angle_multiple(s.KakudoS1, quarter), "an exact 0 cosine is a right angle");
    return RefusePreviewAngle(f, s, "S1 角度", quarter * 90);
  }
  const SinCos u2 = exact_sin_cos(s.KakudoB), s2 = exact_sin_cos(s.KakudoS2);
  const double h2 = s.TakasaH / 2;
  const int n = s.BunkatuSuu;
  for (int i = 0; i <= n; ++i) {
    // The last entry closes the ring on the first one exactly.
    const SinCos th = exact_sin_cos((i == n ? 0 : i) * s.BunkatuKaku);
    const double c = th.cos, sn = th.sin;
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, r1 * c * u2.cos / u1.cos,
                    h2 + r1 * c * u2.sin / u1.cos, r1 * sn);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, r2 * c * s2.cos / s1.cos,
                    -h2 - r2 * c * s2.sin / s1.cos, r2 * sn);
  }
  OffsetPreviewRims(w, 0, 0, n);
  const SinCos up = exact_sin_cos(s.KakudoA + s.KakudoB);
  const SinCos down = exact_sin_cos(s.KakudoS1 + s.KakudoS2);
  s.KijunTen1X = -r1 * up.sin;
  s.KijunTen1Y = h2 + r1 * up.cos;
  s.KijunTen2X = -r2 * down.sin;
  s.KijunTen2Y = -h2 - r2 * down.cos;
}

}  // namespace vn
