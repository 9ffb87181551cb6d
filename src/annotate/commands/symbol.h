// The finish symbol: its arming, its canvas press and its three values (size, number,
// precision).
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

void OptKigou_GotFocus(Form1& f);

// The canvas press: the middle button marks the free point the symbol stands on, the left
// button picks the edge.
StepFlow symbol_block(Form1& f, MouseDownPress& p);

// ---- value-box rows (v: the typed value); true when the row ends the box's chain
void symbol_x_row(Form1& f, double v);  // the size: on to the number, or again when not > 0
bool symbol_y_row(Form1& f, double v);  // the number 0 to 4: on to the precision

}  // namespace vn
