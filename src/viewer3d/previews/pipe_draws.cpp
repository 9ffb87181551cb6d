// The draws of the pipe-like previews: the odd-shaped transition (kind 1), the spiral strip
// (kind 4), the pipe cut at both ends (kind 5) and the cut cone (kind 8). Each shows the formed
// plate through the rim-strip drawer, then its white dash-dot centre lines.
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

// The vertical axis and the diameters of rims 3 and 4: the centre lines kinds 1 and 5 share.
void axis_and_diameters(Form1& f, Form4& w) {
  const PreviewStore& s = w.store;
  const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
  PreviewLine(f, w, 0, s.TakasaH, 0, 0, -s.TakasaH, 0);
  RimDiameterXY(f, w, r3);
  RimDiameterXY(f, w, r4);
  RimDiameterZ(f, w, r3);
  RimDiameterZ(f, w, r4);
}

}  // namespace

void IkeiTenkaiDraw(Form1& f, Form4& w) {
  PreviewPlateWithCentreLines(f, w, true, [&] {
    const PreviewStore& s = w.store;
    axis_and_diameters(f, w);
    // The two pipes' axes from the centres of their openings.
    PreviewLine(f, w, 0, s.TakasaH / 2, 0, s.KijunTen1X, s.KijunTen1Y, 0);
    PreviewLine(f, w, 0, -s.TakasaH / 2, 0, s.KijunTen2X, s.KijunTen2Y, 0);
  });
}

void DoukeiTenkaiDraw(Form1& f, Form4& w) {
  PreviewPlateWithCentreLines(f, w, true, [&] {
    const PreviewStore& s = w.store;
    const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
    const int h = RimEntry(s.BunkatuSuu, 0.5);
    axis_and_diameters(f, w);
    // The lower cut's diameter through its highest and lowest points.
    PreviewLine(f, w, s.KijunTen1X, s.KijunTen1Y, s.KijunTen1Z, s.KijunTen2X, s.KijunTen2Y,
                s.KijunTen2Z);
    // The outer generators at entries 0 and N/2.
    PreviewLine(f, w, r3.x[0], r3.y[0], 0, r4.x[0], r4.y[0], 0);
    PreviewLine(f, w, r3.x[h], r3.y[h], 0, r4.x[h], r4.y[h], 0);
  });
}

void EnsuicutTenkaiDraw(Form1& f, Form4& w) {
  PreviewPlateWithCentreLines(f, w, true, [&] {
    const PreviewStore& s = w.store;
    const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
    const int n = s.BunkatuSuu;
    const int h = RimEntry(n, 0.5), q = RimEntry(n, 0.25), q3 = RimEntry(n, 0.75);
    const double top = s.TakasaH;
    PreviewLine(f, w, 0, top, 0, 0, 0, 0);
    // The upper rim's diameters are drawn at the cone's height whatever its own height.
    PreviewLine(f, w, r3.x[0], top, 0, r3.x[h], top, 0);
    PreviewLine(f, w, 0, top, r3.z[q], 0, top, r3.z[q3]);
    RimDiameterXY(f, w, r4);
    PreviewLine(f, w, 0, 0, r4.z[q], 0, 0, r4.z[q3]);
  });
}

void UzuDraw(Form1& f, Form4& w) {
  if (!PreviewPlateBegin(f, w, true)) return;
  Gl11& gl = *w.gl;
  PreviewStore& s = w.store;
  const RimRef r1 = PreviewRim(s, 1), r2 = PreviewRim(s, 2);
  const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
  const int n = s.BunkatuSuu;
  auto end_face = [&](int i) {
    RimVertex(f, w, r3, i);
    RimVertex(f, w, r4, i);
    RimVertex(f, w, r1, i);
    RimVertex(f, w, r2, i);
  };
  // The start face in both lights, the end face in light 0 alone, so that the two ends of the
  // strip tell apart.
  PreviewLight(w, 1, 0.2, 0);
  gl.Begin(gl::kQuadStrip);
  gl.Normal3d(1, 1, 1);
  end_face(0);
  gl.End();
  s.HikariIro[0] = 1, s.HikariIro[1] = 0.8f, s.HikariIro[2] = 0;
  gl.Lightfv(gl::kLight0, gl::kDiffuse, s.HikariIro);
  gl.Lightfv(gl::kLight0, gl::kAmbient, s.HikariIro);
  gl.Lightfv(gl::kLight0, gl::kSpecular, s.HikariIro);
  gl.Begin(gl::kQuadStrip);
  gl.Normal3d(-1, 1, 1);
  end_face(n);
  gl.End();

  PreviewCentreLinesBegin(w);
  PreviewLine(f, w, 0, 0, 0, 0, s.KijunTen1Y, 0);
  PreviewLinesEnd(w);
}

}  // namespace vn
