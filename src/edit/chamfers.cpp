// Chamfer, notch and lap corners: the entities are cut back from their intersection and the
// corner closed by a line, two lines or an arc about the corner.
#include <cmath>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "kernel/shapes.h"
#include "select/intersections.h"
#include "edit/corner_pieces.h"
#include "edit/corners.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

// Line n cut back by d from the corner p on the side of its pick; the cut point is returned.
Vec2 cut_back_line(Form1& f, std::int32_t n, Vec2 pick, Vec2 p, double d) {
  const Vec2 e = kept_end(f, n, pick, p);
  const double len = distance(p, e);
  Vec2 c = p;
  if (len > 0) c = {p.x + d * (e.x - p.x) / len, p.y + d * (e.y - p.y) / len};
  store_line_piece(f, n, c, e);
  return c;
}

// Circle c cut back by the angle delta (degrees) from the corner p towards its pick; the cut
// point is returned.
Vec2 cut_back_circle(Form1& f, std::int32_t c, Vec2 pick, Vec2 p, double delta) {
  const Vec2 centre = circle_centre(f, c);
  const double ap = direction_deg(centre, p);
  const double ak = direction_deg(centre, pick);
  double a = ap;
  store_arc_side(f, c, ap - ak, ap - delta, ap + delta, &a);
  return point_at(centre, f.EnR[c], a);
}

// The chord angle of a lap corner: the cut lies |r| from the corner, on a circle of radius big.
double lap_angle(double r, double big) {
  const double h = std::fabs(r) / 2;
  const double k = big * big - h * h;
  if (k <= 0) return 180;  // the cut opposite the corner
  return Degrees(2 * std::atan(h / std::sqrt(k)));
}

// A side cut back from the corner p by the length d: a line along itself, a circle by the arc
// of that length.
Vec2 cut_back(Form1& f, const CornerSide& s, Vec2 p, double d) {
  if (!s.circle) return cut_back_line(f, s.n, s.pick, p, d);
  return cut_back_circle(f, s.n, s.pick, p, DegreesOfArcLength(d, f.EnR[s.n], kPi));
}

// A side cut back for a lap of radius r about the corner p: a line by r, a circle by the chord r.
Vec2 lap_back(Form1& f, const CornerSide& s, Vec2 p, double r) {
  if (!s.circle) return cut_back_line(f, s.n, s.pick, p, r);
  return cut_back_circle(f, s.n, s.pick, p, lap_angle(r, f.EnR[s.n]));
}

// The cut points of both sides and the corner, for the closing line or arc and for callers.
void set_cuts(Form1& f, Vec2 k1, Vec2 k2, Vec2 p) {
  f.KiriTen1X = k1.x;
  f.KiriTen1Y = k1.y;
  f.KiriTen2X = k2.x;
  f.KiriTen2Y = k2.y;
  f.TenKensakuX[0] = p.x;
  f.TenKensakuY[0] = p.y;
}

// The corner taken (take_corner) and both sides cut back from it by d1 and d2 with `back`;
// the cut points are recorded and returned.
struct Cuts {
  Vec2 k1, k2;
};
Cuts cut_both_back(Form1& f, bool with_line, const CornerSide& s1, double d1,
                   const CornerSide& s2, double d2,
                   Vec2 (*back)(Form1&, const CornerSide&, Vec2, double)) {
  const Vec2 p = take_corner(f, with_line);
  const Vec2 k1 = back(f, s1, p, d1);
  const Vec2 k2 = back(f, s2, p, d2);
  set_cuts(f, k1, k2, p);
  return {k1, k2};
}


}  // namespace

void SenSenKiritsume(Form1& f) {
  const Vec2 p = found_point(f, 0);
  const double x = BoxNumber(f.Textx), y = BoxNumber(f.Texty);
  blank_picked_lines(f);
  const Vec2 c1 = cut_back(f, line_side(f.Senhozon[0], line_pick(f, 0)), p, x);
  const Vec2 c2 = cut_back(f, line_side(f.Senhozon[1], line_pick(f, 1)), p, y);
  set_cuts(f, c1, c2, p);
}

void SenSenMentori(Form1& f) {
  if (!lines_cross(f, f.Senhozon[0], f.Senhozon[1])) return;
  SenSenKiritsume(f);
  if (BoxNumber(f.Textx) == 0 || BoxNumber(f.Texty) == 0) return;
  store_closing_line(f, {f.KiriTen1X, f.KiriTen1Y}, {f.KiriTen2X, f.KiriTen2Y});
}

void SenSenKakugiri(Form1& f) {
  const std::int32_t l1 = f.Senhozon[0], l2 = f.Senhozon[1];
  if (!lines_cross(f, l1, l2)) return;
  SenSenKiritsume(f);
  if (BoxNumber(f.Textx) == 0 || BoxNumber(f.Texty) == 0) return;
  // Each notch side runs through its cut point perpendicular to the line it starts on.
  auto side = [&](std::int32_t n, Vec2 c, double& a, double& b) {
    a = std::fmod(f.SenKakudoArr[n] + 90, 180.0);
    b = a == 90 ? c.x : c.y - std::tan(Radians(a)) * c.x;
  };
  const Vec2 k1{f.KiriTen1X, f.KiriTen1Y}, k2{f.KiriTen2X, f.KiriTen2Y};
  double a1, b1, a2, b2;
  side(l1, k1, a1, b1);
  side(l2, k2, a2, b2);
  Vec2 r;
  if (!lines_meet(a1, b1, a2, b2, r)) return;
  store_closing_line(f, k1, r);
  store_closing_line(f, k2, r);
}

void SenEnMentori(Form1& f) {
  const double x = BoxNumber(f.Textx), y = BoxNumber(f.Texty);
  const double dc = f.MentoriEnSaki ? x : y;
  const double dl = f.MentoriEnSaki ? y : x;
  const std::int32_t l = f.Senhozon[0], c = f.Enhozon[0];
  if (!line_circle_cross(f, l, c)) return;
  const Cuts k = cut_both_back(f, true, line_side(l, line_pick(f, 0)), dl,
                               circle_side(c, circle_pick(f, 0)), dc, cut_back);
  if (x != 0 || y != 0) store_closing_line(f, k.k1, k.k2);
}

void EnEnMentori(Form1& f) {
  const double x = BoxNumber(f.Textx), y = BoxNumber(f.Texty);
  const std::int32_t c1 = f.Enhozon[0], c2 = f.Enhozon[1];
  const bool too_long = y > kPi * f.EnR[c2] || x > kPi * f.EnR[c1];
  if (!crossing_or_clear(f, EnEnKoutenSet, c1, c2, true, true, too_long)) return;
  const Cuts k = cut_both_back(f, false, circle_side(c1, circle_pick(f, 0)), x,
                               circle_side(c2, circle_pick(f, 1)), y, cut_back);
  if (x != 0 || y != 0) store_closing_line(f, k.k1, k.k2);
}

void ShikarapEnkoStock(Form1& f) {
  const double r = BoxNumber(f.Textr);
  if (r == 0) return;
  const Vec2 p = found_point(f, 0);
  const double a1 = direction_deg(p, {f.KiriTen1X, f.KiriTen1Y});
  const double a2 = direction_deg(p, {f.KiriTen2X, f.KiriTen2Y});
  double start, end;
  // Cut points in one or opposite directions: no defined arc.
  if (!arc_by_turn(a2 - a1, 180, a1, a2, start, end)) return;
  if (r < 0) std::swap(start, end);
  store_added_arc(f, p, std::fabs(r), start, end);
}

void SenSenShikarap(Form1& f) {
  if (!lines_cross(f, f.Senhozon[0], f.Senhozon[1])) return;
  const std::string r = FormatGeneral(std::fabs(BoxNumber(f.Textr)));
  f.Textx->SetText(r);
  f.Texty->SetText(r);
  SenSenKiritsume(f);
  ShikarapEnkoStock(f);
}

void SenEnShikarap(Form1& f) {
  const double r = std::fabs(BoxNumber(f.Textr));
  const std::int32_t l = f.Senhozon[0], c = f.Enhozon[0];
  if (!crossing_or_clear(f, SenEnKouten, l, c, true, true, r > 2 * f.EnR[c])) return;
  cut_both_back(f, true, line_side(l, line_pick(f, 0)), r, circle_side(c, circle_pick(f, 0)), r,
                lap_back);
  ShikarapEnkoStock(f);
}

void EnEnShikarap(Form1& f) {
  const double r = std::fabs(BoxNumber(f.Textr));
  const std::int32_t c1 = f.Enhozon[0], c2 = f.Enhozon[1];
  const bool too_wide = r > 2 * f.EnR[c2] || r > 2 * f.EnR[c1];
  if (!crossing_or_clear(f, EnEnKoutenSet, c1, c2, true, true, too_wide)) return;
  cut_both_back(f, false, circle_side(c1, circle_pick(f, 0)), r,
                circle_side(c2, circle_pick(f, 1)), r, lap_back);
  ShikarapEnkoStock(f);
}

}  // namespace vn
