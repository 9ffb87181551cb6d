// What a press on the canvas does while a catalogue section or the piping palette is armed.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// The armed catalogue section at a middle click's raw point, or where a left click snaps to
// exactly one point; the section stays armed and the chain goes on.
StepFlow catalogue_click(Form1& f, MouseDownPress& p);
// Piping mode: the left and right buttons place fittings (the first click traces the route),
// the middle button draws the pipe walls; each snaps the raw point itself.
StepFlow piping_click(Form1& f, MouseDownPress& p);

}  // namespace vn
