// The canvas press of the finish symbol: every press starts from no marker and empty pick
// lists; the middle button marks the free point the symbol will stand on, the left button picks
// the edge it will stand on. Either way the size box takes the focus for the three values.
#include "state/form1.h"
#include "canvas/mouse_down_blocks.h"
#include "interaction/value_focus.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"

namespace vn {

BlockFlow symbol_block(Form1& f, MouseDownPress& p) {
  BatuTenClear(f);
  EnhozonClear(f);
  SenhozonClear(f);
  if (p.Button == kMiddleButton) {
    BatuTenStock(f, p.X, p.Y);
    TextxSet(f);
  } else if (p.Button == kLeftButton) {
    SenSentak(f, p.X, p.Y);
    if (f.Senhozon[0] != 0) TextxSet(f);
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
