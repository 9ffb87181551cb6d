// The change of dimension values: the edit-menu items that arm it for a framed selection, the
// change itself, and the command's steps at a canvas click, at the end of a frame and at Esc.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

void mnuSunBai_Click(Form1& f);  // values multiplied by the factor typed in Textx
void mnuJisun_Click(Form1& f);   // values back to the measured ones
// Applies the armed change to the selected dimensions: mode 10 redraws them with the factor
// typed in Textx (a factor of 0 or less does nothing), mode 11 gives back their measured values.
// The command stays armed.
void SunpouBairituSet(Form1& f);

// A click while the change is armed: the dimension under it gets the change.
StepFlow dimension_value_block(Form1& f, MouseDownPress& p);
// The frame of the selection ends: what it holds settles and gets the change.
void dimension_value_frame_end(Form1& f);
// Esc with a factor other than 1 typed: the framed dimensions are redrawn with the inverse
// factor and the change ends; true when that ends the Esc handling.
bool dimension_value_esc(Form1& f);
// The command reset: the factor goes back to 1 and no change stays armed.
void dimension_value_reset(Form1& f);

}  // namespace vn
