#include "edit/corner_pieces.h"

#include <cmath>

#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "select/segment_store.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "model/redraw_mark_sets.h"
#include "select/intersections.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "platform/controls.h"

namespace vn {

double direction_deg(Vec2 a, Vec2 b) { return SenKakudoSeppen(a.x, a.y, b.x, b.y).SenKakudo; }

Vec2 line_end1(const Form1& f, std::int32_t n) { return {f.SenX1[n], f.SenY1[n]}; }
Vec2 line_end2(const Form1& f, std::int32_t n) { return {f.SenX2[n], f.SenY2[n]}; }
Vec2 circle_centre(const Form1& f, std::int32_t c) { return {f.EnCX[c], f.EnCY[c]}; }

Vec2 kept_end(const Form1& f, std::int32_t n, Vec2 p, Vec2 x) {
  const Vec2 e1 = line_end1(f, n);
  const double dpe = distance(p, e1);
  const double dxe = distance(x, e1);
  const double dpx = distance(p, x);
  if (dpe < dxe && dpx < dxe) return e1;
  return line_end2(f, n);
}

namespace {

std::int32_t store_line(Form1& f, Vec2 a, Vec2 b) {
  const std::int32_t before = f.SenSaigo;
  set_pen_line(f, a.x, a.y, b.x, b.y);
  SenbunStock(f);
  return f.SenSaigo > before ? f.StockNo : 0;
}

std::int32_t store_arc(Form1& f, Vec2 c, double r, double start, double end) {
  const std::int32_t before = f.EnSaigo;
  set_pen_arc(f, c.x, c.y, r, start, end);
  EnStock(f);
  return f.EnSaigo > before ? f.StockNo : 0;
}

}  // namespace

std::int32_t store_line_piece(Form1& f, std::int32_t n, Vec2 a, Vec2 b) {
  f.PenIro = f.SenIro[n];
  f.PenSenshu = f.SenSenshu[n];
  return store_line(f, a, b);
}

std::int32_t store_closing_line(Form1& f, Vec2 a, Vec2 b) {
  f.PenIro = f.GenzaiIro;
  f.PenSenshu = canvas_line_type(f);
  return store_line(f, a, b);
}

std::int32_t store_arc_side(Form1& f, std::int32_t c, double d, double end_a, double start_b,
                            double* cut) {
  const bool full = is_full_circle_entry(f, c);
  double start = f.EnKaishiKaku[c];
  double end = f.EnShuuryouKaku[c];
  bool changed = true;
  if ((d > 0 && d < 180) || d < -180) {
    end = end_a;
    if (full) start = end_a + 10;
    if (cut) *cut = end_a;
  } else if ((d >= -180 && d < 0) || d > 180) {
    start = start_b;
    if (full) end = start_b + 350;
    if (cut) *cut = start_b;
  } else {
    changed = false;
  }
  f.PenZentaiKaku = changed ? 0.0 : f.EnZentaiKaku[c];
  f.PenIro = f.EnIro[c];
  f.PenSenshu = f.EnSenshu[c];
  return store_arc(f, circle_centre(f, c), f.EnR[c], start, end);
}

std::int32_t store_added_arc(Form1& f, Vec2 centre, double r, double start, double end) {
  f.PenZentaiKaku = 0;
  f.PenIro = f.GenzaiIro;
  f.PenSenshu = canvas_line_type(f);
  return store_arc(f, centre, r, start, end);
}

Vec2 found_point(const Form1& f, int slot) { return {f.TenKensakuX[slot], f.TenKensakuY[slot]}; }

Vec2 nearer_found_point(const Form1& f, Vec2 p) {
  const Vec2 first = found_point(f, 0);
  if (f.TenKensakuSu == 2 && distance(found_point(f, 1), p) < distance(first, p))
    return found_point(f, 1);
  return first;
}

void nearer_to_slot0(Form1& f, Vec2 p) {
  const Vec2 nearer = nearer_found_point(f, p);
  f.TenKensakuX[0] = nearer.x;
  f.TenKensakuY[0] = nearer.y;
}

}  // namespace vn

namespace vn {

bool stored_lines_meet(const Form1& f, std::int32_t n1, std::int32_t n2, Vec2& out) {
  const double a1 = f.SenKakudoArr[n1], a2 = f.SenKakudoArr[n2];
  double diff = std::fmod(std::fabs(a1 - a2), 180.0);
  if (diff < 1e-5 || 180 - diff < 1e-5) return false;
  return lines_meet(a1, f.SenSeppenArr[n1], a2, f.SenSeppenArr[n2], out) &&
         std::fabs(out.x) <= 1000000 && std::fabs(out.y) <= 1000000;
}

}  // namespace vn

namespace vn {

CornerSide line_side(std::int32_t n, Vec2 pick) { return {false, n, pick}; }
CornerSide circle_side(std::int32_t n, Vec2 pick) { return {true, n, pick}; }

std::int32_t cut_to_corner(Form1& f, const CornerSide& s, Vec2 x) {
  if (!s.circle) return store_line_piece(f, s.n, x, kept_end(f, s.n, s.pick, x));
  const Vec2 centre = circle_centre(f, s.n);
  const double ax = direction_deg(centre, x);
  const double ap = direction_deg(centre, s.pick);
  return store_arc_side(f, s.n, ax - ap, ax, ax);
}

bool arc_by_turn(double d, double wrap, double a, double b, double& start, double& end) {
  if ((d > 0 && d < 180) || d < -wrap) {
    start = a;
    end = b;
  } else if ((d > -180 && d < 0) || d > wrap) {
    start = b;
    end = a;
  } else {
    return false;
  }
  return true;
}

bool lines_meet(double a1, double b1, double a2, double b2, Vec2& out) {
  const bool v1 = a1 == 90 || a1 == 270;
  const bool v2 = a2 == 90 || a2 == 270;
  const double t1 = std::tan(Radians(a1));
  const double t2 = std::tan(Radians(a2));
  if (v1 && v2) return false;
  if (v1) {
    out = {b1, t2 * b1 + b2};
  } else if (v2) {
    out = {b2, t1 * b2 + b1};
  } else {
    if (t1 == t2) return false;
    out.x = (b2 - b1) / (t1 - t2);
    out.y = t1 * out.x + b1;
  }
  return true;
}

bool crossing_or_clear(Form1& f, void (*find)(Form1&, std::int32_t, std::int32_t),
                       std::int32_t a, std::int32_t b, bool clear_lines, bool clear_circles,
                       bool refused) {
  f.TenKensakuSu = 0;
  find(f, a, b);
  if (f.TenKensakuSu != 0 && !refused) return true;
  if (clear_circles) EnhozonClear(f);
  if (clear_lines) SenhozonClear(f);
  return false;
}

bool lines_cross(Form1& f, std::int32_t l1, std::int32_t l2) {
  return crossing_or_clear(f, SenSenKouten, l1, l2, true, false);
}
bool line_circle_cross(Form1& f, std::int32_t l, std::int32_t c) {
  return crossing_or_clear(f, SenEnKouten, l, c, true, true);
}
bool circles_cross(Form1& f, std::int32_t c1, std::int32_t c2) {
  return crossing_or_clear(f, EnEnKoutenSet, c1, c2, false, true);
}

void cut_both_to_corner(Form1& f, const CornerSide& s1, const CornerSide& s2, Vec2 x) {
  f.BatuTenX[9] = cut_to_corner(f, s1, x);
  f.BatuTenX[10] = cut_to_corner(f, s2, x);
}

void blank_picked_lines(Form1& f) {
  SenhozonWhite(f);
  f.SenKesuMode = SenKesuMode::Erase;
  f.MugenSenFlag = MugenSenFlag::Ordinary;
}

void corner_to_crossing(Form1& f, bool with_line, const CornerSide& s1, const CornerSide& s2) {
  cut_both_to_corner(f, s1, s2, take_corner(f, with_line));
}

Vec2 take_corner(Form1& f, bool with_line) {
  if (with_line) SenhozonWhite(f);
  EnhozonWhite(f);
  if (with_line) f.SenKesuMode = SenKesuMode::Erase;
  f.EnKesuMode = EnKesuMode::Erase;
  nearer_to_slot0(f, {f.EnhozonX[0], f.EnhozonY[0]});
  const Vec2 p = found_point(f, 0);
  if (with_line) f.MugenSenFlag = MugenSenFlag::Ordinary;
  return p;
}

}  // namespace vn
