// The join of two figures by strip faces: two point chains, or a chain and the picked ring of a
// pipe without thickness, become the two rings of a new pipe-type solid, paired vertex by
// vertex. A figure of fewer segments is stretched by repeating each of its vertices r times,
// where r (a whole number) is the ratio of the segment counts, so that each of its segments
// meets r segments of the other in a fan of faces. With a plate thickness typed in the y box
// the solid gets the offset rings of that thickness (solid/thickness/pipe_offsets.h).
// Block3DRenketu (solid/solid_shape_edits.h) is the join as the 3D join command calls it.
#pragma once

namespace vn {

struct Form1;

// Block n as the strip solid from the prepared figures in blocks a (ring 1) and c (ring 2),
// both of the same vertex count; with a thickness its face offsets. False when the offsets
// cannot be laid, the reason in the prompt box: the caller then frees block n.
bool Block3DRenketuSakusei(Form1& f, int n, int a, int c);

}  // namespace vn
