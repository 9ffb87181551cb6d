// The screw flight (kind 19: one turn of a plate between an inner helix on the shaft and an outer
// helix whose radius changes over the turn, with the shaft as lines) and the triangular rib on an
// inclined round post (kind 17: the post's horizontal sections at its foot and top as lines, the
// rib standing on the post). Both draw their own faces with colour tracking off.
#include "base/numeric.h"
#include "kernel/right_angles.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

constexpr int kFlightDivisions = 100;
constexpr int kSectionUpper = 48;
constexpr int kRibUpper = 2;

// A strip from one rim to another over the entries 0..BunkatuSuu, with one normal.
void rim_pairs(Form1& f, Form4& w, const RimRef& a, const RimRef& b, double r, double g, double bl,
               double nx, double ny, double nz) {
  PreviewLight(w, r, g, bl);
  w.gl->Begin(gl::kQuadStrip);
  w.gl->Normal3d(nx, ny, nz);
  for (int i = 0; i <= w.store.BunkatuSuu; ++i) {
    RimVertex(f, w, a, i);
    RimVertex(f, w, b, i);
  }
  w.gl->End();
}

// A round post (or shaft) as lines: its generatrices i = 0..n from foot(i) to top(i) in green,
// then its foot section through foot_section(i) in blue and its top section through
// top_section(i) in red, each a closed loop.
template <class Foot, class Top, class FootSection, class TopSection>
void post_lines(Form1& f, Form4& w, int n, Foot foot, Top top, FootSection foot_section,
                TopSection top_section) {
  PreviewLinesBegin(w, gl::kLines, kSolidLine, 0, 1, 0);
  for (int i = 0; i <= n; ++i) {
    const Vec3 a = foot(i), b = top(i);
    PreviewLine(f, w, a.x, a.y, a.z, b.x, b.y, b.z);
  }
  w.gl->End();
  PreviewLinesBegin(w, gl::kLineLoop, kSolidLine, 0, 0.5, 1);
  for (int i = 0; i <= n; ++i) {
    const Vec3 a = foot_section(i);
    PreviewVertex(f, w, a.x, a.y, a.z);
  }
  w.gl->End();
  PreviewLinesBegin(w, gl::kLineLoop, kSolidLine, 1, 0, 0);
  for (int i = 0; i <= n; ++i) {
    const Vec3 b = top_section(i);
    PreviewVertex(f, w, b.x, b.y, b.z);
  }
  w.gl->End();
}

// The face across the plate at entry i: inner edge low, outer edge low, then both high.
void flight_end(Form1& f, Form4& w, int i) {
  const PreviewStore& s = w.store;
  PreviewLight(w, 0, 0, 0.5);
  w.gl->Begin(gl::kQuadStrip);
  w.gl->Normal3d(1, 1, 1);
  RimVertex(f, w, PreviewRim(s, 2), i);
  RimVertex(f, w, PreviewRim(s, 4), i);
  RimVertex(f, w, PreviewRim(s, 1), i);
  RimVertex(f, w, PreviewRim(s, 3), i);
  w.gl->End();
}

}  // namespace

void ScrewSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double shaft = f.TenkaiSD, start = f.TenkaiD, end = f.TenkaiH, pitch = f.TenkaiU1;
  s.BunkatuSuu = kFlightDivisions;
  s.IdouHaba = static_cast<float>(start / 10);
  const double step = kTwoPi / kFlightDivisions;
  const double t = start / 10;
  for (int i = 0; i <= kFlightDivisions; ++i) {
    const SinCos a = exact_sin_cos(i * step);
    const double r = start - i * (start - end) / kFlightDivisions;
    const double h = i * pitch / 100 - pitch / 2;
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, shaft * a.cos, h,
                    -shaft * a.sin);
    PutPreviewPoint(s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ, i, shaft * a.cos, h + t, -shaft * a.sin);
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, i, r * a.cos, h, -r * a.sin);
    PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, i, r * a.cos, h + t, -r * a.sin);
  }
  for (int i = 0; i <= kFlightDivisions; ++i) {
    const SinCos a = exact_sin_cos(i * step);
    PutPreviewPoint(s.TenRetsu3X, s.TenRetsu3Y, s.TenRetsu3Z, i, shaft * a.sin, -0.6 * pitch,
                    -shaft * a.cos);
    s.TenRetsu4Y[i] = t + 0.6 * pitch;
  }
}

void ScrewDraw(Form1& f, Form4& w) {
  if (!PreviewFrameBegin(f, w, false)) return;
  const PreviewStore& s = w.store;
  const RimRef r1 = PreviewRim(s, 1), r2 = PreviewRim(s, 2);
  const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
  const int n = s.BunkatuSuu;
  rim_pairs(f, w, r2, r1, 0, 0.5, 0.5, 1, 1, 1);
  flight_end(f, w, 0);
  rim_pairs(f, w, r4, r3, 0, 0.5, 0.5, 1, 1, 1);
  flight_end(f, w, n);
  rim_pairs(f, w, r4, r2, 1, 0.5, 0.5, 1, -1, 0);
  rim_pairs(f, w, r3, r1, 1, 0.5, 0.5, 1, 1, 0);

  // The shaft: its generatrices, its lower and upper circles and its axis.
  const auto lower = [&s](int i) {
    return Vec3{s.TenRetsu3X[i], s.TenRetsu3Y[i], s.TenRetsu3Z[i]};
  };
  const auto upper = [&s](int i) {
    return Vec3{s.TenRetsu3X[i], s.TenRetsu4Y[i], s.TenRetsu3Z[i]};
  };
  post_lines(f, w, n, lower, upper, lower, upper);
  PreviewCentreLinesBegin(w);
  PreviewLine(f, w, 0, s.TenRetsu3Y[0], 0, 0, s.TenRetsu4Y[0], 0);
  PreviewLinesEnd(w);
}

void RibSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  const double h = f.TenkaiSD, len = f.TenkaiD;
  const SinCos dir = exact_sin_cos(Radians(f.TenkaiU1));
  const SinCos lean = exact_sin_cos(Radians(f.TenkaiU2));
  const double t = len / 10;
  s.IdouHaba = static_cast<float>(h / 10);
  // A post lying flat has no horizontal section to stand the rib on.
  if (lean.sin == 0) return;
  const double cot = lean.cos / lean.sin;
  const double top = h + 2 * t;
  for (int i = 0; i <= kSectionUpper; ++i) {
    const SinCos p = exact_sin_cos(i * kTwoPi / 48);
    PutPreviewPoint(s.TenRetsu3X, s.TenRetsu3Y, s.TenRetsu3Z, i, len * p.cos / lean.sin, 0,
                    -len * p.sin);
    PutPreviewPoint(s.TenRetsu4X, s.TenRetsu4Y, s.TenRetsu4Z, i, s.TenRetsu3X[i] + top * cot, top,
                    s.TenRetsu3Z[i]);
  }
  s.BunkatuSuu = kRibUpper;
  // The rib's middle plane: its foot on the post, its outer foot, its top on the post.
  const double x0 = len * dir.cos / lean.sin, z0 = len * dir.sin;
  const double cx[3] = {x0, x0 + len * dir.cos, x0 + h * cot};
  const double cy[3] = {0, 0, h};
  const double cz[3] = {z0, z0 + len * dir.sin, z0};
  for (int i = 0; i <= kRibUpper; ++i) {
    PutPreviewPoint(s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ, i, cx[i] - t * dir.sin, cy[i],
                    cz[i] + t * dir.cos);
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, i,
                    s.ShitaFuchiX[i] + 2 * t * dir.sin, cy[i], s.ShitaFuchiZ[i] - 2 * t * dir.cos);
  }
}

void RibDraw(Form1& f, Form4& w) {
  if (!PreviewFrameBegin(f, w, false)) return;
  const PreviewStore& s = w.store;
  Gl11& gl = *w.gl;
  const RimRef r2 = PreviewRim(s, 2), r4 = PreviewRim(s, 4);
  // The three edge faces round the triangle, closed by its first side once more.
  PreviewLight(w, 0, 0.5, 0.5);
  gl.Begin(gl::kQuadStrip);
  gl.Normal3d(1, 1, 0);
  for (int i : {0, 1, 2, 0, 2}) {
    RimVertex(f, w, r2, i);
    RimVertex(f, w, r4, i);
  }
  gl.End();
  PreviewLight(w, 1, 0.5, 0.5);
  gl.Begin(gl::kTriangles);
  gl.Normal3d(1, 1, 0);
  for (const RimRef* r : {&r2, &r4})
    for (int i = 0; i <= kRibUpper; ++i) RimVertex(f, w, *r, i);
  gl.End();

  // The post: its generatrices, its foot and top sections (the foot at height 0, the top at the
  // height of its first point).
  post_lines(
      f, w, kSectionUpper,
      [&s](int i) {
        return Vec3{s.TenRetsu3X[i], s.TenRetsu3Y[i], s.TenRetsu3Z[i]};
      },
      [&s](int i) {
        return Vec3{s.TenRetsu4X[i], s.TenRetsu4Y[i], s.TenRetsu4Z[i]};
      },
      [&s](int i) {
        return Vec3{s.TenRetsu3X[i], 0, s.TenRetsu3Z[i]};
      },
      [&s](int i) {
        return Vec3{s.TenRetsu4X[i], s.TenRetsu4Y[0], s.TenRetsu4Z[i]};
      });
  // The post's axis, the foot section's two axes and the rib's foot line.
  PreviewCentreLinesBegin(w);
  PreviewLine(f, w, 0, 0, 0, s.TenRetsu4X[12], s.TenRetsu4Y[0], 0);
  PreviewLine(f, w, s.TenRetsu3X[24], 0, 0, s.TenRetsu3X[0], 0, 0);
  PreviewLine(f, w, 0, 0, s.TenRetsu3Z[12], 0, 0, s.TenRetsu3Z[36]);
  PreviewLine(f, w, 0, 0, 0, (r2.x[1] + r4.x[1]) / 2, 0, (r2.z[1] + r4.z[1]) / 2);
  PreviewLinesEnd(w);
}

}  // namespace vn
