// The previews of the parts whose openings are drawn as four corner arcs of 13 points each: the
// rectangle-to-rectangle transition with radiused corners (kind 10), the rectangle-to-circle
// transition (kind 11) and the bucket with trapezoid bottom and top (kind 16). A point of the
// upper rim and the point of the same entry on the lower rim lie on one straight generator.
#include <cmath>

#include "kernel/measure.h"
#include "base/numeric.h"
#include "kernel/right_angles.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

constexpr int kCornerEntries = 52;  // four arcs of 13 points; entry 52 closes the rim
constexpr int kArcSteps = 12;
constexpr double kQuarterStep = kPi / 24;  // 7.5°: one step of a quarter arc

// The rounded rectangle at height y about (cx, cz) with half lengths hx, hz and corner radius
// rad into a rim, entries 1..52, its four arcs from the +z edge round by +x, −z and −x.
void rounded_rectangle(double* x, double* y, double* z, double cx, double height, double cz,
                       double hx, double hz, double rad) {
  const double bx = hx - rad, bz = hz - rad;
  for (int j = 0; j <= kArcSteps; ++j) {
    const SinCos a = exact_sin_cos(j * kQuarterStep);
    const double sn = rad * a.sin, cs = rad * a.cos;
    PutPreviewPoint(x, y, z, 1 + j, cx + bx + sn, height, cz + bz + cs);
    PutPreviewPoint(x, y, z, 14 + j, cx + bx + cs, height, cz - bz - sn);
    PutPreviewPoint(x, y, z, 27 + j, cx - bx - sn, height, cz - bz - cs);
    PutPreviewPoint(x, y, z, 40 + j, cx - bx - cs, height, cz + bz + sn);
  }
}

}  // namespace

void KakuKakuSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double h = s.TakasaH = f.TenkaiH;
  s.ItaatuT = f.TenkaiItaatu;
  s.IdouHaba = static_cast<float>(h / 10);
  s.BunkatuKaku = kQuarterStep;
  const double dx = f.TenkaiS1, dz = -f.TenkaiS2, up = f.TenkaiKei;
  rounded_rectangle(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, dx, h, dz, f.TenkaiU1 / 2, f.TenkaiU2 / 2,
                    up);
  // The top starts where its +z edge starts; the bottom closes on its last arc's end.
  PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, 0, dx - (f.TenkaiU1 / 2 - up), h,
                  dz + f.TenkaiU2 / 2);
  rounded_rectangle(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, 0, 0, 0, f.TenkaiSD / 2,
                    f.TenkaiD / 2, f.TenkaiPipeR);
  PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, 0, s.ShitaFuchiX[kCornerEntries],
                  s.ShitaFuchiY[kCornerEntries], s.ShitaFuchiZ[kCornerEntries]);
  s.BunkatuSuu = kCornerEntries;
  OffsetPreviewRims(w, 0, 0, kCornerEntries);
}

void KakumaruSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double h = s.TakasaH = f.TenkaiH;
  s.ItaatuT = f.TenkaiItaatu;
  const double r = s.HankeiA = f.TenkaiPipeR / 2;
  s.BunkatuKaku = kQuarterStep;
  s.BunkatuSuu = kCornerEntries;
  s.IdouHaba = static_cast<float>(h / 10);
  const double cx = f.TenkaiS1, cz = -f.TenkaiS2;
  const double ax = f.TenkaiSD / 2, az = f.TenkaiD / 2;
  for (int j = 0; j <= kArcSteps; ++j) {
    const SinCos a = exact_sin_cos(j * kQuarterStep);
    const double sn = r * a.sin, cs = r * a.cos;
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, j, cx + cs, h, cz - sn);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, 13 + j, cx - sn, h, cz - cs);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, 26 + j, cx - cs, h, cz + sn);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, 39 + j, cx + sn, h, cz + cs);
    // Each quarter of the circle fans to one corner of the bottom rectangle.
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, j, ax, 0, -az);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, 13 + j, -ax, 0, -az);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, 26 + j, -ax, 0, az);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, 39 + j, ax, 0, az);
  }
  PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, kCornerEntries, cx + r, h, cz);
  PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, kCornerEntries, ax, 0, -az);
  OffsetPreviewRims(w, cx, cz, kCornerEntries);
  // A circle point at a seam was offset along the generators to two corners: both take the
  // mean, so that the top's outer rim stays one closed curve.
  auto mean_into = [&](double* v, int a, int b, int c) {
    const double m = (v[a] + v[b]) / 2;
    v[a] = v[b] = v[c] = m;
  };
  for (double* v : {s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z}) {
    mean_into(v, 0, 51, 52);
    mean_into(v, 12, 13, 13);
    mean_into(v, 25, 26, 26);
    mean_into(v, 38, 39, 39);
  }
}

void BaketSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double a_w = f.TenkaiSD, b_d = f.TenkaiD, ax_w = f.TenkaiU1, sa = f.TenkaiU2;
  const double h = f.TenkaiH, sb = f.TenkaiS1, dy = f.TenkaiS2;
  const double rp = f.TenkaiPipeR, up = f.TenkaiKei;
  const double alpha = angle_of({a_w - ax_w, 2 * b_d});
  const SinCos al = exact_sin_cos(alpha);
  // A bottom without depth has no side to slope: the corners' arcs divide by its sine.
  if (al.sin == 0) return;
  const double cot = al.cos / al.sin, csc = 1 / al.sin;
  const double sab = sa - 2 * sb * cot;
  const double ca = a_w / 2 - rp * cot - rp * csc, cb = ax_w / 2 + rp * cot - rp * csc;
  const double ua = sa / 2 - up * cot - up * csc, ub = sab / 2 + up * cot - up * csc;
  const double front = (kPi - alpha) / kArcSteps, back = alpha / kArcSteps;
  s.IdouHaba = static_cast<float>(h / 10);
  const double zf = b_d / 2 - rp, zb = -b_d / 2 + rp;
  const double tf = b_d / 2 - dy - up, tb = b_d / 2 - dy - sb + up;
  for (int j = 0; j <= kArcSteps; ++j) {
    const SinCos f1 = exact_sin_cos(j * front), f2 = exact_sin_cos((kArcSteps - j) * front);
    const SinCos b1 = exact_sin_cos((kArcSteps - j) * back), b2 = exact_sin_cos(j * back);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, j, ca + rp * f1.sin, 0,
                    zf + rp * f1.cos);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, j, ua + up * f1.sin, h, tf + up * f1.cos);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, 13 + j, cb + rp * b1.sin, 0,
                    zb - rp * b1.cos);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, 13 + j, ub + up * b1.sin, h,
                    tb - up * b1.cos);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, 26 + j, -cb - rp * b2.sin, 0,
                    zb - rp * b2.cos);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, 26 + j, -ub - up * b2.sin, h,
                    tb - up * b2.cos);
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, 39 + j, -ca - rp * f2.sin, 0,
                    zf + rp * f2.cos);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, 39 + j, -ua - up * f2.sin, h,
                    tf + up * f2.cos);
  }
  PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, kCornerEntries, s.UeFuchiX[0], s.UeFuchiY[0],
                  s.UeFuchiZ[0]);
  PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, kCornerEntries, s.ShitaFuchiX[0],
                  s.ShitaFuchiY[0], s.ShitaFuchiZ[0]);
  s.BunkatuSuu = kCornerEntries;
  s.ItaatuT = f.TenkaiItaatu;
  OffsetPreviewRims(w, 0, 0, kCornerEntries);
}

}  // namespace vn
