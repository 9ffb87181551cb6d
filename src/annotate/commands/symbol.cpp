// The finish symbol. On the canvas every press starts from no marker and empty pick
// lists; the middle button marks the free point the symbol will stand on, the left button picks
// the edge it will stand on (an edge of the drawing, else a dimension line). Either way the size box takes the focus for the three values.
#include "annotate/commands/symbol.h"

#include "select/dimension_lists.h"
#include "annotate/symbol_finish.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"

namespace vn {

StepFlow symbol_block(Form1& f, MouseDownPress& p) {
  BatuTenClear(f);
  EnhozonClear(f);
  SenhozonClear(f);
  if (p.Button == kMiddleButton) {
    BatuTenStock(f, p.X, p.Y);
    TextxSet(f);
  } else if (p.Button == kLeftButton) {
    // The symbol stands on lines only: a circle count left by an earlier pick (the snap's, or
    // the last command's) must not keep the line under the click out of the pick list.
    f.EnKouhoKazu = 0;
    SenSentak(f, p.X, p.Y);
    if (f.Senhozon.Upper() >= 0 && f.Senhozon[0] != 0) {
      TextxSet(f);
    } else {
      // No edge of the drawing under the click: a dimension line there serves as the edge.
      SunpouKensaku(f, p.X, p.Y);
      if (f.SenKouho[0] != 0) {
        f.SenKouhoKazu = 1;
        f.EnKouhoKazu = 0;
        SenhozonStock(f, p.X, p.Y);
        TextxSet(f);
      }
    }
  }
  return StepFlow::kGoOn;
}

void OptKigou_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.KigouMode = KigouMode::On;
  HyoujiXYK(f);
  SetLabelCaption(f.lblx, "高さ");
  SetBoxText(f.Textx, FormatGeneral(Round15(f.GamenHaba / 60)));
  SetLabelCaption(f.lbly, "番号");
  SetBoxText(f.Texty, "1");
  SetLabelCaption(f.lblk, "精度μ");
  ArmPrompt(f, 0.22, "0-波型 : １～４-三角記号\r\n精度を打ち込め");
}

void symbol_x_row(Form1& f, double v) {
  SiageKigouOokisa(f, v);
  if (v > 0) {
    TextySet(f);
  } else {
    TextxSet(f);
  }
}

bool symbol_y_row(Form1& f, double v) {
  if (!(0 <= v && v < 5)) {
    TextySet(f);
    return true;
  }
  SiageKigouSuu(f, v);
  TextkSet(f);
  return false;
}

}  // namespace vn
