#include "geometry/ellipse.h"

#include <cmath>
#include <string>

#include "select/value_rows.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "base/scoped_set.h"
#include "select/snap.h"
#include "geometry/circles.h"
#include "model/line_intersections.h"
#include "state/pen_set.h"
#include "interaction/value_focus.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"

namespace vn {

namespace {

constexpr int kMaxPieces = 400;
constexpr int kMinPieces = 8;

int markers_in_use(const Form1& f) {
  int n = 0;
  while (n < 3 && f.BatuTenFlag[n] == BatuTenFlag::InUse) ++n;
  return n;
}

void store_axis(Form1& f, double cx, double cy, double half, double angle) {
  stock_line(f, cx + half * std::cos(angle), cy + half * std::sin(angle),
             cx - half * std::cos(angle), cy - half * std::sin(angle), false);
}

constexpr double kNoCentre = 10000000;

}  // namespace

void SantenChuushin(Form1& f, double x1, double y1, double x2, double y2, double x3, double y3) {
  set_pen_line(f, x1, y1, x3, y3);
  SuichokuNitoubunSen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  const double a1 = f.NitoubunKaku, b1 = f.NitoubunSeppen;
  set_pen_line(f, x1, y1, x2, y2);
  SuichokuNitoubunSen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  KoutenKakudoSeppen(f, a1, b1, f.NitoubunKaku, f.NitoubunSeppen);
}

void SantenEnkoStock(Form1& f, double x1, double y1, double x2, double y2, double x3, double y3) {
  SantenChuushin(f, x1, y1, x2, y2, x3, y3);
  const double cx = f.PenCX, cy = f.PenCY;
  const double r = std::hypot(cx - x3, cy - y3);
  if (cx == kNoCentre || cy == kNoCentre || !std::isfinite(r) || r >= 1000000) {
    // No arc passes through three points in a line: the piece is its chord.
    stock_line(f, x1, y1, x3, y3, false);
  } else {
    const double p1 = SenKakudoSeppen(cx, cy, x1, y1).SenKakudo;
    const double p2 = SenKakudoSeppen(cx, cy, x2, y2).SenKakudo;
    const double p3 = SenKakudoSeppen(cx, cy, x3, y3).SenKakudo;
    double start = p1, end = p3;
    if (p3 > p1) {
      if (!(p1 < p2 && p2 < p3)) {
        start = p3;
        end = p1;
      }
    } else if (p3 < p2 && p2 < p1) {
      start = p3;
      end = p1;
    }
    set_pen_arc(f, cx, cy, r, start, end);
    EnStock2(f);
  }
  SenhozonClear(f);
  EnhozonClear(f);
  TextxSet(f);
}

void DaenEnkoBunkatsu(Form1& f, double cx, double cy, double a, double b, double theta, double t0,
                      double t1, int n) {
  if (n <= 0) return;
  const double cs = std::cos(theta), sn = std::sin(theta);
  auto at = [&](double t, double& x, double& y) {
    const double u = a * std::cos(t), v = b * std::sin(t);
    x = cx + u * cs - v * sn;
    y = cy + u * sn + v * cs;
  };
  const double step = (t1 - t0) / n;
  for (int i = 0; i < n; ++i) {
    double x1, y1, x2, y2, x3, y3;
    at(t0 + i * step, x1, y1);
    at(t0 + (i + 0.5) * step, x2, y2);
    at(t0 + (i + 1) * step, x3, y3);
    SantenEnkoStock(f, x1, y1, x2, y2, x3, y3);
  }
}

void DaenStock(Form1& f) {
  double t0 = f.DaenKaishiKaku, t1 = f.DaenShuuryouKaku;
  if (t0 < 0) t0 += kTwoPi;
  if (t1 < 0) t1 += kTwoPi;
  const double a = BoxNumber(f.Textx2), b = BoxNumber(f.Texty2);
  const double theta = Round15(Radians(BoxNumber(f.textk)));
  const double cx = BoxNumber(f.Textx), cy = BoxNumber(f.Texty);
  double n = BoxNumber(f.Textbun);
  if (n > kMaxPieces) n = kMaxPieces;
  if (n < kMinPieces) {
    n = kMinPieces;
    f.Textbun->SetText("8");
  }
  const int pieces = static_cast<int>(RoundHalfEven(n));
  if (t1 > t0) {
    DaenEnkoBunkatsu(f, cx, cy, a / 2, b / 2, theta, t0, t1, pieces);
  } else {
    // Through the parameter 0: the pieces are shared by the lengths of the two runs.
    const double first = kTwoPi - t0, second = t1;
    int n1 = first + second > 0 ? static_cast<int>(std::lround(pieces * first / (first + second)))
                                : pieces;
    if (first > 0 && n1 < 1) n1 = 1;
    if (second > 0 && n1 > pieces - 1) n1 = pieces - 1;
    DaenEnkoBunkatsu(f, cx, cy, a / 2, b / 2, theta, t0, kTwoPi, n1);
    DaenEnkoBunkatsu(f, cx, cy, a / 2, b / 2, theta, 0, t1, pieces - n1);
  }
  if (EllipseGetsAxisLines(f)) {
    BatuTenClear(f);
    const ScopedSet centre_lines(f.CyusenMode, true, false);
    store_axis(f, cx, cy, a / 2, theta);
    store_axis(f, cx, cy, b / 2, theta + kHalfPi);
  }
}

void DaenClick(Form1& f, float x, float y, bool right, bool left, bool middle) {
  f.DaenKaishiKaku = 0;
  f.DaenShuuryouKaku = static_cast<float>(kTwoPi);
  if (middle) {
    BatuTenClear(f);
    BatuTenStock(f, x, y);
    value_keys::show(f.Textx, x);
    value_keys::show(f.Texty, y);
    value_keys::prompt(f, "長軸の角度を打て");
    TextkSet(f);
    return;
  }
  if (left) {
    KrickTenKensaku(f, x, y);
    if (f.TenKensakuSu <= 0) return;
    const double px = f.TenKensakuX[0], py = f.TenKensakuY[0];
    const int used = markers_in_use(f);
    if (used == 0) {
      BatuTenStock(f, px, py);
      value_keys::show(f.Textx, px);
      value_keys::show(f.Texty, py);
      value_keys::prompt(f, "長軸の角度を打て");
      TextkSet(f);
    } else if (used == 1) {
      BatuTenStock(f, px, py);
      const SenKakudoSeppenResult r = SenKakudoSeppen(f.BatuTenX[0], f.BatuTenY[0], px, py);
      value_keys::show(f.Textx2, 2 * r.SenNagasa);
      value_keys::show(f.textk, r.SenKakudo);
    } else if (used == 2) {
      BatuTenStock(f, px, py);
      value_keys::show(f.Texty2, 2 * std::hypot(px - f.BatuTenX[0], py - f.BatuTenY[0]));
      TextbunSet(f);
    }
    return;
  }
  if (right && markers_in_use(f) == 3) {
    f.Textbun->SetText("48");
    DaenStock(f);
    BatuTenClear(f);
  }
}

}  // namespace vn
