// Small helpers the circle constructions share: the prompt, points and feet on picked lines,
// full-circle candidates and the usual default (the candidate whose tangent point lies
// nearest a pick point).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "state/form1.h"
#include "geometry/candidate_circles.h"
#include "geometry/line_intersections.h"
#include "platform/controls.h"

namespace vn::circles {

struct Pt {
  double x = 0, y = 0;
};

inline void prompt(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}
inline double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline double dist2(Pt a, Pt b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
inline Pt marker(const Form1& f, int slot) { return {f.BatuTenX[slot], f.BatuTenY[slot]}; }
inline Pt line_pick(const Form1& f, int k) { return {f.SenhozonX[k], f.SenhozonY[k]}; }
inline Pt circle_pick(const Form1& f, int k) { return {f.EnhozonX[k], f.EnhozonY[k]}; }
inline Pt centre_of(const Form1& f, std::int32_t c) { return {f.EnCX[c], f.EnCY[c]}; }

// The foot of p on the infinite line n (its first end at its stored direction) and the signed
// distance, positive on the right of the direction.
struct Foot {
  Pt p;
  double d = 0;
};
inline Foot foot_on(const Form1& f, std::int32_t n, Pt p) {
  const double th = sakuzu_rad(f.SenKakudoArr[n]);
  const double d = (f.SenY1[n] - p.y) * std::cos(th) - (f.SenX1[n] - p.x) * std::sin(th);
  return {{p.x - d * std::sin(th), p.y + d * std::cos(th)}, d};
}

// A full circle (the pen's start and end angle) appended as a candidate.
inline void add_circle(Form1& f, Pt c, double r) {
  SetsuEnKouhoTsuika(f, c.x, c.y, r, f.PenKaishiKaku, f.PenShuuryouKaku);
}
inline Pt slot_centre(const Form1& f, std::int32_t n) {
  return {f.SetsuEnKouhoX[n], f.SetsuEnKouhoY[n]};
}

// The slot (0 when none is strictly below `start`) whose figure is smallest, lowest on ties;
// the figures go into SettenKyori.
template <class Figure>
std::int32_t nearest_slot(Form1& f, double start, Figure figure) {
  std::int32_t best = 0;
  double best_v = start;
  for (std::int32_t n = 0; n < f.SetsuEnKouhoKazu; ++n) {
    const double v = figure(n);
    f.SettenKyori[n] = v;
    if (v < best_v) {
      best_v = v;
      best = n;
    }
  }
  return best;
}

// The centre of the circle through three points, false when they lie on one line.
inline bool circumcentre(Pt a, Pt b, Pt c, Pt& z) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (d == 0) return false;
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  z = {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
       (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
  return true;
}

// The candidate whose centre lies strictly nearest the centre of the circle through three pick
// points (slot 0 when they are on one line or nothing is within 1,000,000).
inline std::int32_t nearest_to_pick_circle(Form1& f, Pt q0, Pt q1, Pt q2) {
  Pt z;
  if (!circumcentre(q0, q1, q2, z)) return 0;
  return nearest_slot(f, 1000000, [&](std::int32_t n) { return dist(slot_centre(f, n), z); });
}

}  // namespace vn::circles
