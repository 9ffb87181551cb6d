// Cuts of circles and arcs at their crossings and towards a point, the stretch of lines, and
// the fence that lists the entities it crosses for the edit commands.
#include <cmath>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "kernel/line_ends.h"
#include "kernel/shapes.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "select/intersections.h"
#include "edit/corner_pieces.h"
#include "edit/trims.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"

namespace vn {

bool EnKoutenCut(Form1& f, double x, double y) {
  const std::int32_t s = f.SenKouhoKazu > 0 ? f.SenKouho[0] : 0;
  const std::int32_t e = f.EnKouhoKazu > 0 ? f.EnKouho[0] : 0;
  EnhozonClear(f);
  SenhozonClear(f);
  const Vec2 click{x, y};
  for (std::int32_t i = 0; i <= f.Enhozon2Kazu - 1; ++i) {
    const std::int32_t c = f.Enhozon2[i];
    if (c == 0) continue;
    f.TenKensakuSu = 0;
    if (s != 0) SenEnKouten(f, s, c);
    else if (e != 0) EnEnKoutenSet(f, c, e);
    if (f.TenKensakuSu == 0) {
      f.Text1->SetText("交点が無い。");
      return false;
    }
    const Vec2 p = nearer_found_point(f, click);
    f.EnKesuMode = EnKesuMode::Erase;
    f.SenKouhoKazu = 0;
    f.EnKouhoKazu = 1;
    f.EnKouho[0] = c;
    EnhozonStock(f, 0, 0);
    f.GenzaiEn = c;
    EnWhite(f);
    EnTenCut(f, p.x, p.y, c);
  }
  Enhozon2Reset(f);
  f.SyuseiDankai = SyuseiDankai::NothingPicked;
  return true;
}

void EnTenCut(Form1& f, double x, double y, std::int32_t c) {
  // In the cut commands new arcs take the current colour and draw style: lend them c's.
  const std::uint8_t style = canvas_line_type(f);
  const std::int32_t colour = f.GenzaiIro;
  if (f.picmain) f.picmain->SetDrawStyle(f.EnSenshu[c]);
  f.GenzaiSenshu = f.EnSenshu[c];
  f.GenzaiIro = f.EnIro[c];
  f.PenIro = f.EnIro[c];
  f.PenSenshu = f.EnSenshu[c];
  const Vec2 centre = circle_centre(f, c);
  const double r = f.EnR[c];
  const double a0 = f.EnKaishiKaku[c], a1 = f.EnShuuryouKaku[c];
  const double v = f.EnZentaiKaku[c];
  const double t = direction_deg(centre, {x, y});
  const Vec2 on_circle = point_at(centre, r, t);
  BatuTenStock(f, on_circle.x, on_circle.y);
  auto arc = [&](double s, double e, double seam) {
    set_pen_arc(f, centre.x, centre.y, r, s, e);
    f.PenZentaiKaku = seam;
    EnStock(f);
  };
  bool stored = true;
  if (v == 0 && a0 == 0 && a1 == 360) {
    arc(0, 360, t);
  } else if (a1 - a0 == 360 && v != 0) {
    arc(v, t, 0);
    arc(t, v, 0);
  } else {
    const double m0 = std::fmod(RoundHalfEven(a0 - t + 360), 360.0);
    const double m1 = std::fmod(RoundHalfEven(a1 - t + 360), 360.0);
    if ((a0 < t && t < a1) || m0 > m1) {
      arc(a0, t, 0);
      arc(t, a1, 0);
    } else {
      stored = false;
    }
  }
  if (!stored) {
    // The direction misses the arc: it is kept, taken off the list whose clearing erases it.
    for (std::int32_t i = 0; i <= f.Enhozon.Upper(); ++i)
      if (f.Enhozon[i] == c) f.Enhozon[i] = 0;
    f.GenzaiEn = c;
    EnMotoIroPrint(f);
  }
  if (f.picmain) f.picmain->SetDrawStyle(style);
  f.GenzaiSenshu = style;
  f.GenzaiIro = colour;
}

void StrechSenStock(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                    std::int16_t& mugen, double angle, double intercept, std::uint8_t line_type) {
  ++f.SenKazu;
  redim_lines(f, f.SenKazu);
  const std::int32_t i = f.SenKazu;
  f.StockNo = i;
  ++f.HenkouKaunta;
  const double px1 = x1, py1 = y1, px2 = x2, py2 = y2;
  const double lo = Round15(x2 - f.SentakHaba), hi = Round15(x2 + f.SentakHaba);
  order_line_ends(x1 > lo && x1 < hi, x1, y1, x2, y2);
  mugen = 0;
  const double far = 1000000 - f.SentakHaba;
  if (std::fabs(x1) > far || std::fabs(y1) > far || std::fabs(x2) > far || std::fabs(y2) > far)
    mugen = 1;
  f.SenX1[i] = x1;
  f.SenY1[i] = y1;
  f.SenX2[i] = x2;
  f.SenY2[i] = y2;
  f.SenJoutai[i] = kJoutaiNew;
  f.SenMugen[i] = static_cast<std::uint8_t>(mugen);
  f.SenIro[i] = colour;
  f.SenKakudoArr[i] = angle;
  f.SenSeppenArr[i] = intercept;
  f.SenSenshu[i] = line_type;
  f.SenWhiteFlag[i] = WhiteFlag::Shown;
  ++f.SenSaigo;
  SenClipPrint(f, px1, py1, px2, py2, colour, line_type, RadiansDividedFirst(angle));
  f.Sen3Flag = MarkDisplay::Shown;
}

void StrechSen(Form1& f, double dx, double dy) {
  for (std::int32_t k = 0; k <= f.Senhozon2Kazu - 1; ++k) {
    const std::int32_t n = f.Senhozon2[k];
    if (n == 0) continue;
    const double rx = f.Senhozon2X[k], ry = f.Senhozon2Y[k];
    set_pen_line(f, f.SenX1[n], f.SenY1[n], f.SenX2[n], f.SenY2[n]);
    if (f.SenX1[n] == rx && f.SenY1[n] == ry) {
      f.PenX1 += dx;
      f.PenY1 += dy;
    } else if (f.SenX2[n] == rx && f.SenY2[n] == ry) {
      f.PenX2 += dx;
      f.PenY2 += dy;
    }
    SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    f.MugenSenFlag = MugenSenFlag::Ordinary;
    f.SenKesuMode = SenKesuMode::Erase;
    SenIroPrint(f, n, f.HaikeiIroL);
    f.PenIro = f.SenIro[n];
    StrechSenStock(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2, f.PenIro, f.MugenSenFlag, f.SenKakudo,
                   f.SenSeppen, f.SenSenshu[n]);
  }
}

}  // namespace vn
