// The preview of a closed contour in space with the lines it is bent along (the one-sheet
// development and the eccentric cone): the contour's points joined in order, and a fold line
// between each pair of points whose bend-line numbers mirror each other (1 with the last
// number, 2 with the one before it, and so on up to the middle). Lines only, nothing shaded.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "state/form1.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/viewer_draws.h"

namespace vn {

void IchimaiSet(Form1& f, Form4& w) {
  PreviewStore& s = w.store;
  s.IdouHaba = static_cast<float>(f.TenkaiH / 10);
  const long long last = f.ImtoKazu;
  const std::size_t size = last < -1 ? 0 : static_cast<std::size_t>(last + 2);
  for (std::vector<double>* v :
       {&s.Orisen1X, &s.Orisen1Y, &s.Orisen1Z, &s.Orisen2X, &s.Orisen2Y, &s.Orisen2Z})
    v->assign(size, 0.0);
  const std::int32_t highest = f.GaikeiSenBangou, middle = highest / 2;
  std::size_t k = 0;
  for (long long i = 0; i <= last; ++i) {
    const GaikeiRecord& p = f.ImtoTen[i];
    const std::int32_t number = p.SenBangou;
    if (number == 0) continue;
    ++k;
    s.Orisen1X[k] = p.X, s.Orisen1Y[k] = p.Y, s.Orisen1Z[k] = p.Z;
    // A point whose mirror number is on no point has no fold line: its end is left on its
    // start, and the draw leaves out a line without length.
    s.Orisen2X[k] = p.X, s.Orisen2Y[k] = p.Y, s.Orisen2Z[k] = p.Z;
    const std::int32_t partner = highest - number + 1;
    for (long long j = 0; j <= last; ++j) {
      const GaikeiRecord& q = f.ImtoTen[j];
      if (q.SenBangou != partner) continue;
      s.Orisen2X[k] = q.X, s.Orisen2Y[k] = q.Y, s.Orisen2Z[k] = q.Z;
      break;
    }
    if (number == middle) break;
  }
}

void IchimaiDraw(Form1& f, Form4& w) {
  DrawFrameBegin(f, w, true);
  Gl11& gl = *w.gl;
  const PreviewStore& s = w.store;
  PreviewLinesBegin(w, gl::kLineLoop, kSolidLine, 1, 1, 0);
  const long long last = std::min<long long>(f.ImtoKazu, f.ImtoTen.Upper());
  for (long long i = 0; i <= last; ++i) {
    const GaikeiRecord& p = f.ImtoTen[i];
    PreviewVertex(f, w, p.X, p.Y, p.Z);
  }
  gl.End();
  if (f.GaikeiSenBangou != 0) {
    PreviewLinesBegin(w, gl::kLines, kSolidLine, 1, 0, 1);
    const long long lines =
        std::min<long long>(f.GaikeiSenBangou / 2, static_cast<long long>(s.Orisen1X.size()) - 1);
    for (long long i = 0; i <= lines; ++i) {
      const double x1 = s.Orisen1X[i], y1 = s.Orisen1Y[i], z1 = s.Orisen1Z[i];
      const double x2 = s.Orisen2X[i], y2 = s.Orisen2Y[i], z2 = s.Orisen2Z[i];
      // Entry 0 and the lines not filled are points, as is a number without its partner.
      if (x1 == x2 && y1 == y2 && z1 == z2) continue;
      PreviewLine(f, w, x1, y1, z1, x2, y2, z2);
    }
    gl.End();
  }
  DrawFrameEnd(w);
}

}  // namespace vn
