// Builders that turn typed (or clicked) values into finished figures, stored as new entities:
// the line of typed length and its tangent variant, the flange holes, the grid array of the
// selection, the rectangle candidates, the rectangle and the slot.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The line of length SuusikiKekka from the base point at NagasaSenKakudo degrees; nothing for a
// length of 0. With F5Flag (chain mode) the end is marked and becomes the next base point.
void NagasaSenStock(Form1& f);
// The same line, starting where a line of that direction touches circle EnKouhoBangou, on the
// side of the click that picked the circle.
void SessenNagasaSen(Form1& f);
// Texty (rounded) full circles of radius PenR on the pitch circle FrangiPCD about marker 0, the
// first at ZukeiKakudo degrees; a count that rounds to 0 or less stores no hole.
void FrangiAnaStock(Form1& f);
// The selection copied into a grid: Textx columns of pitch Texty along the tilt textk, Textx2
// rows of pitch Texty2 across it; the last copies become the selection.
void ZukeiHairetsu(Form1& f);
// Candidate n of the pattern rectangle (figure kind 19 only): mode 0 stores its four sides and
// ends the candidates, 1 draws it as a preview, 2 blanks it.
void PaternZukeiPrint(Form1& f, std::uint8_t n, std::uint8_t mode);
// Rectangle from two opposite corners, centred on the first with F5Flag or F12Flag, turned by
// ZukeiKakudo about the first with F12Flag; the arguments get the corners actually used.
void ShikakuStock(Form1& f, double& x1, double& y1, double& x2, double& y2);
// Slot inside the box of two corners; the arguments get the ordered corners.
void NagaanaStock(Form1& f, double& x1, double& y1, double& x2, double& y2);

}  // namespace vn
