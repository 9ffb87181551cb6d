// Solid services the drawing-file reader calls that are not built yet (see PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Draws block n as a projected wireframe and stores its projections; does nothing yet.
void BLOCK0DRAW(Form1& f, std::uint8_t n);
// Widens HaniXmax, HaniYmax, HaniXmin, HaniYmin and the z extents by the vertices 1 to the
// vertex count of block n; does nothing yet.
void Block3DMinMax(Form1& f, int n, double& z_max, double& z_min);
// flag := -1 when the colour is one of the colours chosen as hidden in 3D, else 0; no colour is
// hidden yet.
void Iro3DHihyoujiHantei(Form1& f, std::int32_t colour, std::int16_t& flag);

}  // namespace vn
