// The arc-length, angle, diameter, radius and width dimensions.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// The canvas press: a left click picks the circle, the middle button (for the radius also the
// right one) places the number.
StepFlow other_dimension_block(Form1& f, MouseDownPress& p);

}  // namespace vn
