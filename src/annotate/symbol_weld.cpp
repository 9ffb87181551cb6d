#include "annotate/symbol_weld.h"

#include <algorithm>
#include <cmath>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "model/geometry.h"
#include "model/redraw.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/point_markers.h"
#include "base/color.h"

namespace vn {

namespace {

constexpr std::int32_t kWeldTextColour = kRed;
const char* const kCommentFont = "ＭＳ Ｐ明朝";
const char* const kCircleFont = "@HG正楷書体-PRO";
const char* const kHeightRefused = "文字高さは０より大きい数を打ち込め";

void store_line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenStock(f);
}

void store_text(Form1& f, const std::string& text, double x, double y, double height) {
  f.MojiX = x;
  f.MojiY = y;
  f.MojiTakasa = height;
  f.MojiKakudo = 0;
  f.MojiText = text;
  JMojiStock(f, 0, x, y, height, text);
}

}  // namespace

std::string ShapeItems::item(long long i) const {
  return i >= 0 && i <= last() ? items_[static_cast<std::size_t>(i)] : std::string();
}

double ShapeItems::number(long long i) const { return LeadingNumber(item(i)); }

void draw_shape_arc(Surface* target, double cx, double cy, double r, double a1, double a2,
                    double pi) {
  if (target == nullptr) return;
  double sweep = a2 - a1;
  if (sweep < 0) sweep += 360;
  target->MoveTo(ToInt32(cx + r * std::cos(RadiansWith(a1, pi))),
                 ToInt32(cy - r * std::sin(RadiansWith(a1, pi))));
  target->AngleArc(ToInt32(cx), ToInt32(cy), ToInt32(r), static_cast<float>(a1),
                   static_cast<float>(sweep));
}

void WelBufferClear(WeldSymbolBuffers& b) {
  b.WelSenKazu = b.WelEnKazu = b.WelMojiKazu = 0;
  b.WelSen.assign(1, WelRecord{});
  b.WelEn.assign(1, WelRecord{});
  b.WelMoji.assign(1, WelRecord{});
}

void WelAppend(std::vector<WelRecord>& list, std::int32_t& count, const WelRecord& r) {
  list.resize(static_cast<std::size_t>(count) + 1);
  list[static_cast<std::size_t>(count)] = r;
  ++count;
  list.resize(static_cast<std::size_t>(count) + 1);
}

void WelLineAppend(WeldSymbolBuffers& b, double x1, double y1, double x2, double y2) {
  WelRecord r;
  r.x = x1;
  r.y = y1;
  r.x2 = x2;
  r.y2 = y2;
  WelAppend(b.WelSen, b.WelSenKazu, r);
}

void WelArcAppend(WeldSymbolBuffers& b, double cx, double cy, double r, double a1, double a2) {
  WelRecord e;
  e.x = cx;
  e.y = cy;
  e.r = r;
  e.kaishi = a1;
  e.shuuryou = a2;
  WelAppend(b.WelEn, b.WelEnKazu, e);
}

void WelKeijouPrint(WeldSymbolBuffers& b, Surface* target, const std::string& shape, float ox,
                    float oy, float dx, float dy, float scale) {
  const ShapeItems items(shape);
  const long long n = items.last();
  auto num = [&](long long i) { return items.number(i); };
  if (target != nullptr) target->SetForeColor(kBlue);
  long long m = 0;
  while (items.element(m)) {
    if (items.item(m) == "L") {
      const double x1 = ox + (num(m + 1) + dx) * scale, y1 = oy + (num(m + 2) + dy) * scale;
      const double x2 = ox + (num(m + 3) + dx) * scale, y2 = oy + (num(m + 4) + dy) * scale;
      if (target != nullptr) {
        target->MoveTo(ToInt32(x1), ToInt32(y1));
        target->LineTo(ToInt32(x2), ToInt32(y2));
      }
      WelLineAppend(b, x1 - b.WelGentenX, y1 - b.WelGentenY, x2 - b.WelGentenX, y2 - b.WelGentenY);
      m += 5;
    } else {
      const double cx = ox + (num(m + 1) + dx) * scale, cy = oy + (num(m + 2) + dy) * scale;
      const double R = num(m + 3) * scale;
      const double a1 = num(m + 4), a2 = num(m + 5);
      draw_shape_arc(target, cx, cy, R, a1, a2, kSixDigitPi);
      WelArcAppend(b, cx - b.WelGentenX, cy - b.WelGentenY, R, a1, a2);
      m += 6;
    }
  }
  b.WelTakasaU = num(n - 1);
  b.WelTakasaD = num(n);
}

void WelYajirushiStock(Form1& f) {
  f.mnuWell->SetEnabled(true);
  const double a = f.GamenHaba / 80;
  f.PenIro = kLeaderIro;
  const double x0 = f.BatuTenX[0], y0 = f.BatuTenY[0];
  const double bx = f.BatuTenX[1], by = f.BatuTenY[1];
  store_line(f, x0, y0, bx, by);
  SenKakudoSeppen(f, x0, y0, bx, by);
  const double s = Radians(f.SenKakudo);
  const double ux = std::cos(s), uy = std::sin(s);
  const double nx = -std::sin(s), ny = std::cos(s);
  const double b1x = x0 + a * ux - a / 8 * nx, b1y = y0 + a * uy - a / 8 * ny;
  const double b2x = x0 + a * ux + a / 8 * nx, b2y = y0 + a * uy + a / 8 * ny;
  store_line(f, x0, y0, b1x, b1y);
  store_line(f, b1x, b1y, b2x, b2y);
  store_line(f, x0, y0, b2x, b2y);
}

void WelKigouStock(Form1& f) {
  const double h = BoxNumber(f.Textx);
  // The height scales the whole symbol: none, or one below zero (a mirrored symbol), is asked
  // for again before anything is worked out from it; the symbol keeps waiting.
  if (!(h > 0)) {
    if (f.Text1 != nullptr) f.Text1->SetText(kHeightRefused);
    TextxSet(f);
    return;
  }
  const double k = Divide(f.PixelHaba, 60 * h);  // preview pixels per drawing unit
  f.MojiIro = kWeldTextColour;
  f.MojiFont = kCommentFont;
  f.MojiTakasa = h;
  f.MojiHabaHi = 1.0;

  const double bx = f.BatuTenX[1], by = f.BatuTenY[1];
  const double d = f.BatuTenX[0] > bx ? -1 : 1;
  double L = std::max(0.0, 1.5 * f.WelHaba / k);
  auto comment_reach = [&](const std::string& c, double extent) {
    if (!c.empty()) L = std::max(L, h + (f.WelHaba + extent) / k + 0.7 * h * MojiByteSu(c));
  };
  comment_reach(f.WelComentU, f.WelTakasaU);
  comment_reach(f.WelComentD, f.WelTakasaD);
  const double ex = bx + d * L;
  f.PenIro = kLeaderIro;
  store_line(f, bx, by, ex, by);

  if (!f.WelComent.empty()) {
    store_line(f, ex + d * h, by - h, ex, by);
    store_line(f, ex + d * h, by + h, ex, by);
    const double m = MojiByteSu(f.WelComent);
    const double x = d > 0 ? ex + h : ex - h - ToInt32(0.7 * h * m);
    store_text(f, f.WelComent, x, by + h / 2, 0.7 * h);
  }
  const double ax = d > 0 ? bx : ex;
  if (!f.WelComentU.empty())
    store_text(f, f.WelComentU, ax + h + (f.WelTakasaU + f.WelHaba) / k, by + h, 0.7 * h);
  if (!f.WelComentD.empty())
    store_text(f, f.WelComentD, ax + h + (f.WelTakasaD + f.WelHaba) / k, by - 0.2 * h, 0.7 * h);

  for (std::int32_t i = 0; i < f.WelSenKazu; ++i) {
    const WelRecord& r = f.WelSen[static_cast<std::size_t>(i)];
    // The field-weld flag and the all-round circle start on the reference origin: they stay at
    // the bend point whichever way the line runs.
    const double base = std::fabs(r.x) < 0.001 ? bx : ax;
    store_line(f, base + r.x / k, by - r.y / k, base + r.x2 / k, by - r.y2 / k);
  }
  f.SunpouShurui = SunpouShurui::None;
  for (std::int32_t i = 0; i < f.WelEnKazu; ++i) {
    const WelRecord& r = f.WelEn[static_cast<std::size_t>(i)];
    const double base = std::fabs(r.x) < 0.0001 ? bx : ax;
    set_pen_arc(f, base + r.x / k, by - r.y / k, r.r / k, r.kaishi, r.shuuryou);
    EnStock(f);
  }
  for (std::int32_t i = 0; i < f.WelMojiKazu; ++i) {
    const WelRecord& r = f.WelMoji[static_cast<std::size_t>(i)];
    if (r.text == "○") continue;
    store_text(f, r.text, ax + r.x / k, by - r.y / k + 0.05 * h, 0.6 * h);
  }
  f.MojiFont = kCircleFont;
  if (f.WelMaruU != 0)
    store_text(f, "○", ax + f.WelMaruUX / k, by - f.WelMaruUY / k, f.WelMaruU / k);
  if (f.WelMaruD != 0)
    store_text(f, "○", ax + f.WelMaruDX / k, by - f.WelMaruDY / k, f.WelMaruD / k);

  f.MojiFont = kCommentFont;
  BatuTenClear(f);
  f.form.SetFocus(*f.Optclear);
  SaigaCls(f);
  f.mnuWell->SetEnabled(false);
}

}  // namespace vn
