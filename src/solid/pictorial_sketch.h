// The pictorial sketch of the solids: each solid drawn in a pictorial view about the centre of
// the solids' extents, its visible edges stored as lines.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Draws the sketch of solid n in `colour` and stores its visible edges.
void Mitorizu3DPrint(Form1& f, int n, std::int32_t colour);
// Sets the axes of the sketch from the turns typed into the x, y and angle boxes.
void MitorizuJiku(Form1& f);

}  // namespace vn
