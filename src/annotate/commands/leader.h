// The leader text: an arrow, its leader line with bends, and the text typed at the leader's end.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

void OptYajirushi_GotFocus(Form1& f);

// The canvas press: the arrow point, the leader's end and, by the middle button, bends.
StepFlow leader_text_block(Form1& f, MouseDownPress& p);

// ---- value-box rows; true when the row ends the box's chain
// The text height typed: a welding symbol waiting for it is placed, else on to the width ratio.
bool leader_x_row(Form1& f);
// The width ratio typed: on to the colour.
void leader_y_row(Form1& f);
// Enter in the text box: the text on a horizontal shelf at the leader's end.
void leader_moji_row(Form1& f);

}  // namespace vn
