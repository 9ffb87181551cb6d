#include "outline/hatching.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/angle_orders.h"
#include "state/pen_set.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "select/intersections.h"
#include "kernel/measure.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "outline/loop_orient.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"

namespace vn {

namespace {

void empty_crossings(Form1& f) {
  f.KousaTenX.Fresh(0);
  f.KousaTenY.Fresh(0);
}

void set_scratch(Form1& f, double x1, double y1, double x2, double y2) {
  f.SenX1[0] = x1;
  f.SenY1[0] = y1;
  f.SenX2[0] = x2;
  f.SenY2[0] = y2;
}

double arc_angle_4(double a) { return std::fmod(RoundHalfEven(a * 10000), 3600000.0) / 10000; }

bool on_arc(double s, double e, double alpha) {
  return angle_on_sweep(alpha, s, e, 0.01) || (s < e && e == 360 && alpha == 0);
}

}  // namespace

std::int32_t KoutenTsuika(Form1& f, std::int32_t k, double x, double y) {
  f.KousaTenX.Redim(k + 1);
  f.KousaTenY.Redim(k + 1);
  f.KousaTenX[k] = x;
  f.KousaTenY[k] = y;
  return k + 1;
}

bool SenjouHantei(Form1& f, double x, double y) {
  const double x1 = f.SenX1[0], y1 = f.SenY1[0], x2 = f.SenX2[0], y2 = f.SenY2[0];
  return std::fabs(detour({{x1, y1}, {x2, y2}}, {x, y})) <= 0.0008;
}

namespace {

// The crossings found by the last line-circle intersection that lie on arc KoutenEnBangou.
// `strict`: only inside its sweep, for the scans across a loop, where a crossing just beyond
// an end belongs to the neighbouring element and would be counted twice; otherwise with the
// arc's ends widened by 0.01 degree.
std::int32_t arc_crossings(Form1& f, std::int32_t k, bool strict) {
  const std::int32_t i = f.KoutenEnBangou;
  f.PenCX = f.EnCX[i];
  f.PenCY = f.EnCY[i];
  const double s = arc_angle_4(f.EnKaishiKaku[i]);
  double e = arc_angle_4(f.EnShuuryouKaku[i]);
  if (e == 0) e = 360;
  f.PenKaishiKaku = s;
  f.PenShuuryouKaku = e;
  const std::int32_t found = f.TenKensakuSu;
  const double px[2] = {f.TenKensakuX[0], f.TenKensakuX[1]};
  const double py[2] = {f.TenKensakuY[0], f.TenKensakuY[1]};
  for (int p = 0; p < 2; ++p) {
    if (p == 1 && found != 2) break;
    if (strict) {
      const Arc arc{{f.PenCX, f.PenCY}, f.EnR[i], f.EnKaishiKaku[i], f.EnShuuryouKaku[i]};
      if (!inside_sweep(arc, {px[p], py[p]})) continue;
    } else {
      const double alpha = SenKakudoSeppen(f.PenCX, f.PenCY, px[p], py[p]).SenKakudo;
      if (!on_arc(s, e, alpha)) continue;
    }
    k = KoutenTsuika(f, k, px[p], py[p]);
    if (f.SenMugen[0] == 0 && !SenjouHantei(f, px[p], py[p])) k -= 1;
  }
  return k;
}

// Orders the first n crossings by where they lie along the scratch line 0, so that pairs of
// neighbours are the stretches inside the loop whatever the slope (an order by x alone leaves
// the crossings of an upright scan line in loop order). Equal positions keep their order.
void order_along_scan_line(Form1& f, std::int32_t n) {
  const double dx = f.SenX2[0] - f.SenX1[0], dy = f.SenY2[0] - f.SenY1[0];
  std::vector<std::pair<double, std::int32_t>> at(static_cast<std::size_t>(n));
  for (std::int32_t m = 0; m < n; ++m)
    at[static_cast<std::size_t>(m)] = {
        (f.KousaTenX[m] - f.SenX1[0]) * dx + (f.KousaTenY[m] - f.SenY1[0]) * dy, m};
  std::stable_sort(at.begin(), at.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<double> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
  for (std::int32_t m = 0; m < n; ++m) {
    xs[static_cast<std::size_t>(m)] = f.KousaTenX[at[static_cast<std::size_t>(m)].second];
    ys[static_cast<std::size_t>(m)] = f.KousaTenY[at[static_cast<std::size_t>(m)].second];
  }
  for (std::int32_t m = 0; m < n; ++m) {
    f.KousaTenX[m] = xs[static_cast<std::size_t>(m)];
    f.KousaTenY[m] = ys[static_cast<std::size_t>(m)];
  }
}

}  // namespace

std::int32_t EnkoNaiHantei(Form1& f, std::int32_t k) { return arc_crossings(f, k, false); }

std::int32_t SousaKoutenSet(Form1& f) {
  std::int32_t k = 0;
  for (std::int32_t e = 0; e <= f.LoopKazu - 1; ++e) {
    const LoopRecord& el = f.LoopGenzai[e];
    if (el.Shurui == kLoopLine) {
      SenSenKouten(f, 0, el.Bangou);
      if (f.KoutenSenjouFlag && f.TenKensakuSu > 0)
        k = KoutenTsuika(f, k, f.TenKensakuX[0], f.TenKensakuY[0]);
    } else if (el.Shurui == kLoopArc) {
      f.KoutenEnBangou = el.Bangou;
      SenEnKouten(f, 0, el.Bangou);
      if (f.TenKensakuSu == 2) k = arc_crossings(f, k, true);
    }
  }
  return k;
}

void HatchingSet(Form1& f) {
  empty_crossings(f);
  const double typed_angle = BoxNumber(f.Texty);
  const double a = std::fmod(RoundHalfEven(typed_angle), 180.0);
  const double th = RadiansDividedFirst(a);
  const double n = BoxNumber(f.Textx);
  if (n < 1) return;
  LoopMinMax(f, 0);
  const double w = std::fabs(f.HaniXmax - f.HaniXmin);
  const double h = std::fabs(f.HaniYmax - f.HaniYmin);
  const double d = std::sqrt(w * w + h * h) / n;
  const double xs = std::tan(kPi / 2 - th) * (h + 2);
  const double xpos = xs >= 0 ? xs : 0, xneg = xs < 0 ? -xs : 0;
  const double ys = std::tan(th) * (w + 2);
  const double ypos = ys >= 0 ? ys : 0, yneg = ys < 0 ? -ys : 0;
  const bool steep = kPi / 4 < std::fabs(th) && std::fabs(th) < 3 * kPi / 4;
  f.Henshu3DKind = Henshu3DKind::Move;
  for (double i = 1; i <= n; i += 1) {
    if (steep) {
      const double c = f.HaniXmin + i * std::fabs(d / std::sin(th));
      set_scratch(f, c - xpos, f.HaniYmin - 1, c - xneg, f.HaniYmax + 1);
    } else {
      const double c = f.HaniYmin + i * std::fabs(d / std::cos(th));
      set_scratch(f, f.HaniXmin - 1, c - ypos, f.HaniXmax + 1, c - yneg);
    }
    f.SenKakudoArr[0] = Degrees(Atn2(f.SenY2[0] - f.SenY1[0], f.SenX2[0] - f.SenX1[0]));
    const std::int32_t count = SousaKoutenSet(f);
    if (count % 2 != 0) continue;
    if (count > 2) order_along_scan_line(f, count);
    for (std::int32_t m = 0; m + 1 < count; m += 2) {
      set_pen_line(f, f.KousaTenX[m], f.KousaTenY[m], f.KousaTenX[m + 1], f.KousaTenY[m + 1]);
      SenStock(f);
    }
  }
  f.Henshu3DKind = Henshu3DKind::None;
  LoopMotoIroPrint(f);
  SenhozonClear(f);
}

double NijiMomentSekibun(Form1& f, double dy, std::int32_t b) {
  empty_crossings(f);
  double sum = 0;
  f.Henshu3DKind = Henshu3DKind::Move;
  f.SenX1[0] = f.HaniXmin - 10;
  f.SenX2[0] = f.HaniXmax + 10;
  f.SenKakudoArr[0] = 0;
  f.SenMugen[0] = 1;
  for (std::int32_t k = 0; k <= b - 1; ++k) {
    const double h = k * dy + dy / 2;
    f.SenY1[0] = f.JuusinY + h;
    f.SenY2[0] = f.JuusinY + h;
    const std::int32_t count = SousaKoutenSet(f);
    if (count % 2 != 0) continue;
    Narabikae(f, count);
    double len = 0;
    for (std::int32_t m = 0; m + 1 < count; m += 2) len += f.KousaTenX[m] - f.KousaTenX[m + 1];
    sum += std::fabs(len * dy * h * h);
  }
  f.Henshu3DKind = Henshu3DKind::None;
  return sum;
}

}  // namespace vn
