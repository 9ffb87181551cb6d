// The bend-table dialog of figure composition.
#pragma once

namespace vn {

struct Form1;

// Writes the bend table into the hidden bend-table dialog's two columns of boxes.
void FormGouseiBoxesSet(Form1& f);
// The menu item that shows the bend-table dialog.
void mnuGouseiSet_Click(Form1& f);

}  // namespace vn
