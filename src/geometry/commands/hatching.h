// The hatching command (HachinguMode): a closed outline picked on the canvas, filled with the
// typed number of lines at the typed angle.
#pragma once

#include "select/canvas_press.h"

namespace vn {

StepFlow hatching_block(Form1& f, MouseDownPress& p);  // the canvas press

void hatching_arm(Form1& f);  // arming by the figure menu

void hatching_x_row(Form1& f, double box);  // value rows
void hatching_y_row(Form1& f);

}  // namespace vn
