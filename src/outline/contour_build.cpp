// The contour builder of the one-sheet development: every element of the front view's outline
// divided into points of ImtoTen, each with its x, its height, the line type and colour of the
// elements that meet there, and the bend-line end numbers that tie the bend lines to it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/color.h"
#include "base/numeric.h"
#include "kernel/vec.h"
#include "model/geometry.h"
#include "outline/outline_contour.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kTol = 0.0008;

// A drawing the contour cannot follow: the builder stops and says why.
struct Refused {
  const char* message;
};

bool coincide(double ax, double ay, double bx, double by) {
  return bx - kTol < ax && ax < bx + kTol && by - kTol < ay && ay < by + kTol;
}

bool in_plan_region(double x, double y) { return x < 0 && y > 0; }

// The angles of a circle or arc: start in 0..360, end above 0 up to 360, the start 0 when it
// is a hair below a whole turn, and the counter-clockwise sweep between them.
struct Span {
  double a = 0, b = 0, w = 0;
};

Span span_of(double a, double b) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360;
  b = std::fmod(b, 360.0);
  if (b <= 0) b += 360;
  if (a > 359.9999) a = 0;
  Span s{a, b, b - a};
  if (b <= a) s.w += 360;
  return s;
}

// Strictly inside the counter-clockwise span from a to b.
bool inside_span(const Span& s, double alpha) {
  if (s.a < s.b) return s.a < alpha && alpha < s.b;
  return alpha > s.a || alpha < s.b;
}

// Six decimals, as the plan arc of a dotted line is read.
double round6(double v) { return std::floor(v * 1e6 + 0.5) / 1e6; }

struct Builder {
  Form1& f;
  std::int32_t k = 0;

  std::int32_t n() const { return ToInt32(f.IMTBunkatuSuu); }

  // Record i, the array grown to hold it.
  GaikeiRecord& rec(std::int32_t i) {
    if (f.ImtoTen.Upper() < i) f.ImtoTen.Redim(std::max<long long>(i, f.ImtoKazu + 1));
    return f.ImtoTen[i];
  }
  void grow(std::int32_t by) { f.ImtoKazu += by; }

  void number(GaikeiRecord& r) {
    f.GaikeiSenBangou += 1;
    r.SenBangou = f.GaikeiSenBangou;
  }
  void number_if_unnumbered(GaikeiRecord& r) {
    if (r.SenBangou == 0) number(r);
  }
  static void leaving(GaikeiRecord& r, std::uint8_t type, double colour) {
    r.TsugiSenshu = type;
    r.TsugiIro = colour;
  }
  static void arriving(GaikeiRecord& r, std::uint8_t type, double colour) {
    r.MaeSenshu = type;
    r.MaeIro = colour;
  }
  static void both(GaikeiRecord& r, std::uint8_t type, double colour) {
    leaving(r, type, colour);
    arriving(r, type, colour);
  }
  static void at(GaikeiRecord& r, double x, double y) {
    r.X = x;
    r.Y = y;
  }
  // The vertex lookup: another entity ending at (x, y) gives record r its leaving pair.
  void vertex(GaikeiRecord& r, std::uint8_t kind, std::int32_t entity, double x, double y) {
    const VertexAttributes v = ChoutenZokusei(f, kind, entity, x, y);
    if (v.colour != 0) leaving(r, v.line_type, v.colour);
  }

  // The nn - 1 records after k of an arc's interior points, each where `place(t)` puts it, with
  // the arc's line type and colour on both sides; numbered where the arc is drawn.
  template <class Place>
  void interior_points(std::int32_t nn, std::uint8_t type, double colour, bool numbered,
                       Place place) {
    for (std::int32_t t = 1; t <= nn - 1; ++t) {
      const Vec2 q = place(t);
      GaikeiRecord& rr = rec(++k);
      at(rr, q.x, q.y);
      both(rr, type, colour);
      if (numbered) number(rr);
    }
  }

  // The first plan-view circle or arc of the colour and line type, both ends in the plan region,
  // that `wanted` admits; 0 when there is none.
  template <class Wanted>
  std::int32_t plan_arc(std::int32_t colour, std::uint8_t type, Wanted wanted) const {
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (f.EnJoutai[i] != kJoutaiNew && f.EnJoutai[i] != kJoutaiPlain) continue;
      if (f.EnIro[i] != colour || f.EnSenshu[i] != type) continue;
      if (!in_plan_region(f.EnSX[i], f.EnSY[i]) || !in_plan_region(f.EnEX[i], f.EnEY[i])) continue;
      if (wanted(i)) return i;
    }
    return 0;
  }

  void arc(const LoopRecord& e) {
    const std::int32_t i = e.Bangou;
    const double cx = f.EnCX[i], cy = f.EnCY[i], r = f.EnR[i];
    const Span sp = span_of(f.EnKaishiKaku[i], f.EnShuuryouKaku[i]);
    if (f.IMTBunkatuSuu == 0) {
      const double c = std::floor(sp.w / 7.5);
      f.IMTBunkatuSuu = c == 0 ? 2 : c;
    }
    const std::int32_t nn = n();
    const double d = Radians(sp.w / nn);
    const bool natural = coincide(e.OwariX, e.OwariY, f.EnEX[i], f.EnEY[i]);
    const double a = Radians(sp.a);
    const double first_t = natural ? a : a + nn * d;
    const double last_t = natural ? a + nn * d : a;
    const double end_x = natural ? f.EnEX[i] : f.EnSX[i];
    const double end_y = natural ? f.EnEY[i] : f.EnSY[i];
    const std::uint8_t type = f.EnSenshu[i];
    const double colour = f.EnIro[i];
    auto on_arc = [&](double t) { return Vec2{cx + r * std::cos(t), cy + r * std::sin(t)}; };
    auto point_at = [&](double t, GaikeiRecord& rr) {
      const Vec2 q = on_arc(t);
      at(rr, q.x, q.y);
    };
    auto interior = [&](std::int32_t t) { return on_arc(natural ? a + d * t : a + d * (nn - t)); };
    // The arc's nn records reserved, and the first of them at the arc's first point.
    auto first = [&]() -> GaikeiRecord& {
      grow(nn);
      GaikeiRecord& r0 = rec(k);
      point_at(first_t, r0);
      return r0;
    };

    if (type == 2) {
      // A dotted arc: the x of its points from the plan arc, their height from the front arc.
      const std::int32_t p = plan_arc(f.EnIro[i], type, [](std::int32_t) { return true; });
      if (p == 0) return;
      const bool parallel = std::fabs(f.EnSX[p] - f.EnSX[i]) < kTol;
      const Span ps = span_of(f.EnKaishiKaku[p], f.EnShuuryouKaku[p]);
      const double ap = Radians(ps.a), dp = Radians(ps.w / nn);
      GaikeiRecord& r0 = first();
      leaving(r0, type, colour);
      number_if_unnumbered(r0);
      interior_points(nn, type, colour, true, [&](std::int32_t t) {
        const std::int32_t step = natural == parallel ? t : nn - t;
        const double x = f.EnCX[p] + f.EnR[p] * std::cos(ap + dp * step);
        double q = r * r - (x - cx) * (x - cx);
        // A point at the very edge of the front arc may miss it by rounding only.
        if (q < 0 && q > -1e-9 * std::max(1.0, r * r)) q = 0;
        if (q < 0) throw Refused{"平面図の円弧が正面図の円弧の幅を越えている。"};
        const double h = std::sqrt(q);
        const double alpha = SenKakudoSeppen(cx, cy, x, cy + h).SenKakudo;
        const double s = inside_span(sp, alpha) ? 1 : -1;
        return Vec2{x, cy + s * h};
      });
    } else if (type == 1) {
      GaikeiRecord& r0 = first();
      both(r0, type, colour);
      number_if_unnumbered(r0);
      interior_points(nn, type, colour, true, interior);
    } else {
      GaikeiRecord& r0 = first();
      leaving(r0, type, colour);
      if (OriSenHashiHantei(f, r0.X, r0.Y)) number_if_unnumbered(r0);
      interior_points(nn, type, colour, false, interior);
      GaikeiRecord& rl = rec(++k);
      point_at(last_t, rl);
      arriving(rl, type, colour);
      vertex(rl, kLoopArc, i, end_x, end_y);
      if (OriSenHashiHantei(f, rl.X, rl.Y)) number_if_unnumbered(rl);
      k = EnHashiTenKensaku(f, i, end_x, end_y, k);
      return;
    }
    GaikeiRecord& rl = rec(++k);
    point_at(last_t, rl);
    arriving(rl, type, colour);
    number(rl);
    vertex(rl, kLoopArc, i, end_x, end_y);
    k = EnHashiTenKensaku(f, i, end_x, end_y, k);
  }

  void line(const LoopRecord& e) {
    const std::int32_t i = e.Bangou;
    const double sx = e.HajimeX, sy = e.HajimeY, ex = e.OwariX, ey = e.OwariY;
    const std::uint8_t type = f.SenSenshu[i];
    const double colour = f.SenIro[i];
    if (type == 2 || type == 1) {
      if (f.IMTBunkatuSuu == 0) throw Refused{"分割数が0です。分割数を打て。"};
      const std::int32_t nn = n();
      const double theta = Atn2(sy - ey, sx - ex);
      if (type == 2) {
        // A dotted line: straight in the front view, an arc in the plan view.
        // The first such arc with an end above the line's start; it runs forward from there.
        const std::int32_t p = plan_arc(f.SenIro[i], type, [&](std::int32_t c) {
          return std::fabs(f.EnSX[c] - sx) < kTol || std::fabs(f.EnEX[c] - sx) < kTol;
        });
        if (p == 0) return;
        if (std::fabs(sx - ex) < kTol)
          throw Refused{"点線の直線が垂直で、平面図の円弧に合わせられない。"};
        const bool forward = std::fabs(f.EnSX[p] - sx) < kTol;
        grow(nn);
        const double pr = round6(f.EnR[p]), pcx = round6(f.EnCX[p]);
        const Span ps = span_of(f.EnKaishiKaku[p], f.EnShuuryouKaku[p]);
        const double ap = Radians(ps.a), dp = Radians(ps.w / nn);
        GaikeiRecord& r0 = rec(k);
        at(r0, sx, sy);
        leaving(r0, type, colour);
        number_if_unnumbered(r0);
        for (std::int32_t t = 1; t <= nn - 1; ++t) {
          const double x = pcx + pr * std::cos(ap + dp * (forward ? t : nn - t));
          GaikeiRecord& rr = rec(++k);
          at(rr, x, sy + std::tan(theta) * (x - sx));
          both(rr, type, colour);
          number(rr);
        }
      } else {
        // A dashed line: a half circle seen edge-on, its points at equal angle steps.
        grow(nn);
        const double d = kPi / nn;
        const double h = std::hypot(ex - sx, ey - sy) / 2;
        const double mx = (sx + ex) / 2, my = (sy + ey) / 2;
        GaikeiRecord& r0 = rec(k);
        at(r0, mx + h * std::cos(theta), my + h * std::sin(theta));
        leaving(r0, type, colour);
        number_if_unnumbered(r0);
        for (std::int32_t t = 1; t <= nn - 1; ++t) {
          const double c = std::cos(d * t) * h;
          GaikeiRecord& rr = rec(++k);
          at(rr, mx + c * std::cos(theta), my + c * std::sin(theta));
          both(rr, type, colour);
          number(rr);
        }
      }
      GaikeiRecord& rl = rec(++k);
      at(rl, ex, ey);
      arriving(rl, type, colour);
      number(rl);
      vertex(rl, kLoopLine, i, ex, ey);
    } else {
      GaikeiRecord& r0 = rec(k);
      at(r0, sx, sy);
      leaving(r0, type, colour);
      if (OriSenHashiHantei(f, sx, sy)) number_if_unnumbered(r0);
      k = SenHashiTenKensaku(f, i, sx, sy, k, 1) + 1;
      GaikeiRecord& rl = rec(k);
      at(rl, ex, ey);
      arriving(rl, type, colour);
      vertex(rl, kLoopLine, i, ex, ey);
      if (OriSenHashiHantei(f, ex, ey)) number_if_unnumbered(rl);
    }
    k = SenHashiTenKensaku(f, i, ex, ey, k, 2);
  }
};

// Element e of the outline: loop 0 of the loop store, or the traced loop itself when the store
// did not take it.
const LoopRecord& element(const Form1& f, std::int32_t e) {
  if (!f.LoopStore.Rows.empty() && f.LoopStore.Jouhou.Upper() >= 0 &&
      f.LoopStore.Jouhou[0].YousoKazu == f.LoopKazu)
    return f.LoopStore.Rows[0][e];
  return f.LoopGenzai[e];
}

// Repeats of a marked point at the end of an element: one for `one`, n + 1 for `many`.
std::int32_t repeats(Form1& f, std::uint8_t kind, std::int32_t entity, double x, double y,
                     std::int32_t k, bool one, bool many) {
  if (one) {
    GaikeiTenTsuika(f, kind, entity, x, y, k + 1);
    return k + 1;
  }
  if (many) {
    const std::int32_t n = ToInt32(f.IMTBunkatuSuu);
    for (std::int32_t t = 1; t <= n + 1; ++t) GaikeiTenTsuika(f, kind, entity, x, y, k + t);
    return k + n + 1;
  }
  return k;
}

// The first plain point at (x, y) whose colour `decides` admits; 0 when none.
template <class Decides>
std::int32_t first_mark(const Form1& f, double x, double y, Decides decides) {
  for (std::int32_t p = 1; p <= f.TenSaigo; ++p) {
    if (f.TenJoutai[p] != kJoutaiNew && f.TenJoutai[p] != kJoutaiPlain) continue;
    if (!coincide(f.TenX[p], f.TenY[p], x, y)) continue;
    if (decides(static_cast<std::int32_t>(f.TenIro[p]))) return p;
  }
  return 0;
}

}  // namespace

bool OriSenHashiHantei(const Form1& f, double x, double y) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenIro[i] != kMagenta) continue;
    if (f.SenX1[i] >= 0 || f.SenY1[i] >= 0 || f.SenX2[i] >= 0 || f.SenY2[i] >= 0) continue;
    if (coincide(f.SenX1[i], f.SenY1[i], x, y) || coincide(f.SenX2[i], f.SenY2[i], x, y))
      return true;
  }
  return false;
}

VertexAttributes ChoutenZokusei(const Form1& f, std::uint8_t kind, std::int32_t entity, double x,
                                double y) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (kind == kLoopLine && i == entity) continue;
    if (coincide(f.SenX1[i], f.SenY1[i], x, y) || coincide(f.SenX2[i], f.SenY2[i], x, y))
      return {f.SenIro[i], f.SenSenshu[i]};
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (kind == kLoopArc && i == entity) continue;
    if (coincide(f.EnSX[i], f.EnSY[i], x, y) || coincide(f.EnEX[i], f.EnEY[i], x, y))
      return {f.EnIro[i], f.EnSenshu[i]};
  }
  return {};
}

void GaikeiTenTsuika(Form1& f, std::uint8_t kind, std::int32_t entity, double x, double y,
                     std::int32_t k) {
  Builder b{f, k};
  b.grow(1);
  GaikeiRecord& r = b.rec(k);
  Builder::at(r, x, y);
  if (kind == kLoopArc) Builder::arriving(r, f.EnSenshu[entity], f.EnIro[entity]);
  else Builder::arriving(r, f.SenSenshu[entity], f.SenIro[entity]);
  b.number(r);
  b.vertex(r, kind, entity, x, y);
}

std::int32_t EnHashiTenKensaku(Form1& f, std::int32_t arc, double x, double y, std::int32_t k) {
  const std::int32_t p =
      first_mark(f, x, y, [](std::int32_t c) { return c == kRed || c == kWhite; });
  if (p == 0) return k;
  const std::int32_t c = static_cast<std::int32_t>(f.TenIro[p]);
  return repeats(f, kLoopArc, arc, x, y, k, c == kRed, c == kWhite);
}

std::int32_t SenHashiTenKensaku(Form1& f, std::int32_t line, double x, double y, std::int32_t k,
                                int mode) {
  if (mode == 2) {
    const std::int32_t p = first_mark(f, x, y, [](std::int32_t c) {
      return c == kRed || c == kWhite || c == kYellow;
    });
    if (p == 0) return k;
    const std::int32_t c = static_cast<std::int32_t>(f.TenIro[p]);
    return repeats(f, kLoopLine, line, x, y, k, c == kRed, c != kRed);
  }
  // At the start of a solid line the first point there decides, whatever its colour.
  const std::int32_t p = first_mark(f, x, y, [](std::int32_t) { return true; });
  if (p == 0) return k;
  const std::int32_t c = static_cast<std::int32_t>(f.TenIro[p]);
  if (c != kCyan && c != kYellow) return k;
  Builder b{f, k};
  b.grow(ToInt32(f.IMTBunkatuSuu));
  GaikeiRecord& r = b.rec(k + 1);
  Builder::at(r, x, y);
  Builder::both(r, f.SenSenshu[line], f.SenIro[line]);
  k += 1;
  if (c == kCyan) k = repeats(f, kLoopLine, line, x, y, k, false, true);
  return k;
}

bool GaikeiTenSet(Form1& f) {
  f.ImtoTen.Fresh(f.ImtoKazu + 1);
  f.GaikeiSenBangou = 0;
  Builder b{f, 0};
  try {
    if (f.LoopKazu > 0) {
      const LoopRecord& last = element(f, f.LoopKazu - 1);
      GaikeiRecord& r0 = b.rec(0);
      if (last.Shurui == kLoopArc) {
        Builder::arriving(r0, f.EnSenshu[last.Bangou], f.EnIro[last.Bangou]);
      } else {
        Builder::at(r0, last.OwariX, last.OwariY);
        Builder::arriving(r0, f.SenSenshu[last.Bangou], f.SenIro[last.Bangou]);
      }
    }
    for (std::int32_t e = 0; e <= f.LoopKazu - 1; ++e) {
      const LoopRecord el = element(f, e);
      if (el.Shurui == kLoopArc) b.arc(el);
      else b.line(el);
    }
  } catch (const Refused& r) {
    f.ImtoTen.Fresh(0);
    f.ImtoKazu = 0;
    f.GaikeiSenBangou = 0;
    if (f.ui != nullptr) f.ui->MsgBox(r.message);
    return false;
  }
  GaikeiRecord& end = b.rec(b.k);  // may grow the array: taken before record 0
  GaikeiRecord& first = b.rec(0);
  first.MaeSenshu = end.MaeSenshu;
  first.MaeIro = end.MaeIro;
  end.TsugiSenshu = first.TsugiSenshu;
  end.TsugiIro = first.TsugiIro;
  f.ImtoKazu = b.k;
  return true;
}

}  // namespace vn
