// Small helpers the circle constructions share: the prompt, points and feet on picked lines,
// full-circle candidates and the usual default (the candidate whose tangent point lies
// nearest a pick point).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "state/form1.h"
#include "select/candidate_circles.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "model/line_intersections.h"
#include "kernel/intersect.h"
#include "kernel/measure.h"
#include "platform/controls.h"
#include "select/value_rows.h"

namespace vn::circles {

inline double dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline double dist2(Vec2 a, Vec2 b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
inline Vec2 centre_of(const Form1& f, std::int32_t c) { return {f.EnCX[c], f.EnCY[c]}; }

// The foot of p on the infinite line n (its first end at its stored direction) and the signed
// distance, positive on the right of the direction.
struct Foot {
  Vec2 p;
  double d = 0;
};
inline Foot foot_on(const Form1& f, std::int32_t n, Vec2 p) {
  const vn::Foot k = perpendicular_foot({f.SenX1[n], f.SenY1[n]}, Radians(f.SenKakudoArr[n]), p);
  return {k.point, -k.offset};
}

// A line's stored direction (degrees) brought within a half turn of its reduced direction
// `reduced` (reduce_to_half_turn): every digit kept, and the same ray named.
inline double unrounded_near(double stored, double reduced) {
  const double d = stored - reduced;
  return reduced + (d - 180 * std::round(d / 180));
}

// A full circle (the pen's start and end angle) appended as a candidate.
inline void add_circle(Form1& f, Vec2 c, double r) {
  SetsuEnKouhoTsuika(f, c.x, c.y, r, f.PenKaishiKaku, f.PenShuuryouKaku);
}
inline Vec2 slot_centre(const Form1& f, std::int32_t n) {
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

// The candidate whose centre lies strictly nearest the centre of the circle through three pick
// points (slot 0 when they are on one line or nothing is within 1,000,000).
inline std::int32_t nearest_to_pick_circle(Form1& f, Vec2 q0, Vec2 q1, Vec2 q2) {
  Vec2 z;
  if (!circumcentre(q0, q1, q2, z)) return 0;
  return nearest_slot(f, 1000000, [&](std::int32_t n) { return dist(slot_centre(f, n), z); });
}

}  // namespace vn::circles
