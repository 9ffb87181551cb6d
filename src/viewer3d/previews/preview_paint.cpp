#include "viewer3d/previews/preview_paint.h"

#include <cmath>

#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

RimRef PreviewRim(const PreviewStore& s, int rim) {
  switch (rim) {
    case 1: return {s.UeFuchiX, s.UeFuchiY, s.UeFuchiZ};
    case 2: return {s.ShitaFuchiX, s.ShitaFuchiY, s.ShitaFuchiZ};
    case 3: return {s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z};
    default: return {s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z};
  }
}

void PreviewLight(Form4& w, double r, double g, double b) {
  w.store.HikariIro[0] = static_cast<float>(r);
  w.store.HikariIro[1] = static_cast<float>(g);
  w.store.HikariIro[2] = static_cast<float>(b);
  HikariIroSet(w);
}

void RimVertex(Form1& f, Form4& w, const RimRef& r, int i) {
  PreviewVertex(f, w, r.x[i], r.y[i], r.z[i]);
}

void PreviewLine(Form1& f, Form4& w, double x1, double y1, double z1, double x2, double y2,
                 double z2) {
  PreviewVertex(f, w, x1, y1, z1);
  PreviewVertex(f, w, x2, y2, z2);
}

int RimEntry(int n, double share) { return static_cast<int>(std::lround(n * share)); }

void RimDiameterXY(Form1& f, Form4& w, const RimRef& r) {
  const int n = w.store.BunkatuSuu, h = RimEntry(n, 0.5);
  PreviewLine(f, w, r.x[0], r.y[0], 0, r.x[h], r.y[h], 0);
}

void RimDiameterZ(Form1& f, Form4& w, const RimRef& r) {
  const int n = w.store.BunkatuSuu, q = RimEntry(n, 0.25), q3 = RimEntry(n, 0.75);
  PreviewLine(f, w, 0, r.y[q], r.z[q], 0, r.y[q3], r.z[q3]);
}

void RimChord(Form1& f, Form4& w, const RimRef& r, int i, int j) {
  RimVertex(f, w, r, i);
  RimVertex(f, w, r, j);
}

bool PreviewBuilt(const PreviewStore& s) { return s.BunkatuSuu != 0; }

bool PreviewFrameBegin(Form1& f, Form4& w, bool colour_tracking) {
  DrawFrameBegin(f, w, colour_tracking);
  if (PreviewBuilt(w.store)) return true;
  DrawFrameEnd(w);
  return false;
}

bool PreviewPlateBegin(Form1& f, Form4& w, bool colour_tracking) {
  if (!PreviewFrameBegin(f, w, colour_tracking)) return false;
  FuchiMenDraw(f, w);
  return true;
}

void PreviewLinesBegin(Form4& w, unsigned mode, std::uint16_t pattern, double r, double g, double b,
                       double nx, double ny, double nz) {
  Gl11& gl = *w.gl;
  gl.LineWidth(1);
  gl.Enable(gl::kLineStipple);
  gl.LineStipple(1, pattern);
  gl.Normal3d(nx, ny, nz);
  PreviewLight(w, r, g, b);
  gl.Begin(mode);
}

void PreviewCentreLinesBegin(Form4& w) { PreviewLinesBegin(w, gl::kLines, kDashDotLine, 1, 1, 1); }

void PreviewLinesEnd(Form4& w) {
  w.gl->End();
  DrawFrameEnd(w);
}

namespace {

// One strip joining entry i of rim `a` to entry i of rim `b`, with a fixed normal.
void rim_strip(Form1& f, Form4& w, const RimRef& a, const RimRef& b, double nx, double ny,
               double nz) {
  Gl11& gl = *w.gl;
  PreviewStore& s = w.store;
  gl.Normal3d(nx, ny, nz);
  for (s.HyoujiBangou = 0;; ++s.HyoujiBangou) {
    RimVertex(f, w, a, s.HyoujiBangou);
    RimVertex(f, w, b, s.HyoujiBangou);
    if (s.HyoujiBangou >= s.BunkatuSuu) break;
  }
}

}  // namespace

void FuchiMenDraw(Form1& f, Form4& w) {
  const double k = f.Rittai3DHaba;
  if (k == 0) return;
  Gl11& gl = *w.gl;
  PreviewStore& s = w.store;
  const RimRef r1 = PreviewRim(s, 1), r2 = PreviewRim(s, 2);
  const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);

  // The narrow face along rim 1.
  PreviewLight(w, 0, 0.5, 1);
  gl.Begin(gl::kQuadStrip);
  gl.Color3d(1, 0.2, 0);
  rim_strip(f, w, r1, r3, 1, 1, 0);
  gl.End();

  // The narrow face along rim 2.
  PreviewLight(w, 0.5, 1, 0.5);
  gl.Begin(gl::kQuadStrip);
  gl.Color3d(0, 0.2, 1);
  rim_strip(f, w, r2, r4, 0, -1, 0);
  gl.End();

  // The offset face, brighter the further the view is zoomed in; each pair's normal is its
  // rim-3 point as drawn.
  const double z = s.KakudaiRitu;
  PreviewLight(w, 2 * z / k, z / k, z / k);
  gl.Begin(gl::kQuadStrip);
  gl.Color3d(0.5, 0.3, 0.3);
  for (s.HyoujiBangou = 0;; ++s.HyoujiBangou) {
    const int i = s.HyoujiBangou;
    gl.Normal3d(r3.x[i] - f.MitorizuKijunX, r3.y[i] - f.MitorizuKijunY, r3.z[i] - f.MitorizuKijunZ);
    RimVertex(f, w, r3, i);
    RimVertex(f, w, r4, i);
    if (s.HyoujiBangou >= s.BunkatuSuu) break;
  }
  gl.End();

  // The plate's own face.
  PreviewLight(w, 1, 0.5, 0.2);
  gl.Begin(gl::kQuadStrip);
  gl.Color3d(0.3, 0.3, 0.5);
  rim_strip(f, w, r1, r2, 1, 1, 1);
  gl.End();
}

}  // namespace vn
