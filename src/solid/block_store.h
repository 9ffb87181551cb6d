// The solid store on the block array: allocation, counting, compaction with the re-tagging of
// the projections, and erasing.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The first free user block 1..100, cleared; 0 when all are taken. Blocks above 100 are scratch
// blocks of the operations and never hold a user's solid: they are not saved, counted or
// redrawn.
int Block3DAkiBangou(Form1& f);
// What an operation says when it finds no free block.
inline constexpr const char* kTooManyBlocks = "ブロック数が100を越えました";
// Block3DKazu := the number of blocks 1..100 in state 1.
void Block3DKazuKeisan(Form1& f);
// Lines (points for a point block) of block a's projection are re-tagged as block b's. Block a
// still holds the moved record when this is called.
void Block3DTagKae(Form1& f, int a, int b);
// Marks every occupied block 0..250 for erasing and blanks it on the canvas.
void Block3DZenKesu(Form1& f);
// Marks solid n for erasing, blanks it and says so in the prompt box.
void Block3DKesu(Form1& f, int n);

}  // namespace vn
