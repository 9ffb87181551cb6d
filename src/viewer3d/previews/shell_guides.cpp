#include "viewer3d/previews/shell_guides.h"

#include <cmath>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "kernel/measure.h"
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"

namespace vn {

namespace {

constexpr int kArcUpper = 48;
constexpr double kBandMargin = 50;               // the shell shown beyond the part on either side

// Sends a guide-line vertex: less the pan offsets, except for the pad, which stays put.
void guide_vertex(Form1& f, Form4& w, bool pan, double x, double y, double z) {
  if (pan) PreviewVertex(f, w, x, y, z);
  else w.gl->Vertex3d(x, y, z);
}

void arc_at(Form1& f, Form4& w, bool pan, double y) {
  const PreviewStore& s = w.store;
  for (int i = 0; i < kArcUpper; ++i) {
    guide_vertex(f, w, pan, s.TenRetsu3X[i], y, s.TenRetsu3Z[i]);
    guide_vertex(f, w, pan, s.TenRetsu3X[i + 1], y, s.TenRetsu3Z[i + 1]);
  }
}

void arc_group(Form1& f, Form4& w, bool pan, std::uint16_t pattern, double r, double g, double b,
               double y) {
  PreviewLinesBegin(w, gl::kLines, pattern, r, g, b);
  arc_at(f, w, pan, y);
  w.gl->End();
}

}  // namespace

double RoundedRoot(double v, double scale) {
  if (v < 0 && v >= -1e-12 * scale * scale) return 0;
  return Sqrt(v);
}

void ShellProfileArc(PreviewStore& s, double radius, double drop, double half_width) {
  const double band = half_width + kBandMargin;
  const double psi = angle_of({Sqrt(radius * radius - band * band), band});
  for (int i = 0; i <= kArcUpper; ++i) {
    const double a = i * (psi / 24) + (kHalfPi - psi);
    s.TenRetsu3X[i] = -radius * std::cos(a);
    s.TenRetsu3Z[i] = radius * std::sin(a) - radius - drop;
  }
}

void ShellGuideLines(Form1& f, Form4& w, int kind) {
  const PreviewStore& s = w.store;
  const bool pan = kind != TenkaiSyurui::Manhole2;
  Gl11& gl = *w.gl;
  const double h = kind == TenkaiSyurui::Hood ? s.PicHanHaba2 : s.TakasaH + 100;
  // The visor's lines run through every arc entry, the manholes' through every second one.
  int step = 2;
  if (kind == TenkaiSyurui::Hood) {
    step = 1;
  } else {
    PreviewLinesBegin(w, gl::kLines, kDashDotLine, 1, 1, 1);
    if (kind == TenkaiSyurui::Manhole1) {
      const double top = s.TakasaH + s.ItaatuT;
      guide_vertex(f, w, pan, 0, top, 0);
      guide_vertex(f, w, pan, 0, -top, 0);
      guide_vertex(f, w, pan, s.UeFuchi2X[48], 0, 0);
      guide_vertex(f, w, pan, s.UeFuchi2X[0], 0, 0);
    } else {
      guide_vertex(f, w, pan, 0, s.TakasaH, 0);
      guide_vertex(f, w, pan, 0, -s.TakasaH, 0);
    }
    gl.End();
    arc_group(f, w, pan, kDashDotLine, 1, 1, 1, 0);
  }
  PreviewLinesBegin(w, gl::kLines, kSolidLine, 0, 1, 0);
  for (int i = 0; i <= kArcUpper; i += step) {
    guide_vertex(f, w, pan, s.TenRetsu3X[i], h, s.TenRetsu3Z[i]);
    guide_vertex(f, w, pan, s.TenRetsu3X[i], -h, s.TenRetsu3Z[i]);
  }
  gl.End();
  arc_group(f, w, pan, kSolidLine, 0, 0.5, 1, -h);
  arc_group(f, w, pan, kSolidLine, 1, 0, 0, h);
}

}  // namespace vn
