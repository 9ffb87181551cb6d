// Corners to the intersection, rounded corners and the rounding of a whole closed outline.
#include "edit/corners.h"

#include <cmath>
#include <vector>

#include "state/form1.h"
#include "base/numeric.h"
#include "kernel/element.h"
#include "select/intersections.h"
#include "edit/corner_pieces.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

// ---- radius solvers of the rounding ------------------------------------------------------

// A rounding candidate: the centre and the touch points on the first and second entity.
using Candidate = Fillet;

// The centre of radius r touching lines 1 and 2 in the sector of their pick points; k the
// crossing of the lines.
Vec2 two_line_centre(const Form1& f, std::int32_t l1, std::int32_t l2, Vec2 p1, Vec2 p2, double r,
                     Vec2 k) {
  auto parallels = [&](std::int32_t n, double out[2]) {
    const double a = f.SenKakudoArr[n];
    const double b = f.SenSeppenArr[n];
    if (a == 90 || a == 270) {
      out[0] = b - r;
      out[1] = b + r;
    } else {
      const double c = std::fabs(std::cos(Radians(a)));
      out[0] = b + r / c;
      out[1] = b - r / c;
    }
  };
  double q1[2], q2[2];
  parallels(l1, q1);
  parallels(l2, q2);
  const double a1 = f.SenKakudoArr[l1], a2 = f.SenKakudoArr[l2];
  const int pairs[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  Vec2 q[4];
  bool ok[4];
  for (int i = 0; i < 4; ++i) ok[i] = lines_meet(a1, q1[pairs[i][0]], a2, q2[pairs[i][1]], q[i]);
  const double th1 = direction_deg(k, p1), th2 = direction_deg(k, p2);
  const double lo = std::fmin(th1, th2), hi = std::fmax(th1, th2);
  for (int i = 0; i < 4; ++i) {
    if (!ok[i]) continue;
    const double phi = direction_deg(k, q[i]);
    if (hi > lo + 180 ? (phi > hi || phi < lo) : (lo < phi && phi < hi)) return q[i];
  }
  return k;
}

Element line_element(const Form1& f, std::int32_t l) {
  return element_of(Segment{line_end1(f, l), line_end2(f, l)});
}

Element circle_element(const Form1& f, std::int32_t c) {
  return element_of(Arc{circle_centre(f, c), f.EnR[c], f.EnKaishiKaku[c], f.EnShuuryouKaku[c]});
}

// The candidate whose tangent points lie nearest the two pick points (below 100,000; else 0).
std::size_t choose_candidate(const std::vector<Candidate>& cs, Vec2 p0, Vec2 p1) {
  std::size_t best = 0;
  double best_score = 100000;
  if (cs.size() < 2) return 0;
  for (std::size_t i = 0; i < cs.size(); ++i) {
    const double d0 = distance(cs[i].t1, p0), d1 = distance(cs[i].t2, p1);
    const double score = std::sqrt(d0 * d0 + d1 * d1);
    if (score < best_score) {
      best_score = score;
      best = i;
    }
  }
  return best;
}

// The shorter counter-clockwise arc between two directions seen from the centre.
void shorter_arc(double a, double b, double& start, double& end) {
  double sweep = b - a;
  if (sweep < 0) sweep += 360;
  if (sweep <= 180) {
    start = a;
    end = b;
  } else {
    start = b;
    end = a;
  }
}

bool round_corner_two_lines(Form1& f);

}  // namespace

// ---- corners to the intersection ----------------------------------------------------------

void SenSenKado(Form1& f) {
  f.Groopkk = f.Senhozon[0];
  f.SagyouSenNo2 = f.Senhozon[1];
  if (!lines_cross(f, f.Groopkk, f.SagyouSenNo2)) return;
  blank_picked_lines(f);
  const Vec2 x = found_point(f, 0);
  const std::int32_t l1 = f.Groopkk, l2 = f.SagyouSenNo2;
  cut_both_to_corner(f, line_side(l1, line_pick(f, 0)), line_side(l2, line_pick(f, 1)), x);
}

void SenEnKadoKouten(Form1& f) {
  f.TenKensakuSu = 0;
  SenEnKouten(f, f.Senhozon[0], f.Enhozon[0]);
  nearer_to_slot0(f, circle_pick(f, 0));
}

void SenEnKado(Form1& f) {
  f.SagyouNo1 = f.Senhozon[0];
  f.SagyouEnNo1 = f.Enhozon[0];
  if (!line_circle_cross(f, f.SagyouNo1, f.SagyouEnNo1)) return;
  corner_to_crossing(f, true, line_side(f.SagyouNo1, line_pick(f, 0)),
                     circle_side(f.SagyouEnNo1, circle_pick(f, 0)));
}

namespace {

// The two picked circles become the working pair and their crossings are found (circles_cross).
bool picked_circles_cross(Form1& f) {
  f.SagyouEnNo1 = f.Enhozon[0];
  f.SagyouEnNo2 = f.Enhozon[1];
  return circles_cross(f, f.SagyouEnNo1, f.SagyouEnNo2);
}

}  // namespace

void EnEnKadoKouten(Form1& f) {
  if (picked_circles_cross(f)) nearer_to_slot0(f, circle_pick(f, 0));
}

void EnEnKado(Form1& f) {
  if (!picked_circles_cross(f)) return;
  corner_to_crossing(f, false, circle_side(f.SagyouEnNo1, circle_pick(f, 0)),
                     circle_side(f.SagyouEnNo2, circle_pick(f, 1)));
}

// ---- rounded corners ------------------------------------------------------------------------

std::int32_t SenMaruCut(Form1& f, std::int32_t n, double tx, double ty, double r) {
  const Vec2 t{tx, ty};
  const Vec2 x = found_point(f, 0);
  const Vec2 e1 = line_end1(f, n), e2 = line_end2(f, n);
  Vec2 start = t, keep;
  if (r > 0) {
    const double th = Atn2(x.y - t.y, x.x - t.x);
    const double c = std::cos(th), s = std::sin(th);
    const double u1 = (e1.x - t.x) * c + (e1.y - t.y) * s;
    const double u2 = (e2.x - t.x) * c + (e2.y - t.y) * s;
    if (u1 > 0) keep = e2;
    else if (u2 > 0) keep = e1;
    else keep = distance(e1, t) < distance(e2, t) ? e2 : e1;
  } else {
    start = x;
    keep = distance(e1, x) > distance(e2, x) ? e1 : e2;
  }
  return store_line_piece(f, n, start, keep);
}

void SenSenMaru(Form1& f) { round_corner_two_lines(f); }

namespace {

// The rounding of two lines; false when no corner was made (the lists are then cleared).
bool round_corner_two_lines(Form1& f) {
  const double r = BoxNumber(f.Textr);
  f.PenR = r;
  if (r < 0) {
    SenhozonClear(f);
    return false;
  }
  f.SagyouNo1 = f.Senhozon[0];
  f.SagyouNo2 = f.Senhozon[1];
  const std::int32_t l1 = f.SagyouNo1, l2 = f.SagyouNo2;
  const double w1 = std::fmod(RoundHalfEven(f.SenKakudoArr[l1]), 180.0);
  const double w2 = std::fmod(RoundHalfEven(f.SenKakudoArr[l2]), 180.0);
  if (w1 == w2) {
    SenhozonClear(f);
    return false;
  }
  f.Groopkk = l1;
  f.SagyouSenNo2 = l2;
  if (!lines_cross(f, l1, l2)) return false;
  const Vec2 x = found_point(f, 0);
  const Vec2 c = r > 0 ? two_line_centre(f, l1, l2, line_pick(f, 0), line_pick(f, 1), r, x) : x;
  blank_picked_lines(f);
  SuisenAshi(f, l1, c.x, c.y);
  const Vec2 t1{f.SuisenAshiX, f.SuisenAshiY};
  f.BatuTenX[9] = SenMaruCut(f, l1, t1.x, t1.y, r);
  SuisenAshi(f, l2, c.x, c.y);
  const Vec2 t2{f.SuisenAshiX, f.SuisenAshiY};
  const double radius = f.PenR;
  f.BatuTenX[10] = SenMaruCut(f, l2, t2.x, t2.y, r);
  // The corner point for callers, as the cut-backs found it.
  f.TenKensakuX[0] = x.x;
  f.TenKensakuY[0] = x.y;
  if (r == 0) return true;
  const double a1 = direction_deg(c, t1), a2 = direction_deg(c, t2);
  double start, end;
  // The tangent points coincide in direction: no arc to draw.
  if (!arc_by_turn(a2 - a1, 180, a1, a2, start, end)) return true;
  store_added_arc(f, c, radius, start, end);
  return true;
}

}  // namespace

void SenEnMaru(Form1& f) {
  const double r = BoxNumber(f.Textr);
  f.PenR = r;
  const std::int32_t l = f.Senhozon[0], c = f.Enhozon[0];
  if (r < 0) {
    SenhozonClear(f);
    EnhozonClear(f);
    return;
  }
  const std::vector<Candidate> cs = fillets(line_element(f, l), circle_element(f, c), r);
  if (cs.empty()) {
    SenhozonClear(f);
    EnhozonClear(f);
    return;
  }
  f.SagyouNo2 = l;
  f.SagyouNo1 = c;
  const Vec2 pl = line_pick(f, 0), pc = circle_pick(f, 0);
  const Candidate k = cs[choose_candidate(cs, pl, pc)];
  SenhozonWhite(f);
  f.SenKesuMode = SenKesuMode::Erase;
  EnhozonWhite(f);
  f.EnKesuMode = EnKesuMode::Erase;
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  // The crossing of the line and the circle nearer the line's pick, if they meet.
  f.TenKensakuSu = 0;
  SenEnKouten(f, l, c);
  const bool meet_any = f.TenKensakuSu > 0;
  Vec2 x = k.t1;
  if (f.TenKensakuSu == 1) {
    x = found_point(f, 0);
  } else if (f.TenKensakuSu == 2) {
    const double d0 = distance(found_point(f, 0), pl), d1 = distance(found_point(f, 1), pl);
    if (d0 < d1) x = found_point(f, 0);
    else if (d1 < d0) x = found_point(f, 1);
  }
  f.BatuTenX[9] = store_line_piece(f, l, k.t1, kept_end(f, l, pl, x));
  const Vec2 cc = circle_centre(f, c);
  const double at = direction_deg(cc, k.t2);
  const double ax = meet_any ? direction_deg(cc, x) : at;
  f.BatuTenX[10] = store_arc_side(f, c, ax - direction_deg(cc, pc), at, at);
  if (r > 0) {
    const double b1 = direction_deg(k.centre, k.t1), b2 = direction_deg(k.centre, k.t2);
    const double bx = meet_any ? direction_deg(k.centre, x) : b1;
    const double d = Round15(bx - direction_deg(k.centre, pl));
    double start, end;
    if (!arc_by_turn(d, 180, b1, b2, start, end)) shorter_arc(b1, b2, start, end);
    store_added_arc(f, k.centre, BoxNumber(f.Textr), start, end);
  }
}

void EnEnMaru(Form1& f) {
  const double r = BoxNumber(f.Textr);
  f.PenR = r;
  if (r < 0) {
    EnhozonClear(f);
    return;
  }
  const std::int32_t c1 = f.Enhozon[0], c2 = f.Enhozon[1];
  f.SagyouNo1 = c1;
  f.SagyouNo2 = c2;
  const std::vector<Candidate> cs = c1 == c2
                                        ? std::vector<Candidate>{}
                                        : fillets(circle_element(f, c1), circle_element(f, c2), r);
  if (cs.empty()) {
    EnhozonClear(f);
    return;
  }
  const Vec2 p1 = circle_pick(f, 0), p2 = circle_pick(f, 1);
  const Candidate k = cs[choose_candidate(cs, p1, p2)];
  EnhozonWhite(f);
  f.EnKesuMode = EnKesuMode::Erase;
  const Vec2 a = circle_centre(f, c1), b = circle_centre(f, c2);
  const double at1 = direction_deg(a, k.t1);
  f.BatuTenX[9] = store_arc_side(f, c1, at1 - direction_deg(a, p1), at1, at1);
  const double at2 = direction_deg(b, k.t2);
  f.BatuTenX[10] = store_arc_side(f, c2, at2 - direction_deg(b, p2), at2, at2);
  if (r > 0) {
    const double f1 = direction_deg(k.centre, k.t1), f2 = direction_deg(k.centre, k.t2);
    const double d = f1 - direction_deg(k.centre, p1);
    double start, end;
    if (!arc_by_turn(d, 270, f1, f2, start, end)) shorter_arc(f1, f2, start, end);
    store_added_arc(f, k.centre, r, start, end);
  }
}

// ---- rounding a whole outline ---------------------------------------------------------------

namespace {

// Puts loop element i into the picked-line list, picked at the midpoint of its line.
void pick_element_as_line(Form1& f, std::int32_t i) {
  const std::int32_t n = f.LoopGenzai[i].Bangou;
  f.SenKouho[0] = n;
  f.SenKouhoKazu = 1;
  f.EnKouhoKazu = 0;
  SenhozonStock(f, (f.SenX1[n] + f.SenX2[n]) / 2, (f.SenY1[n] + f.SenY2[n]) / 2);
}

// Entities of the outline that a run actually replaced; the others must survive the erase of
// the kept copy.
std::vector<std::int32_t>* g_replaced = nullptr;

}  // namespace

void LoopMaruKado(Form1& f) {
  const auto e9 = static_cast<std::int32_t>(f.BatuTenY[9]);
  const auto e10 = static_cast<std::int32_t>(f.BatuTenY[10]);
  const bool made = round_corner_two_lines(f);
  if (made) {
    const std::int32_t k9 = static_cast<std::int32_t>(f.BatuTenX[9]);
    const std::int32_t k10 = static_cast<std::int32_t>(f.BatuTenX[10]);
    const std::int32_t old1 = f.SagyouNo1, old2 = f.SagyouNo2;
    // A refused piece keeps its line (the record stays on the old entity, which is then kept).
    if (k9 != 0) f.LoopGenzai[e9] = {1, k9};
    if (k10 != 0) f.LoopGenzai[e10] = {1, k10};
    for (std::int32_t old : {old1, old2}) {
      const bool replaced = (old == old1 ? k9 : k10) != 0;
      if (!replaced) {
        SenMotoIroPrint(f, old);
        continue;
      }
      if (g_replaced) g_replaced->push_back(old);
      if (f.SenJoutai[old] == kJoutaiNew) f.SenJoutai[old] = kJoutaiErased;
    }
  }
  f.Senhozon[0] = 0;
  f.Senhozon[1] = 0;
  f.SenhozonKazu = 0;
  f.SenKesuMode = SenKesuMode::Keep;
  pick_element_as_line(f, e10);
  f.BatuTenY[9] = f.BatuTenY[10];
}

void LoopMaru(Form1& f) {
  std::vector<std::int32_t> replaced;
  g_replaced = &replaced;
  SenhozonReset(f);
  // Only corners where two lines of the outline meet are rounded, the closing one (last, first)
  // included; a line next to an arc keeps that end, and no line is paired across an arc. After
  // a corner its second line stays picked as the first of the next one.
  const std::int32_t n = f.LoopKazu;
  std::int32_t held = -1;  // the element picked in slot 0, -1 none
  for (std::int32_t i = 0; i <= n - 1 && n > 2; ++i) {
    const std::int32_t j = i + 1 < n ? i + 1 : 0;
    if (f.LoopGenzai[i].Shurui != kLoopLine || f.LoopGenzai[j].Shurui != kLoopLine) continue;
    if (held != i) {
      if (f.Senhozon[0] != 0) SenMotoIroPrint(f, f.Senhozon[0]);
      f.Senhozon[0] = 0;
      f.Senhozon[1] = 0;
      f.SenhozonKazu = 0;
      pick_element_as_line(f, i);
      f.BatuTenY[9] = i;
    }
    pick_element_as_line(f, j);
    f.BatuTenY[10] = j;
    LoopMaruKado(f);
    held = j;
  }
  SenhozonClear(f);
  g_replaced = nullptr;
  // Outline members that no corner replaced (its arcs, lines of refused corners) stay: they are
  // taken off the kept copy that settling the outline erases, and shown again.
  for (std::int32_t k = 0; k <= f.LoopKazu - 1 && k <= f.LoopHozonList.Upper(); ++k) {
    LoopElement& el = f.LoopHozonList[k];
    bool gone = false;
    if (el.Shurui == kLoopLine)
      for (std::int32_t r : replaced) gone = gone || r == el.Bangou;
    if (gone || el.Shurui == kLoopEmpty) continue;
    if (el.Shurui == kLoopLine) SenMotoIroPrint(f, el.Bangou);
    if (el.Shurui == kLoopArc) {
      f.GenzaiEn = el.Bangou;
      EnMotoIroPrint(f);
    }
    el.Shurui = kLoopEmpty;
  }
}

}  // namespace vn
