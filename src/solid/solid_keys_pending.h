// Solid services the main window's keys call; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Draws candidate solid 110 + n in the background colour; does nothing yet.
void PatQKakuKesu(Form1& f, double n);
// Marks, or erases the mark of, the 3D point candidate Kouho3DTenNo; do nothing yet.
void Ten3DMarkPrint(Form1& f);
void Ten3DMarkKesu(Form1& f);
// Shows every new solid (state 3) as a plain solid; does nothing yet.
void Block3DShinkiPrint(Form1& f);
// Sizes the 3D window's view to the solids; does nothing yet.
void Block3DHani(Form1& f);

}  // namespace vn
