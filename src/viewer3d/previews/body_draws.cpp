// The draws of the previews that show the developed plate with the body it belongs to: the
// branch with the main pipe around its hole (kind 3), the branch on a cone (kind 12) and the
// pipe through a plate with the cutting box (kind 6).
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

struct RowRef {
  const double* x;
  const double* y;
  const double* z;
};
RowRef row(const PreviewStore& s, int n) {
  switch (n) {
    case 1: return {s.TenRetsu1X, s.TenRetsu1Y, s.TenRetsu1Z};
    case 2: return {s.TenRetsu2X, s.TenRetsu2Y, s.TenRetsu2Z};
    case 3: return {s.TenRetsu3X, s.TenRetsu3Y, s.TenRetsu3Z};
    case 4: return {s.TenRetsu4X, s.TenRetsu4Y, s.TenRetsu4Z};
    case 5: return {s.TenRetsu5X, s.TenRetsu5Y, s.TenRetsu5Z};
    default: return {s.TenRetsu6X, s.TenRetsu6Y, s.TenRetsu6Z};
  }
}
void row_vertex(Form1& f, Form4& w, const RowRef& r, int i) {
  PreviewVertex(f, w, r.x[i], r.y[i], r.z[i]);
}

// The main pipe of kind 3 from one of its half circles: the lines along it at the even entries,
// then the half circle at each end.
void main_pipe(Form1& f, Form4& w, const RowRef& circle, double y0, double y1, double line_r,
               double line_g, double line_b) {
  Gl11& gl = *w.gl;
  const int n = w.store.BunkatuSuu;
  PreviewLinesBegin(w, gl::kLines, kSolidLine, line_r, line_g, line_b);
  for (int i = 0; i <= n; i += 2) {
    PreviewVertex(f, w, circle.x[i], y0, circle.z[i]);
    PreviewVertex(f, w, circle.x[i], y1, circle.z[i]);
  }
  gl.End();
  PreviewLinesBegin(w, gl::kLineStrip, kSolidLine, 0, 0.5, 1);
  for (int i = 0; i <= n; i += 2) PreviewVertex(f, w, circle.x[i], y0, circle.z[i]);
  gl.End();
  PreviewLinesBegin(w, gl::kLineStrip, kSolidLine, 1, 0, 0);
  for (int i = 0; i <= n; i += 2) PreviewVertex(f, w, circle.x[i], y1, circle.z[i]);
  gl.End();
}

void closed_row(Form1& f, Form4& w, const RowRef& r, int upper, unsigned mode, double red,
                double green, double blue, double nx = 1, double ny = 1, double nz = 1) {
  PreviewLinesBegin(w, mode, kSolidLine, red, green, blue, nx, ny, nz);
  for (int i = 0; i <= upper; ++i) row_vertex(f, w, r, i);
  w.gl->End();
}

}  // namespace

void SoukanDraw(Form1& f, Form4& w) {
  if (!PreviewPlateBegin(f, w, true)) return;
  Gl11& gl = *w.gl;
  const PreviewStore& s = w.store;
  const int n = s.BunkatuSuu;
  const RowRef inner_hole = row(s, 1), outer_hole = row(s, 2);

  // The wall of the hole, in the colour every later group keeps.
  PreviewLinesBegin(w, gl::kLines, kSolidLine, 1, 1, 1);
  gl.Color3d(1, 0.2, 0);
  for (int i = 0; i <= n; ++i) {
    row_vertex(f, w, inner_hole, i);
    row_vertex(f, w, outer_hole, i);
  }
  gl.End();

  // The main pipe reaches half the branch's diameter beyond the hole on either side.
  const double sd = f.TenkaiSD;
  const double y0 = outer_hole.y[0] - sd / 2;
  const double y1 = outer_hole.y[RimEntry(n, 0.5)] + sd / 2;
  main_pipe(f, w, row(s, 3), y0, y1, 0, 1, 0);
  main_pipe(f, w, row(s, 4), y0, y1, 1, 0, 1);

  closed_row(f, w, inner_hole, n, gl::kLineStrip, 1, 1, 1);
  closed_row(f, w, outer_hole, n, gl::kLineStrip, 1, 1, 1);

  const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
  const int h = RimEntry(n, 0.5), q = RimEntry(n, 0.25), q3 = RimEntry(n, 0.75);
  PreviewCentreLinesBegin(w);
  PreviewLine(f, w, 0, 0, 0, s.KijunTen2X, s.KijunTen2Y, 0);  // the branch axis
  RimDiameterXY(f, w, r3);
  RimChord(f, w, r4, 0, h);
  RimChord(f, w, r3, q, q3);
  RimChord(f, w, r4, q, q3);
  PreviewLinesEnd(w);
}

void EnsuiSoukanDraw(Form1& f, Form4& w) {
  if (!PreviewPlateBegin(f, w, true)) return;
  Gl11& gl = *w.gl;
  const PreviewStore& s = w.store;
  const int n = s.BunkatuSuu;
  const RowRef base = row(s, 3);
  const double px = s.EdaX, py = s.EdaY, h = s.TakasaH, r2 = s.HankeiB;

  // The cone: its generators from the apex, then its base circle.
  PreviewLinesBegin(w, gl::kLines, kSolidLine, 0, 1, 0);
  for (int i = 0; i <= n; ++i) {
    PreviewVertex(f, w, px, py, 0);
    PreviewVertex(f, w, px + base.x[i], py - h, base.z[i]);
  }
  gl.End();
  PreviewLinesBegin(w, gl::kLineStrip, kSolidLine, 0, 0.5, 1);
  for (int i = 0; i <= n; i += 2) PreviewVertex(f, w, px + base.x[i], py - h, base.z[i]);
  gl.End();

  const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
  const int half = RimEntry(n, 0.5), q = RimEntry(n, 0.25), q3 = RimEntry(n, 0.75);
  PreviewCentreLinesBegin(w);
  PreviewLine(f, w, s.KijunTen1X, s.KijunTen1Y, s.KijunTen2Z, s.KijunTen2X, s.KijunTen2Y,
              s.KijunTen2Z);  // the branch axis
  RimChord(f, w, r3, 0, half);
  RimChord(f, w, r4, 0, half);
  RimChord(f, w, r3, q, q3);
  RimChord(f, w, r4, q, q3);
  PreviewLine(f, w, px, py, 0, px, py - h, 0);           // the cone's axis
  PreviewLine(f, w, px - r2, py - h, 0, px, py - h, 0);  // the base radius
  PreviewLine(f, w, px, py - h, r2, px, py - h, -r2);    // the base across z
  PreviewLinesEnd(w);
}

void EntouDanmenDraw(Form1& f, Form4& w) {
  if (!PreviewFrameBegin(f, w, true)) return;
  Gl11& gl = *w.gl;
  PreviewStore& s = w.store;
  const int n = s.BunkatuSuu;
  const double k = f.Rittai3DHaba, z = s.KakudaiRitu;
  const RimRef r2 = PreviewRim(s, 2), r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);

  // The pipe's outside from its top circle down to the plate, brighter as the view zooms in.
  if (k != 0) {
    PreviewLight(w, 5 * z / k, 2 * z / k, 2 * z / k);
    gl.Begin(gl::kQuadStrip);
    for (int i = 0; i <= n; ++i) {
      gl.Normal3d(-r3.x[i] / 2 - f.MitorizuKijunX, r3.y[i] / 2 - f.MitorizuKijunY,
                  r3.z[i] / 2 - f.MitorizuKijunZ);
      RimVertex(f, w, r3, i);
      RimVertex(f, w, r4, i);
    }
    gl.End();
  }

  const double t = s.ItaatuT;
  const int q = RimEntry(n, 0.25), q3 = RimEntry(n, 0.75), h = RimEntry(n, 0.5);
  PreviewLinesBegin(w, gl::kLines, kDashDotLine, 1, 1, 1, -1, 1, 1);
  PreviewLine(f, w, s.KijunTen1X, s.KijunTen1Y, s.KijunTen1Z, s.KijunTen2X, s.KijunTen2Y,
              s.KijunTen2Z);  // the pipe's axis
  PreviewLine(f, w, 0, r4.y[0], 0, 0, r4.y[h], 0);
  PreviewLine(f, w, 0, 0, r4.z[q], 0, 0, r4.z[q3]);
  gl.End();

  // The plate: its outline on the upper face, on the lower face and the edges between them.
  const RowRef upper = row(s, 5), lower = row(s, 6);
  // Every line group of this preview is lit from the side of the normal (-1, 1, 1).
  closed_row(f, w, upper, 3, gl::kLineLoop, 1, 0, 0, -1, 1, 1);
  closed_row(f, w, lower, 3, gl::kLineLoop, 0, 1, 1, -1, 1, 1);
  PreviewLinesBegin(w, gl::kLines, kSolidLine, 0, 0.5, 1, -1, 1, 1);
  for (int i = 0; i <= 3; ++i) {
    row_vertex(f, w, lower, i);
    row_vertex(f, w, upper, i);
  }
  gl.End();

  // The sections with the lower face and the upper face, each with a line across at the axis.
  PreviewLinesBegin(w, gl::kLineStrip, kSolidLine, 0, 1, 1, -1, 1, 1);
  for (int i = 0; i <= n; ++i) RimVertex(f, w, r2, i);
  gl.End();
  PreviewLinesBegin(w, gl::kLines, kSolidLine, 0, 1, 1, -1, 1, 1);
  PreviewLine(f, w, -t, s.KijunTen2Y, r2.z[q], -t, s.KijunTen2Y, r2.z[q3]);
  gl.End();
  PreviewLinesBegin(w, gl::kLineStrip, kSolidLine, 1, 0, 0, -1, 1, 1);
  for (int i = 0; i <= n; ++i) RimVertex(f, w, r4, i);
  gl.End();
  PreviewLinesBegin(w, gl::kLines, kSolidLine, 1, 0, 0, -1, 1, 1);
  PreviewLine(f, w, 0, 0, r4.z[q], 0, 0, r4.z[q3]);
  gl.End();

  // The cut edge through the plate's thickness.
  PreviewLinesBegin(w, gl::kLines, kSolidLine, 1, 1, 1, -1, 1, 1);
  for (int i = 0; i <= n; ++i) {
    RimVertex(f, w, r2, i);
    RimVertex(f, w, r4, i);
  }
  gl.End();

  // The plate's centre lines.
  PreviewLinesBegin(w, gl::kLines, kDashDotLine, 1, 1, 1, -1, 1, 1);
  for (int i = 4; i <= 7; ++i) row_vertex(f, w, upper, i);
  PreviewLinesEnd(w);
}

}  // namespace vn
