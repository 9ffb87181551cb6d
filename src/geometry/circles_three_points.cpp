// Circles and arcs through three points, and the circles about a marked centre.
#include <cmath>
#include <string>

#include "base/stored_flag.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "files/dxf/dxf.h"
#include "select/candidate_circles.h"
#include "geometry/circles.h"
#include "model/construction.h"
#include "model/line_intersections.h"
#include "interaction/value_focus.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "state/pen_set.h"
#include "select/value_rows.h"

namespace vn {

namespace {

bool box_empty(const TextBox* box) { return box->Text().empty(); }
void show_centre(Form1& f) {
  f.Textx->SetText(FormatGeneral(f.PenCX));
  f.Texty->SetText(FormatGeneral(f.PenCY));
}
double direction(double cx, double cy, double x, double y) {
  return SenKakudoSeppen(cx, cy, x, y).SenKakudo;
}

}  // namespace

void SantenEnChuushin(Form1& f, double x, double y) {
  f.SakuzuX1 = f.BatuTenX[0];
  f.SakuzuY1 = f.BatuTenY[0];
  f.SakuzuX2 = f.BatuTenX[1];
  f.SakuzuY2 = f.BatuTenY[1];
  f.SakuzuX3 = x;
  f.SakuzuY3 = y;
  set_pen_line(f, f.SakuzuX1, f.SakuzuY1, f.SakuzuX3, f.SakuzuY3);
  SuichokuNitoubunSen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  const double a1 = f.NitoubunKaku, b1 = f.NitoubunSeppen;
  set_pen_line(f, f.SakuzuX1, f.SakuzuY1, f.SakuzuX2, f.SakuzuY2);
  SuichokuNitoubunSen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  KoutenKakudoSeppen(f, a1, b1, f.NitoubunKaku, f.NitoubunSeppen);
}

void SantenEn(Form1& f, double x, double y) {
  Joutai3Kakutei(f);
  SantenEnChuushin(f, x, y);
  if (f.PenCX != kKoutenNashi && f.PenCY != kKoutenNashi) {
    f.PenR = std::hypot(x - f.PenCX, y - f.PenCY);
    if (f.PenR <= 1000000) {
      EnStock(f);
      SenhozonClear(f);
      EnhozonClear(f);
      TextxSet(f);
    }
  }
  BatuTenClear(f);
}

void SantenEnko(Form1& f, double x, double y) {
  f.SantenEnkoNG = 0;
  SantenEnChuushin(f, x, y);
  auto refuse = [&](const char* text) {
    value_keys::prompt(f, text);
    f.SantenEnkoNG = StoredFlag::On;
  };
  if (f.PenCX == kKoutenNashi || f.PenCY == kKoutenNashi) return refuse("半径が無限です");
  f.PenR = std::hypot(x - f.PenCX, y - f.PenCY);
  if (f.PenR >= 1000000 || f.PenR <= 0) return refuse("半径が1Km以上です。");
  const double a0 = direction(f.PenCX, f.PenCY, f.SakuzuX1, f.SakuzuY1);
  const double a1 = direction(f.PenCX, f.PenCY, f.SakuzuX2, f.SakuzuY2);
  const double a2 = direction(f.PenCX, f.PenCY, x, y);
  double s = a0, e = a2;
  if (a2 > a0) {
    if (!(a0 < a1 && a1 < a2)) s = a2, e = a0;
  } else {
    if (a2 < a1 && a1 < a0) s = a2, e = a0;
  }
  double sweep = e - s;
  if (s > e) sweep += 360;
  const bool flat_ok = sweep >= 1 || f.PenR * (1 - std::cos(sweep * kPi / 360)) >= 0.01;
  if (!flat_ok) return refuse("円弧の膨らみが0.01以下です");
  f.PenKaishiKaku = s;
  f.PenShuuryouKaku = e;
  if (f.DxfStockMode == DxfStockMode::Reading) {
    DxfEnStock(f);
  } else if (StoresThreePointArc(f)) {
    EnStock(f);
  }
  SenhozonClear(f);
  EnhozonClear(f);
  BatuTenClear(f);
}

void ChuushinREn(Form1& f, double r) {
  Joutai3Kakutei(f);
  f.PenCX = f.BatuTenX[0];
  f.PenCY = f.BatuTenY[0];
  f.PenR = r;
  EnStock(f);
  BatuTenClear(f);
  show_centre(f);
  TextxSet(f);
}

void ChuushinSenEn(Form1& f) {
  if (!box_empty(f.Textr)) return;
  Joutai3Kakutei(f);
  const double cx = f.BatuTenX[0], cy = f.BatuTenY[0];
  f.SakuzuX1 = cx;
  f.SakuzuY1 = cy;
  SuisenAshi(f, f.Senhozon[0], cx, cy);
  f.PenCX = cx;
  f.PenCY = cy;
  EnStock(f);
  BatuTenClear(f);
  SenhozonClear(f);
  show_centre(f);
  TextxSet(f);
}

void ChuushinEnEn(Form1& f) {
  Joutai3Kakutei(f);
  const std::int32_t c = f.Enhozon[0];
  const double px = f.BatuTenX[0], py = f.BatuTenY[0];
  const double R = f.EnR[c];
  const double d = std::hypot(px - f.EnCX[c], py - f.EnCY[c]);
  f.SetsuEnKouhoKazu = 0;
  f.SetsuEnKouhoNo = 0;
  if (std::fabs(R - d) != 0) {
    SetsuEnKouhoTsuika(f, px, py, std::fabs(R - d), f.PenKaishiKaku, f.PenShuuryouKaku);
  }
  SetsuEnKouhoTsuika(f, px, py, R + d, f.PenKaishiKaku, f.PenShuuryouKaku);
  SetsuEnKouhoHyouji(f);
  BatuTenClear(f);
  EnhozonClear(f);
  TextxSet(f);
}

void ChuushinTenEn(Form1& f) {
  Joutai3Kakutei(f);
  f.PenCX = f.BatuTenX[0];
  f.PenCY = f.BatuTenY[0];
  f.PenR = std::hypot(f.BatuTenX[1] - f.PenCX, f.BatuTenY[1] - f.PenCY);
  EnStock(f);
  BatuTenClear(f);
  TextxSet(f);
}

void REnkoChuushin(Form1& f, double x, double y) {
  Joutai3Kakutei(f);
  f.PenCX = BoxNumber(f.Textx);
  f.PenCY = BoxNumber(f.Texty);
  f.PenR = BoxNumber(f.Textr);
  f.PenKaishiKaku = direction(f.PenCX, f.PenCY, f.BatuTenX[1], f.BatuTenY[1]);
  f.PenShuuryouKaku = direction(f.PenCX, f.PenCY, x, y);
  EnStock(f);
  BatuTenClear(f);
}

}  // namespace vn
