#include "annotate/symbol_finish.h"

#include <charconv>
#include <cmath>
#include <string>

#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "model/construction.h"
#include "interaction/value_focus.h"
#include "model/stores.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "base/color.h"

namespace vn {

namespace {

constexpr std::int32_t kSymbolColour = Rgb(85, 136, 255);

struct SymbolFrame {
  double s, x0, y0;
  double x(double u, double v) const { return LxtoWx(s, x0, y0, u, v); }
  double y(double u, double v) const { return LytoWy(s, x0, y0, u, v); }
};

void local_line(Form1& f, const SymbolFrame& fr, double u1, double v1, double u2, double v2) {
  set_pen_line(f, fr.x(u1, v1), fr.y(u1, v1), fr.x(u2, v2), fr.y(u2, v2));
  SenStock(f);
}

void local_arc(Form1& f, const SymbolFrame& fr, double u, double v, double r, double start,
               double end) {
  set_pen_arc(f, fr.x(u, v), fr.y(u, v), r, start, end);
  EnStock(f);
}

// The shortest decimal text that reads back as the same single-precision value.
std::string single_text(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

void symbol_pen(Form1& f) {
  f.PenSenshu = 0;
  f.PenIro = kSymbolColour;
}

// Side of (px, py) against the direction (x1, y1) -> (x2, y2): 2 left, 1 right, 0 on the line.
int side_of(double px, double py, double x1, double y1, double x2, double y2) {
  const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  if (cross > 0) return 2;
  if (cross < 0) return 1;
  return 0;
}

double direction_degrees(double x1, double y1, double x2, double y2) {
  double a = Degrees(std::atan2(y2 - y1, x2 - x1));
  if (a < 0) a += 360;
  return a;
}

}  // namespace

double LxtoWx(double s, double xl0, double, double XL, double YL) {
  return xl0 + XL * std::cos(s) - YL * std::sin(s);
}

double LytoWy(double s, double, double yl0, double XL, double YL) {
  return yl0 + YL * std::cos(s) + XL * std::sin(s);
}

void SiageKigouSet(Form1& f) {
  symbol_pen(f);
  const std::int32_t n = f.Senhozon[0];
  if (n <= 0 || n > f.SenSaigo) return;
  const double x1 = f.SenX1[n], y1 = f.SenY1[n], x2 = f.SenX2[n], y2 = f.SenY2[n];
  const double cx = f.SenhozonX[0], cy = f.SenhozonY[0];
  const int side = side_of(cx, cy, x1, y1, x2, y2);
  f.SenKakudo = direction_degrees(x1, y1, x2, y2);
  SuisenAshi(f, n, cx, cy);
  const double fx = f.SuisenAshiX, fy = f.SuisenAshiY;
  double angle = f.SenKakudo;
  if (side != 2) angle += 180;
  SiageKigouPrint(f, Radians(angle), fx, fy);
}

void SiageKigouPrint(Form1& f, double s, double x0, double y0) {
  const SymbolFrame fr{s, x0, y0};
  const double S = f.SiageTakasa;
  const int N = f.SiageKazu;
  const double a = Degrees(s);
  f.SenKakudo = a;
  if (N == 0) {
    local_arc(f, fr, S, 0, S, a + 30, a + 180);
    local_arc(f, fr, 2.7321 * S, S, S, a + 210, a + 359);
  } else {
    for (int k = 1; k <= N && k <= 4; ++k) {
      const double left = (k - 1) * S, right = k * S, top = 0.866 * S;
      local_line(f, fr, left, top, left + S / 2, 0);
      local_line(f, fr, left, top, right, top);
      local_line(f, fr, right, top, right - S / 2, 0);
    }
  }
  const std::int32_t t = ToInt32(a) % 360;
  if (f.SiageSeido > 0) {
    double u = 0, v = 1.7 * S;
    std::int32_t text_angle = t;
    if (!(t <= 100 || t >= 280)) {
      u = S;
      v = S;
      text_angle = t + 180;
    }
    f.MojiX = fr.x(u, v);
    f.MojiY = fr.y(u, v);
    f.MojiTakasa = 0.8 * S;
    f.MojiKakudo = text_angle;
    f.MojiText = single_text(f.SiageSeido);
    f.MojiIro = kCyan;
    JMojiStock(f, f.MojiKakudo, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
  }
  SenhozonClear(f);
}

void SiageKigouOokisa(Form1& f, double v) {
  if (v > 0) f.SiageTakasa = ToInt16(v);
}

void SiageKigouSuu(Form1& f, double v) {
  if (0 <= v && v < 5) f.SiageKazu = ToByte(v);
}

void SiageKigouChi(Form1& f, double v) {
  if (v < 0) {
    TextkSet(f);
    return;
  }
  f.SiageSeido = static_cast<float>(v);
  if (f.BatuTenFlag[0] != BatuTenFlag::Free) {
    symbol_pen(f);
    SiageKigouPrint(f, 0, f.BatuTenX[0], f.BatuTenY[0]);
  } else if (f.Senhozon[0] != 0) {
    SiageKigouSet(f);
  }
  BatuTenClear(f);
  TextxSet(f);
}

}  // namespace vn
