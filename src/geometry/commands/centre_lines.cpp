#include "geometry/commands/centre_lines.h"

#include "state/form1.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "outline/loop_tools.h"
#include "outline/loop_trace.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"

namespace vn {

StepFlow centre_line_block(Form1& f, MouseDownPress& p) {
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
  if (p.Button == kLeftButton) ChuusinSenSet(f);
  else if (p.Button == kMiddleButton) EnChuusinSen(f);
  if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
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
  return StepFlow::kGoOn;
}

// ---- Arming

void Optcyusen_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.CyusenMode = true;
  ArmPrompt(f, 0.32,
            "円又は四角を左マウスでクリックせよ。円弧の中マウスクリックでは上下左右の十字\r\n"
            "ループ図形は重心中心線。二つの線をクリックすると垂直二等分線を描く");
}

}  // namespace vn
