// The centre-line command (CyusenMode): the cross of a circle or arc, the centre lines of a
// closed outline and the bisector of two lines.
#pragma once

#include "select/canvas_press.h"

namespace vn {

StepFlow centre_line_block(Form1& f, MouseDownPress& p);  // the canvas press

void Optcyusen_GotFocus(Form1& f);  // arming by the option button

}  // namespace vn
