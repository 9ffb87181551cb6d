// Partial delete: the part of the listed lines and circles between two boundaries (lines,
// circles or points) that holds the pick point is removed.
#include <cmath>

#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "select/intersections.h"
#include "select/snap.h"
#include "edit/corner_pieces.h"
#include "edit/trims.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"

namespace vn {

namespace {

// A cut point of line n by one boundary.
bool cut_by_line(Form1& f, std::int32_t boundary, std::int32_t n, Vec2& out) {
  return stored_lines_meet(f, boundary, n, out);
}
bool cut_by_circle(Form1& f, std::int32_t c, Vec2 click, std::int32_t n, Vec2& out) {
  f.TenKensakuSu = 0;
  SenEnKouten(f, n, c);
  if (f.TenKensakuSu == 0) return false;
  out = nearer_found_point(f, click);
  return true;
}
bool cut_by_point(Form1& f, Vec2 p, std::int32_t n, Vec2& out) {
  SuisenAshi(f, n, p.x, p.y);
  out = {f.SuisenAshiX, f.SuisenAshiY};
  return true;
}

bool line_boundary(Form1& f, int slot, std::int32_t n, Vec2& out) {
  return cut_by_line(f, f.Senhozon[slot], n, out);
}
bool circle_boundary(Form1& f, int slot, std::int32_t n, Vec2& out) {
  return cut_by_circle(f, f.Enhozon[slot], {f.EnhozonX[slot], f.EnhozonY[slot]}, n, out);
}

// One boundary of the line cut: the picked line or circle of a pick slot, or a marked point
// (its place read when the boundary is named).
struct LineBoundary {
  enum Kind { kLine, kCircle, kPoint } kind;
  int slot = 0;
  Vec2 at{};
};

LineBoundary picked_line(int slot) { return {LineBoundary::kLine, slot}; }
LineBoundary picked_circle(int slot) { return {LineBoundary::kCircle, slot}; }
LineBoundary marked_point(const Form1& f, int slot) {
  return {LineBoundary::kPoint, slot, marker(f, slot)};
}

bool cut_point(Form1& f, const LineBoundary& b, std::int32_t n, Vec2& out) {
  switch (b.kind) {
    case LineBoundary::kLine: return line_boundary(f, b.slot, n, out);
    case LineBoundary::kCircle: return circle_boundary(f, b.slot, n, out);
    case LineBoundary::kPoint: return cut_by_point(f, b.at, n, out);
  }
  return false;
}

// Walks the edit-line list and cuts every line between its two cut points.
void cut_listed_lines(Form1& f, const LineBoundary& first, const LineBoundary& second) {
  for (std::int32_t k = 0; k <= f.Senhozon2Kazu - 1; ++k) {
    const std::int32_t n = f.Senhozon2[k];
    if (n == 0) continue;
    Vec2 p1, p2;
    // Two cuts in one place would leave nothing of the line: it is kept as it is.
    if (!cut_point(f, first, n, p1) || !cut_point(f, second, n, p2) || distance(p1, p2) < 1e-6) {
      SenMotoIroPrint(f, n);
      f.Senhozon2[k] = 0;
      continue;
    }
    f.SenKesuMode = SenKesuMode::Erase;
    SenIroPrint(f, n, f.HaikeiIroL);
    BubunSenStock(f, p1.x, p1.y, p2.x, p2.y, f.Senhozon2X[k], f.Senhozon2Y[k], n);
  }
}

void release_boundary_line(Form1& f, int slot) {
  if (f.Senhozon[slot] != 0) SenMotoIroPrint(f, f.Senhozon[slot]);
  f.Senhozon[slot] = 0;
}
void release_boundary_circle(Form1& f) {
  f.GenzaiEn = f.Enhozon[0];
  if (f.GenzaiEn != 0) EnMotoIroPrint(f);
  f.Enhozon[0] = 0;
}

}  // namespace

void BubunSenStock(Form1& f, double x1, double y1, double x2, double y2, double px, double py,
                   std::int32_t n) {
  f.PenSenshu = f.SenSenshu[n];
  f.PenIro = f.SenIro[n];
  const Vec2 p1{x1, y1}, p2{x2, y2}, q{px, py};
  const double d1 = distance(q, p1), d2 = distance(q, p2), d12 = distance(p1, p2);
  auto store = [&](Vec2 a, Vec2 b) {
    set_pen_line(f, a.x, a.y, b.x, b.y);
    SenKakudoSeppen(f, a.x, a.y, b.x, b.y);
    f.MugenSenFlag = MugenSenFlag::Ordinary;
    SenStock(f);
  };
  if (d1 < d12 && d2 < d12) {
    const Vec2 e1 = line_end1(f, n), e2 = line_end2(f, n);
    if (distance(e1, p1) > distance(e1, p2)) {
      store(e1, p2);
      store(e2, p1);
    } else {
      store(e1, p1);
      store(e2, p2);
    }
  } else {
    store(p1, p2);
  }
}

void SenBubunSenSen(Form1& f) {
  cut_listed_lines(f, picked_line(0), picked_line(1));
  release_boundary_line(f, 0);
  release_boundary_line(f, 1);
}

void SenBubunEnEn(Form1& f) {
  cut_listed_lines(f, picked_circle(1), picked_circle(0));
  EnhozonClear(f);
  f.Senhozon[0] = 0;
  f.Enhozon[0] = 0;
}

void SenBubunSenEn(Form1& f) {
  cut_listed_lines(f, picked_line(0), picked_circle(0));
  release_boundary_line(f, 0);
  release_boundary_circle(f);
}

void SenBubunTenSen(Form1& f) {
  cut_listed_lines(f, marked_point(f, 0), picked_line(0));
  BatuTenClear(f);
  release_boundary_line(f, 0);
}

void SenBubunTenEn(Form1& f) {
  cut_listed_lines(f, marked_point(f, 0), picked_circle(0));
  BatuTenClear(f);
  EnhozonClear(f);
}

void SenBubunTenTen(Form1& f) {
  cut_listed_lines(f, marked_point(f, 0), marked_point(f, 1));
  BatuTenClear(f);
}

// ---- circles --------------------------------------------------------------------------------

namespace {

// The crossing of circle c with a boundary line or circle, the one nearer the boundary's click.
bool circle_cut_point(Form1& f, std::int32_t c, bool by_line, int slot, Vec2& out) {
  f.TenKensakuSu = 0;
  Vec2 click;
  if (by_line) {
    SenEnKouten(f, f.Senhozon[slot], c);
    click = {f.SenhozonX[slot], f.SenhozonY[slot]};
  } else {
    EnEnKoutenSet(f, c, f.Enhozon[slot]);
    click = {f.EnhozonX[slot], f.EnhozonY[slot]};
  }
  if (f.TenKensakuSu == 0) return false;
  out = nearer_found_point(f, click);
  return true;
}

struct Boundary {
  bool point;  // the user's point in marker 0
  bool by_line;
  int slot;
};

void cut_listed_circles(Form1& f, Boundary first, Boundary second) {
  const Vec2 user = marker(f, 0);
  for (std::int32_t i = 0; i <= f.Enhozon2Kazu - 1; ++i) {
    const std::int32_t c = f.Enhozon2[i];
    if (c == 0) continue;
    Vec2 p;
    if (!first.point) {
      if (!circle_cut_point(f, c, first.by_line, first.slot, p)) return;
      BatuTenStock(f, p.x, p.y);
    }
    if (!circle_cut_point(f, c, second.by_line, second.slot, p)) return;
    BatuTenStock(f, p.x, p.y);
    BubunEnCut(f, f.BatuTenX[0], f.BatuTenY[0], f.BatuTenX[1], f.BatuTenY[1], c);
    if (first.point) {
      BatuTenClear(f);
      BatuTenStock(f, user.x, user.y);
    }
  }
}

void clear_boundary_circles_keeping_mode(Form1& f) {
  const double mode = f.EnKesuMode;
  f.EnKesuMode = EnKesuMode::Keep;
  EnhozonClear(f);
  f.EnKesuMode = mode;
}

}  // namespace

void EnBubunSenSen(Form1& f) { cut_listed_circles(f, {false, true, 0}, {false, true, 1}); }
void EnBubunSenEn(Form1& f) { cut_listed_circles(f, {false, true, 0}, {false, false, 0}); }
void EnBubunEnEn(Form1& f) {
  cut_listed_circles(f, {false, false, 0}, {false, false, 1});
  clear_boundary_circles_keeping_mode(f);
}
void EnBubunTenSen(Form1& f) {
  cut_listed_circles(f, {true, true, 0}, {false, true, 0});
  BatuTenClear(f);
}
void EnBubunTenEn(Form1& f) {
  cut_listed_circles(f, {true, false, 0}, {false, false, 0});
  BatuTenClear(f);
}

void BubunEnCut(Form1& f, double x1, double y1, double x2, double y2, std::int32_t c) {
  BatuTenClear(f);
  double a0 = std::fmod(f.EnKaishiKaku[c], 360.0);
  if (a0 < 0) a0 += 360;
  double a1 = std::fmod(f.EnShuuryouKaku[c], 360.0);
  if (a1 <= 0) a1 += 360;
  const Vec2 centre = circle_centre(f, c);
  const double t1 = direction_deg(centre, {x1, y1}), t2 = direction_deg(centre, {x2, y2});
  // Each circle's removed piece follows its own recorded pick (the first slot without one).
  Vec2 pick{f.Enhozon2X[0], f.Enhozon2Y[0]};
  for (std::int32_t i = 0; i <= f.Enhozon2Kazu - 1; ++i)
    if (f.Enhozon2[i] == c) {
      pick = {f.Enhozon2X[i], f.Enhozon2Y[i]};
      break;
    }
  const double tp = direction_deg(centre, pick);
  const double ta = std::fmin(t1, t2), tb = std::fmax(t1, t2);
  f.EnKesuMode = EnKesuMode::Erase;
  f.PenCX = centre.x;
  f.PenCY = centre.y;
  f.PenR = f.EnR[c];
  EnIroPrint(f, c, f.HaikeiIroL);
  double p = ta - tp, q = tb - tp;
  if (p < -180) p += 360;
  if (q < -180) q += 360;
  f.PenIro = f.EnIro[c];
  f.PenSenshu = f.EnSenshu[c];
  f.PenZentaiKaku = 0;
  auto arc = [&](double s, double e) {
    set_pen_arc(f, centre.x, centre.y, f.EnR[c], s, e);
    EnStock(f);
  };
  if (p == 0 || q == 0) {
    f.EnKesuMode = EnKesuMode::Keep;
    Enhozon2Clear(f);
    return;
  }
  if (a0 == 0 && a1 == 360) {
    if (p < 0 && q > 0) arc(tb, ta);
    else arc(ta, tb);
    return;
  }
  if (p < 0 && q > 0) {
    if ((ta < a0 && a0 < tb) || (ta < a1 && a1 < tb)) {
      arc(tb, ta);
    } else {
      arc(a0, ta);
      arc(tb, a1);
    }
  } else if (a0 < ta || a0 > tb || a1 > tb || a1 < ta) {
    arc(ta, tb);
  } else {
    arc(a0, tb);
    arc(ta, a1);
  }
}

namespace {

// The circles listed for the cut, each cut between the two marked points.
void circles_between_markers(Form1& f) {
  const Vec2 m0 = marker(f, 0), m1 = marker(f, 1);
  for (std::int32_t i = 0; i <= f.Enhozon2Kazu - 1; ++i)
    if (f.Enhozon2[i] != 0) BubunEnCut(f, m0.x, m0.y, m1.x, m1.y, f.Enhozon2[i]);
}

// What the circle cut leaves picked, released after it.
enum : unsigned { kReleaseMarkers = 1, kReleaseCircles = 2, kReleaseLines = 4 };

// One pair of boundaries: the cut of the listed lines and the cut of the listed circles between
// them, and what each leaves to tidy.
struct BoundaryCut {
  void (*lines)(Form1&);
  void (*circles)(Form1&);
  bool lines_forget_list;  // the line cut releases both boundary lines: the pick list empties
  unsigned circle_releases;
};

constexpr BoundaryCut kTwoLines{SenBubunSenSen, EnBubunSenSen, true, kReleaseLines};
constexpr BoundaryCut kTwoCircles{SenBubunEnEn, EnBubunEnEn, false, 0};
constexpr BoundaryCut kLineAndCircle{SenBubunSenEn, EnBubunSenEn, false,
                                     kReleaseCircles | kReleaseLines};
constexpr BoundaryCut kPointAndLine{SenBubunTenSen, EnBubunTenSen, false,
                                    kReleaseMarkers | kReleaseLines};
constexpr BoundaryCut kPointAndCircle{SenBubunTenEn, EnBubunTenEn, false,
                                      kReleaseMarkers | kReleaseCircles};
constexpr BoundaryCut kTwoPoints{SenBubunTenTen, circles_between_markers, false, kReleaseMarkers};

// The pair of boundaries picked so far, in this order of precedence; null while the second
// boundary is still missing.
const BoundaryCut* picked_boundaries(const Form1& f) {
  if (f.Senhozon[1] != 0) return &kTwoLines;
  if (f.Enhozon[1] != 0) return &kTwoCircles;
  if (f.Senhozon[0] != 0 && f.Enhozon[0] != 0) return &kLineAndCircle;
  if (f.BatuTenFlag[0] == BatuTenFlag::InUse && f.Senhozon[0] != 0) return &kPointAndLine;
  if (f.BatuTenFlag[0] == BatuTenFlag::InUse && f.Enhozon[0] != 0) return &kPointAndCircle;
  if (f.BatuTenFlag[1] != BatuTenFlag::Free) return &kTwoPoints;
  return nullptr;
}

}  // namespace

void BubunSakujoSentaku(Form1& f, double x, double y) {
  const bool lines = f.Senhozon2[0] != 0;
  if (!lines && f.Enhozon2[0] == 0) return;
  TenKensaku(f, x, y);
  if (f.TenKensakuSu >= 1) {
    BatuTenStock(f, f.TenKensakuX[0], f.TenKensakuY[0]);
    x = -100000;
    y = 1000000;
  }
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  const BoundaryCut* cut = picked_boundaries(f);
  if (cut == nullptr) return;
  if (lines) {
    cut->lines(f);
    if (cut->lines_forget_list) f.SenhozonKazu = 0;
  } else {
    cut->circles(f);
    if (cut->circle_releases & kReleaseMarkers) BatuTenClear(f);
    if (cut->circle_releases & kReleaseCircles) clear_boundary_circles_keeping_mode(f);
    if (cut->circle_releases & kReleaseLines) SenhozonClear(f);
  }
  f.SyuseiDankai = SyuseiDankai::NothingPicked;
}

void SenbunKoutenKeisan(Form1& f, std::int32_t i, std::int32_t j) {
  f.TenKensakuSu = 0;
  const double ai = f.SenKakudoArr[i], aj = f.SenKakudoArr[j];
  if (ai == aj) return;
  const double bi = f.SenSeppenArr[i], bj = f.SenSeppenArr[j];
  const bool vi = ai == 90 || ai == 270, vj = aj == 90 || aj == 270;
  const bool hi = ai == 0 || ai == 180, hj = aj == 0 || aj == 180;
  const double ti = std::tan(Radians(ai)), tj = std::tan(Radians(aj));
  double x, y;
  if (hj && vi) {
    x = f.SenX1[i];
    y = f.SenY1[j];
  } else if (hi && vj) {
    x = f.SenX1[j];
    y = f.SenY1[i];
  } else if (!vi && !vj) {
    if (ti == tj) return;
    x = (bj - bi) / (ti - tj);
    y = bi + x * ti;
  } else if (vi) {
    if (vj) return;
    x = f.SenX1[i];
    y = bj + x * tj;
  } else {
    x = f.SenX1[j];
    y = bi + x * ti;
  }
  f.PenCX = x;
  f.PenCY = y;
  f.TenKensakuSu = 1;
  for (std::int32_t n : {i, j}) {
    const double l2 = std::pow(f.SenX2[n] - f.SenX1[n], 2) + std::pow(f.SenY2[n] - f.SenY1[n], 2);
    const double d1 = std::pow(x - f.SenX1[n], 2) + std::pow(y - f.SenY1[n], 2);
    const double d2 = std::pow(x - f.SenX2[n], 2) + std::pow(y - f.SenY2[n], 2);
    if (l2 < d1 || l2 < d2) {
      f.TenKensakuSu = 0;
      return;
    }
  }
}

}  // namespace vn
