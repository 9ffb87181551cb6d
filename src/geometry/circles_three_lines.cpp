// Circles tangent to three picked lines.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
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
  return {psi, p.y - std::tan(Radians(psi)) * p.x};
}

bool meet(Form1& f, Vec2 p, double psi, Vec2 q, double chi, Vec2& out) {
  const auto [a1, b1] = through(p, psi);
  const auto [a2, b2] = through(q, chi);
  KoutenKakudoSeppen(f, a1, b1, a2, b2);
  if (f.PenCX == kKoutenNashi && f.PenCY == kKoutenNashi) return false;
  out = {f.PenCX, f.PenCY};
  return true;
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
    const double pairs[4][2] = {{b12, b23}, {b12, b23 + 90}, {b12 + 90, b23}, {b12 + 90, b23 - 90}};
    for (const auto& pr : pairs) {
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
