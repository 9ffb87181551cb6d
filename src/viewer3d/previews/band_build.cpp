// The previews of the parts that are a band between two rims joined generator by generator: the
// cone cut at its base by an inclined plane (kind 8), the pipe cut at both ends (kind 5) and the
// conical spiral band whose slope changes along it (kind 4). Each writes rims 1 and 2, then lays
// the plate thickness along every generator into rims 3 and 4.
#include <cmath>

#include "kernel/measure.h"
#include "kernel/right_angles.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/viewer_draws.h"
#include "base/numeric.h"

namespace vn {

namespace {

constexpr int kConeDivisions = 100;
constexpr int kPipeDivisions = 80;
constexpr int kSpiralDivisions = 48;

// The azimuth of entry i of a closed ring of n entries: the last entry closes on the first
// exactly.
SinCos ring_angle(int i, int n, double step) { return exact_sin_cos((i == n ? 0 : i) * step); }

// Refuses an angle whose tangent the figure needs when it is a right angle.
bool refuse_right_angle(Form1& f, PreviewStore& s, const char* box, double angle) {
  long long quarter = 0;
  if (!right_angle_multiple(angle, quarter) || exact_sin_cos(angle).cos != 0) return false;
  RefusePreviewAngle(f, s, box, quarter * 90);
  return true;
}

bool finite(double x, double y, double z) {
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

}  // namespace

void EnsuicutTenkaiSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double r = f.TenkaiSD / 2, big_r = f.TenkaiD / 2, h = f.TenkaiH;
  s.TakasaH = h;
  s.ItaatuT = f.TenkaiItaatu;
  s.KakudoB = f.TenkaiU2;
  s.HankeiB = r;
  s.HankeiA = big_r;
  // A vertical cutting plane has no tangent: it would only touch the cone along one side line.
  if (refuse_right_angle(f, s, "u2 円錐切断角度", s.KakudoB)) return;
  const double alpha = angle_of({f.TenkaiD - f.TenkaiSD, 2 * h});
  s.KakudoA = alpha;
  const double tan_a = std::tan(alpha);
  const double h0 = big_r * tan_a;  // the apex above the base
  const double tan_u = exact_sin_cos(s.KakudoB).sin / exact_sin_cos(s.KakudoB).cos;
  s.BunkatuSuu = kConeDivisions;
  s.BunkatuKaku = kTwoPi / kConeDivisions;
  s.IdouHaba = static_cast<float>(h / 10);
  const int n = s.BunkatuSuu;
  for (int i = 0; i <= n; ++i) {
    const SinCos phi = ring_angle(i, n, s.BunkatuKaku);
    // The side line from the base point at φ to the apex, cut by the plane through (R, 0, 0)
    // that rises towards −x at U2.
    const double base_x = big_r * phi.cos;
    const double tan_b = std::tan(angle_of({base_x, h0}));
    const double d = big_r - base_x;
    // A side line parallel to the plane, or a flat cone, has no cut: the rims stop there.
    if (tan_b - tan_u == 0 || tan_a == 0) return;
    const double t = tan_u * d / (tan_b - tan_u);
    const double y = t * tan_b;
    const double x = base_x - t, z = phi.sin * (y / tan_a - big_r);
    const double tx = r * phi.cos, tz = -r * phi.sin;
    if (!finite(x, y, z) || !finite(tx, h, tz)) return;
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, tx, h, tz);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, x, y, z);
  }
  OffsetPreviewRims(w, 0, 0, n);
}

void DoukeiTenkaiSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double h = f.TenkaiH;
  s.HankeiA = f.TenkaiD / 2;
  s.TakasaH = h;
  s.ItaatuT = f.TenkaiItaatu;
  s.KakudoS1 = f.TenkaiS1;
  s.KakudoS2 = f.TenkaiS2;
  s.KakudoB = f.TenkaiU2;
  // Either cut at a right angle would run along the pipe: no end to draw.
  if (refuse_right_angle(f, s, "U2 角度", s.KakudoB)) return;
  if (refuse_right_angle(f, s, "S2 角度", s.KakudoS2)) return;
  const double r = s.HankeiB = s.HankeiA - s.ItaatuT;  // the inside surface
  s.BunkatuSuu = kPipeDivisions;
  s.BunkatuKaku = kTwoPi / kPipeDivisions;
  s.IdouHaba = static_cast<float>(h / 10);
  const SinCos u2 = exact_sin_cos(s.KakudoB), s2 = exact_sin_cos(s.KakudoS2);
  const double tan_u2 = u2.sin / u2.cos, tan_s2 = s2.sin / s2.cos;
  const int n = s.BunkatuSuu;
  for (int i = 0; i <= n; ++i) {
    const SinCos phi = ring_angle(i, n, s.BunkatuKaku);
    const double turned = exact_sin_cos((i == n ? 0 : i) * s.BunkatuKaku - s.KakudoS1).cos;
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, -r * phi.cos,
                    h / 2 - r * phi.cos * tan_u2, r * phi.sin);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, -r * phi.cos,
                    -h / 2 + r * tan_s2 * turned, r * phi.sin);
  }
  OffsetPreviewRims(w, 0, 0, n);
  const SinCos s1 = exact_sin_cos(s.KakudoS1);
  s.KijunTen1X = -r * s1.cos;
  s.KijunTen1Y = -h / 2 + r * tan_s2;
  s.KijunTen1Z = r * s1.sin;
  s.KijunTen2X = r * s1.cos;
  s.KijunTen2Y = -h / 2 - r * tan_s2;
  s.KijunTen2Z = -r * s1.sin;
}

void UzuSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double big_r = s.HankeiA = f.TenkaiSD;
  const double width = s.TakasaH = f.TenkaiH;
  const double ds = s.ChokkeiD = f.TenkaiD;
  s.KakudoA = f.TenkaiU1;
  s.KakudoB = f.TenkaiU2;
  s.ItaatuT = f.TenkaiItaatu;
  s.BunkatuSuu = kSpiralDivisions;
  s.BunkatuKaku = s.KakudoB / kSpiralDivisions;
  const double step = (ds - s.KakudoA) / kSpiralDivisions;
  s.IdouHaba = static_cast<float>(width / 10);
  const int n = s.BunkatuSuu;
  for (int i = 0; i <= n; ++i) {
    const SinCos phi = exact_sin_cos(i * s.BunkatuKaku);
    // The last generator takes the end slope as typed, not as the sum of the steps.
    const SinCos slope = exact_sin_cos(i == n ? s.KakudoA : ds - i * step);
    const double inner = big_r - width * slope.cos;
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, big_r * phi.cos, 0,
                    -big_r * phi.sin);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, inner * phi.cos, width * slope.sin,
                    -inner * phi.sin);
  }
  OffsetPreviewRims(w, 0, 0, n);
  // The apex of the starting cone; a vertical start has none, and the axis then reaches the
  // band's top.
  const SinCos start = exact_sin_cos(ds);
  s.KijunTen1X = 0;
  s.KijunTen1Y = start.cos == 0 ? width * start.sin : big_r * start.sin / start.cos;
  s.KijunTen1Z = 0;
}

}  // namespace vn
