// The 3D hole command: a pipe or a sphere passing through a plate leaves a holed copy of the
// plate in its place; a pipe through a pipe leaves a holed copy of the second pipe. The first
// pick (slot 0 of Senhozon3D) is the solid that passes through, the second (slot 1) the one
// that gets the hole.
#pragma once

namespace vn {

struct Form1;
struct Block3DRecord;

inline constexpr int kMostHolePoints = 300;
inline constexpr const char* kNoHole = "穴が開きません";
inline constexpr const char* kNoSecondEdge =
    "2立体交点が定まりません。図形を回転さして再度クリックせよ。";

// The pipe's straight edges of the clicked surface cut through both faces of the plate.
void KanItaAna3D(Form1& f);
// The sphere cut through both faces of the plate.
void KyuuItaAna3D(Form1& f);
// The first pipe cut through the wall of the second.
void KanAna3D(Form1& f);

// Both rings of holed plate n made as long as the longer: c1 crossings from slot 301, c2 from
// 1301, the shorter ring repeating its last slot (slot 300 or 1300 when it has none). The result,
// the number of points per ring, is left in AnaTenKazu; slots past the record's 300 are never
// written, so a ring too long to keep cannot run into the other ring.
int level_hole_rings(Block3DRecord& n, int c1, int c2);
// The accepted hole: the plate hidden and selected, the holed copy n marked new and drawn.
void commit_plate_hole(Form1& f, int plate, int n);
// Gives block n back to the free blocks, as it was before it was handed out.
void free_hole_block(Form1& f, int n);
// The generators of a pipe that cut a hole, chosen by its clicked vertex v: generator i runs
// from slot first_start + i (the rim not clicked) to first_end + i (the clicked rim) of the
// surface that holds v.
void hole_generator_slots(int v, int& first_start, int& first_end);

// The face of plate b from `base` (0 front, 1000 back) into the face scratch: its corners up to
// the one before the closing copy of the first.
void load_plate_face(Form1& f, const Block3DRecord& b, int base);
// A free block given a copy of plate `plate_no` for the hole, held free until the commit; 0,
// with the block-limit message in the prompt box, when no block is free.
int take_hole_block(Form1& f, int plate_no);
// Whether rings of c1 front and c2 back crossings leave a face of the plate without its outline:
// the front always needs one, the back only on a plate with thickness (a plate without has no
// back face of its own). A ring without a crossing would be made of a point that is no point of
// the hole.
bool hole_misses_a_face(const Block3DRecord& plate, int c1, int c2);

}  // namespace vn
