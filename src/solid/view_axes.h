// The axis lines that split the canvas into the view regions, and the labels of the regions.
// Both the 3D mode and the one-sheet development show them; the axis lines are ordinary lines
// of the line table, told from the drawing by their colour kJikuIro.
#pragma once

namespace vn {

struct Form1;

// (Jiku3DStock, which stores the two axis lines, is declared in solid/solid_step.h; the labels'
// SanmenMojiPrint and SanmenMojiKesu in solid/solid_display.h.)

// Erases the axis lines of the 3D mode (JikuSenKesu).
void Jiku3DKesu(Form1& f);
// The axis lines for the one-sheet development: stored as the 3D mode stores them, leaving the
// 3D mode off.
void JikuSenStock(Form1& f);
// Erases every line of the axis colour and redraws the canvas.
void JikuSenKesu(Form1& f);
// The one-sheet development's axis lines, stored while the mode lets the store take the pen's
// colour and line type.
void IMTJikuSet(Form1& f);

}  // namespace vn
