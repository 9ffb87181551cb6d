// Circles tangent to three picked lines.
#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/circles.h"
#include "geometry/circles_internal.h"
#include "kernel/tangency.h"
#include "model/construction.h"
#include "model/stores.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

// The bisector through p at angle psi as angle and intercept for KoutenKakudoSeppen.
std::pair<double, double> through(Vec2 p, double psi) {
  // A vertical bisector passes through its own point.
  if (std::fabs(psi - 90) < 1e-6 || std::fabs(psi - 270) < 1e-6) return {90, p.x};
  return {psi, p.y - std::tan(sakuzu_rad(psi)) * p.x};
}

bool meet(Form1& f, Vec2 p, double psi, Vec2 q, double chi, Vec2& out) {
  const auto [a1, b1] = through(p, psi);
  const auto [a2, b2] = through(q, chi);
  KoutenKakudoSeppen(f, a1, b1, a2, b2);
  if (f.PenCX == kKoutenNashi && f.PenCY == kKoutenNashi) return false;
  out = {f.PenCX, f.PenCY};
  return true;
}

// Where the lines through the stored ends of lines i and j meet, from their ends alone (not
// from slopes and intercepts, which an upright line spoils); false for parallel lines.
bool ends_meet(const Form1& f, std::int32_t i, std::int32_t j, Vec2& out) {
  const Vec2 a{f.SenX1[i], f.SenY1[i]}, d{f.SenX2[i] - a.x, f.SenY2[i] - a.y};
  const Vec2 b{f.SenX1[j], f.SenY1[j]}, e{f.SenX2[j] - b.x, f.SenY2[j] - b.y};
  const double den = cross(d, e);
  if (den == 0) return false;
  const double t = cross(b - a, e) / den;
  out = {a.x + t * d.x, a.y + t * d.y};
  return true;
}

// How far p lies from the line through the stored ends of line i.
double off_line(const Form1& f, std::int32_t i, Vec2 p) {
  const Vec2 a{f.SenX1[i], f.SenY1[i]}, d{f.SenX2[i] - a.x, f.SenY2[i] - a.y};
  const double len = length(d);
  return len > 0 ? std::fabs(cross(d, p - a)) / len : distance(a, p);
}

// The feet of the centre on the three lines as the tangent points of slot k.
void SansenSettenSet(Form1& f, const std::int32_t (&lines)[3], std::int32_t k, Vec2 c) {
  for (int j = 0; j < 3; ++j) {
    const auto ft = circles::foot_on(f, lines[j], c);
    f.SettenX[j][k] = ft.p.x;
    f.SettenY[j][k] = ft.p.y;
  }
}

}  // namespace

void SetsuEnSansen(Form1& f) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  std::int32_t L[3] = {f.Senhozon[0], f.Senhozon[1], f.Senhozon[2]};
  const double t1 = reduce_to_half_turn(f.SenKakudoArr[L[0]]);
  const double t2 = reduce_to_half_turn(f.SenKakudoArr[L[1]]);
  const double t3 = reduce_to_half_turn(f.SenKakudoArr[L[2]]);
  if (t1 == t2 && t2 == t3) {
    SenhozonClear(f);
    return;
  }
  if (t1 != t2 && t2 != t3 && t1 != t3) {
    SensenKoutenKeisan(f, L[0], L[1]);
    const Vec2 p12{f.PenCX, f.PenCY};
    SensenKoutenKeisan(f, L[1], L[2]);
    const Vec2 p23{f.PenCX, f.PenCY};
    // The bisectors follow the lines' own directions; the reduced angles only tell parallel
    // lines apart, and their rounding would tilt the bisectors off the lines' true ones.
    const double u1 = circles::unrounded_near(f.SenKakudoArr[L[0]], t1);
    const double u2 = circles::unrounded_near(f.SenKakudoArr[L[1]], t2);
    const double u3 = circles::unrounded_near(f.SenKakudoArr[L[2]], t3);
    const double b12 = (u1 + u2) / 2, b23 = (u2 + u3) / 2;
    // Lines through one point have no triangle: the four centres fall on that point with radii
    // of rounding size, and none is offered.
    double size = data_scale({p12.x, p12.y, p23.x, p23.y});
    for (const std::int32_t l : L) size = std::max(size, data_scale({f.SenX1[l], f.SenY1[l]}));
    const double tiny = touch_tolerance(size);
    // Whether the three meet in one point, judged from the lines' ends: the centres the
    // bisectors give then carry their rounding as radii, which may exceed `tiny`.
    Vec2 e12, e23;
    bool one_point = false;
    if (ends_meet(f, L[0], L[1], e12) && ends_meet(f, L[1], L[2], e23)) {
      const double at = touch_tolerance(data_scale({size, e12.x, e12.y, e23.x, e23.y}));
      one_point = off_line(f, L[2], e12) <= at || off_line(f, L[0], e23) <= at;
    }
    const double pairs[4][2] = {{b12, b23}, {b12, b23 + 90}, {b12 + 90, b23}, {b12 + 90, b23 - 90}};
    for (const auto& pr : pairs) {
      if (one_point) break;
      Vec2 c;
      if (!meet(f, p12, pr[0], p23, pr[1], c)) continue;
      const double r = std::fabs(circles::foot_on(f, L[0], c).d);
      if (r <= tiny) continue;
      const std::int32_t k = f.SetsuEnKouhoKazu;
      if (!SetsuEnKouhoTsuika(f, c.x, c.y, r, f.PenKaishiKaku, f.PenShuuryouKaku)) continue;
      SansenSettenSet(f, L, k, c);
    }
    f.SetsuEnKouhoNo = circles::nearest_slot(f, 1000000, [&](std::int32_t k) {
      double sum = 0;
      for (int j = 0; j < 3; ++j) {
        sum += std::trunc(circles::dist2({f.SettenX[j][k], f.SettenY[j][k]}, line_pick(f, j)));
      }
      return sum;
    });
    SetsuEnKouhoHyouji(f);
    EnhozonClear(f);
    SenhozonClear(f);
    return;
  }
  // Two parallel: L1 becomes the line crossing the other two.
  if (t2 == t1) std::swap(L[0], L[2]);
  else if (t3 == t1) std::swap(L[0], L[1]);
  SensenKoutenKeisan(f, L[0], L[1]);
  const Vec2 p12{f.PenCX, f.PenCY};
  SensenKoutenKeisan(f, L[0], L[2]);
  const Vec2 p13{f.PenCX, f.PenCY};
  const double a1 = f.SenKakudoArr[L[0]], a2 = f.SenKakudoArr[L[1]];
  const double phi = (a1 + a2) / 2, psi = (a1 + 180 + a2) / 2;
  Vec2 A, B;
  const bool has_a = meet(f, p12, phi, p13, psi, A);
  const bool has_b = meet(f, p12, psi, p13, phi, B);
  if (has_a || has_b) {
    auto sum = [&](Vec2 c) {
      return circles::dist2(c, line_pick(f, 0)) + circles::dist2(c, line_pick(f, 1));
    };
    const Vec2 c = !has_a || (has_b && sum(B) < sum(A)) ? B : A;
    SansenSettenSet(f, L, 0, c);
    f.PenCX = c.x;
    f.PenCY = c.y;
    f.PenR = std::fabs(circles::foot_on(f, L[0], c).d);
    EnStock(f);
  }
  EnhozonClear(f);
  SenhozonClear(f);
}

}  // namespace vn
