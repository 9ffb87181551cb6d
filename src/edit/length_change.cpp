// Length change of lines and arcs: to a point, by a typed amount, to a boundary line or circle.
#include <cmath>
#include <vector>

#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "select/intersections.h"
#include "select/snap.h"
#include "edit/corner_pieces.h"
#include "edit/trims.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"

namespace vn {

namespace {

constexpr double kShortestLine = 1e-6;  // the line store refuses anything shorter

Vec2 edit_line_pick(const Form1& f, std::int32_t k) { return {f.Senhozon2X[k], f.Senhozon2Y[k]}; }
Vec2 edit_circle_pick(const Form1& f, std::int32_t k) { return {f.Enhozon2X[k], f.Enhozon2Y[k]}; }

// Replaces line n by the line from the end that stays to the new end. A new end on the kept
// end would give a line the store refuses, and the old one would be erased with nothing in its
// place: the line is left as it was instead. False when nothing was replaced.
bool replace_line(Form1& f, std::int32_t n, Vec2 keep, Vec2 to) {
  if (distance(keep, to) < kShortestLine) return false;
  f.SenKesuMode = SenKesuMode::Erase;
  SenIroPrint(f, n, f.HaikeiIroL);
  f.PenSenshu = f.SenSenshu[n];
  f.PenIro = f.SenIro[n];
  set_pen_line(f, keep.x, keep.y, to.x, to.y);
  SenKakudoSeppen(f, keep.x, keep.y, to.x, to.y);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  SenStock(f);
  return true;
}

// The end of line n that stays when it goes to the target p, picked at q.
Vec2 staying_end(const Form1& f, std::int32_t n, Vec2 q, Vec2 p) {
  const Vec2 a = line_end1(f, n), b = line_end2(f, n);
  const double l = distance(a, b), da = distance(a, p), db = distance(b, p);
  const double dq = distance(a, q), s = distance(q, p);
  if (da < l && db < l) return (dq > da && dq > s) ? a : b;
  return da > db ? a : b;
}

bool line_to(Form1& f, std::int32_t k, Vec2 p) {
  const std::int32_t n = f.Senhozon2[k];
  return replace_line(f, n, staying_end(f, n, edit_line_pick(f, k), p), p);
}

}  // namespace

void SenchouShuseiTen(Form1& f, double x, double y) {
  for (std::int32_t k = 0; k <= f.Senhozon2Kazu - 1; ++k) {
    const std::int32_t n = f.Senhozon2[k];
    if (n == 0) continue;
    SuisenAshi(f, n, x, y);
    line_to(f, k, {f.SuisenAshiX, f.SuisenAshiY});
  }
}

void SenchouShusei(Form1& f) {
  const double t = BoxNumber(f.Textx);
  for (std::int32_t k = 0; k <= f.Senhozon2Kazu - 1; ++k) {
    const std::int32_t n = f.Senhozon2[k];
    if (n == 0) continue;
    const Vec2 a = line_end1(f, n), b = line_end2(f, n), q = edit_line_pick(f, k);
    const bool grow_at_a = distance(a, q) < distance(b, q);
    const Vec2 keep = grow_at_a ? b : a, other = grow_at_a ? a : b;
    const SenKakudoSeppenResult r = SenKakudoSeppen(keep.x, keep.y, other.x, other.y);
    const double len = r.SenNagasa + t;
    if (len <= 0) continue;  // the line would vanish: left as it was
    const double th = Radians(r.SenKakudo);
    replace_line(f, n, keep, {keep.x + len * std::cos(th), keep.y + len * std::sin(th)});
  }
}

void SenchouShuseiSen(Form1& f) {
  const std::int32_t boundary = f.Senhozon[0];
  std::vector<std::int32_t> replaced;
  for (std::int32_t k = 0; k <= f.Senhozon2Kazu - 1; ++k) {
    const std::int32_t n = f.Senhozon2[k];
    if (n == 0 || f.SenIro[n] == kJikuIro) continue;
    Vec2 p;
    if (!stored_lines_meet(f, boundary, n, p)) {
      // No crossing: the lines changed so far stay changed, the others come back unchanged.
      for (std::int32_t old : replaced) f.SenJoutai[old] = kJoutaiErased;
      for (std::int32_t old : replaced)
        for (std::int32_t j = 0; j <= f.Senhozon2Kazu - 1; ++j)
          if (f.Senhozon2[j] == old) f.Senhozon2[j] = 0;
      f.SenKesuMode = SenKesuMode::Keep;
      Senhozon2Clear(f);
      break;
    }
    if (line_to(f, k, p)) replaced.push_back(n);
  }
  SenMotoIroPrint(f, boundary);
  f.Senhozon[0] = 0;
}

void SenchouShuseiEn(Form1& f) {
  const std::int32_t c = f.Enhozon[0];
  const Vec2 click{f.EnhozonX[0], f.EnhozonY[0]};
  for (std::int32_t k = 0; k <= f.Senhozon2Kazu - 1; ++k) {
    const std::int32_t n = f.Senhozon2[k];
    if (n == 0) continue;
    f.TenKensakuSu = 0;
    SenEnKouten(f, n, c);
    if (f.TenKensakuSu == 0) {
      f.Senhozon2[k] = 0;
      SenMotoIroPrint(f, n);
      continue;
    }
    line_to(f, k, nearer_found_point(f, click));
  }
  f.GenzaiEn = c;
  EnMotoIroPrint(f);
  f.Enhozon[0] = 0;
}

namespace {

// The steps that change the picked lines, or the picked arcs, up to each kind of boundary.
struct BoundarySteps {
  void (*to_line)(Form1&);
  void (*to_circle)(Form1&);
  void (*to_point)(Form1&, double, double);
};

// The change up to the picked boundary line, else the picked boundary circle, else the point
// under the click (also taken while LoopKazu is 1); with none of them the step waits.
void change_to_boundary(Form1& f, const BoundarySteps& steps, bool on_point, Vec2 point) {
  if (f.Senhozon[0] != 0) {
    steps.to_line(f);
  } else if (f.Enhozon[0] != 0) {
    steps.to_circle(f);
  } else if (on_point || f.LoopKazu == 1) {
    steps.to_point(f, point.x, point.y);
    f.LoopKazu = 0;
  } else {
    return;
  }
  f.SyuseiDankai = SyuseiDankai::NothingPicked;
}

}  // namespace

void SenchouShuseiSentaku(Form1& f, double x, double y) {
  TenKensaku(f, x, y);
  const bool on_point = f.TenKensakuSu == 1;
  const Vec2 point = found_point(f, 0);
  if (on_point) {
    x = 1000000;
    y = 1000000;
  }
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  if (f.Senhozon2[0] != 0) {
    change_to_boundary(f, {SenchouShuseiSen, SenchouShuseiEn, SenchouShuseiTen}, on_point, point);
  } else if (f.Enhozon2[0] != 0) {
    if (is_full_circle_entry(f, f.Enhozon2[0])) {
      Enhozon2Clear(f);
      f.KousaSenKazu = 0;
      f.KousaEnKazu = 0;
      f.SyuseiDankai = SyuseiDankai::NothingPicked;
      SenhozonClear(f);
    } else {
      change_to_boundary(f, {EnkoShuseiSen, EnkoShuseiEn, EnkoShuseiTen}, on_point, point);
    }
  }
}

// ---- arcs ---------------------------------------------------------------------------------

namespace {

void load_arc_pen(Form1& f, std::int32_t c) {
  f.PenCX = f.EnCX[c];
  f.PenCY = f.EnCY[c];
  f.PenR = f.EnR[c];
  f.PenIro = f.EnIro[c];
  f.PenSenshu = f.EnSenshu[c];
  f.PenZentaiKaku = 0;
}

void blank_arc(Form1& f, std::int32_t c) {
  f.EnKesuMode = EnKesuMode::Erase;
  EnIroPrint(f, c, f.HaikeiIroL);
}

// Each listed arc changed up to a crossing with the boundary: `cross(c)` lists the crossings of
// arc c in the found points.
template <class Cross>
void change_listed_arcs(Form1& f, Cross cross) {
  for (std::int32_t i = 0; i <= f.Enhozon2Kazu - 1; ++i) {
    const std::int32_t c = f.Enhozon2[i];
    if (c == 0) continue;
    f.ShuseiEn = c;
    f.TenKensakuSu = 0;
    cross(c);
    EnkoShuseiKouten(f, i);
  }
}

}  // namespace

void EnkoShusei(Form1& f) {
  const double t = BoxNumber(f.Textx);
  const std::int32_t c = f.Enhozon2[0];
  if (c == 0) return;
  double s = f.EnKaishiKaku[c], e = f.EnShuuryouKaku[c];
  if (s > e) e += 360;
  const double sweep = e - s;
  if (sweep + t <= 0 || sweep + t > 360) return;
  blank_arc(f, c);
  load_arc_pen(f, c);
  const Vec2 q = edit_circle_pick(f, 0);
  const double ds = distance({f.EnSX[c], f.EnSY[c]}, q), de = distance({f.EnEX[c], f.EnEY[c]}, q);
  f.PenKaishiKaku = s;
  f.PenShuuryouKaku = e;
  if (ds > de) f.PenShuuryouKaku = e + t;
  else f.PenKaishiKaku = s - t;
  EnStock(f);
}

void EnkoShuseiTen(Form1& f, double x, double y) {
  for (std::int32_t i = 0; i <= f.Enhozon2Kazu - 1; ++i) {
    const std::int32_t c = f.Enhozon2[i];
    if (c == 0) continue;
    blank_arc(f, c);
    f.ShuseiEn = c;
    f.PenX2 = x;
    f.PenY2 = y;
    EnkoTanShusei(f, i);
  }
}

void EnkoShuseiSen(Form1& f) {
  const std::int32_t boundary = f.Senhozon[0];
  change_listed_arcs(f, [&](std::int32_t c) { SenEnKouten(f, boundary, c); });
  SenMotoIroPrint(f, boundary);
  f.Senhozon[0] = 0;
}

void EnkoShuseiEn(Form1& f) {
  const std::int32_t boundary = f.Enhozon[0];
  change_listed_arcs(f, [&](std::int32_t c) { EnEnKoutenSet(f, boundary, c); });
  f.GenzaiEn = boundary;
  EnMotoIroPrint(f);
  f.Enhozon[0] = 0;
}

void EnkoShuseiKouten(Form1& f, std::int32_t i) {
  const std::int32_t c = f.ShuseiEn;
  blank_arc(f, c);
  f.PenIro = f.EnIro[c];
  f.PenSenshu = f.EnSenshu[c];
  if (f.TenKensakuSu == 0) {
    f.EnKesuMode = EnKesuMode::Keep;
    Enhozon2Clear(f);
    f.KousaSenKazu = 0;
    f.SyuseiDankai = SyuseiDankai::NothingPicked;
    SenhozonClear(f);
    return;
  }
  const Vec2 p = nearer_found_point(f, edit_circle_pick(f, i));
  f.PenX2 = p.x;
  f.PenY2 = p.y;
  EnkoTanShusei(f, i);
}

void EnkoTanShusei(Form1& f, std::int32_t i) {
  const std::int32_t c = f.ShuseiEn;
  load_arc_pen(f, c);
  double s = f.EnKaishiKaku[c], e = f.EnShuuryouKaku[c];
  const Vec2 centre = circle_centre(f, c);
  const double at = direction_deg(centre, {f.PenX2, f.PenY2});
  const Vec2 q = edit_circle_pick(f, i);
  const double ap = direction_deg(centre, q);
  const bool move_end = distance({f.EnSX[c], f.EnSY[c]}, q) > distance({f.EnEX[c], f.EnEY[c]}, q);
  if (s < e) {
    if (!move_end) {
      if (s > at || s + 180 < at) s = at;
      else if (ap < at) s = at;
      else if (at < ap) e = at;
    } else {
      if (e < at || e - 180 > at) e = at;
      else if (ap < at) s = at;
      else if (at < ap) e = at;
    }
  } else if (s > e) {
    if (!move_end) {
      if (e < at && at < s) s = at;
      else if (ap + 180 < at) e = at;
      else if (ap < at) s = at;
      else if (at + 180 < ap) s = at;
      else if (at < ap) e = at;
    } else {
      if (at > e) e = at;
      else if (at + 180 < ap) s = at;
      else if (at < ap) e = at;
      else if (ap + 180 < at) e = at;
      else if (at > ap) s = at;
    }
  }
  if (s == e) {
    f.EnKesuMode = EnKesuMode::Keep;
    Enhozon2Clear(f);
    return;
  }
  f.PenKaishiKaku = s;
  f.PenShuuryouKaku = e;
  EnStock(f);
}

}  // namespace vn
