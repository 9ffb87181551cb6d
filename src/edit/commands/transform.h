// The transform commands: move, rotate, mirror and scale, each with and without copies, the free
// move-rotate and its copy, and the origin move (IdouMode). Every event's step of them is here;
// the event tables of the dispatch layer call them in their fixed order.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// ---- arming: the buttons of the move column (each runs the command reset first)
void Optheikouidou_GotFocus(Form1& f);
void Optkaitenidou_GotFocus(Form1& f);
void Optmirroridou_GotFocus(Form1& f);
void Optdaisyouidou_GotFocus(Form1& f);
void Optheikoucopy_GotFocus(Form1& f);
void Optkaitencopy_GotFocus(Form1& f);
void Optmirrorcopy_GotFocus(Form1& f);
void Optdaisyoucopy_GotFocus(Form1& f);
void Optcopykaiten_GotFocus(Form1& f);
void Optgentenidou_GotFocus(Form1& f);
void Optidoukaiten_GotFocus(Form1& f);  // the free move-rotate of the move column

// ---- canvas
// The press of IdouMode 1 to 10: the selection phase, then base points, targets and centres.
StepFlow transform_block(Form1& f, MouseDownPress& p);
// The left press of the origin move: the clicked point (or with Ctrl the crossing of two
// picked lines) becomes the origin.
StepFlow origin_move_block(Form1& f, MouseDownPress& p);
// The cursor moves the move-rotate preview (and its texts) with it.
void move_rotate_mouse_move(Form1& f, float x, float y);

// ---- value boxes (v: the evaluated value, box: the number the box shows)
void transform_x_row(Form1& f, double v, double box);
void transform_y_row(Form1& f);
// The count box of the parallel and rotate copies: the copies are made and the last ones
// selected; true (the Enter ends) when the count was for them.
bool transform_x2_row(Form1& f, double count);
// The angle box: the turn of the rotate move (again from the sources for each new angle), the
// scale move about the cursor, the angle of the rotate copy.
void transform_angle_row(Form1& f, double angle);

// ---- Enter and Esc
// Enter while a transform is armed; true when the key handling ends.
bool transform_enter(Form1& f);
// Ends the window selection of a transform and asks for the base point with the middle button.
void transform_selection_end(Form1& f);
// Esc of the parallel copy, the rotate copy and the move-rotates.
void transform_esc(Form1& f);

// ---- keys
// The arrow keys turn the move-rotate preview.
void KeyMoveRotate(Form1& f, int key);
// The arrow keys of the origin move: a corner of the drawing's extents becomes the origin.
void KeyOriginMove(Form1& f, int key);
// F12 while the move-rotate records: one recorded step back.
void KeyRecordingStepBack(Form1& f);
// Turns the move-rotate preview by `step` degrees.
void IdouKaitenKeyKaiten(Form1& f, double step);
// Moves the selected drawing by (IdouDX, IdouDY), ends the origin move and fits the view.
void GentenIdouJikkou(Form1& f);

// ---- command reset
// A pending move-rotate is settled: a placed copy is kept, an unplaced selection shown again.
void settle_move_rotate(Form1& f);
// The moving-figure recording ends (with any command but the move-rotate).
void move_recording_off(Form1& f);
// Ends the transform family: IdouMode 0.
void IdouModeClear(Form1& f);
// The clear option taking the focus ends the transform family too.
void Optclear_GotFocus(Form1& f);

}  // namespace vn
