#include "edit/offsets.h"

#include <cmath>

#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "edit/corner_pieces.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

void radius_message(Form1& f) {
  if (f.ui) f.ui->MsgBox("半径が0以下です", kMbOkOnly, "");
}

}  // namespace

void SenOffset(Form1& f, std::int32_t n, double side_x, double side_y, double d) {
  SuisenAshi(f, n, side_x, side_y);
  const double th = Radians(direction_deg({f.SuisenAshiX, f.SuisenAshiY}, {side_x, side_y}));
  const double ux = d * std::cos(th), uy = d * std::sin(th);
  set_pen_line(f, f.SenX1[n] + ux, f.SenY1[n] + uy, f.SenX2[n] + ux, f.SenY2[n] + uy);
  f.OffsetHoukouX += ux;
  f.OffsetHoukouY += uy;
  f.MugenSenFlag = f.SenMugen[n];
  SenStock(f);
}

void EnOffsetStock(Form1& f, std::int32_t c, double r) {
  if (r < 0) return;
  set_pen_arc(f, f.EnCX[c], f.EnCY[c], r, f.EnKaishiKaku[c], f.EnShuuryouKaku[c]);
  f.PenZentaiKaku = 0;
  EnStock(f);
}

void OffsetZettai(Form1& f) {
  const double d = f.OffsetRyou;
  if (f.Senhozon[0] != 0) {
    SenOffset(f, f.Senhozon[0], f.OffsetHoukouX, f.OffsetHoukouY, d);
    return;
  }
  const std::int32_t c = f.Enhozon[0];
  if (c == 0) return;
  const double r = f.EnR[c];
  const double dist = distance(circle_centre(f, c), {f.OffsetHoukouX, f.OffsetHoukouY});
  if (dist == r) return;  // the direction point on the circle names no side
  const double nr = dist < r ? r - d : r + d;
  EnOffsetStock(f, c, nr);
  if (nr <= 0) radius_message(f);
}

void OffsetSoutai(Form1& f) {
  const double d = f.OffsetRyou;
  const double n = BoxNumber(f.Textx);
  if (f.Senhozon[0] != 0) {
    std::int32_t current = f.Senhozon[0];
    const double px = f.SenhozonX[0], py = f.SenhozonY[0];
    for (int k = 1; k <= n; ++k) {
      const std::int32_t before = f.SenSaigo;
      SenOffset(f, current, f.OffsetHoukouX, f.OffsetHoukouY, d);
      if (f.SenSaigo > before) current = f.StockNo;
    }
    SenhozonClear(f);
    f.SenKouho[0] = current;
    f.SenKouhoKazu = 1;
    f.EnKouhoKazu = 0;
    SenhozonStock(f, px, py);
    return;
  }
  const std::int32_t c = f.Enhozon[0];
  if (c == 0) return;
  const double r = f.EnR[c];
  const Vec2 h{f.OffsetHoukouX, f.OffsetHoukouY};
  if (f.EnOffsetGawa == EnOffsetGawa::Undecided) {
    const double cd = distance(circle_centre(f, c), h);
    const double p = distance({f.EnhozonX[0], f.EnhozonY[0]}, h);
    f.EnOffsetGawa = ((p > cd && p > r) || (cd < r && p < r)) ? EnOffsetGawa::Shrink
                                                                 : EnOffsetGawa::Grow;
  }
  const double step = f.EnOffsetGawa == EnOffsetGawa::Shrink ? -d : d;
  const double m = RoundHalfEven(n);
  if (m < 1) return;
  double radius = r;
  std::int32_t last = c;
  for (int k = 1; k <= m; ++k) {
    radius += step;
    if (radius <= 0) {
      radius_message(f);
      return;
    }
    const std::int32_t before = f.EnSaigo;
    EnOffsetStock(f, c, radius);
    if (f.EnSaigo > before) last = f.StockNo;
  }
  const double px = f.EnhozonX[0], py = f.EnhozonY[0];
  EnhozonClear(f);
  f.EnKouho[0] = last;
  f.EnKouhoKazu = 1;
  f.SenKouhoKazu = 0;
  EnhozonStock(f, px, py);
}

void OffsetRyougawa(Form1& f) {
  const double d = f.OffsetRyou;
  if (f.Senhozon[0] != 0) {
    const std::int32_t l = f.Senhozon[0];
    SuisenAshi(f, l, f.SenhozonX[0], f.SenhozonY[0]);
    const Vec2 foot{f.SuisenAshiX, f.SuisenAshiY};
    const double a = Radians(f.SenKakudoArr[l] + 90);
    const double nx = d * std::cos(a), ny = d * std::sin(a);
    SenOffset(f, l, foot.x + nx, foot.y + ny, d);
    SenOffset(f, l, foot.x - nx, foot.y - ny, d);
    return;
  }
  const std::int32_t c = f.Enhozon[0];
  if (c == 0) return;
  const double r = f.EnR[c];
  if (r + d <= 0) {
    radius_message(f);
    return;
  }
  EnOffsetStock(f, c, r + d);
  if (r - d <= 0) {
    radius_message(f);
    return;
  }
  EnOffsetStock(f, c, r - d);
}

}  // namespace vn
