#include "outline/loop_tools.h"

#include <cmath>
#include <vector>

#include "base/angle_orders.h"
#include "base/color.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "kernel/measure.h"
#include "kernel/shapes.h"
#include "kernel/vec.h"
#include "model/colors.h"
#include "model/geometry.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "outline/measure.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/picks.h"

namespace vn {

void LoopSentaku(Form1& f) {
  if (f.LoopKazu == 0) return;
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) {
    const LoopRecord& e = f.LoopGenzai[i];
    const std::int32_t n = e.Bangou;
    if (e.Shurui == kLoopLine) {
      f.SenJoutai[n] = kJoutaiSelected;
      SenClipPrint(f, f.SenX1[n], f.SenY1[n], f.SenX2[n], f.SenY2[n], f.HaikeiIroL, 0,
                   RadiansDividedFirst(f.SenKakudoArr[n]));
    } else if (e.Shurui == kLoopArc) {
      f.EnJoutai[n] = kJoutaiSelected;
      double cx = f.EnCX[n], cy = f.EnCY[n], r = f.EnR[n];
      double s = f.EnKaishiKaku[n], en = f.EnShuuryouKaku[n];
      EnkoPrint(f, cx, cy, r, f.HaikeiIroL, s, en, 0);
    }
  }
}

void ZenchouHyouji(Form1& f, double x, double y) {
  start_ctrl_pick(f, x, y);
  // The previously picked loop in its own colours, as far as its entities are still there.
  LoopSentakPrint(f);
  LoopKrickset(f);
  f.LoopHozonList.Redim(f.LoopKazu);
  LoopSentakHozon(f);
  LoopSentakIroPrint(f);
  LoopJoutaiClear(f);
  if (f.LoopKazu == 0) return;
  double total = 0;
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) {
    const LoopRecord& e = f.LoopGenzai[i];
    const std::int32_t n = e.Bangou;
    if (e.Shurui == kLoopLine) {
      total += std::hypot(f.SenX2[n] - f.SenX1[n], f.SenY2[n] - f.SenY1[n]);
      f.MojiX = f.SenX1[n];
      f.MojiY = f.SenY1[n];
    } else if (e.Shurui == kLoopArc) {
      const double s = f.EnKaishiKaku[n], en = f.EnShuuryouKaku[n], r = f.EnR[n];
      total += ArcLengthOfDegrees(s < en ? en - s : en + 360 - s, r);
      f.MojiX = e.OwariX;
      f.MojiY = e.OwariY;
    }
  }
  total = std::floor(total * 1000 + 0.5) / 1000;
  const std::string len = FormatGeneral(total);
  f.Text1->SetText(len + " mm");
  f.MojiTakasa = 0.015 * f.GamenHaba;
  f.MojiKakudo = 0;
  f.MojiText = "全長" + len + " mm    ";
  f.MojiHabaHi = 1.0;
  f.MojiIro = kWhite;
  f.MojiFont = "ＭＳ Ｐ明朝";
  JMojiStock(f, f.MojiKakudo, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
}

void JuusinChuusinSen(Form1& f) {
  LoopKrickset(f);
  LoopJoutaiClear(f);
  if (f.LoopTojiFlag == LoopTojiFlag::Open) return;
  LoopHoukouSet(f);
  LoopJuusinKeisan(f);
  if (LoopEnclosesNothing(f)) return;
  f.PenSenshu = 3;
  f.PenIro = kCyusenIro;
  stock_line(f, f.HaniXmin, f.JuusinY, f.HaniXmax, f.JuusinY);
  f.PenSenshu = 3;
  f.PenIro = kCyusenIro;
  stock_line(f, f.JuusinX, f.HaniYmax, f.JuusinX, f.HaniYmin);
  f.Text1->SetText("図形の重心の中心線である｡");
}

void ChuusinSenSet(Form1& f) {
  const std::int32_t k = f.EnKouho[0];
  if (k == 0) {
    if (f.SenKouho[0] != 0) JuusinChuusinSen(f);
    return;
  }
  if (f.CtrlFlag == CtrlFlag::Held) {
    JuusinChuusinSen(f);
    return;
  }
  const double cx = f.EnCX[k], cy = f.EnCY[k], r = f.EnR[k];
  const double beta = Radians((f.EnKaishiKaku[k] + f.EnShuuryouKaku[k]) / 2);
  f.PenCX = cx;
  f.PenCY = cy;
  f.PenR = r;
  stock_line(f, cx + r * std::cos(beta), cy + r * std::sin(beta), cx - r * std::cos(beta),
             cy - r * std::sin(beta));
  const double gamma = static_cast<float>(kPi / 2 + beta);
  stock_line(f, cx + r * std::cos(gamma), cy + r * std::sin(gamma), cx - r * std::cos(gamma),
             cy - r * std::sin(gamma));
  f.LoopTojiFlag = LoopTojiFlag::Closed;
}

void EnChuusinSen(Form1& f) {
  const std::int32_t k = f.EnKouho[0];
  if (k == 0) return;
  const double cx = f.EnCX[k], cy = f.EnCY[k], r = f.EnR[k];
  stock_line(f, cx + r, cy, cx - r, cy);
  stock_line(f, cx, cy + r, cx, cy - r);
  f.LoopTojiFlag = LoopTojiFlag::Closed;
}

void HeikouChuusinSen(Form1& f) {
  const std::int32_t l1 = f.SenKouho[0], l2 = f.SenKouho[1];
  const double a1 = f.SenKakudoArr[l1], a2 = f.SenKakudoArr[l2];
  const double r1 = std::fmod(RoundHalfEven(a1), 180.0), r2 = std::fmod(RoundHalfEven(a2), 180.0);
  const double p1x = f.SenX1[l1], p1y = f.SenY1[l1];
  if (r1 == r2) {
    // A copy of l2 moved half way towards l1's first end.
    const double th = RadiansDividedFirst(a2);
    const double nx = -std::sin(th), ny = std::cos(th);
    const double d = (p1x - f.SenX1[l2]) * nx + (p1y - f.SenY1[l2]) * ny;
    f.MugenSenFlag = f.SenMugen[l2];
    stock_line(f, f.SenX1[l2] + nx * d / 2, f.SenY1[l2] + ny * d / 2, f.SenX2[l2] + nx * d / 2,
               f.SenY2[l2] + ny * d / 2);
    return;
  }
  // The crossing of the two infinite lines.
  const double t1 = RadiansDividedFirst(a1), t2 = RadiansDividedFirst(a2);
  const double ux = std::cos(t1), uy = std::sin(t1), vx = std::cos(t2), vy = std::sin(t2);
  const double den = ux * vy - uy * vx;
  if (den == 0) return;
  const double wx = f.SenX1[l2] - p1x, wy = f.SenY1[l2] - p1y;
  const double s = (wx * vy - wy * vx) / den;
  const double px = p1x + s * ux, py = p1y + s * uy;
  const double th1 = Atn2(p1y - py, p1x - px);
  const double th2 = static_cast<float>(Atn2(f.SenY1[l2] - py, f.SenX1[l2] - px));
  const double ang = (th1 + th2) / 2;
  const double d1 = static_cast<float>(std::hypot(p1x - px, p1y - py));
  const double d2 = std::hypot(f.SenX2[l1] - px, f.SenY2[l1] - py);
  const double len = d1 > d2 ? d1 : d2;
  if (len == 0) return;
  f.PenCX = px;
  f.PenCY = py;
  stock_line(f, px, py, px + len * std::cos(ang), py + len * std::sin(ang));
}

}  // namespace vn
