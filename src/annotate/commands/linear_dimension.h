// The distance dimensions: horizontal, vertical and aligned, and their continuous mode.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// The canvas press: a left click collects what is measured, a middle click places the
// dimension.
StepFlow distance_dimension_block(Form1& f, MouseDownPress& p);

// 連続: switches continuous horizontal or vertical dimensioning on and off.
void Commandsunlenzoku_GotFocus(Form1& f);
// The command reset: the continuous mode ends and its button shows so.
void continuous_dimension_reset(Form1& f);

}  // namespace vn
