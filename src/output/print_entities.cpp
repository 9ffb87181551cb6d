// Lines, circles and arcs, texts and points on the printer during a print job.
#include "kernel/shapes.h"
#include "output/print_entities.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/font_style.h"
#include "base/numeric.h"
#include "model/geometry.h"
#include "platform/printer.h"
#include "state/form1.h"
#include "state/printing.h"

namespace vn {

namespace {

bool inside_window(const Form1& f, double x, double y) {
  return f.GamenHidari < x && x < f.GamenMigi && f.GamenShita < y && y < f.GamenUe;
}

double printer_x(const Form1& f, double x) { return x - f.GamenHidari; }
double printer_y(const Form1& f, double y) { return f.GamenUe - y; }

// How many whole pattern periods of `period` fit into `length`.
double periods(double length, double period) { return std::floor(Divide(length, period)); }

// A stroke between two points of a line in single precision, as the pattern steps them.
struct Stepper {
  Printer& p;
  float x0, y0, sx, sy;
  std::int32_t colour;
  void stroke(float from, float to) const {
    p.Line(x0 + from * sx, y0 + from * sy, x0 + to * sx, y0 + to * sy, colour);
  }
  void to_end(float from, double x2, double y2) const {
    p.Line(x0 + from * sx, y0 + from * sy, x2, y2, colour);
  }
};

// The ranges (degrees, start below end, the end beyond 360 for a range through 0) of the circle
// that lie inside the window, from where it crosses the window's edges: the pieces between
// neighbouring crossings whose middle lies inside.
std::vector<std::pair<double, double>> visible_ranges(const Form1& f, double cx, double cy,
                                                      double r, std::vector<double> angles) {
  std::vector<std::pair<double, double>> out;
  std::sort(angles.begin(), angles.end());
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const double a = angles[i];
    const double b = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 360;
    if (b <= a) continue;
    const double mid = radians((a + b) / 2);
    if (inside_window(f, cx + r * std::cos(mid), cy + r * std::sin(mid))) out.emplace_back(a, b);
  }
  return out;
}

}  // namespace

double HasenTani(Form1& f) {
  Printer* p = PrinterService();
  double divisor = 300;
  switch (p != nullptr ? p->PaperCode().value_or(0) : 0) {
    case 8: divisor = 600; break;
    case 9: divisor = 300; break;
    case 11: divisor = 150; break;
    case 12: divisor = 500; break;
    case 13: divisor = 250; break;
    default: break;  // any other paper, or no printer, keeps the divisor of 300
  }
  return f.GamenHaba / divisor;
}

void SenshuSenInsatu(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                     std::uint8_t line_type) {
  Printer* p = PrinterService();
  if (p == nullptr || line_type > 4) return;
  if (line_type == 0) {
    p->Line(x1, y1, x2, y2, colour);
    return;
  }
  const double u = HasenTani(f);
  const double len = std::hypot(x2 - x1, y2 - y1);
  const float dx = static_cast<float>(x2 - x1), dy = static_cast<float>(y2 - y1);
  if (line_type == 1 || line_type == 2) {
    // Periods of one step each, a dash over its first part; the last period is drawn whole.
    const double n = periods(len, (line_type == 1 ? 4 : 0.7) * u);
    if (n == 0) {
      p->Line(x1, y1, x2, y2, colour);
      return;
    }
    const float on = line_type == 1 ? 0.75f : 0.5f;
    const Stepper s{*p,
                    static_cast<float>(x1),
                    static_cast<float>(y1),
                    static_cast<float>(dx / n),
                    static_cast<float>(dy / n),
                    colour};
    for (double k = 0; k <= n - 2; ++k) s.stroke(static_cast<float>(k), static_cast<float>(k) + on);
    s.to_end(static_cast<float>(n - 1), x2, y2);
    return;
  }
  // Centre and phantom lines: periods of 6 or 8 units, a long dash and one or two short ones,
  // and a one-unit stroke at the end point.
  const int period = line_type == 3 ? 6 : 8;
  const double n = periods(len, period * u);
  if (n == 0) {
    p->Line(x1, y1, x2, y2, colour);
    return;
  }
  const Stepper s{*p,
                  static_cast<float>(x1),
                  static_cast<float>(y1),
                  static_cast<float>(dx / (period * n)),
                  static_cast<float>(dy / (period * n)),
                  colour};
  for (double k = 0; k <= n - 1; ++k) {
    const float q = static_cast<float>(period * k);
    s.stroke(q, q + 3);
    s.stroke(q + 4, q + 5);
    if (line_type == 4) s.stroke(q + 6, q + 7);
  }
  s.to_end(static_cast<float>(period * n - 1), x2, y2);
}

void SenInsatu(Form1& f, std::uint8_t line_type, std::int32_t colour) {
  PrintState& v = PrintVars();
  double x1 = v.InsatuX1, y1 = v.InsatuY1, x2 = v.InsatuX2, y2 = v.InsatuY2;
  if (x1 == x2 && y1 == y2) return;
  // A (nearly) vertical line runs from its upper end, any other from its left end.
  if (std::fabs(x1 - x2) < f.SentakHaba ? y2 > y1 : x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (inside_window(f, x1, y1) && inside_window(f, x2, y2)) {
    SenshuSenInsatu(f, printer_x(f, x1), printer_y(f, y1), printer_x(f, x2), printer_y(f, y2),
                    colour, line_type);
    return;
  }
  const SenKakudoSeppenResult k = SenKakudoSeppen(x1, y1, x2, y2);
  const double b = k.SenSeppen;
  x1 = Round15(x1);
  y1 = Round15(y1);
  x2 = Round15(x2);
  y2 = Round15(y2);
  const double L = f.GamenHidari, R = f.GamenMigi, T = f.GamenUe, B = f.GamenShita;
  double sx, sy, ex, ey;  // the visible part
  if (k.SenKakudo == 90 || k.SenKakudo == 270) {
    if (x1 < L || x1 > R || y1 < B || y2 > T) return;
    sx = x1;
    sy = std::min(y1, T);
    ex = x1;
    ey = std::max(y2, B);
  } else if (k.SenKakudo == 0 || k.SenKakudo == 180) {
    if (y1 < B || y2 > T || x1 > R || x2 < L) return;
    sx = std::max(x1, L);
    sy = y1;
    ex = std::min(x2, R);
    ey = y1;
  } else {
    // A steep line ordered by height may run from right to left; the cut below follows x.
    if (x2 < x1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const double m = (y1 - y2) / (x1 - x2);
    const double yl = Round15(b + L * m), yr = Round15(b + R * m);
    const double xt = Round15((T - b) / m), xb = Round15((B - b) / m);
    if (yl > T) {
      sx = xt;
      sy = T;
      if (yr <= B) {
        ex = xb;
        ey = B;
      } else if (yr < T) {
        ex = R;
        ey = yr;
      } else {
        return;
      }
    } else if (B < yl && yl < T) {
      sx = L;
      sy = yl;
      if (yr > T) {
        ex = xt;
        ey = T;
      } else if (yr < B) {
        ex = xb;
        ey = B;
      } else {
        ex = R;
        ey = yr;
      }
    } else {
      sx = xb;
      sy = B;
      if (yr >= T) {
        ex = xt;
        ey = T;
      } else if (B <= yr && yr < T) {
        ex = R;
        ey = yr;
      } else {
        return;
      }
    }
    // The segment's own extent.
    if (x1 > ex || x2 < sx) return;
    if (x1 > sx) {
      sx = x1;
      sy = y1;
    }
    if (x2 < ex) {
      ex = x2;
      ey = y2;
    }
  }
  f.PenX1 = sx;
  f.PenY1 = sy;
  f.PenX2 = ex;
  f.PenY2 = ey;
  SenshuSenInsatu(f, printer_x(f, f.PenX1), printer_y(f, f.PenY1), printer_x(f, f.PenX2),
                  printer_y(f, f.PenY2), colour, line_type);
}

void EnkoBubunInsatu(Form1&, double cx, double cy, double r, std::int32_t colour, double from,
                     double to, double limit) {
  Printer* p = PrinterService();
  if (p != nullptr && to < limit) p->Arc(cx, cy, r, colour, from, to);
}

void SenshuEnkoInsatu(Form1& f, double cx, double cy, double r, std::int32_t colour, double a0,
                      double a1, std::uint8_t line_type) {
  Printer* p = PrinterService();
  if (p == nullptr || line_type > 4) return;
  if (line_type == 0) {
    if (a0 == 0 && a1 == kTwoPi) {
      p->Circle(cx, cy, r, colour);
      return;
    }
    const double d = (a1 - a0) / 50;
    p->Arc(cx, cy, r, colour, a0, a0 + d);
    p->Arc(cx, cy, r, colour, a0 + d, a1 - d);
    p->Arc(cx, cy, r, colour, a1 - d, a1);
    return;
  }
  const double U = HasenTani(f);
  const double u = Divide(U, r);
  const double len = (a1 - a0) * r;
  const double n = line_type == 2 ? RoundHalfEven(Divide(len, 2 * U))
                                  : periods(len, (line_type == 1   ? 4
                                                  : line_type == 3 ? 6
                                                                   : 8) *
                                                     U);
  if (n <= 1) {
    p->Arc(cx, cy, r, colour, a0, a1);
    return;
  }
  auto piece = [&](double from, double to) { EnkoBubunInsatu(f, cx, cy, r, colour, from, to, a1); };
  switch (line_type) {
    case 1:
      for (double k = 0; k <= n - 1; ++k) piece(a0 + 4 * k * u, a0 + (4 * k + 3) * u);
      p->Arc(cx, cy, r, colour, a1 - 2 * u, a1);
      break;
    case 2:
      for (double k = 0; k <= n - 1; ++k) piece(a0 + 2 * k * u, a0 + (2 * k + 0.5) * u);
      break;
    default: {
      // One period more than fit, each piece kept only when it ends before the arc does.
      const int period = line_type == 3 ? 6 : 8;
      for (double k = 0; k <= n; ++k) {
        const double q = a0 + period * k * u;
        piece(q, q + 3 * u);
        piece(q + 4 * u, q + 5 * u);
        if (line_type == 4) piece(q + 6 * u, q + 7 * u);
      }
      p->Arc(cx, cy, r, colour, a1 - u, a1);
      break;
    }
  }
}

void EnkoOresenInsatu(Form1& f, std::int32_t colour) {
  Printer* p = PrinterService();
  const PrintState& v = PrintVars();
  const double s0 = v.EnkoHaniKaishi, s1 = v.EnkoHaniShuuryou;
  if (p == nullptr || s0 == s1) return;
  const double n = RoundHalfEven(std::fabs(s1 - s0) + 2);
  const double step = (s1 - s0) / n;
  auto px = [&](double deg) { return printer_x(f, f.PenCX + f.PenR * std::cos(radians(deg))); };
  auto py = [&](double deg) { return printer_y(f, f.PenCY + f.PenR * std::sin(radians(deg))); };
  double a = s0;
  double last = s0;
  while (step > 0 ? a <= s1 - step : a >= s1 - step) {
    p->Line(px(a), py(a), px(a + step), py(a + step), colour);
    last = a + step;
    a += step;
  }
  p->Line(px(s1), py(s1), px(last), py(last), colour);
}

void EnkoHaniInsatu(Form1& f, std::int32_t colour, std::uint8_t line_type) {
  if (line_type == 0) {
    EnkoOresenInsatu(f, colour);
    return;
  }
  const PrintState& v = PrintVars();
  SenshuEnkoInsatu(f, printer_x(f, f.PenCX), printer_y(f, f.PenCY), f.PenR, colour,
                   radians(v.EnkoHaniKaishi), radians(v.EnkoHaniShuuryou), line_type);
}

void EnkoKoeInsatu(Form1& f, std::int32_t colour, std::uint8_t line_type) {
  PrintVars().EnkoHaniShuuryou += 360;
  EnkoHaniInsatu(f, colour, line_type);
}

void EnInsatu(Form1& f, std::uint8_t line_type, std::int32_t colour) {
  Printer* p = PrinterService();
  if (p == nullptr) return;
  PrintState& v = PrintVars();
  // 0 <= start < 360 and 0 < end <= 360.
  double start = std::fmod(f.PenKaishiKaku, 360.0);
  if (start < 0) start += 360;
  if (start < 1e-5 || 360 - start < 1e-5) start = 0;
  double end = std::fmod(f.PenShuuryouKaku, 360.0);
  if (end < 0) end += 360;
  if (end == 0) end = 360;
  f.PenKaishiKaku = start;
  f.PenShuuryouKaku = end;
  const double cx0 = f.PenCX, cy0 = f.PenCY, r0 = f.PenR;
  auto on_circle_x = [&](double deg) { return Round15(cx0 + r0 * std::cos(radians(deg))); };
  auto on_circle_y = [&](double deg) { return Round15(cy0 + r0 * std::sin(radians(deg))); };
  const double mid = start > end ? (start + end + 360) / 2 : (start + end) / 2;
  const double sx = on_circle_x(start), sy = on_circle_y(start);
  const double ex = on_circle_x(end), ey = on_circle_y(end);
  const double mx = on_circle_x(mid), my = on_circle_y(mid);
  f.PenR = Round15(f.PenR);
  f.PenCX = Round15(f.PenCX);
  f.PenCY = Round15(f.PenCY);
  const double cx = f.PenCX, cy = f.PenCY, r = f.PenR;
  const double d = Round15(std::hypot(cx - f.GamenCX, cy - f.GamenCY));
  // The view inside the circle, or the circle far from the view.
  if (r > f.GamenHaba + d || d > f.GamenHaba + r) return;

  if (inside_window(f, cx, cy) ||
      (inside_window(f, sx, sy) && inside_window(f, ex, ey) && inside_window(f, mx, my))) {
    const double pcx = printer_x(f, cx), pcy = printer_y(f, cy);
    if (start < end) {
      SenshuEnkoInsatu(f, pcx, pcy, r, colour, radians(start), radians(end), line_type);
    } else {
      SenshuEnkoInsatu(f, pcx, pcy, r, colour, 0, radians(end), line_type);
      // A start within a degree of the turn leaves too little to print on that side.
      if (start < 359) SenshuEnkoInsatu(f, pcx, pcy, r, colour, radians(start), kTwoPi, line_type);
    }
    return;
  }

  // Where the circle crosses the window's edges: left, right, top, bottom. An edge lies at u
  // (x for the sides, y for the top and bottom) and a crossing counts strictly inside lo..hi
  // along it.
  v.EnKoutenX.clear();
  v.EnKoutenY.clear();
  auto edge_crossings = [&](bool side, double cu, double cw, std::initializer_list<double> edges,
                            double lo, double hi) {
    for (const double u : edges) {
      const double h2 = r * r - (u - cu) * (u - cu);
      if (h2 < 0) continue;
      const double h = std::sqrt(h2);
      for (const double w : {cw + h, cw - h}) {
        if (lo < w && w < hi) {
          v.EnKoutenX.push_back(side ? u : w);
          v.EnKoutenY.push_back(side ? w : u);
        }
      }
    }
  };
  edge_crossings(true, cx, cy, {f.GamenHidari, f.GamenMigi}, f.GamenShita, f.GamenUe);
  edge_crossings(false, cy, cx, {f.GamenUe, f.GamenShita}, f.GamenHidari, f.GamenMigi);
  if (v.EnKoutenX.size() < 2) return;
  // Every crossing counts: a large circle can pass through the window more than once, and
  // each of its passes is printed.
  std::vector<double> angles;
  for (std::size_t i = 0; i < v.EnKoutenX.size(); ++i)
    angles.push_back(SenKakudoSeppen(cx, cy, v.EnKoutenX[i], v.EnKoutenY[i]).SenKakudo);
  const double arc_end = start < end ? end : end + 360;
  std::vector<std::pair<double, double>> ranges;
  for (const auto& [v0, v1] : visible_ranges(f, cx, cy, r, angles)) {
    for (const double shift : {-360.0, 0.0, 360.0}) {
      double lo = std::max(v0, start + shift), hi = std::min(v1, arc_end + shift);
      if (hi <= lo) continue;
      if (lo >= 360) {
        lo -= 360;
        hi -= 360;
      } else if (lo < 0) {
        lo += 360;
        hi += 360;
      }
      ranges.emplace_back(lo, hi);
    }
  }
  std::sort(ranges.begin(), ranges.end());
  for (const auto& [lo, hi] : ranges) {
    v.EnkoHaniKaishi = lo;
    if (hi <= 360) {
      v.EnkoHaniShuuryou = hi;
      EnkoHaniInsatu(f, colour, line_type);
    } else {
      v.EnkoHaniShuuryou = hi - 360;
      EnkoKoeInsatu(f, colour, line_type);
    }
  }
}

void MojiInsatu(Form1& f) {
  Printer* p = PrinterService();
  if (p == nullptr) return;
  const PrintState& v = PrintVars();
  if (f.MojiHabaHi <= 0) f.MojiHabaHi = 1.0;
  const std::int32_t h = ToInt32(v.InsatuBairitu * f.MojiTakasa);
  const std::int32_t w = ToInt32(h * f.MojiHabaHi);
  const std::int32_t x = ToInt32(v.InsatuBairitu * (f.MojiX - f.GamenHidari - p->ScaleLeft()));
  const std::int32_t y = ToInt32(v.InsatuBairitu * (f.GamenUe - f.MojiY - p->ScaleTop()));
  if (h == 0 || w == 0) return;
  const FontSpec font = FontTurnFont(f.MojiFont, w, h, f.MojiKakudo, 1000);
  p->SetForeColor(f.MojiIro);
  p->TextOut(x, y, f.MojiText, font, f.MojiIro);
}

void TenInsatu(Form1& f, double& x, double& y) {
  x = Round15(x);
  y = Round15(y);
  Printer* p = PrinterService();
  if (p == nullptr || !inside_window(f, x, y)) return;
  p->SetDrawWidth(15);
  p->Dot(printer_x(f, x), printer_y(f, y), 0);
  p->SetDrawWidth(1);
}

}  // namespace vn
