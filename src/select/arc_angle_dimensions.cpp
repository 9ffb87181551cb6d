// Arc-length and angle dimensions, which write their number along a dimension arc about the
// measured arc's centre or the lines' intersection, and the wall thickness of two concentric
// circles.
#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "select/dimension_kinds.h"
#include "select/dimension_number.h"
#include "select/dimension_records.h"
#include "select/pick_slots.h"
#include "base/color.h"
#include "base/numeric.h"
#include "kernel/shapes.h"
#include "base/runtime_error.h"
#include "model/line_intersections.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "state/form1.h"

namespace vn {

namespace {

double direction(double x1, double y1, double x2, double y2) {
  return SenKakudoSeppen(x1, y1, x2, y2).SenKakudo;
}

}  // namespace

void EnkoSunpouSet(Form1& f, double x, double y, std::int32_t n) {
  const std::int16_t kind = SunpouShurui::ArcLength;
  const double cx = f.EnCX[n], cy = f.EnCY[n], r = f.EnR[n];
  const double s = f.EnKaishiKaku[n], e = f.EnShuuryouKaku[n];
  const double a = direction(cx, cy, x, y);
  const double c = std::hypot(x - cx, y - cy);
  double span = e - s;
  if (span < 0) span += 360;
  const double length = dimension_value(ArcLengthOfDegrees(span, r));
  SunpouShinkiStock(f, kind,
                    {a, s, cx + c * std::cos(Radians(s)), cy + c * std::sin(Radians(s)), cx, cy,
                     f.EnEX[n], f.EnEY[n], f.EnSX[n], f.EnSY[n], cx + c * std::cos(Radians(e)),
                     cy + c * std::sin(Radians(e)), length, c, FormatGeneral(length)},
                    EnkoSunpouHyouji);
}

void EnkoSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour) {
  SunpouDrawTrapped(f, "EnkoSunpouHyouji", kind, number, [&](const SunpouRecord& d) {
    const double size = f.SunpouSize;
    const SunpouPoint p1 = d.P1, p2 = d.P2, p3 = d.P3, p4 = d.P4, p5 = d.P5;
    const double c = d.C;
    SunpouNobiSet(f, static_cast<float>(p3.X), static_cast<float>(p3.Y), static_cast<float>(p5.X),
                  static_cast<float>(p5.Y));
    double end = f.SenKakudo;
    SunpouSenStock(f, kind, number, colour, p3.X, p3.Y, p5.X + f.NobiX, p5.Y + f.NobiY);
    SunpouNobiSet(f, static_cast<float>(p4.X), static_cast<float>(p4.Y), static_cast<float>(p1.X),
                  static_cast<float>(p1.Y));
    double start = f.SenKakudo;
    SunpouSenStock(f, kind, number, colour, p1.X + f.NobiX, p1.Y + f.NobiY, p4.X, p4.Y);
    // Inside the measured arc the extension lines point at the centre: the dimension arc still
    // runs counter-clockwise from the start side.
    if (c < std::hypot(p3.X - p2.X, p3.Y - p2.Y)) {
      start += 180;
      end += 180;
    }
    SunpouEnStock(f, kind, number, colour, p2.X, p2.Y, c, start, end);
    f.SunpouSize = size / 40;
    SunpouRyoutanTenStock(f, kind, f.SunpouSize, number, colour);
    SunpouSuujiSet(f, kind, f.SunpouSize, number, f.SunpouMojiIro);
  });
}

void KakudoSunpouSet(Form1& f, double x, double y, std::int32_t l1, std::int32_t l2) {
  const std::int16_t kind = SunpouShurui::Angle;
  if (f.SunpouMigiKrick == 1) {
    for (int i = 0; i < 2; ++i) {
      set_slot(f.SenhozonX, i, x);
      set_slot(f.SenhozonY, i, y);
    }
  }
  double vx, vy, o1x, o1y, o2x, o2y;
  const std::int32_t k = slot_or_none(f.EnKouho, 0);
  if (k != 0) {
    vx = f.EnCX[k];
    vy = f.EnCY[k];
    o1x = f.EnSX[k];
    o1y = f.EnSY[k];
    o2x = f.EnEX[k];
    o2y = f.EnEY[k];
  } else {
    SuisenAshi(f, l1, slot_or_none(f.SenhozonX, 0), slot_or_none(f.SenhozonY, 0));
    o1x = f.SuisenAshiX;
    o1y = f.SuisenAshiY;
    SuisenAshi(f, l2, slot_or_none(f.SenhozonX, 1), slot_or_none(f.SenhozonY, 1));
    o2x = f.SuisenAshiX;
    o2y = f.SuisenAshiY;
    SensenKoutenKeisan(f, l1, l2);
    if (f.TenKensakuSu == 0) {
      f.Text1->SetText("線の交点が無い？角度は０か、１８０度である。");
      return;
    }
    vx = f.PenCX;
    vy = f.PenCY;
  }
  const double bk = direction(vx, vy, x, y);
  const double i_dir = direction(vx, vy, o1x, o1y);
  const double q_dir = direction(vx, vy, o2x, o2y);
  const double r = std::hypot(x - vx, y - vy);
  struct Ray {
    double dir, ox, oy, ax, ay;
  };
  const Ray ri{i_dir, o1x, o1y, vx + r * std::cos(Radians(i_dir)),
               vy + r * std::sin(Radians(i_dir))};
  const Ray rq{q_dir, o2x, o2y, vx + r * std::cos(Radians(q_dir)),
               vy + r * std::sin(Radians(q_dir))};
  const Ray& lo = ri.dir <= rq.dir ? ri : rq;
  const Ray& hi = ri.dir <= rq.dir ? rq : ri;
  double angle, b;
  const Ray *first, *last;
  if (lo.dir < bk && bk < hi.dir) {
    angle = hi.dir - lo.dir;
    b = (i_dir + q_dir) / 2;
    first = &lo;
    last = &hi;
  } else {
    angle = 360 - (hi.dir - lo.dir);
    b = 180 + (i_dir + q_dir) / 2;
    first = &hi;
    last = &lo;
  }
  angle = dimension_value(angle);
  SunpouShinkiStock(f, kind,
                    {bk, b, first->ax, first->ay, vx, vy, last->ox, last->oy, first->ox, first->oy,
                     last->ax, last->ay, 0, r, FormatGeneral(angle)},
                    KakudoSunpouHyouji);
}

void KakudoSunpouHyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour) {
  SunpouDrawTrapped(f, "KakudoSunpouHyouji", kind, number, [&](const SunpouRecord& d) {
    const double size = f.SunpouSize;
    const SunpouPoint p1 = d.P1, p2 = d.P2, p3 = d.P3, p4 = d.P4, p5 = d.P5;
    f.PenCX = p2.X;
    f.PenCY = p2.Y;
    const auto k = static_cast<std::uint8_t>(kind);
    const auto no = static_cast<std::uint8_t>(number);
    const auto sz = static_cast<float>(size);
    KakudoHojoSen(f, static_cast<float>(p3.X), static_cast<float>(p3.Y), static_cast<float>(p5.X),
                  static_cast<float>(p5.Y), sz, k, no);
    KakudoHojoSen(f, static_cast<float>(p4.X), static_cast<float>(p4.Y), static_cast<float>(p1.X),
                  static_cast<float>(p1.Y), sz, k, no);
    const double m = LeadingNumber(d.ChiMoji);
    double start = d.B - m / 2, end = d.B + m / 2;
    SunpouEnStock(f, kind, number, colour, p2.X, p2.Y, d.C, start, end);
    f.SunpouSize = size / 40;
    SunpouRyoutanTenStock(f, kind, f.SunpouSize, number, colour);
    SunpouSuujiSet(f, kind, f.SunpouSize, number, f.SunpouMojiIro);
  });
}

void KakudoHojoSen(Form1& f, float x1, float y1, float x2, float y2, float size, std::uint8_t kind,
                   std::uint8_t number) {
  double d = direction(x1, y1, x2, y2);
  KakudoSenKensaku(f, d, x2, y2);
  const std::int32_t found = f.SenKouhoKazu;
  double sx = x1, sy = y1;
  if (found == 1 || found == 2) {
    sx = f.TantenX;
    sy = f.TantenY;
    d = direction(sx, sy, x2, y2);
  }
  // An existing line of the drawing already reaches the dimension arc.
  if (found == 1) return;
  const double ex = x2 + std::cos(Radians(d)) * size / 2;
  const double ey = y2 + std::sin(Radians(d)) * size / 2;
  SunpouSenStock(f, kind, number, f.PenIro, sx, sy, ex, ey);
}

void DoushinEnAtsumiSunpou(Form1& f, double x, double y) {
  const std::int32_t i = slot_or_none(f.Enhozon, 0), j = slot_or_none(f.Enhozon, 1);
  if (i == 0 || j == 0) return;
  if (!(std::fabs(f.EnCX[i] - f.EnCX[j]) < 0.0008 && std::fabs(f.EnCY[i] - f.EnCY[j]) < 0.0008))
    return;
  const double c = Atn2(y - f.EnCY[i], x - f.EnCX[i]);
  BatuTenStock(f, f.EnCX[i] + f.EnR[i] * std::cos(c), f.EnCY[i] + f.EnR[i] * std::sin(c));
  BatuTenStock(f, f.EnCX[j] + f.EnR[j] * std::cos(c), f.EnCY[j] + f.EnR[j] * std::sin(c));
  HeikouSunpouSet(f, x, y);
  BatuTenClear(f);
}

}  // namespace vn
