// Builders that turn typed (or clicked) values into finished figures, stored as new entities:
// the line of typed length and its tangent variant, the flange holes, the grid array of the
// selection, the rectangle candidates, the rectangle and the slot.
#pragma once

namespace vn {

struct Form1;

void NagasaSenStock(Form1& f);
void SessenNagasaSen(Form1& f);
void FrangiAnaStock(Form1& f);
void ZukeiHairetsu(Form1& f);
// Rectangle from two opposite corners; the arguments get the corners actually used.
void ShikakuStock(Form1& f, double& x1, double& y1, double& x2, double& y2);
// Slot inside the box of two corners; the arguments get the ordered corners.
void NagaanaStock(Form1& f, double& x1, double& y1, double& x2, double& y2);

}  // namespace vn
