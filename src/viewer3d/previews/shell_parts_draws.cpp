// The draws of the parts on a cylindrical shell: the manhole neck and the visor through the
// rim-strip drawer, the manhole pad by its own strips with its quarter mirrored into four; each
// then adds the shell's guide lines. Colour tracking stays off.
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/previews/shell_guides.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

constexpr int kPadUpper = 200;

// A pad point in the quarter (sx, sy); the pad does not follow the pan keys.
void pad_vertex(Form4& w, const RimRef& r, int j, double sx, double sy) {
  w.gl->Vertex3d(sx * r.x[j], sy * r.y[j], r.z[j]);
}

struct Quarter {
  double sx, sy;
};
constexpr Quarter kQuarters[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// One strip round the whole outline: the quarters in turn, every other one run backwards, so
// that each pass starts where the previous one ended.
void pad_edge(Form4& w, const RimRef& a, const RimRef& b) {
  constexpr Quarter passes[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  w.gl->Begin(gl::kQuadStrip);
  for (int p = 0; p < 4; ++p)
    for (int k = 0; k <= kPadUpper; ++k) {
      const int j = p % 2 == 0 ? k : kPadUpper - k;
      pad_vertex(w, a, j, passes[p].sx, passes[p].sy);
      pad_vertex(w, b, j, passes[p].sx, passes[p].sy);
    }
  w.gl->End();
}

// Puts (r, g, b) into HikariIro and loads it into light 0 alone.
void light0_only(Form4& w, double r, double g, double b) {
  PreviewStore& s = w.store;
  s.HikariIro[0] = static_cast<float>(r);
  s.HikariIro[1] = static_cast<float>(g);
  s.HikariIro[2] = static_cast<float>(b);
  w.gl->Lightfv(gl::kLight0, gl::kDiffuse, s.HikariIro);
  w.gl->Lightfv(gl::kLight0, gl::kAmbient, s.HikariIro);
  w.gl->Lightfv(gl::kLight0, gl::kSpecular, s.HikariIro);
}

}  // namespace

void Manhole1Draw(Form1& f, Form4& w) {
  if (!PreviewPlateBegin(f, w, false)) return;
  ShellGuideLines(f, w, TenkaiSyurui::Manhole1);
  DrawFrameEnd(w);
}

void Manhole2Draw(Form1& f, Form4& w) {
  if (!PreviewFrameBegin(f, w, false)) return;
  Gl11& gl = *w.gl;
  const PreviewStore& s = w.store;
  const RimRef r1 = PreviewRim(s, 1), r2 = PreviewRim(s, 2);
  const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
  const double k = s.KakudaiRitu, v = f.Rittai3DHaba;
  // The faces' colour grows with the zoom over the view size; without a view size there is
  // none, as in the rim-strip drawer.
  if (v != 0) {
    for (const Quarter& q : kQuarters) {
      PreviewLight(w, 2 * k / v, k / v, k / v);
      gl.Begin(gl::kQuadStrip);
      for (int j = 0; j <= kPadUpper; ++j) {
        gl.Normal3d(q.sx * r3.x[j], r3.y[j], r3.z[j]);
        pad_vertex(w, r3, j, q.sx, q.sy);
        pad_vertex(w, r4, j, q.sx, q.sy);
      }
      gl.End();
    }
    for (const Quarter& q : kQuarters) {
      PreviewLight(w, 2 * k / v, k / v, k / v);
      gl.Begin(gl::kQuadStrip);
      for (int j = 0; j <= kPadUpper; ++j) {
        gl.Normal3d(-r1.x[j], r1.y[j], -r1.z[j]);
        pad_vertex(w, r1, j, q.sx, q.sy);
        pad_vertex(w, r2, j, q.sx, q.sy);
      }
      gl.End();
    }
  }
  // The hole's edge, then the pad's.
  PreviewLight(w, 0.1, 1, 1);
  gl.Normal3d(-1, -1, -1);
  pad_edge(w, r2, r4);
  PreviewLight(w, 1, 1, 0.2);
  gl.Normal3d(1, 1, 1);
  pad_edge(w, r1, r3);
  ShellGuideLines(f, w, TenkaiSyurui::Manhole2);
  DrawFrameEnd(w);
}

void HisashiDraw(Form1& f, Form4& w) {
  if (!PreviewPlateBegin(f, w, false)) return;
  const PreviewStore& s = w.store;
  const double k = s.KakudaiRitu, v = f.Rittai3DHaba;
  if (v != 0) {
    // The end faces take their colour in light 0 alone; light 1 keeps the rim strips' colour.
    light0_only(w, k / v, 2 * k / v, 2 * k / v);
    const RimRef r1 = PreviewRim(s, 1), r2 = PreviewRim(s, 2);
    const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
    for (int i : {static_cast<int>(s.BunkatuSuu), 0}) {
      w.gl->Begin(gl::kQuadStrip);
      w.gl->Normal3d(r3.x[i] - f.MitorizuKijunX, r3.y[i] - f.MitorizuKijunY,
                     r3.z[i] - f.MitorizuKijunZ);
      RimVertex(f, w, r3, i);
      RimVertex(f, w, r4, i);
      RimVertex(f, w, r1, i);
      RimVertex(f, w, r2, i);
      w.gl->End();
    }
  }
  ShellGuideLines(f, w, TenkaiSyurui::Hood);
  DrawFrameEnd(w);
}

}  // namespace vn
