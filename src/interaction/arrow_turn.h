// The arrow keys of a move that turns its figure as it goes.
#pragma once

#include "platform/controls.h"
#include "state/form1.h"

namespace vn {

// Left and up turn by the coarse and the fine step, right and down back by them; other keys do
// nothing. While the selection frame is still open nothing turns and the status bar asks for the
// decision first: then the answer is true.
template <class Turn>
bool TurnByArrows(Form1& f, int key, double coarse, double fine, Turn turn) {
  if (f.HaniSentak != HaniSentak::None) {
    f.lblStatus->SetCaption("決定せよ");
    return true;
  }
  switch (key) {
    case kKeyLeft: turn(coarse); break;
    case kKeyUp: turn(fine); break;
    case kKeyRight: turn(-coarse); break;
    case kKeyDown: turn(-fine); break;
    default: break;  // any other key turns nothing
  }
  return false;
}

}  // namespace vn
