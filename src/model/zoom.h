// The commands that change the view: the wheel steps about the cursor, the window zoom, the
// zoom to the drawing's extents, the fit after a file is read, and the overlay of the armed
// command drawn again after the view changed.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// One wheel step towards the user: zoom out by 1.1 about the cursor, quick repaint from the
// visible lists, and the one-shot full redraw armed on Timer2.
void vbWheelMinus(Form1& f);
// One wheel step away from the user: zoom in by 0.9 about the cursor (refused below 0.001).
void vbWheelPlus(Form1& f);
// Tick of Timer2: the full redraw once, then the timer is disabled.
void Timer2_Timer(Form1& f);
// "全体": fits the view to the drawing's extents with a 10 % margin.
void cmdall_gotfocus(Form1& f);
void cmdall_Click(Form1& f);
// Draws the armed command's inverting overlay again after a view change; (x, y) is its moving end.
void GomuSaiga(Form1& f, double x, double y);
void Texty3_LostFocus(Form1& f);

}  // namespace vn
