// The edit commands of SyuseiShurui: break at crossings, cut at a point, line length change,
// partial delete (the trims) and stretch. Everything they do at each event: the arming of their
// buttons, the canvas press, the trim fence and the stretch frame on move and release, their
// value-box rows, their Esc step and their part of the command reset.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// Arming: the command reset, the kind, the boxes and the prompt.
void OptTencut_GotFocus(Form1& f);
void Optsencut_GotFocus(Form1& f);
void Optsensyusei_GotFocus(Form1& f);
void OptBubunsakujo_GotFocus(Form1& f);
void Optstrech_GotFocus(Form1& f);

// The canvas press: cut at crossings, cut at a point, length change, partial delete, stretch.
StepFlow cut_trim_block(Form1& f, MouseDownPress& p);

// Move with the left button held: a pan during the stretch gives the focus back to the clear
// button, so that the stretch frame starts anew.
void stretch_pan(Form1& f);
// Move while the trim fence is shown: the fence from the held corner follows the cursor (drawn
// with the inverting pen) and the crossings found so far are forgotten.
void trim_fence_move(Form1& f, float x, float y);
// Release of the middle button ending the trim fence: the fence is taken off the canvas.
void trim_fence_end(Form1& f);
// Release of the middle button ending the stretch frame: what lies in the frame is picked.
void stretch_frame_end(Form1& f, float x, float y);

// Value rows. Length change: the x box's amount changes the picked lines; for a picked arc the
// typed angle's arc length is offered in the y box, whose Enter turns a typed arc length v into
// the angle and changes the arc.
void line_length_x_row(Form1& f);
void arc_length_x_row(Form1& f, double v);
void arc_length_y_row(Form1& f, double v);
// Stretch: the x box's Enter starts the y displacement at 0; the y box's Enter stretches by
// the typed point.
void stretch_x_row(Form1& f);
void stretch_y_row(Form1& f);

// Esc: the entities the last change marked to be erased keep their place, the edit lists and
// the temporary dimensions go (and the crossing markers of the break at crossings).
void trim_esc(Form1& f);

// Its part of the command reset: the kind, the stage and the crossing counts end.
void trim_reset(Form1& f);

}  // namespace vn
