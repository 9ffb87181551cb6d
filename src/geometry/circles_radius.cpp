// Circles and arcs of a typed radius: through two marked points, through a marked point
// touching a picked line or circle, touching two picked lines, a line and a circle, or two
// circles.
#include <cmath>

#include "base/numeric.h"
#include "geometry/circles.h"
#include "geometry/circles_internal.h"
#include "interaction/value_focus.h"
#include "kernel/tangency.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "state/pen_set.h"

namespace vn {

namespace {

// The part of a drawing's size within which a line and a circle touch.
constexpr double kDrawnTouchSlack = 1e-9;

double dir_deg(Vec2 from, Vec2 to) { return SenKakudoSeppen(from.x, from.y, to.x, to.y).SenKakudo; }

void set_tangent(Form1& f, int k, std::int32_t slot, Vec2 t) {
  f.SettenX[k][slot] = t.x;
  f.SettenY[k][slot] = t.y;
}
Vec2 tangent(const Form1& f, int k, std::int32_t slot) {
  return {f.SettenX[k][slot], f.SettenY[k][slot]};
}

// Appends a full circle and its tangent point k = 0.
void add_with_tangent(Form1& f, Vec2 c, double r, Vec2 t) {
  const std::int32_t slot = f.SetsuEnKouhoKazu;
  if (!SetsuEnKouhoTsuika(f, c.x, c.y, r, f.PenKaishiKaku, f.PenShuuryouKaku)) return;
  set_tangent(f, 0, slot, t);
}

void clear_all(Form1& f) {
  BatuTenClear(f);
  EnhozonClear(f);
  SenhozonClear(f);
}

// The two arcs of centre c and radius r between the directions towards a and b.
void two_arcs(Form1& f, Vec2 c, double r, Vec2 a, Vec2 b) {
  const double da = dir_deg(c, a), db = dir_deg(c, b);
  SetsuEnKouhoTsuika(f, c.x, c.y, r, da, db);
  SetsuEnKouhoTsuika(f, c.x, c.y, r, db, da);
}

// Centres of radius r through markers 0 and 1; false when the points are too far apart for r.
bool two_point_centres(const Form1& f, double r, Vec2 (&c)[2], int& count) {
  const Vec2 p1 = marker(f, 0), p2 = marker(f, 1);
  const double h = circles::dist(p1, p2) / 2;
  if (r < h - 1e-6 || h == 0) return false;
  const Vec2 m{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
  if (r > h + 1e-6) {
    const double a = Radians(dir_deg(p1, p2));
    const double d = std::sqrt(r * r - h * h);
    c[0] = {m.x - d * std::sin(a), m.y + d * std::cos(a)};
    c[1] = {m.x + d * std::sin(a), m.y - d * std::cos(a)};
    count = 2;
  } else {
    c[0] = m;
    count = 1;
  }
  return true;
}

// Circles of radius r through marker 0 touching the first picked line; the default slot.
void TenSenRKeisan(Form1& f, double r) {
  f.PenR = r;
  const Vec2 p = marker(f, 0);
  const std::int32_t n = f.Senhozon[0];
  const Vec2 F = circles::foot_on(f, n, p).p;
  const double a = Radians(reduce_to_half_turn(f.SenKakudoArr[n]));
  const Vec2 u{std::cos(a), std::sin(a)}, w{-std::sin(a), std::cos(a)};
  const double s = (F.x - p.x) * w.x + (F.y - p.y) * w.y;
  const double v = s >= 0 ? s - r : s + r;
  const double D = r * r - v * v;
  if (D < 0) return;
  if (D == 0) {
    add_with_tangent(f, {p.x + v * w.x, p.y + v * w.y}, r, F);
  } else {
    for (const double t : {std::sqrt(D), -std::sqrt(D)}) {
      add_with_tangent(f, {p.x + t * u.x + v * w.x, p.y + t * u.y + v * w.y}, r,
                       {p.x + t * u.x + s * w.x, p.y + t * u.y + s * w.y});
    }
  }
  const Vec2 pick = line_pick(f, 0);
  f.SetsuEnKouhoNo = circles::nearest_slot(
      f, HUGE_VAL, [&](std::int32_t k) { return circles::dist2(tangent(f, 0, k), pick); });
}

bool lines_parallel(const Form1& f) {
  return reduce_to_half_turn(f.SenKakudoArr[f.Senhozon[0]]) ==
         reduce_to_half_turn(f.SenKakudoArr[f.Senhozon[1]]);
}

// The tangent point on the circle (c, R) of the candidate centred at x with radius r.
Vec2 circle_touch(Vec2 x, double r, Vec2 c, double R, double d) {
  const double k = (r > d && r > R) ? -R / d : R / d;
  return {c.x + k * (x.x - c.x), c.y + k * (x.y - c.y)};
}

// The default of the two-entity radius circles: the slot nearest both pick points.
void choose_by_two_picks(Form1& f, Vec2 q1, Vec2 q2) {
  f.SetsuEnKouhoNo = 0;
  if (f.SetsuEnKouhoKazu < 2) return;
  f.SetsuEnKouhoNo = circles::nearest_slot(f, 100000, [&](std::int32_t k) {
    return std::sqrt(circles::dist2(tangent(f, 0, k), q1) + circles::dist2(tangent(f, 1, k), q2));
  });
}

}  // namespace

// The candidates of radius r through the two marked points: `offer` adds those of one centre.
template <class Offer>
void two_point_candidates(Form1& f, double r, Offer offer) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  Vec2 c[2];
  int count = 0;
  if (!two_point_centres(f, r, c, count)) return;
  for (int k = 0; k < count; ++k) offer(c[k]);
  SetsuEnKouhoHyouji(f);
  clear_all(f);
}

void REnNiten(Form1& f, double r) {
  two_point_candidates(f, r, [&](Vec2 c) { circles::add_circle(f, c, r); });
}

void REnkoNiten(Form1& f, double r) {
  two_point_candidates(f, r, [&](Vec2 c) { two_arcs(f, c, r, marker(f, 0), marker(f, 1)); });
}

void REnTenSen(Form1& f, double r) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  TenSenRKeisan(f, r);
  SetsuEnKouhoHyouji(f);
  clear_all(f);
}

void REnkoTenSen(Form1& f, double r) {
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  TenSenRKeisan(f, r);
  if (f.SetsuEnKouhoKazu > 0) {
    const Vec2 x = circles::slot_centre(f, f.SetsuEnKouhoNo);
    const double rr = f.SetsuEnKouhoR[f.SetsuEnKouhoNo];
    SetsuEnKouhoClear(f);
    const Vec2 t = circles::foot_on(f, f.Senhozon[0], x).p;
    two_arcs(f, x, rr, marker(f, 0), t);
    SetsuEnKouhoHyouji(f);
  }
  clear_all(f);
}

void REnTenEn(Form1& f, double r) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  f.PenR = r;
  const Vec2 P = marker(f, 0);
  const std::int32_t n = f.Enhozon[0];
  const Vec2 C = circles::centre_of(f, n);
  const double R = f.EnR[n];
  const double p = circles::dist(P, C);
  if (p > 0) {
    const Vec2 u{(P.x - C.x) / p, (P.y - C.y) / p}, w{-u.y, u.x};
    auto family = [&](double x, double rho) {
      const double y2 = rho * rho - x * x;
      if (y2 < 0 || rho == 0) return;
      for (const double y : {std::sqrt(y2), -std::sqrt(y2)}) {
        const Vec2 X{C.x + x * u.x + y * w.x, C.y + x * u.y + y * w.y};
        add_with_tangent(f, X, r, {C.x + (X.x - C.x) * R / rho, C.y + (X.y - C.y) * R / rho});
      }
    };
    family((p * p + R * R + 2 * r * R) / (2 * p), R + r);
    // A circle of the picked circle's own radius touching it from inside would be that circle.
    if (R != r) family((p * p + R * R - 2 * r * R) / (2 * p), R - r);
    const Vec2 pick = circle_pick(f, 0);
    f.SetsuEnKouhoNo = circles::nearest_slot(
        f, 100000, [&](std::int32_t k) { return circles::dist2(tangent(f, 0, k), pick); });
  }
  SetsuEnKouhoHyouji(f);
  clear_all(f);
}

void SenSenRKeisan(Form1& f) {
  f.SetsuEnKouhoKazu = 0;
  const std::int32_t l1 = f.Senhozon[0], l2 = f.Senhozon[1];
  const double r = f.PenR;
  auto parallels = [&](std::int32_t n, double& first, double& second) {
    const double a = f.SenKakudoArr[n], b = f.SenSeppenArr[n];
    if (a == 90 || a == 270) {
      first = b - r;
      second = b + r;
    } else {
      const double c = std::fabs(std::cos(Radians(a)));
      first = b + r / c;
      second = b - r / c;
    }
  };
  double p11 = 0, p12 = 0, p21 = 0, p22 = 0;
  parallels(l1, p11, p12);
  parallels(l2, p21, p22);
  const double a1 = f.SenKakudoArr[l1], a2 = f.SenKakudoArr[l2];
  Vec2 q[4];
  const double pairs[4][2] = {{p11, p21}, {p11, p22}, {p12, p22}, {p12, p21}};
  for (int i = 0; i < 4; ++i) {
    KoutenKakudoSeppen(f, a1, pairs[i][0], a2, pairs[i][1]);
    q[i] = {f.PenCX, f.PenCY};
  }
  SensenKoutenKeisan(f, l1, l2);
  const Vec2 k{f.PenCX, f.PenCY};
  const double t1 = dir_deg(k, line_pick(f, 0)), t2 = dir_deg(k, line_pick(f, 1));
  const double lo = std::fmin(t1, t2), hi = std::fmax(t1, t2);
  Vec2 chosen = k;
  for (const Vec2& c : q) {
    const double phi = dir_deg(k, c);
    const bool in = hi > lo + 180 ? (phi > hi || phi < lo) : (lo < phi && phi < hi);
    if (in) {
      chosen = c;
      break;
    }
  }
  f.PenX1 = k.x;
  f.PenY1 = k.y;
  f.PenCX = chosen.x;
  f.PenCY = chosen.y;
}

void REnNisen(Form1& f, double r) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  f.PenR = r;
  const bool parallel = lines_parallel(f);
  if (!parallel) SenSenRKeisan(f);
  SenhozonClear(f);
  EnhozonClear(f);
  if (!parallel) {
    f.PenR = r;
    EnStock(f);
  }
  TextrSet(f);
}

void REnkoNisen(Form1& f, double r) {
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  f.PenR = r;
  if (!lines_parallel(f)) {
    SenSenRKeisan(f);
    const Vec2 x{f.PenCX, f.PenCY};
    const Vec2 f1 = circles::foot_on(f, f.Senhozon[0], x).p;
    const Vec2 f2 = circles::foot_on(f, f.Senhozon[1], x).p;
    SetsuEnKouhoClear(f);
    two_arcs(f, x, r, f1, f2);
    SetsuEnKouhoHyouji(f);
  }
  SenhozonClear(f);
  EnhozonClear(f);
  TextrSet(f);
}

void ensenrkeisan(Form1& f) {
  f.SetsuEnKouhoKazu = 0;
  const std::int32_t n = f.Senhozon[0], c = f.Enhozon[0];
  const Vec2 C = circles::centre_of(f, c);
  const double R = f.EnR[c], r = f.PenR;
  double a = Atn2(f.SenY2[n] - f.SenY1[n], f.SenX2[n] - f.SenX1[n]);
  double s = (f.SenX1[n] - C.x) * -std::sin(a) + (f.SenY1[n] - C.y) * std::cos(a);
  if (s < 0) {
    a += kPi;
    s = std::fabs(s);
  }
  const Vec2 u{std::cos(a), std::sin(a)}, w{-std::sin(a), std::cos(a)};
  f.PenX1 = C.x;
  f.PenY1 = C.y;
  const double cases[4][2] = {
      {s - r, R + r}, {s + r, R + r}, {s + r, std::fabs(R - r)}, {s - r, std::fabs(R - r)}};
  // A line that touches the circle gives touching cases whose discriminant rounding may leave
  // on either side of 0: within the rounding of the data they are one circle. The data are a
  // drawing's, which may have come through a file or a box of a dozen digits, so the touch is
  // judged at a billionth of the drawing's size (both ends of the line, the circle, the radius):
  // far above the rounding of any construction, far below a distance a shop could cut.
  const double tol = kDrawnTouchSlack * data_scale({f.SenX1[n], f.SenY1[n], f.SenX2[n],
                                                    f.SenY2[n], C.x, C.y, s, R, r});
  for (const auto& cs : cases) {
    const double v = cs[0], rho = cs[1];
    const bool touching = std::fabs(std::fabs(v) - rho) <= tol;
    const double D = touching ? 0 : rho * rho - v * v;
    if (D < 0) continue;
    const double ts[2] = {std::sqrt(D), -std::sqrt(D)};
    for (int i = 0; i < (D > 0 ? 2 : 1); ++i) {
      const double t = ts[i];
      const Vec2 X{C.x + t * u.x + v * w.x, C.y + t * u.y + v * w.y};
      const double d = circles::dist(X, C);
      // A candidate concentric with the circle has no tangent point on it: left out.
      if (d == 0) continue;
      const std::int32_t slot = f.SetsuEnKouhoKazu;
      if (!SetsuEnKouhoTsuika(f, X.x, X.y, r, 0, 360)) return;
      set_tangent(f, 0, slot, {C.x + t * u.x + s * w.x, C.y + t * u.y + s * w.y});
      set_tangent(f, 1, slot, circle_touch(X, r, C, R, d));
      f.PenX2 = X.x;
      f.PenY2 = X.y;
    }
  }
}

void EnEnRKeisan(Form1& f, double r) {
  f.SetsuEnKouhoKazu = 0;
  const std::int32_t c1 = f.Enhozon[0], c2 = f.Enhozon[1];
  const Vec2 C1 = circles::centre_of(f, c1), C2 = circles::centre_of(f, c2);
  const double R1 = f.EnR[c1], R2 = f.EnR[c2];
  set_pen_line(f, C1.x, C1.y, C2.x, C2.y);
  const double a = Radians(dir_deg(C1, C2));
  const Vec2 u{std::cos(a), std::sin(a)}, w{-std::sin(a), std::cos(a)};
  const double D = (C2.x - C1.x) * u.x + (C2.y - C1.y) * u.y;
  if (D == 0) return;
  const double cases[4][2] = {{R1 + r, R2 + r},
                              {R1 + r, std::fabs(R2 - r)},
                              {std::fabs(R1 - r), R2 + r},
                              {std::fabs(R1 - r), std::fabs(R2 - r)}};
  for (const auto& cs : cases) {
    const double x = (D * D + cs[0] * cs[0] - cs[1] * cs[1]) / (2 * D);
    const double y2 = cs[0] * cs[0] - x * x;
    // The two centres merge only where the circles of centres touch, within the rounding of
    // the data; a pair a hundredth apart is two circles.
    const double tol = touch_tolerance(data_scale({C1.x, C1.y, C2.x, C2.y, D, cs[0], cs[1]}));
    const bool touching =
        std::fabs(D - (cs[0] + cs[1])) <= tol || std::fabs(D - std::fabs(cs[0] - cs[1])) <= tol;
    if (y2 < 0 && !touching) continue;
    const int count = touching || y2 == 0 ? 1 : 2;
    for (int i = 0; i < count; ++i) {
      const double y = count == 1 ? 0 : (i == 0 ? std::sqrt(y2) : -std::sqrt(y2));
      const Vec2 X{C1.x + x * u.x + y * w.x, C1.y + x * u.y + y * w.y};
      const std::int32_t slot = f.SetsuEnKouhoKazu;
      if (!SetsuEnKouhoTsuika(f, X.x, X.y, r, 0, 360)) return;
      // A candidate concentric with a picked circle keeps the previous tangent point there.
      const double d1 = circles::dist(X, C1), d2 = circles::dist(X, C2);
      if (d1 > 0) set_tangent(f, 0, slot, circle_touch(X, r, C1, R1, d1));
      if (d2 > 0) set_tangent(f, 1, slot, circle_touch(X, r, C2, R2, d2));
    }
  }
}

void REnSenEn(Form1& f, double r) {
  Joutai3Kakutei(f);
  f.PenR = r;
  ensenrkeisan(f);
  choose_by_two_picks(f, line_pick(f, 0), circle_pick(f, 0));
  SetsuEnKouhoHyouji(f);
  SenhozonClear(f);
  EnhozonClear(f);
  TextrSet(f);
}

void REnNien(Form1& f, double r) {
  Joutai3Kakutei(f);
  f.PenR = r;
  EnEnRKeisan(f, r);
  choose_by_two_picks(f, circle_pick(f, 0), circle_pick(f, 1));
  SetsuEnKouhoHyouji(f);
  EnhozonClear(f);
  SenhozonClear(f);
  TextrSet(f);
}

}  // namespace vn
