// The draws of the previews whose openings are four corner arcs: the rectangle-to-rectangle and
// rectangle-to-circle transitions and the bucket. Each shows the plate through the rim-strip
// drawer with colour tracking off, then its white dash-dot centre lines.
#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

namespace {

double mid(const double* v, int a, int b) { return (v[a] + v[b]) / 2; }

}  // namespace

void KakuKakuDraw(Form1& f, Form4& w) {
  PreviewPlateWithCentreLines(f, w, false, [&] {
    const PreviewStore& s = w.store;
    const RimRef r1 = PreviewRim(s, 1), r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
    const double h = s.TakasaH, t = s.ItaatuT;
    PreviewLine(f, w, 0, h + t, 0, 0, -t, 0);
    const double top_x = mid(r1.x, 0, 1);
    PreviewLine(f, w, top_x, h, mid(r1.z, 0, 1), top_x, h, mid(r1.z, 26, 27));
    // Across the top: its ends from the outer rim, its depth from the inner one.
    const double top_z = mid(r1.z, 13, 14);
    PreviewLine(f, w, mid(r3.x, 39, 40), h, top_z, mid(r3.x, 13, 14), h, top_z);
    PreviewLine(f, w, 0, 0, mid(r4.z, 0, 1), 0, 0, mid(r4.z, 26, 27));
    PreviewLine(f, w, mid(r4.x, 13, 14), 0, 0, mid(r4.x, 39, 40), 0, 0);
  });
}

void KakumaruDraw(Form1& f, Form4& w) {
  PreviewPlateWithCentreLines(f, w, false, [&] {
    const PreviewStore& s = w.store;
    const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
    const int n = s.BunkatuSuu;
    const int q = RimEntry(n, 0.25), q3 = RimEntry(n, 0.75);
    const double h = s.TakasaH, t = s.ItaatuT;
    PreviewLine(f, w, 0, h + t, 0, 0, -t, 0);
    RimChord(f, w, r3, 0, RimEntry(n, 0.5));
    PreviewLine(f, w, 0, r4.y[12], mid(r4.z, 12, 13), 0, r4.y[38], mid(r4.z, 38, 39));
    RimChord(f, w, r3, q, q3);
    PreviewLine(f, w, mid(r4.x, 0, 51), r4.y[q], 0, mid(r4.x, 25, 26), r4.y[q3], 0);
  });
}

void BaketDraw(Form1& f, Form4& w) {
  PreviewPlateWithCentreLines(f, w, false, [&] {
    const PreviewStore& s = w.store;
    const RimRef r3 = PreviewRim(s, 3), r4 = PreviewRim(s, 4);
    const double top = r3.y[0];
    PreviewLine(f, w, 0, top, r3.z[0], 0, top, r3.z[26]);
    PreviewLine(f, w, mid(r3.x, 38, 39), top, 0, mid(r3.x, 12, 13), top, 0);
    PreviewLine(f, w, 0, 0, r4.z[0], 0, 0, r4.z[26]);
    PreviewLine(f, w, mid(r4.x, 38, 39), 0, 0, mid(r4.x, 12, 13), 0, 0);
  });
}

}  // namespace vn
