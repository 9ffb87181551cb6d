// The closed-outline commands: hatching, the attribute report with the area and the total
// length, the centre lines; and the same-figure check.
#include "edit/commands/attributes.h"

#include <cmath>
#include <string>

#include "edit/same_figure.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "model/redraw.h"
#include "model/view.h"
#include "select/value_rows.h"
#include "state/form1.h"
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

namespace {

// The arming prompts of these commands sit in the prompt box at 0.32 of the window width.
void wide_prompt(Form1& f, const std::string& text) {
  Text1Haba(f, 0.32);
  if (f.Text1) f.Text1->SetText(text);
}

}  // namespace

// ---- Arming

void Optcyusen_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.CyusenMode = true;
  wide_prompt(f,
              "円又は四角を左マウスでクリックせよ。円弧の中マウスクリックでは上下左右の十字\r\n"
              "ループ図形は重心中心線。二つの線をクリックすると垂直二等分線を描く");
}

void Optzokusei_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZokuseiMode = ZokuseiMode::Attributes;
  wide_prompt(f,
              "円､線を左マウスでクリックすると、図形の属性がテキストに表示される。\r\n"
              "[Ctrl]キーを押しながら図形をクリックすると全長が表示される。");
}

void OptMenseki_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  ShowBox(f.Textx, f.lblx, "厚mm");
  ShowBox(f.Texty, f.lbly, "比重");
  SetBoxText(f.Texty, "7.85");
  wide_prompt(
      f,
      "黄色ループ図形又は水色の円を左マウスでクリックせよ。緑の図形がループ図形内にある場合は穴"
      "として計算される。重量単位はKg");
  TextxSet(f);
}

void mnuCheckD_Click(Form1& f) {
  TrappedNoTag(f, [&] {
    FocusOn(f, f.Picmain);
    FocusOn(f, f.Optclear);
    zukeibackcolorreset(f);
    SaigaCls(f);
    SenhozonClear(f);
    EnhozonClear(f);
    ZuumReset(f);
    f.DouituCheckMode = DouituCheckMode::Armed;
    ShowBox(f.Textx, f.lblx, "誤差");
    SetBoxText(f.Textx, "0.01");
    Text1Kakudai(f);
    if (f.Text1) {
      f.Text1->SetText(
          "画面上の二つの図形（同じ傾き）が同一かどうかチェックします。\r\n"
          "チェックしたい図形を其々グループ化せよ。\r\n"
          "そして、一番目の図形の基準と成る特異点近くの線をクリックせよ。");
    }
  });
}

// ---- Press steps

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

BlockFlow same_figure_block(Form1& f, MouseDownPress& p) {
  DouitsuZukeiCheck(f, p.X, p.Y);
  return BlockFlow::kEndPress;
}

// ---- Value rows

void hatching_x_row(Form1& f, double typed) {
  value_keys::show(f.Textx, std::fabs(typed));
  TextySet(f);
}

void hatching_y_row(Form1& f) {
  HatchingSet(f);
  TextxSet(f);
}

}  // namespace vn
