#include "catalog/pipe_walls.h"

#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "catalog/pipe_route.h"
#include "catalog/piping_mode.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "select/segment_store.h"
#include "select/snap.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

// Half the smallest pipe size, for a route with no size anywhere.
constexpr float kSmallestRadius = 5.25f;

const PipeRouteRecord& route(const Form1& f, long long i) {
  CheckIndex(i, static_cast<long long>(f.HaikanRoot.size()) - 1);
  return f.HaikanRoot[static_cast<std::size_t>(i)];
}

// The main diameter of the last fitting at an end, halved; 0 when the end has none.
float last_fitting_radius(const Form1& f, std::uint8_t e, std::uint8_t family) {
  const std::uint8_t s = AkiKasaneNo(f, e, family);
  if (s == 0) return 0;
  const PipeRouteRecord& r = route(f, e);
  return (family == 1 ? r.Hajime : r.Owari).BoKei[static_cast<std::size_t>(s - 1)] / 2;
}

// A radius found on a straight element: its finish end first, then its start end.
float straight_radius(const Form1& f, std::int32_t j) {
  if (route(f, j).Shurui != kRouteLine) return 0;
  const float finish = last_fitting_radius(f, static_cast<std::uint8_t>(j), 2);
  if (finish != 0) return finish;
  return last_fitting_radius(f, static_cast<std::uint8_t>(j), 1);
}

// The stored arc's end points, or the points at its angles when the store refused it.
void arc_ends(const Form1& f, bool stored, double cx, double cy, double r, double a1, double a2,
              double& sx, double& sy, double& ex, double& ey) {
  if (stored) {
    const std::int32_t i = f.EnKazu;
    sx = f.EnSX[i];
    sy = f.EnSY[i];
    ex = f.EnEX[i];
    ey = f.EnEY[i];
    return;
  }
  const double k = RadiansByDegreeOf(1, Pai());
  sx = cx + r * std::cos(a1 * k);
  sy = cy + r * std::sin(a1 * k);
  ex = cx + r * std::cos(a2 * k);
  ey = cy + r * std::sin(a2 * k);
}

bool stock_arc(Form1& f, double cx, double cy, double r, double a1, double a2) {
  const std::int32_t before = f.EnKazu;
  set_pen_arc(f, cx, cy, r, a1, a2);
  f.PenZentaiKaku = 0;
  EnStock(f);
  return f.EnKazu != before;
}

void stock_segment(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenbunKettei(f);
}

// The two walls of bend i, trimmed at each end by its fittings; returns the length of the bend's
// centre line between them.
float bend_walls(Form1& f, std::int32_t i, std::int32_t k) {
  const PipeRouteRecord& e = route(f, i);
  const std::int32_t c = e.ZukeiNo;
  const double cx = f.EnCX[c], cy = f.EnCY[c], r = f.EnR[c];
  const double a1 = f.EnKaishiKaku[c], a2 = f.EnShuuryouKaku[c];
  const float trim_start = e.EnMuki != 0 ? e.Hajime.KiriKaku : e.Owari.KiriKaku;
  const float trim_end = e.EnMuki != 0 ? e.Owari.KiriKaku : e.Hajime.KiriKaku;
  const double start = a1 + trim_start, end = a2 - trim_end;
  // An arc through the 0° direction is stored with its start angle above its end angle.
  double sweep = a2 - a1;
  if (sweep <= 0) sweep += 360;
  sweep -= static_cast<double>(trim_start) + trim_end;
  const float length = static_cast<float>(RadiansDividedFirstWith(sweep * r, Pai()));
  const float h = HabaSet(f, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(k));
  double os_x, os_y, oe_x, oe_y, is_x, is_y, ie_x, ie_y;
  const bool outer = stock_arc(f, cx, cy, r + h, start, end);
  arc_ends(f, outer, cx, cy, r + h, start, end, os_x, os_y, oe_x, oe_y);
  const bool inner = stock_arc(f, cx, cy, r - h, start, end);
  arc_ends(f, inner, cx, cy, r - h, start, end, is_x, is_y, ie_x, ie_y);
  stock_segment(f, oe_x, oe_y, ie_x, ie_y);
  stock_segment(f, os_x, os_y, is_x, is_y);
  return length;
}

// The "L" label of a route without a straight run: the middle of its first bend, along it.
void bend_label_place(const Form1& f, float& x, float& y, float& angle) {
  for (std::size_t i = 0; i + 1 < f.HaikanRoot.size(); ++i) {
    const PipeRouteRecord& e = f.HaikanRoot[i];
    if (e.Shurui != kRouteArc) continue;
    const std::int32_t c = e.ZukeiNo;
    double a1 = f.EnKaishiKaku[c], a2 = f.EnShuuryouKaku[c];
    if (a2 <= a1) a2 += 360;
    const double mid = (a1 + a2) / 2;
    x = static_cast<float>(f.EnCX[c] + f.EnR[c] * std::cos(RadiansWith(mid, Pai())));
    y = static_cast<float>(f.EnCY[c] + f.EnR[c] * std::sin(RadiansWith(mid, Pai())));
    angle = static_cast<float>(std::fmod(mid + 90, 360.0));
    return;
  }
}

}  // namespace

float TsugiteNagasa(const Form1& f, std::uint8_t i, std::uint8_t family) {
  if (family != 1 && family != 2) return 0;
  const PipeRouteRecord& r = route(f, i);
  const PipeEndRecord& E = family == 1 ? r.Hajime : r.Owari;
  float length = std::fabs(JointTakeOut(E));
  for (std::size_t j = 1; j <= 20; ++j) {
    if (E.Code[j] == 0) break;
    length += E.T1[j] + E.T2[j];
  }
  return length;
}

float HabaSet(const Form1& f, std::uint8_t i, std::uint8_t k) {
  const std::uint8_t s1 = AkiKasaneNo(f, i, 1), s2 = AkiKasaneNo(f, i, 2);
  if (s1 == kPipeFullEnd || s2 == kPipeFullEnd) return 0;
  float r = 0;
  if (s1 > 0) r = last_fitting_radius(f, i, 1);
  if (s2 > 0) r = last_fitting_radius(f, i, 2);
  if (r != 0) return r;
  for (std::int32_t j = i; j <= k - 1; ++j)
    if (const float found = straight_radius(f, j); found != 0) return found;
  for (std::int32_t j = i; j >= 0; --j)
    if (const float found = straight_radius(f, j); found != 0) return found;
  return f.HaikanBoKei != 0 ? f.HaikanBoKei / 2 : kSmallestRadius;
}

void HaikanPipeTenSet(Form1& f, std::uint8_t i, std::uint8_t k) {
  const PipeRouteRecord& e = route(f, i);
  const double x1 = e.Hajime.X, y1 = e.Hajime.Y, x2 = e.Owari.X, y2 = e.Owari.Y;
  const double L2 = TsugiteNagasa(f, i, 2), L1 = TsugiteNagasa(f, i, 1);
  const double h = HabaSet(f, i, k);
  const double theta = Atn2(y2 - y1, x2 - x1);
  const double c = std::cos(theta), s = std::sin(theta);
  const double L = (x2 - x1) * c + (y2 - y1) * s;
  const double across = -(x2 - x1) * s + (y2 - y1) * c;
  const double u[5] = {L - L2, L1, L1, L - L2, L - L2};
  const double v[5] = {across - h, across - h, across + h, across + h, across - h};
  for (int j = 0; j < 5; ++j) {
    f.HaikanTen[static_cast<std::size_t>(j)].x = static_cast<float>(x1 + u[j] * c - v[j] * s);
    f.HaikanTen[static_cast<std::size_t>(j)].y = static_cast<float>(y1 + u[j] * s + v[j] * c);
  }
}

void HaikanPipePrint(Form1& f, float x, float y) {
  TantenKensaku(f, x, y);
  if (f.TenKensakuSu != 1) return;
  if (f.SenKouhoKazu != 1 && f.EnKouhoKazu != 1) return;
  if (f.LoopKazu == 0) return;
  f.HaikanSentaku = HaikanSentaku::None;
  const bool on_route = f.SenKouhoKazu == 1
                            ? KricKOnOFF(f, kRouteLine, ToInt16(f.SenKouho[0]), f.LoopKazu)
                            : KricKOnOFF(f, kRouteArc, ToInt16(f.EnKouho[0]), f.LoopKazu);
  if (!on_route) return;
  PipingStep step = piping_step_begin(f);
  const std::int32_t k = f.LoopKazu;
  const std::uint8_t kb = ToByte(k);
  float total = 0;
  bool straight_drawn = false;
  for (std::int32_t i = 0; i < k; ++i) {
    const std::uint8_t ib = ToByte(i);
    if (route(f, i).Shurui == kRouteArc) {
      total += bend_walls(f, i, k);
    } else if (route(f, i).Shurui == kRouteLine) {
      HaikanPipeTenSet(f, ib, kb);
      f.HaikanMojiKaku = route(f, i).Kakudo;
      f.HaikanMei = FormatSingle(2 * HabaSet(f, ib, kb)) + "φ";
      HaikanSenPrint(f, 0, 3);
      const PipePoint& p0 = f.HaikanTen[0];
      const PipePoint& p1 = f.HaikanTen[1];
      total += static_cast<float>(std::hypot(static_cast<double>(p1.x) - p0.x,
                                             static_cast<double>(p1.y) - p0.y));
      straight_drawn = true;
    }
  }
  f.HaikanMei = FormatSingle(std::floor(static_cast<double>(total * 10)) / 10) + "L";
  float lx = 0, ly = 0;
  if (straight_drawn) {
    const PipePoint& p0 = f.HaikanTen[0];
    const PipePoint& p1 = f.HaikanTen[1];
    lx = (p0.x + p1.x) / 2;
    ly = (p0.y + p1.y) / 2 + f.HaikanBoKei;
  } else {
    bend_label_place(f, lx, ly, f.HaikanMojiKaku);
  }
  HaikanMojiPrint(f, lx, ly, static_cast<std::int16_t>(RoundHalfEven(f.HaikanBoKei)));
  piping_step_end(f, step);
}

}  // namespace vn
