// The regular polygon command (TakakukeiMode): inscribed or circumscribed about a circle of the
// typed radius.
#pragma once

#include "select/canvas_press.h"

namespace vn {

BlockFlow polygon_block(Form1& f, MouseDownPress& p);  // the canvas press

// Arming by the figure menu: the inscribed polygon, or the circumscribed one.
void polygon_arm(Form1& f, bool inscribed);

void polygon_y_row(Form1& f);  // value row

}  // namespace vn
