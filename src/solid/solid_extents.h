// The extents of the solids: the box of their vertices that sizes and centres the 3D window and
// the pictorial sketch.
#pragma once

namespace vn {

struct Form1;

// Widens HaniXmax .. HaniYmin and Block3DZmax, Block3DZmin by vertex j of block n.
void Block3DHaniTen(Form1& f, int n, int j);
// True when the last extents found no vertex at all (Rittai3DHaba is then negative).
bool NoSolidMeasured(const Form1& f);

}  // namespace vn
