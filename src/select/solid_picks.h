// The picked-solid list: solids picked through the 2D lines of their projections.
#pragma once

namespace vn {

struct Form1;

// Lists the solids of the line candidates of the last line pick, with the click point, and
// highlights them.
void Senhozon3DStock(Form1& f, double x, double y);
// Redraws every listed solid still in use in its own colour and empties the list.
void Senhozon3DClear(Form1& f);
// Forgets the list without drawing.
void Senhozon3DReset(Form1& f);
// Highlights every selected solid (state 2) of 1..100; Sentak3DHyoujiJoutai 1 when any.
void Block3D2SentakIro(Form1& f);
void Block3DSentakIroPrint(Form1& f, int n);
void Block3DMotoIroPrint(Form1& f, int n);
// Every selected solid of 1..100 back to plain, redrawn in its own colour.
void IdouSentak3DCancel(Form1& f);

}  // namespace vn
