// The 3D click: every press on the canvas while the 3D mode is on. Its build stage collects the
// clicks of the armed build command and runs the builder; its edit stage then runs the armed
// 3D edit command.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// The press at (x, y) (drawing units, not snapped) with the button that went down. Both stages
// run under one error trap: an error ends the click with the " エラーNo" box, and what the click
// already changed stays.
void Krick3DSub(Form1& f, float x, float y, bool right, bool left, bool middle);
// The sphere-centre pick: the vertex of the snapped solid under the snapped point into
// Pick3DTen entry 0, with a marker; none, the marker and the pick are dropped again.
void Block3DChoutenSentak(Form1& f);
// The edit stage of the 3D click: the end of a window selection of solids and the 3D edit
// commands.
void solid_edit_stage(Form1& f, float x, float y, bool right, bool left, bool middle);

// The canvas press while the 3D mode is on: a solid the last click left in the work block
// becomes a solid of its own first, so that every click starts on an empty work block.
StepFlow solid_click(Form1& f, MouseDownPress& p);

}  // namespace vn
