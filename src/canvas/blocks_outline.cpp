// The canvas block of the attribute report with the area and the total length.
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

BlockFlow attribute_block(Form1& f, MouseDownPress& p) {
  if (f.ZokuseiMode == ZokuseiMode::Attributes) {
    // With Ctrl held, a left click reports the total length and ends the press; any other press in
    // this mode goes to the attribute report.
    if (p.Button == kLeftButton && f.CtrlFlag == -1) {
      ZenchouHyouji(f, p.X, p.Y);
      return BlockFlow::kEndPress;
    }
    ZukeiZokusei(f, p.X, p.Y);
  } else if (f.ZokuseiMode == ZokuseiMode::AreaCentroid) {
    MensekiJuusin(f, p.X, p.Y);
    // The entities picked for the area are dropped afterwards, so the next measurement starts with
    // empty lists.
    SenhozonClear(f);
    EnhozonClear(f);
    TextSet(f, f.Textx);
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
