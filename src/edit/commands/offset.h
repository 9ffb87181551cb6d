// The offsets (OffsetShurui): absolute, relative (repeated) and on both sides, of one entity or
// of a chain picked with Ctrl. Everything they do at each event: the arming of their buttons,
// the canvas press, the end of their selection frame, their value-box row and their part of the
// command reset.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// Arming: the command reset, the kind, the boxes and the prompt.
void Optabu_GotFocus(Form1& f);
void Optsoutai_GotFocus(Form1& f);
void Optryougawa_GotFocus(Form1& f);

// The canvas press: the pick of one entity or (with Ctrl) of a chain, the direction point of
// the middle button and the offset run of the right button.
StepFlow offset_block(Form1& f, MouseDownPress& p);

// The selection frame ends: the range button lets go and the focus goes to the box to type.
void offset_frame_end(Form1& f);

// The x box's Enter of the relative offset (the count): the focus goes to the y box and the
// chain ends (true).
bool offset_x_row(Form1& f);
// The y box's Enter: the offset run of the right click, at the typed distance. True (the Enter
// ends) for the relative kind, and when there was no distance or no side to offset to.
bool offset_y_row(Form1& f);

// The command reset: entities picked by a frame are settled back to the marked state and the
// frame selection ends; then, later in the reset, the offset kind ends.
void offset_frame_reset(Form1& f);
void offset_reset(Form1& f);

}  // namespace vn
