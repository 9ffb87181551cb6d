#include "edit/figure_builders.h"

#include <cmath>
#include <string>
#include <variant>

#include "base/angle_orders.h"
#include "select/value_rows.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/segment_store.h"
#include "edit/transform.h"
#include "model/construction.h"
#include "interaction/value_focus.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "model/redraw_mark_sets.h"
#include "model/stores.h"
#include "platform/error_trap.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"

namespace vn {

namespace {

// The typed length as a number: a text that did not evaluate reads as far as it is a number.
double formula_number(const FormulaValue& v) {
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const std::int16_t* i = std::get_if<std::int16_t>(&v)) return *i;
  if (const std::string* s = std::get_if<std::string>(&v)) return LeadingNumber(*s);
  return 0;
}

// One side of a built figure, stored as a segment.
void store_side(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenKakudoSeppen(f, x1, y1, x2, y2);
  SenbunStock(f);
}

void store_arc(Form1& f, double cx, double cy, double r, double start, double end) {
  set_pen_arc(f, cx, cy, r, start, end);
  EnStock(f);
}

// The pen takes the current colour and the canvas's line type.
void current_pen(Form1& f) {
  f.PenSenshu = canvas_line_type(f);
  f.PenIro = f.GenzaiIro;
}

// Entry k of the candidate corner list (x, y, z triples); 0 past its end.
double pick_x(const Form1& f, std::size_t k) {
  return 3 * k < f.Pick3DTen.size() ? f.Pick3DTen[3 * k] : 0;
}
double pick_y(const Form1& f, std::size_t k) {
  return 3 * k + 1 < f.Pick3DTen.size() ? f.Pick3DTen[3 * k + 1] : 0;
}

}  // namespace

void NagasaSenStock(Form1& f) {
  const double len = formula_number(f.SuusikiKekka);
  if (len == 0) return;
  f.PenX1 = f.KijunTenX;
  f.PenY1 = f.KijunTenY;
  Sen3Kakutei(f);
  const double t = RadiansDividedFirst(f.NagasaSenKakudo);
  f.PenX2 = f.PenX1 + len * std::cos(t);
  f.PenY2 = f.PenY1 + len * std::sin(t);
  const double ex = f.PenX2, ey = f.PenY2;
  f.MugenSenFlag = MugenSenFlag::Ordinary;  // a line of typed length is always a segment
  SenStock(f);
  if (!f.F5Flag) return;
  // Chain mode: the end just drawn is the base point of the next length.
  value_keys::show(f.Textx3, f.KijunTenX);
  value_keys::show(f.Texty3, f.KijunTenY);
  BatuTenClear(f);
  BatuTenStock(f, ex, ey);
  f.KijunTenX = ex;
  f.KijunTenY = ey;
  value_keys::show(f.Textx, f.SagyouTenX);
  value_keys::show(f.Texty, f.SagyouTenY);
  TextkSet(f);
}

void SessenNagasaSen(Form1& f) {
  const std::int32_t c = f.EnKouhoBangou;
  if (c <= 0 || c > f.EnSaigo) return;
  const double cx = f.EnCX[c], cy = f.EnCY[c], r = f.EnR[c];
  f.PenCX = cx;
  f.PenCY = cy;
  f.PenR = r;
  const double t = RadiansDividedFirst(f.NagasaSenKakudo + 90);
  const double x1 = cx + r * std::cos(t), y1 = cy + r * std::sin(t);
  const double x2 = cx - r * std::cos(t), y2 = cy - r * std::sin(t);
  const double qx = f.EnhozonX[0], qy = f.EnhozonY[0];
  const bool first = std::hypot(x1 - qx, y1 - qy) < std::hypot(x2 - qx, y2 - qy);
  f.KijunTenX = first ? x1 : x2;
  f.KijunTenY = first ? y1 : y2;
  NagasaSenStock(f);
}

void FrangiAnaStock(Form1& f) {
  const double n = RoundHalfEven(BoxNumber(f.Texty));
  // A count that rounds to nothing would divide the circle by zero: no hole then.
  if (!(n >= 1)) return;
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  const double step = kTwoPi / n;
  const double start = Radians(f.ZukeiKakudo);
  f.KaitenKaku = start;
  const double r = f.PenR;
  const double half = f.FrangiPCD / 2;
  for (double i = 1; i <= n; i += 1) {
    const double a = start + (i - 1) * step;
    store_arc(f, f.BatuTenX[0] + half * std::cos(a), f.BatuTenY[0] + half * std::sin(a), r, 0, 360);
  }
}

void ZukeiHairetsu(Form1& f) {
  const double nx = BoxNumber(f.Textx);
  const double ny = RoundHalfEven(BoxNumber(f.Textx2));
  const double px = BoxNumber(f.Texty);
  const double py = BoxNumber(f.Texty2);
  const double th = RadiansDividedFirst(BoxNumber(f.textk));
  if (nx <= 0 || ny < 1 || (nx == 1 && ny == 1)) return;
  std::int32_t copied = 0;
  // A failing copy is passed over and the next one runs.
  for (double i = 1; i <= nx; i += 1) {
    for (double j = 1; j <= ny; j += 1) {
      RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] {
        f.IdouDX = px * (i - 1) * std::cos(th) - py * (j - 1) * std::sin(th);
        f.IdouDY = px * (i - 1) * std::sin(th) + py * (j - 1) * std::cos(th);
        if (f.IdouDX == 0 && f.IdouDY == 0) return;
        HeikouCopyStock(f, f.IdouDX, f.IdouDY, 1, -1);
        copied = 1;
      });
    }
  }
  RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] { Joutai2Kakutei(f); });
  RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] { CopySentakSet(f, copied); });
}

void PaternZukeiPrint(Form1& f, std::uint8_t n, std::uint8_t mode) {
  if (!ShowsRectanglePatterns(f)) return;
  f.Text1->SetText("パターン番号 " + std::to_string(n + 1));
  std::int32_t colour = f.GenzaiIro;
  if (mode == 1 && f.PaternKouhoKazu > 1) colour = 255;
  if (mode == 2) colour = f.HaikeiIroL;
  const std::uint8_t line_type = canvas_line_type(f);
  // Only a computed candidate has sides; with none there is nothing to draw or store.
  if (n < f.PaternKouhoKazu) {
    for (std::size_t i = 0; i < 4; ++i) {
      const std::size_t k = 5 * static_cast<std::size_t>(n) + i;
      const double x1 = pick_x(f, k), y1 = pick_y(f, k);
      const double x2 = pick_x(f, k + 1), y2 = pick_y(f, k + 1);
      if (mode == 0) {
        f.PenSenshu = line_type;
        f.PenIro = colour;
        store_side(f, x1, y1, x2, y2);
      } else {
        SenKakudoSeppen(f, x1, y1, x2, y2);
        SenClipPrint(f, x1, y1, x2, y2, colour, line_type, RadiansDividedFirst(f.SenKakudo));
      }
    }
  }
  if (mode == 0) {
    f.PaternKouhoKazu = 0;
    f.PaternKouhoNo = 0;
    f.Pick3DTen.assign(f.Pick3DTen.size(), 0.0);
  }
}

void ShikakuStock(Form1& f, double& x1, double& y1, double& x2, double& y2) {
  const double ax = x1, ay = y1;
  const double w = (x2 - x1) / 2;
  const double h = static_cast<float>((y2 - y1) / 2);
  if (f.F5Flag || f.F12Flag) {
    x1 = ax - w;
    y1 = ay - h;
    x2 = ax + w;
    y2 = ay + h;
  }
  if (!f.F12Flag) f.ZukeiKakudo = 0;
  current_pen(f);
  const double cx[4] = {x1, x2, x2, x1};
  const double cy[4] = {y1, y1, y2, y2};
  double rx[4], ry[4];
  for (int k = 0; k < 4; ++k) {
    TenKaiten(f, ax, ay, cx[k], cy[k], f.ZukeiKakudo);
    rx[k] = f.KaitenTenX;
    ry[k] = f.KaitenTenY;
  }
  // Bottom, right, top, left.
  for (int k = 0; k < 4; ++k) store_side(f, rx[k], ry[k], rx[(k + 1) % 4], ry[(k + 1) % 4]);
  f.ZukeiKakudo = 0;
  TextxSet(f);
}

void NagaanaStock(Form1& f, double& x1, double& y1, double& x2, double& y2) {
  current_pen(f);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 < y2) std::swap(y1, y2);
  const double w = std::fabs(x2 - x1);
  const double h = std::fabs(y1 - y2);
  const double ym = (y1 + y2) / 2;
  const double xm = (x1 + x2) / 2;
  if (w > h) {
    store_side(f, x1 + h / 2, y1, x2 - h / 2, y1);
    store_side(f, x1 + h / 2, y2, x2 - h / 2, y2);
    store_arc(f, x1 + h / 2, ym, h / 2, 90, 270);
    store_arc(f, x2 - h / 2, ym, h / 2, 270, 90);
  } else if (h > w) {
    store_side(f, x1, y1 - w / 2, x1, y2 + w / 2);
    store_side(f, x2, y1 - w / 2, x2, y2 + w / 2);
    store_arc(f, xm, y1 - w / 2, w / 2, 0, 180);
    store_arc(f, xm, y2 + w / 2, w / 2, 180, 360);
  } else {
    store_arc(f, xm, ym, w / 2, 0, 360);
  }
}

}  // namespace vn
