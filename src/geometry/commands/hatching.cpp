#include "geometry/commands/hatching.h"

#include <cmath>

#include "state/form1.h"
#include "interaction/value_boxes.h"
#include "interaction/arming_steps.h"
#include "select/value_rows.h"
#include "interaction/value_focus.h"
#include "outline/hatching.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"

namespace vn {

using namespace value_keys;

StepFlow hatching_block(Form1& f, MouseDownPress& p) {
  if (p.Button == kLeftButton) {
    f.CtrlFlag = CtrlFlag::Up;
    SenhozonClear(f);
    EnhozonClear(f);
    SenSentak(f, p.X, p.Y);
    EnSentak(f, p.X, p.Y);
    LoopKrickRenzoku(f);
    if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
      f.Text1->SetText("ループ図形だ！八チングの数を打て。");
      LoopSentakuHozon(f);
      TextxSet(f);
    }
  } else if (p.Button == kRightButton && f.LoopTojiFlag == LoopTojiFlag::Closed) {
    HatchingSet(f);
    TextxSet(f);
  }
  return StepFlow::kGoOn;
}

// Arming by the figure menu.

void hatching_arm(Form1& f) {
  f.HachinguMode = HachinguMode::On;
  HyoujiXY(f);
  f.lblx->SetCaption("本数");
  SetBoxText(f.Textx, "50");
  f.lbly->SetCaption("傾き角度");
  SetBoxText(f.Texty, "45");
  Text1Haba30(f);
  value_keys::prompt(f,
                     "ループ図形をクリックして、八チングの幅寸法を打ち、[Enter]"
                     "キー又は右マウスをクリックせよ｡");
}

// ---- Value rows

// The x box holds the number of lines: the typed sign is dropped.
void hatching_x_row(Form1& f, double box) {
  show(f.Textx, std::fabs(box));
  TextySet(f);
}

// The angle typed: the picked outline is hatched.
void hatching_y_row(Form1& f) {
  HatchingSet(f);
  TextxSet(f);
}

}  // namespace vn
