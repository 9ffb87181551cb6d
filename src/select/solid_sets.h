// The marked sets of solids on the block array: new solids (state byte 3, shown by
// Shinki3DHyoujiJoutai) and selected or erase-picked solids (2, or 3 while erasing is armed,
// shown or blanked by Sentak3DHyoujiJoutai).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// New solids shown: drawn in their own colour and made plain; the flag becomes 0. The solids a
// move moved in place are settled with them: their earlier forms are forgotten.
void Block3D3Kakutei(Form1& f);
// Selected solids: plain again (flag 0 or 1), or erased with their 2D projection (flag 2).
void Block3D2Kakutei(Form1& f);
// While the new solids are shown: deletes them at once with their projections; a solid a move
// moved in place is put back as it was (selected, blanked, its projection stored again).
void Senstock3D00(Form1& f);
// Toggles the marked solids between shown and blanked.
void Senstock3D200(Form1& f);
void Block3DWhite(Form1& f, std::uint8_t m);
void Block3DPrint2(Form1& f, std::uint8_t m);

// The 3D window selection: the window from the drag's press point and (x, y), then the solids
// inside (or outside) it marked 2, or 3 while erasing is armed.
void WakuNaiSentak3DSet(Form1& f, float x, float y);
void WakuNaiSentak3D(Form1& f, std::uint8_t a);

}  // namespace vn
