// Circles and arcs through the two marked points that touch a picked line or circle.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "geometry/circles.h"
#include "geometry/circles_internal.h"
#include "select/value_rows.h"
#include "interaction/value_focus.h"
#include "model/geometry.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"

namespace vn {

namespace {

// The roots of A r^2 + B r + C = 0 as the two-point solvers take them: none for a negative
// discriminant, the single -C/B when A is 0 (kept whatever its sign when `linear_any_sign`),
// otherwise the positive ones, (-B + sqrt D) / 2A first.
template <class Store>
void radius_roots(double A, double B, double C, bool linear_any_sign, Store store) {
  const double D = B * B - 4 * A * C;
  if (D < 0) return;
  if (A == 0) {
    if (B == 0) return;
    const double r = -C / B;
    if (linear_any_sign || r > 0) store(r);
    return;
  }
  const double r1 = (-B + std::sqrt(D)) / (2 * A);
  const double r2 = (-B - std::sqrt(D)) / (2 * A);
  if (r1 > 0) store(r1);
  if (r2 > 0) store(r2);
}

// The bisector of the chord runs parallel to the line: the centres lie on it at +-h from the
// chord's midpoint m, with the radius the distance r of m from the line.
void parallel_bisector(Form1& f, Vec2 m, Vec2 along, double r, double half_chord) {
  const double h2 = r * r - half_chord * half_chord;
  if (h2 < 0 || !(r > 0)) return;
  const double h = std::sqrt(h2);
  circles::add_circle(f, {m.x + h * along.x, m.y + h * along.y}, r);
  circles::add_circle(f, {m.x - h * along.x, m.y - h * along.y}, r);
}

void NitenSenKeisan(Form1& f) {
  const Vec2 p1 = marker(f, 0), p2 = marker(f, 1);
  const std::int32_t n = f.Senhozon[0];
  const double th = f.SenKakudoArr[n], b = f.SenSeppenArr[n];
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  const double half_chord = circles::dist(p1, p2) / 2;
  const Vec2 mid{(x1 + x2) / 2, (y1 + y2) / 2};
  auto store_at = [&](Vec2 t, Vec2 d) {
    const double A = d.x * d.x + d.y * d.y - 1;
    const double B = 2 * (d.x * (t.x - x1) + d.y * (t.y - y1));
    const double C = circles::dist2(t, p1);
    radius_roots(A, B, C, true, [&](double r) {
      circles::add_circle(f, {t.x + r * d.x, t.y + r * d.y}, r);
    });
  };
  if (th == 90 || th == 270) {
    // The side of the first point, or of the second when the first lies on the line.
    int s = Sign(x1 - b);
    if (s == 0) s = Sign(x2 - b);
    if (s == 0) return;
    if (y1 == y2) {
      const double cx = (x1 + x2) / 2;
      parallel_bisector(f, {cx, y1}, {0, 1}, std::fabs(b - cx), half_chord);
      return;
    }
    const double k = s * (x2 - x1) / (y1 - y2);
    const double ty = (2 * b * (x2 - x1) + x1 * x1 - x2 * x2 + y1 * y1 - y2 * y2) / (2 * (y1 - y2));
    store_at({b, ty}, {static_cast<double>(s), k});
    return;
  }
  if (x1 == x2 && y1 == y2) return;
  const double m = std::tan(Radians(th));
  const double c = std::fabs(std::cos(Radians(th)));
  int sg = Sign(y1 - (b + m * x1));
  if (sg == 0) sg = Sign(y2 - (b + m * x2));
  if (sg == 0) return;  // both points on the line
  const double dist_mid = std::fabs(mid.y - b - m * mid.x) * c;
  if (y1 == y2) {
    store_at({mid.x, b + m * mid.x}, {0, sg / c});
    return;
  }
  if (x1 == x2) {
    if (m == 0) {
      parallel_bisector(f, mid, {1, 0}, dist_mid, half_chord);
      return;
    }
    store_at({(mid.y - b) / m, mid.y}, {-sg / (m * c), 0});
    return;
  }
  const double K = (y1 - y2) / (x2 - x1);
  const double X0 = (x2 * x2 - x1 * x1 + y2 * y2 - y1 * y1) / (2 * (x2 - x1));
  const double q = 1 - m * K;
  if (std::fabs(q) < 1e-12) {
    const double len = std::hypot(K, 1.0);
    parallel_bisector(f, mid, {K / len, 1 / len}, dist_mid, half_chord);
    return;
  }
  store_at({(X0 + K * b) / q, (b + m * X0) / q}, {sg * K / (c * q), sg / (c * q)});
}

void NitenEnKeisan(Form1& f) {
  f.SetsuEnKouhoKazu = 0;
  const Vec2 a = marker(f, 0), b = marker(f, 1);
  const std::int32_t n = f.Enhozon[0];
  const Vec2 o = circles::centre_of(f, n);
  const double R = f.EnR[n];
  const double delta = (b.x - a.x) * (a.y - o.y) - (b.y - a.y) * (a.x - o.x);
  if (delta == 0) return;
  const double E1 = (b.x * b.x - a.x * a.x + b.y * b.y - a.y * a.y) / 2;
  const double E2 = (R * R - o.x * o.x - o.y * o.y + a.x * a.x + a.y * a.y) / 2;
  const Vec2 x0{(E1 * (a.y - o.y) - E2 * (b.y - a.y)) / delta,
                ((b.x - a.x) * E2 - (a.x - o.x) * E1) / delta};
  for (const int s : {1, -1}) {
    const Vec2 u{s * R * -(b.y - a.y) / delta, s * R * (b.x - a.x) / delta};
    const double A = u.x * u.x + u.y * u.y - 1;
    const double B = 2 * ((x0.x - o.x) * u.x + (x0.y - o.y) * u.y - s * R);
    const double C = circles::dist2(x0, o) - R * R;
    radius_roots(A, B, C, s == 1, [&](double r) {
      circles::add_circle(f, {x0.x + r * u.x, x0.y + r * u.y}, r);
    });
  }
}

// The point where the candidate (q, r) touches circle n.
Vec2 EnSettenKeisan(const Form1& f, Vec2 q, double r, std::int32_t n) {
  const Vec2 o = circles::centre_of(f, n);
  const double L = circles::dist(o, q);
  if (L == 0) return q;
  const double k = (L > f.EnR[n] ? r : -r) / L;
  return {q.x + k * (o.x - q.x), q.y + k * (o.y - q.y)};
}

Vec2 line_tangent(const Form1& f, std::int32_t n) {
  return circles::foot_on(f, f.Senhozon[0], circles::slot_centre(f, n)).p;
}
Vec2 circle_tangent(const Form1& f, std::int32_t n) {
  return EnSettenKeisan(f, circles::slot_centre(f, n), f.SetsuEnKouhoR[n], f.Enhozon[0]);
}

// The slot whose tangent point lies nearest the pick point.
template <class Tangent>
std::int32_t nearest_tangent(Form1& f, Vec2 pick, Tangent tangent) {
  return circles::nearest_slot(f, 999999,
                               [&](std::int32_t n) { return circles::dist(tangent(f, n), pick); });
}

void choose_and_show(Form1& f, Vec2 pick, Vec2 (*tangent)(const Form1&, std::int32_t)) {
  f.SetsuEnKouhoNo = 0;
  if (f.SetsuEnKouhoKazu >= 2) f.SetsuEnKouhoNo = nearest_tangent(f, pick, tangent);
  SetsuEnKouhoHyouji(f);
}

// The three arcs of the circle (PenCX, PenCY, PenR) into which markers 0, 1 and the tangent
// point t divide it.
void SetsuEnkoSantenKouho(Form1& f, Vec2 t) {
  const Vec2 c{f.PenCX, f.PenCY};
  const double r = f.PenR;
  auto dir = [&](Vec2 p) { return SenKakudoSeppen(c.x, c.y, p.x, p.y).SenKakudo; };
  double a1 = dir(marker(f, 0)), a2 = dir(marker(f, 1)), a3 = dir(t);
  if (a1 > a2) std::swap(a1, a2);
  if (a1 > a3) std::swap(a1, a3);
  if (a2 > a3) std::swap(a2, a3);
  SetsuEnKouhoTsuika(f, c.x, c.y, r, a1, a3);
  SetsuEnKouhoTsuika(f, c.x, c.y, r, a2, a1);
  SetsuEnKouhoTsuika(f, c.x, c.y, r, a3, a2);
  f.SetsuEnKouhoNo = 0;
  SetsuEnKouhoHyouji(f);
}

// The arc form: the circle whose tangent point is nearest the pick point, divided into three.
bool arcs_of_nearest(Form1& f, Vec2 pick, Vec2 (*tangent)(const Form1&, std::int32_t), bool line) {
  if (f.SetsuEnKouhoKazu == 0) return false;
  const std::int32_t n = nearest_tangent(f, pick, tangent);
  const Vec2 t = tangent(f, n);
  f.PenCX = f.SetsuEnKouhoX[n];
  f.PenCY = f.SetsuEnKouhoY[n];
  f.PenR = line ? std::fabs(circles::foot_on(f, f.Senhozon[0], {f.PenCX, f.PenCY}).d)
                : f.SetsuEnKouhoR[n];
  SetsuEnKouhoClear(f);
  SetsuEnkoSantenKouho(f, t);
  return true;
}

}  // namespace

namespace {

// The earlier results settled and the candidates computed afresh.
void fresh_candidates(Form1& f, void (*compute)(Form1&)) {
  Joutai3Kakutei(f);
  f.SetsuEnKouhoKazu = 0;
  compute(f);
}

// The circles through the two markers touching the picked line or circle: the one touching
// nearest the pick shown, the message given, then the markers and the pick list cleared in the
// order the caller names, and the focus put on the x box.
void two_point_circles(Form1& f, void (*compute)(Form1&), Vec2 pick,
                       Vec2 (*tangent)(const Form1&, std::int32_t), const char* message,
                       void (*clear_first)(Form1&), void (*clear_second)(Form1&)) {
  fresh_candidates(f, compute);
  choose_and_show(f, pick, tangent);
  value_keys::prompt(f, message);
  clear_first(f);
  clear_second(f);
  TextxSet(f);
}

}  // namespace

void SetsuEnNitenSen(Form1& f) {
  two_point_circles(f, NitenSenKeisan, line_pick(f, 0), line_tangent,
                    "二点と接線の円を描いた。シフトキーで円を選択せよ。", BatuTenClear,
                    SenhozonClear);
}

void SetsuEnNitenEn(Form1& f) {
  two_point_circles(f, NitenEnKeisan, circle_pick(f, 0), circle_tangent,
                    "二点と接円の円を描いた。シフトキーで円を選択せよ。", EnhozonClear,
                    BatuTenClear);
}

void SetsuEnkoNitenSen(Form1& f) {
  fresh_candidates(f, NitenSenKeisan);
  if (!arcs_of_nearest(f, line_pick(f, 0), line_tangent, true)) {
    SenhozonClear(f);
    BatuTenClear(f);
    return;
  }
  SenhozonClear(f);
  TextxSet(f);
}

void SetsuEnkoNitenEn(Form1& f) {
  fresh_candidates(f, NitenEnKeisan);
  const bool found = arcs_of_nearest(f, circle_pick(f, 0), circle_tangent, false);
  EnhozonClear(f);
  BatuTenClear(f);
  if (found) TextxSet(f);
}

}  // namespace vn
