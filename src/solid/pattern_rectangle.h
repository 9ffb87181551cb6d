// The candidate placements of a board of given thickness across a box of given x and y
// lengths at a clicked origin, for the pattern rectangle.
#pragma once

namespace vn {

struct Form1;

// From the origin in Pick3DTen entry 0 and the lengths and thickness typed in Textx, Texty and
// textk: the candidates into Pick3DTen (candidate n at entries 5n..5n+4) and their number into
// PaternKouhoKazu; none, with the list erased, when one of the three values is 0. False when
// the board is too thick to fit across the box: no candidates, the list erased and the message
// in the prompt box.
bool TenGunIdouKaiten(Form1& f);

}  // namespace vn
