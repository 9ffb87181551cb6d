#include "outline/part_pick.h"

#include <algorithm>
#include <cmath>

#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "select/intersections.h"
#include "kernel/measure.h"
#include "model/geometry.h"
#include "model/table_traits.h"
#include "outline/loop_orient.h"
#include "outline/loop_shape.h"
#include "outline/loop_states.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "state/state_codes.h"
#include "base/color.h"

namespace vn {

namespace {

constexpr double kRay = 1000000;
constexpr double kEps = 1e-6;
// A point this near the outline lies on it: the trace's own tolerance.
constexpr double kOnOutline = 0.0008;

void set_scratch(Form1& f, double x1, double y1, double x2, double y2) {
  f.SenX1[0] = x1;
  f.SenY1[0] = y1;
  f.SenX2[0] = x2;
  f.SenY2[0] = y2;
  f.SenKakudoArr[0] = SenKakudoSeppen(x1, y1, x2, y2).SenKakudo;
}

// Pass directions: 0 +x, 1 -x, 2 +y, 3 -y.
bool ahead_tol(int dir, double ix, double iy, double x, double y) {
  switch (dir) {
    case 0: return ix > x - kEps;
    case 1: return ix < x + kEps;
    case 2: return iy > y - kEps;
    default: return iy < y + kEps;
  }
}

bool line_meets(Form1& f, std::int32_t n, int dir, double x, double y) {
  SenSenKouten(f, n, 0);
  if (f.TenKensakuSu == 0) return false;
  const double ix = f.TenKensakuX[0], iy = f.TenKensakuY[0];
  if (!ahead_tol(dir, ix, iy, x, y)) return false;
  return detour({{f.SenX1[n], f.SenY1[n]}, {f.SenX2[n], f.SenY2[n]}}, {ix, iy}) < kEps;
}

bool in_arc_range(double a1, double a2, double ang) { return angle_on_sweep(ang, a1, a2); }

bool arc_meets(const Form1& f, std::int32_t n, int dir, double x, double y) {
  const double cx = f.EnCX[n], cy = f.EnCY[n], r = f.EnR[n];
  double a1 = f.EnKaishiKaku[n], a2 = f.EnShuuryouKaku[n];
  while (a1 >= 360) a1 -= 360;
  while (a1 < 0) a1 += 360;
  while (a2 > 360) a2 -= 360;
  while (a2 <= 0) a2 += 360;
  const bool horizontal = dir < 2;
  const double off = horizontal ? cy - y : cx - x;
  if (!(std::fabs(off) < r)) return false;
  const double h = std::sqrt(std::fabs(r * r - off * off));
  for (int k = 0; k < 2; ++k) {
    const double px = horizontal ? (k == 0 ? cx + h : cx - h) : x;
    const double py = horizontal ? y : (k == 0 ? cy + h : cy - h);
    bool ahead = false;
    switch (dir) {
      case 0: ahead = px > x; break;
      case 1: ahead = px < x; break;
      case 2: ahead = py > y; break;
      default: ahead = py < y; break;
    }
    if (!ahead) continue;
    double ang = HoukouKaku(cx, cy, px, py);
    if (ang >= 360) ang -= 360;
    if (in_arc_range(a1, a2, ang)) return true;
  }
  return false;
}

bool pass_meets(Form1& f, int dir, double x, double y) {
  for (std::int32_t e = 0; e <= f.LoopKazu - 1; ++e) {
    const LoopRecord& el = f.LoopGenzai[e];
    if (el.Shurui == kLoopLine) {
      if (line_meets(f, el.Bangou, dir, x, y)) return true;
    } else if (el.Shurui == kLoopArc) {
      if (arc_meets(f, el.Bangou, dir, x, y)) return true;
    }
  }
  return false;
}

}  // namespace

std::uint8_t LoopTenHantei(Form1& f, double x, double y) {
  f.KousaHoukouSu = 0;
  set_scratch(f, x, y, kRay, y);
  if (pass_meets(f, 0, x, y)) ++f.KousaHoukouSu;
  if (pass_meets(f, 1, x, y)) ++f.KousaHoukouSu;
  set_scratch(f, x, y, x, kRay);
  if (pass_meets(f, 2, x, y)) ++f.KousaHoukouSu;
  if (pass_meets(f, 3, x, y)) ++f.KousaHoukouSu;
  return f.KousaHoukouSu;
}

bool LoopKinbouHantei(Form1& f, double x, double y) {
  const double d[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (const auto& o : d)
    if (LoopTenHantei(f, x + o[0], y + o[1]) == 4) return true;
  return false;
}

void EnNaiSentak(Form1& f) {
  namespace ls = loop_states;
  const std::int32_t k = f.EnKouho[0];
  const double cx = f.EnCX[k], cy = f.EnCY[k], r = f.EnR[k];
  auto within = [&](double x, double y) { return std::hypot(x - cx, y - cy) <= r; };
  // Through a pass over a sheet the rest of the drawing is set aside as a ledger, and only the
  // entities with an end near the circle are looked at; elsewhere the states are written.
  const bool ledger = ls::BeginAside(f, TextsFollowCircle(f), HolePickSkipsNc(f));
  if (!ledger) JoutaiOkikae(f, kJoutaiPlain, kJoutaiSetAside);
  // A point within the circle lies within its square, widened for the rounding of the distance.
  const double m = 1e-9 + 1e-9 * (std::fabs(cx) + std::fabs(cy) + std::fabs(r));
  std::vector<std::int32_t> near;
  const auto candidates = [&](ls::Table t, bool two_ends) {
    near.clear();
    if (!ledger) return false;
    const double x0 = cx - r - m, x1 = cx + r + m, y0 = cy - r - m, y1 = cy + r + m;
    if (!ls::WithinBox(f, t, x0, y0, x1, y1, near)) return false;
    if (two_ends) {
      const std::size_t first = near.size();
      if (!ls::WithinBox(f, t, x0, y0, x1, y1, near, true)) return false;
      std::inplace_merge(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(first),
                         near.end());
      near.erase(std::unique(near.begin(), near.end()), near.end());
    }
    return true;
  };
  const auto each = [&](ls::Table t, std::int32_t last, bool two_ends, auto&& step) {
    if (candidates(t, two_ends)) {
      for (const std::int32_t i : near) step(i);
    } else {
      for (std::int32_t i = 1; i <= last; ++i) step(i);
    }
  };
  const auto restore = [&](ls::Table t, std::int32_t i, auto& state) {
    if (ledger) ls::KeepPlain(f, t, i);
    else state = kJoutaiPlain;
  };
  // Without the ledger the tables hold the set-aside (it was written out before the scan).
  const auto set_aside = [&](ls::Table t, std::int32_t i, std::int32_t stored) {
    return (ledger ? ls::StateNow(f, t, i, stored) : stored) == kJoutaiSetAside;
  };
  each(ls::kPoints, f.TenSaigo, false, [&](std::int32_t i) {
    if (set_aside(ls::kPoints, i, f.TenJoutai[i]) && within(f.TenX[i], f.TenY[i]))
      restore(ls::kPoints, i, f.TenJoutai[i]);
  });
  each(ls::kLines, f.SenSaigo, true, [&](std::int32_t i) {
    if (set_aside(ls::kLines, i, f.SenJoutai[i]) && f.SenIro[i] != kYellow &&
        (within(f.SenX1[i], f.SenY1[i]) || within(f.SenX2[i], f.SenY2[i])))
      restore(ls::kLines, i, f.SenJoutai[i]);
  });
  each(ls::kArcs, f.EnSaigo, true, [&](std::int32_t i) {
    if (set_aside(ls::kArcs, i, f.EnJoutai[i]) && f.EnIro[i] != kYellow &&
        (within(f.EnSX[i], f.EnSY[i]) || within(f.EnEX[i], f.EnEY[i])))
      restore(ls::kArcs, i, f.EnJoutai[i]);
  });
  if (!TextsFollowCircle(f)) return;
  for (std::int32_t c = 1; c <= f.MojiKazu; ++c) {
    JMojiRecord& t = f.JMojiTable[c];
    if (t.Joutai == kJoutaiSetAside && within(t.X, t.Y)) t.Joutai = kJoutaiPlain;
  }
}

namespace {

// The box of the traced outline LoopGenzai, widened by a margin: a point outside it is no point
// of the inside. A ray from such a point along the side it lies off meets no element (a line is
// met within a millionth of it, an arc on its circle), so the four-ray test could not count all
// four directions. The arcs count with their whole circles, which only widens the box.
struct OutlineBox {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  bool any = false;

  static OutlineBox Of(const Form1& f) {
    OutlineBox b;
    auto take = [&b](double x0, double y0, double x1, double y1) {
      if (!b.any) {
        b = {x0, y0, x1, y1, true};
        return;
      }
      b.xmin = std::min(b.xmin, x0);
      b.ymin = std::min(b.ymin, y0);
      b.xmax = std::max(b.xmax, x1);
      b.ymax = std::max(b.ymax, y1);
    };
    for (std::int32_t e = 0; e <= f.LoopKazu - 1; ++e) {
      const LoopRecord& el = f.LoopGenzai[e];
      const std::int32_t n = el.Bangou;
      if (el.Shurui == kLoopLine) {
        take(std::min(f.SenX1[n], f.SenX2[n]), std::min(f.SenY1[n], f.SenY2[n]),
             std::max(f.SenX1[n], f.SenX2[n]), std::max(f.SenY1[n], f.SenY2[n]));
      } else if (el.Shurui == kLoopArc) {
        const double r = std::fabs(f.EnR[n]);
        take(f.EnCX[n] - r, f.EnCY[n] - r, f.EnCX[n] + r, f.EnCY[n] + r);
      }
    }
    // The tolerances of the element tests are a millionth; the margin keeps well clear of them
    // and of the rounding of large coordinates.
    const double m =
        1e-4 + 1e-9 * std::max({std::fabs(b.xmin), std::fabs(b.xmax), std::fabs(b.ymin),
                                std::fabs(b.ymax)});
    b.xmin -= m;
    b.ymin -= m;
    b.xmax += m;
    b.ymax += m;
    return b;
  }
  // Whether (x, y) lies off the box by more than `reach` (the point test of the neighbourhood
  // reaches one unit each way). A coordinate that is not a number is never off.
  bool Off(double x, double y, double reach = 0) const {
    return any && (x < xmin - reach || x > xmax + reach || y < ymin - reach || y > ymax + reach);
  }
};

// The last point test the scan made or passed over: a test leaves the scratch line, the point
// search's result and the direction count behind, and a test passed over is made at the end so
// that they end as the full scan leaves them.
struct LastPointTest {
  enum Kind { None, Neighbourhood, Point } kind = None;
  double x = 0, y = 0;
  bool passed_over = false;

  void Made(Kind k, double px, double py) { *this = {k, px, py, false}; }
  void PassedOver(Kind k, double px, double py) { *this = {k, px, py, true}; }
  void Finish(Form1& f) const {
    if (!passed_over) return;
    if (kind == Neighbourhood) LoopKinbouHantei(f, x, y);
    else if (kind == Point) LoopTenHantei(f, x, y);
  }
};

}  // namespace

void LoopNaiSentak(Form1& f) {
  namespace ls = loop_states;
  // Through a pass over a sheet the rest of the drawing is set aside as a ledger, and only the
  // entities near the part are looked at (see below); elsewhere the states are written.
  const bool ledger = ls::BeginAside(f, TextsFollowLoop(f), LoopPickSkipsNc(f));
  if (!ledger) JoutaiOkikae(f, kJoutaiPlain, kJoutaiSetAside);
  // An entity whose point lies off the outline's box is outside it: the ray tests are made only
  // for the entities near the outline, so that a sheet of many parts costs each part its own
  // neighbourhood, not ray tests against every entity of the sheet.
  const OutlineBox box = OutlineBox::Of(f);
  LastPointTest last;
  const auto near_inside = [&](double x, double y) {
    if (box.Off(x, y, 1)) {
      last.PassedOver(LastPointTest::Neighbourhood, x, y);
      return false;
    }
    last.Made(LastPointTest::Neighbourhood, x, y);
    const bool near = LoopKinbouHantei(f, x, y);
    // The point a unit away tells only for a point on the outline. One off it is inside or
    // outside by itself: a contour a millimetre or less outside the part (the cut-out round a
    // part held in it) is no part of it, and a contour wholly inside goes with the part however
    // close to the edge it runs, so no closed contour is split between two parts.
    const int side = LoopPointSide(f, f.LoopGenzai, f.LoopKazu, {x, y}, kOnOutline);
    return side == 0 ? near : side > 0;
  };
  const auto inside = [&](double x, double y) {
    if (box.Off(x, y)) {
      last.PassedOver(LastPointTest::Point, x, y);
      return false;
    }
    last.Made(LastPointTest::Point, x, y);
    const bool four_rays = LoopTenHantei(f, x, y) == 4;
    // Four rays that each meet the outline do not make a point inside it: beside a notch, or
    // in a cavity open to the outside, they meet it too. The side of the outline the point
    // lies on decides; the rays only for a point on the outline itself.
    const int side = LoopPointSide(f, f.LoopGenzai, f.LoopKazu, {x, y}, kOnOutline);
    return side == 0 ? four_rays : side > 0;
  };
  // One table: every entity set aside (of a colour other than yellow, but for points) whose
  // point `in` admits is plain again. With the ledger, the entities whose point lies within the
  // box are the ones looked at, and the last one a scan would have passed over is passed over
  // at the end of the table, so that the last test is the one the scan makes.
  std::vector<std::int32_t> near;
  // The table's entries are taken at their point (xs[i], ys[i]).
  const auto select = [&](auto traits, ls::Table t, auto xs, auto ys, bool any_colour, double reach,
                          auto&& in) {
    using Traits = decltype(traits);
    const std::int32_t last_index = Traits::loop_bound(f);
    const auto point = [&](std::int32_t i, double& x, double& y) {
      x = (f.*xs)[i];
      y = (f.*ys)[i];
    };
    // Without the ledger the tables hold the set-aside (it was written out before the scan).
    const auto pick = [&](std::int32_t i) {
      const std::int32_t state = Traits::state(f, i);
      if ((ledger ? ls::StateNow(f, t, i, state) : state) != kJoutaiSetAside) return;
      if (!any_colour && Traits::colour(f, i) == kYellow) return;
      double x = 0, y = 0;
      point(i, x, y);
      if (!in(x, y)) return;
      if (ledger) ls::KeepPlain(f, t, i);
      else Traits::set_state(f, i, kJoutaiPlain);
    };
    near.clear();
    if (ledger && box.any &&
        ls::WithinBox(f, t, box.xmin - reach, box.ymin - reach, box.xmax + reach,
                      box.ymax + reach, near)) {
      const std::int32_t scan_last = ls::LastAside(f, t, any_colour ? -1 : kYellow);
      for (const std::int32_t i : near) pick(i);
      if (scan_last != 0) {
        double x = 0, y = 0;
        point(scan_last, x, y);
        if (box.Off(x, y, reach)) in(x, y);
      }
      return;
    }
    for (std::int32_t i = 1; i <= last_index; ++i) pick(i);
  };
  select(LineTraits{}, ls::kLines, &Form1::SenX1, &Form1::SenY1, false, 1, near_inside);
  select(CircleTraits{}, ls::kArcs, &Form1::EnSX, &Form1::EnSY, false, 1, near_inside);
  select(PointTraits{}, ls::kPoints, &Form1::TenX, &Form1::TenY, true, 0, inside);
  if (TextsFollowLoop(f)) {
    for (std::int32_t c = 1; c <= f.MojiKazu; ++c) {
      if (f.JMojiTable[c].Joutai != kJoutaiSetAside) continue;
      if (inside(f.JMojiTable[c].X, f.JMojiTable[c].Y)) f.JMojiTable[c].Joutai = kJoutaiPlain;
    }
  }
  last.Finish(f);
}

namespace {

// The step's part of the pick: the set-aside is plain again after `take`.
void hand_over(Form1& f, const PartSteps& steps) {
  if (steps.take == nullptr) return;
  steps.take(f);
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
}

}  // namespace

void PickOutlinePart(Form1& f, const PartSteps& steps) {
  const std::int32_t k = f.EnKouho[0];
  if (k != 0 &&
      (f.EnKaishiKaku[k] == f.EnShuuryouKaku[k] || f.EnKaishiKaku[k] + 360 == f.EnShuuryouKaku[k]))
    return;
  LoopKrickset(f);
  // Nothing traced counts as not closed, whatever an earlier trace left in the flag.
  if (f.LoopTojiFlag == LoopTojiFlag::Open || f.LoopKazu == 0) {
    f.Text1->SetText("外形がループで無い。");
    return;
  }
  f.lblStatus->SetCaption("外形がループ");
  f.NcTokeiFlag = NcTokeiFlagOf(f.NcKishu);
  LoopHoukouSet(f);
  if (steps.keep != nullptr) steps.keep(f);
  LoopNaiSentak(f);
  hand_over(f, steps);
}

void PickCirclePart(Form1& f, const PartSteps& steps) {
  if (steps.keep != nullptr) steps.keep(f);
  EnNaiSentak(f);
  hand_over(f, steps);
}

}  // namespace vn
