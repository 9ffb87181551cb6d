#include "geometry/three_point_arc.h"

#include <cmath>
#include <string>

#include "app/form1.h"
#include "base/numeric.h"
#include "files/dxf/dxf.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"

namespace vn {

namespace {

constexpr double kNoIntersection = 10000000;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kThreeHalfPi = 4.712388980384685;

bool vertical(double a) { return a == 90 || a == 270; }

void refuse(Form1& f, const char* message) {
  if (f.Text1 != nullptr) f.Text1->SetText(message);
  f.SantenEnkoNG = -1;
}

}  // namespace

void KoutenKakudoSeppen(Form1& f, double a1, double b1, double a2, double b2) {
  if ((vertical(a1) && vertical(a2)) || Round15(a1) == Round15(a2)) {
    f.PenCX = kNoIntersection;
    f.PenCY = kNoIntersection;
    return;
  }
  const double k = kPi / 180;
  double x = 0, y = 0;
  if (vertical(a1)) {
    x = b1;
    y = b2 + x * std::tan(a2 * k);
  } else if (vertical(a2)) {
    x = b2;
    y = b1 + x * std::tan(a1 * k);
  } else {
    const double d = std::tan(a1 * k) - std::tan(a2 * k);
    if (d == 0) {  // angles apart by a half turn: parallel too
      f.PenCX = kNoIntersection;
      f.PenCY = kNoIntersection;
      return;
    }
    x = (b2 - b1) / d;
    y = b1 + x * std::tan(a1 * k);
  }
  f.PenCX = x;
  f.PenCY = y;
}

void SuichokuNitoubunSen(Form1& f, double& x1, double& y1, double& x2, double& y2) {
  const double t = Atn2(y1 - y2, x1 - x2);
  const double h = std::hypot(x1 - x2, y1 - y2) / 2;
  const double mx = x2 + h * std::cos(t), my = y2 + h * std::sin(t);
  f.PenCX = mx;
  f.PenCY = my;
  x1 = mx + h * std::cos(t + kHalfPi);
  y1 = my + h * std::sin(t + kHalfPi);
  x2 = mx + h * std::cos(t + kThreeHalfPi);
  y2 = my + h * std::sin(t + kThreeHalfPi);
  const SenKakudoSeppenResult r = SenKakudoSeppen(x1, y1, x2, y2);
  f.NitoubunKaku = r.SenKakudo;
  f.NitoubunSeppen = r.SenSeppen;
}

void SantenEnChuushin(Form1& f, double x, double y) {
  f.SakuzuX1 = f.BatuTenX[0];
  f.SakuzuY1 = f.BatuTenY[0];
  f.SakuzuX2 = f.BatuTenX[1];
  f.SakuzuY2 = f.BatuTenY[1];
  f.SakuzuX3 = x;
  f.SakuzuY3 = y;
  // The bisector of marked point 1 and the third point, then of the two marked points.
  f.PenX1 = f.SakuzuX1;
  f.PenY1 = f.SakuzuY1;
  f.PenX2 = x;
  f.PenY2 = y;
  SuichokuNitoubunSen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  const double a1 = f.NitoubunKaku, b1 = f.NitoubunSeppen;
  f.PenX1 = f.SakuzuX1;
  f.PenY1 = f.SakuzuY1;
  f.PenX2 = f.SakuzuX2;
  f.PenY2 = f.SakuzuY2;
  SuichokuNitoubunSen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  KoutenKakudoSeppen(f, a1, b1, f.NitoubunKaku, f.NitoubunSeppen);
}

void SantenEnko(Form1& f, double x, double y) {
  f.SantenEnkoNG = 0;
  SantenEnChuushin(f, x, y);
  if (f.PenCX == kNoIntersection || f.PenCY == kNoIntersection) {
    refuse(f, "半径が無限です");
    return;
  }
  const double cx = f.PenCX, cy = f.PenCY;
  f.PenR = std::hypot(cx - x, cy - y);
  if (!(f.PenR < 1000000) || f.PenR <= 0) {
    refuse(f, "半径が1Km以上です。");
    return;
  }
  const double a0 = SenKakudoSeppen(cx, cy, f.SakuzuX1, f.SakuzuY1).SenKakudo;
  const double a1 = SenKakudoSeppen(cx, cy, f.SakuzuX2, f.SakuzuY2).SenKakudo;
  const double a2 = SenKakudoSeppen(cx, cy, x, y).SenKakudo;
  double start = 0, end = 0;
  if (a2 > a0) {
    if (a0 < a1 && a1 < a2) {
      start = a0;
      end = a2;
    } else {
      start = a2;
      end = a0;
    }
  } else if (a2 < a1 && a1 < a0) {
    start = a2;
    end = a0;
  } else {
    start = a0;
    end = a2;
  }
  f.PenKaishiKaku = start;
  f.PenShuuryouKaku = end;
  double sweep = end - start;
  if (start > end) sweep += 360;
  if (sweep < 1 && f.PenR * (1 - std::cos(sweep * kPi / 360)) < 0.01) {
    refuse(f, "円弧の膨らみが0.01以下です");
    return;
  }
  if (f.DxfStockMode == -1) {
    DxfEnStock(f);
  } else if (f.Henshu3DKind != 14) {
    f.PenZentaiKaku = 0;
    EnStock(f);
  }
  SenhozonClear(f);
  EnhozonClear(f);
  BatuTenClear(f);
}

}  // namespace vn
