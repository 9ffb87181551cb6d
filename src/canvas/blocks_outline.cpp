// The canvas blocks of the closed-outline commands: hatching, the attribute report with the
// area and the total length, and the centre lines.
#include "state/form1.h"
#include "canvas/mouse_down_blocks.h"
#include "interaction/value_focus.h"
#include "outline/hatching.h"
#include "outline/loop_orient.h"
#include "outline/loop_tools.h"
#include "outline/loop_trace.h"
#include "outline/measure.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"

namespace vn {

BlockFlow hatching_block(Form1& f, MouseDownPress& p) {
  if (p.Button == kLeftButton) {
    f.CtrlFlag = 0;
    SenhozonClear(f);
    EnhozonClear(f);
    SenSentak(f, p.X, p.Y);
    EnSentak(f, p.X, p.Y);
    LoopKrickRenzoku(f);
    if (f.LoopTojiFlag == 1) {
      if (f.Text1) f.Text1->SetText("ループ図形だ！八チングの数を打て。");
      LoopSentakuHozon(f);
      TextxSet(f);
    }
  } else if (p.Button == kRightButton && f.LoopTojiFlag == 1) {
    HatchingSet(f);
    TextxSet(f);
  }
  return BlockFlow::kContinue;
}

BlockFlow attribute_block(Form1& f, MouseDownPress& p) {
  if (f.ZokuseiMode == ZokuseiMode::Attributes) {
    if (p.Button == kLeftButton && f.CtrlFlag == -1) {
      ZenchouHyouji(f, p.X, p.Y);
      return BlockFlow::kEndPress;
    }
    ZukeiZokusei(f, p.X, p.Y);
  } else if (f.ZokuseiMode == ZokuseiMode::AreaCentroid) {
    MensekiJuusin(f, p.X, p.Y);
    SenhozonClear(f);
    EnhozonClear(f);
    TextSet(f, f.Textx);
  }
  return BlockFlow::kContinue;
}

BlockFlow centre_line_block(Form1& f, MouseDownPress& p) {
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
  if (p.Button == kLeftButton) ChuusinSenSet(f);
  else if (p.Button == kMiddleButton) EnChuusinSen(f);
  if (f.LoopTojiFlag == 1) {
    SenhozonClear(f);
    EnhozonClear(f);
  } else {
    EnhozonClear(f);
    if (f.SenKouho[1] == 0) {
      f.SenKouho[1] = f.SenKouho[0];
    } else if (f.SenKouho[0] > 0) {
      HeikouChuusinSen(f);
      SenhozonClear(f);
      f.SenKouho[0] = 0;
      f.SenKouho[1] = 0;
    }
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
