// The picked loop: a traced outline or chain kept (LoopHozonList) and highlighted while a
// command waits for more input, then shown again or erased when the command ends.
#pragma once

namespace vn {

struct Form1;

// Keeps the current traced loop (LoopGenzai, LoopKazu elements) as the picked loop, shown.
void LoopSentakHozon(Form1& f);
// Draws the picked loop in PenIro; the members' blank flags follow whether that is the
// background colour.
void LoopSentakDraw(Form1& f);
// The picked loop in the selection colour.
void LoopSentakIroPrint(Form1& f);
// The picked loop blanked: its members will be erased when it is ended.
void LoopSentakWhite(Form1& f);
// The picked loop in its members' own colours, shown.
void LoopSentakPrint(Form1& f);
// Shown -> blanked, blanked -> shown.
void LoopSentakKirikae(Form1& f);
// Ends the picked loop: a blanked one erases its members; LoopKazu and the flag become 0.
void LoopSentakKakutei(Form1& f);
// Redraws the current traced loop in its members' colours (not while the picked loop is
// blanked, nothing traced, or point linking is armed).
void LoopMotoIroPrint(Form1& f);
// Every member of the current traced loop becomes pending (state 3), its table's flag 1.
void LoopJoutai3Set(Form1& f);

}  // namespace vn
