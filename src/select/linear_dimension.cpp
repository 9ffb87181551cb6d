#include <cmath>
#include <string>

#include "select/dimension_kinds.h"
#include "select/dimension_number.h"
#include "select/dimension_records.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/picks.h"
#include "base/color.h"

namespace vn {

namespace {

// The foot of the perpendicular from the click onto the line through p at `angle` degrees.
// Line 0 of the table is set up as that line (scratch, as the other constructions use it); the
// foot itself is projected with exact axis directions, so that a click at the height of a
// measured point gives that point exactly.
SunpouPoint foot_on(Form1& f, const SunpouPoint& p, double angle, double x, double y) {
  double c = std::cos(Radians(angle)), s = std::sin(Radians(angle));
  const double quarter = std::fmod(angle, 90.0);
  if (quarter == 0) {
    const int q = static_cast<int>(std::fmod(angle / 90.0, 4.0) + 4) % 4;
    c = q == 0 ? 1 : q == 2 ? -1 : 0;
    s = q == 1 ? 1 : q == 3 ? -1 : 0;
  }
  f.SenKakudoArr[0] = angle;
  f.SenX1[0] = p.X;
  f.SenY1[0] = p.Y;
  f.SenX2[0] = p.X + 1000 * c;
  f.SenY2[0] = p.Y + 1000 * s;
  const double t = (x - p.X) * c + (y - p.Y) * s;
  f.SuisenAshiX = p.X + t * c;
  f.SuisenAshiY = p.Y + t * s;
  return {f.SuisenAshiX, f.SuisenAshiY};
}

// The extension line from measured point m to the end e of the dimension line, overshooting it;
// it starts at the end of a drawing line that already runs from m towards e.
void extension_line(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour,
                    const SunpouPoint& m, const SunpouPoint& e) {
  SunpouNobiSet(f, static_cast<float>(m.X), static_cast<float>(m.Y), static_cast<float>(e.X),
                static_cast<float>(e.Y));
  double ox = e.X + f.NobiX, oy = e.Y + f.NobiY;
  const std::int32_t found = KakudoSenKensaku(f, f.SenKakudo, m.X, m.Y);
  if (found != 0) {
    SenTenHantei(f, found, e.X, e.Y);
    if (f.SenKouhoKazu == 2) SunpouSenStock(f, kind, number, colour, f.TantenX, f.TantenY, ox, oy);
    else if (f.SenKouhoKazu == 0) SunpouSenStock(f, kind, number, colour, m.X, m.Y, ox, oy);
    return;
  }
  if (kind != SunpouShurui::Width) {
    SunpouSenStock(f, kind, number, colour, m.X, m.Y, ox, oy);
    return;
  }
  if (f.SenKouhoKazu != 2) return;
  SunpouNobiSet(f, static_cast<float>(f.TantenX), static_cast<float>(f.TantenY),
                static_cast<float>(e.X), static_cast<float>(e.Y));
  ox = e.X + f.NobiX;
  oy = e.Y + f.NobiY;
  KakudoSenKensaku(f, f.SenKakudo, e.X, e.Y);
  if (f.SenKouhoKazu == 2) SunpouSenStock(f, kind, number, colour, f.TantenX, f.TantenY, ox, oy);
}

}  // namespace

void SunpouNobiSet(Form1& f, float x1, float y1, float x2, float y2) {
  SenKakudoSeppen(f, x1, y1, x2, y2);
  const double t = Radians(f.SenKakudo);
  f.NobiX = static_cast<float>(std::cos(t) * f.SunpouSize / 2);
  f.NobiY = static_cast<float>(std::sin(t) * f.SunpouSize / 2);
}

void SunpouSizeSet(Form1& f, std::int16_t kind, std::int32_t number) {
  SunpouRecord& r = f.SunpouHyou(kind, number);
  if (f.JidouBairitu == JidouBairitu::On && f.JidouBairituKijun != 0) {
    f.SunpouSize = f.GamenHaba / f.JidouBairituKijun;
    r.Bairitu = f.SunpouSize;
  } else {
    f.SunpouSize = r.Bairitu;
  }
  f.TxtBairitu->SetText(FormatGeneral(std::floor(f.SunpouSize * 10) / 10));
}

void HeikouSunpouSet(Form1& f, double x, double y) {
  const std::int16_t kind = f.SunpouShurui;
  const SunpouPoint m0{f.BatuTenX[0], f.BatuTenY[0]};
  const SunpouPoint m1{f.BatuTenX[1], f.BatuTenY[1]};
  bool first_is_m1;
  if (m0.X == m1.X) first_is_m1 = m0.Y > m1.Y;
  else first_is_m1 = m0.X > m1.X;
  SunpouPoint p3 = first_is_m1 ? m1 : m0;
  const SunpouPoint p4 = first_is_m1 ? m0 : m1;
  f.BatuTenX[4] = p3.X;
  f.BatuTenY[4] = p3.Y;
  f.BatuTenX[5] = p4.X;
  f.BatuTenY[5] = p4.Y;
  f.BatuTenX[6] = x;
  f.BatuTenY[6] = y;

  double b = 0;
  if (kind == SunpouShurui::Vertical) {
    b = p3.Y < p4.Y ? 90 : 270;
  } else if (kind == SunpouShurui::Parallel || kind == SunpouShurui::Width) {
    if (p3.X == p4.X) {
      b = 90;
    } else {
      b = Degrees(Atn2(p4.Y - p3.Y, p4.X - p3.X));
      if (b < 0) b += 360;
    }
  }

  f.Groopkk = 0;
  SunpouPoint p1 = foot_on(f, p4, b + 90, x, y);
  SunpouPoint p5 = foot_on(f, p3, b + 90, x, y);
  if (kind == SunpouShurui::Width && f.Enhozon.Upper() >= 1 && f.Enhozon[1] != 0) {
    p1 = p4;
    p3 = p5;
  }

  double value;
  if (kind == SunpouShurui::Horizontal) value = std::fabs(p4.X - p3.X);
  else if (kind == SunpouShurui::Vertical) value = std::fabs(p4.Y - p3.Y);
  else value = std::sqrt((p4.Y - p3.Y) * (p4.Y - p3.Y) + (p4.X - p3.X) * (p4.X - p3.X));
  value = dimension_value(value);

  if (!SunpouShinkiStock(f, kind,
                         {0, b, p1.X, p1.Y, x, y, p3.X, p3.Y, p4.X, p4.Y, p5.X, p5.Y, value, 0,
                          FormatGeneral(value)},
                         Heikousunpouhyouji))
    return;
  if (f.SunpouRenzokuMode == SunpouRenzokuMode::On)
    f.SunpouRenzokuMode = SunpouRenzokuMode::Chained;
}

void Heikousunpouhyouji(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour) {
  SunpouDrawTrapped(f, "Heikousunpouhyouji", kind, number, [&](const SunpouRecord& r) {
    const SunpouPoint p1 = r.P1, p2 = r.P2, p3 = r.P3, p4 = r.P4, p5 = r.P5;
    if (!(p1.X == p4.X && p1.Y == p4.Y)) {
      extension_line(f, kind, number, colour, p3, p5);
      extension_line(f, kind, number, colour, p4, p1);
    }
    const std::int32_t before = f.SenKazu;
    SunpouSenStock(f, kind, number, colour, p1.X, p1.Y, p5.X, p5.Y);
    if (f.SenKazu != before) {
      f.Groopkk = f.StockNo;
      SuisenAshi(f, f.StockNo, p2.X, p2.Y);
      SunpouSenStock(f, kind, number, colour, f.SuisenAshiX, f.SuisenAshiY, p5.X, p5.Y);
    }
    f.SunpouSize /= 40;
    SunpouRyoutanTenStock(f, kind, f.SunpouSize, number, colour);
    SunpouSuujiSet(f, kind, f.SunpouSize, number, f.SunpouMojiIro);
  });
}

}  // namespace vn
