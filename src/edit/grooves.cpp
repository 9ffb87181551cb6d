#include "edit/grooves.h"

#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"
#include "edit/corner_pieces.h"
#include "model/construction.h"
#include "kernel/measure.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "select/marked_sets.h"

namespace vn {

void MizoCut(Form1& f) {
  const double a = box_number(f.Textx);
  const double w = box_number(f.Texty);
  const double t = box_number(f.Textr);
  if (a <= 0 || w <= 0 || t <= 0) return;
  const double h = static_cast<float>(w / 2);  // positions along the line in single precision
  const std::int32_t n = f.SenKouho[0];
  if (f.SenKouhoKazu <= 0 || n <= 0) return;
  Vec2 s = line_end1(f, n), e = line_end2(f, n);
  if (!(std::fabs(f.TenKensakuX[0] - s.x) < 1e-6 && std::fabs(f.TenKensakuY[0] - s.y) < 1e-6))
    std::swap(s, e);
  const double th = Atn2(e.y - s.y, e.x - s.x);
  const double deg = th * 180 / kPi;
  const double v = offset_from_line(s, th, {f.OffsetHoukouX, f.OffsetHoukouY});
  const double sigma = v > 0 ? 1.0 : -1.0;
  const double depth = sigma * t;
  auto at = [&](double x, double y) {
    TenKaitenSoutai(f, s.x, s.y, x, y, deg);
    return Vec2{f.KaitenTenX, f.KaitenTenY};
  };
  SenhozonWhite(f);
  f.SenKesuMode = 1;
  f.MugenSenFlag = 0;
  auto piece = [&](Vec2 p, Vec2 q) { store_line_piece(f, n, p, q); };
  const Vec2 near0 = at(a - h, 0), far0 = at(a + h, 0);
  piece(s, near0);
  if (f.KadoShurui == KadoShurui::SquareGroove) {
    const Vec2 near1 = at(a - h, depth), far1 = at(a + h, depth);
    piece(near0, near1);
    piece(near1, far1);
    piece(far1, far0);
  } else if (f.KadoShurui == KadoShurui::VGroove) {
    const Vec2 bottom = at(a, depth);
    piece(near0, bottom);
    piece(bottom, far0);
  } else if (f.KadoShurui == KadoShurui::UGroove) {
    const double wall = sigma * (t - h);
    const Vec2 near1 = at(a - h, wall), far1 = at(a + h, wall);
    piece(near0, near1);
    const Vec2 centre = at(a, wall);
    f.PenCX = centre.x;
    f.PenCY = centre.y;
    f.PenR = w / 2;
    f.PenKaishiKaku = sigma > 0 ? deg : deg + 180;
    f.PenShuuryouKaku = sigma > 0 ? deg + 180 : deg;
    f.PenZentaiKaku = 0;
    f.PenIro = f.SenIro[n];
    f.PenSenshu = f.SenSenshu[n];
    EnStock(f);
    piece(far1, far0);
  }
  piece(far0, e);
}

}  // namespace vn
