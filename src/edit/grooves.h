// Groove cuts into a picked line (square, V and U grooves of KadoShurui 6, 7 and 8).
#pragma once

namespace vn {

struct Form1;

// Cuts the groove of the armed kind into the line of the last left click: distance from the
// picked end to the groove's centre in Textx, width in Texty, depth in Textr, on the side of
// the direction point OffsetHoukouX/Y.
void MizoCut(Form1& f);

}  // namespace vn
