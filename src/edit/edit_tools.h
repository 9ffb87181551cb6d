// Editing tools of the settings menu and the erase buttons: duplicate-line removal and the
// circle erase.
#pragma once

namespace vn {

struct Form1;

// 多重線除去: erases every line lying on an earlier plain line with the same two ends (within
// 1e-6), reports the number removed; undoable through the reset's snapshot.
void mnuDouble_Click(Form1& f);
// 円消: blanks, among the circles and arcs in view, those of the current colour and line type.
void CmdEnkesu_GotFocus(Form1& f);

}  // namespace vn
