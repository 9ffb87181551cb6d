// What the two splits share: the cutting face loaded into the crossing scratch, one segment
// tested against it, and the swap of the old solid for its pieces.
#pragma once

#include "kernel/vec.h"

namespace vn {

struct Form1;
struct Block3DPoint;

inline constexpr int kMostCrossings = 10;  // crossings kept on one face or ring

// Slots 1..count of block n become the face of the crossing test.
void load_cutting_face(Form1& f, int n, int count);

struct FaceCrossing {
  bool meets_plane = false;  // the line meets the face's plane at p or beyond it
  bool inside = false;       // and the segment is cut there, inside the face outline
  Vec3 point;                // where the line meets the plane
};
// The segment a -> b against the loaded face.
FaceCrossing cross_face(Form1& f, const Block3DPoint& a, const Block3DPoint& b);

// Blocks 101 .. 110 become blank, so that no result carries what an earlier command left there.
void clear_cut_scratch(Form1& f);

// Puts solid `old` aside for the pieces in the scratch blocks from[0 .. count): the old solid is
// selected and blanked, each piece goes into a free block as a new solid (state 3) and is drawn.
// No free block: "ブロック数が100を越えました", the pieces made so far go again and the old solid
// is shown again. The new block numbers are left in made[]; false when the swap did not happen.
bool replace_by_pieces(Form1& f, int old, const int* from, int count, bool drop_centre, int* made);

}  // namespace vn
