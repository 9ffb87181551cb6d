// Small builders shared by the nesting tests: a contour from a list of points, the circle table
// and loop store entries a traced outline would have left.
#pragma once

#include <cmath>
#include <vector>

#include "state/form1.h"
#include "state/kinds.h"

namespace vn::test {

struct Pt {
  double x, y;
};

// ImtoTen := the points, closed by a repeat of the first; ImtoKazu the number of points.
inline void set_contour(Form1& f, const std::vector<Pt>& pts) {
  const long long n = static_cast<long long>(pts.size());
  f.ImtoTen.Fresh(n);
  for (long long i = 0; i <= n; ++i) {
    f.ImtoTen[i].X = pts[static_cast<std::size_t>(i % n)].x;
    f.ImtoTen[i].Y = pts[static_cast<std::size_t>(i % n)].y;
  }
  f.ImtoKazu = static_cast<std::int32_t>(n);
}

// The contour points 0..ImtoKazu.
inline std::vector<Pt> contour(const Form1& f) {
  std::vector<Pt> out;
  for (long long i = 0; i <= f.ImtoKazu; ++i) out.push_back({f.ImtoTen[i].X, f.ImtoTen[i].Y});
  return out;
}

// Circle-table entry c: centre, radius, start and end angle in degrees, its end point.
inline void set_circle(Form1& f, std::int32_t c, double cx, double cy, double r, double s,
                       double e) {
  for (auto* t : {&f.EnCX, &f.EnCY, &f.EnR, &f.EnKaishiKaku, &f.EnShuuryouKaku, &f.EnSX, &f.EnSY,
                  &f.EnEX, &f.EnEY})
    if (t->Upper() < c) t->Redim(c);
  f.EnCX[c] = cx;
  f.EnCY[c] = cy;
  f.EnR[c] = r;
  f.EnKaishiKaku[c] = s;
  f.EnShuuryouKaku[c] = e;
  const double pi = 3.14159265358979;
  f.EnSX[c] = cx + r * std::cos(s * pi / 180);
  f.EnSY[c] = cy + r * std::sin(s * pi / 180);
  f.EnEX[c] = cx + r * std::cos(e * pi / 180);
  f.EnEY[c] = cy + r * std::sin(e * pi / 180);
}

// Loop 0 of the loop store holds the given elements.
inline void set_loop(Form1& f, const std::vector<LoopRecord>& elements) {
  f.LoopStore.Empty(2);
  f.LoopStore.Rows[0].Fresh(static_cast<long long>(elements.size()));
  for (std::size_t i = 0; i < elements.size(); ++i)
    f.LoopStore.Rows[0][static_cast<long long>(i)] = elements[i];
  f.LoopStore.Jouhou[0].YousoKazu = static_cast<std::int32_t>(elements.size());
}

inline LoopRecord line_element(Pt a, Pt b) {
  LoopRecord e;
  e.Shurui = kLoopLine;
  e.HajimeX = a.x;
  e.HajimeY = a.y;
  e.OwariX = b.x;
  e.OwariY = b.y;
  return e;
}

// Arc element of circle c walked from (sx, sy) to (ex, ey).
inline LoopRecord arc_element(std::int32_t c, Pt from, Pt to) {
  LoopRecord e;
  e.Shurui = kLoopArc;
  e.Bangou = c;
  e.HajimeX = from.x;
  e.HajimeY = from.y;
  e.OwariX = to.x;
  e.OwariY = to.y;
  return e;
}

}  // namespace vn::test
