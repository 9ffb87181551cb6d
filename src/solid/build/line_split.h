// The polyline of the work block 0 as line solids, one a segment, so that each can be picked,
// turned and used as an axis on its own.
#pragma once

namespace vn {

struct Form1;

// Line solids (type 11, vertex 1 to vertex 1001) for the segments of vertices 1..n of block 0,
// each in a free block from the allocator, in the polyline's order, new and drawn. Nothing for
// n < 2; "ブロック数が100を越えました" in the prompt box and no block written when the first free
// block m leaves no room (n + m > 100) or fewer than n - 1 blocks are free. Block 0 is left as it
// was. True when the line solids were stored.
bool Block0SenBunkai(Form1& f, int n);

}  // namespace vn
