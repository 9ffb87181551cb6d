// The end of a 3D step and the clearing of every solid on the block array.
#pragma once

namespace vn {

struct Form1;

// When block 0 holds a solid: it becomes solid n (the lowest free number 1..100) in state 1,
// and the projection tagged 5000 is retagged 5000 + n. With no number free:
// "ブロック数が100を越えました", and block 0 is freed with its projection.
void Block0Stock(Form1& f);
// Commits the working solid, settles the new and the selected solids, erases the solids picked
// for erasing, and empties the status line.
void Block3DZenKettei(Form1& f);
// While Kesu3DFlag is 1: solids 1..200 in state 3 are erased with their 2D projections.
void Block3DKesuKettei(Form1& f);
// Blocks 1..250 become copies of the blank template 251.
void Block3DZenClear(Form1& f);

// The 3D entry's state the command reset clears: the typed 3D points, the pending typed point,
// the candidate solids, the work block, the 3D move-rotate drag, the axis lines, and the
// compaction of the solid table.
void KariTen3DClear(Form1& f);
// Draws the temporary 3D points again (after the solids' redraw).
void KariTen3DPrint(Form1& f);
void Ten3DBlockStock(Form1& f);
void PatQKouhoKettei(Form1& f);          // block 0 from the highlighted candidate, drawn
void Block0TemplateSet(Form1& f);        // block 0 from the blank template block
void Idou3DKaitenKettei(Form1& f);       // marker 1 in use: apply the pending 3D drag
void Idou3DKaitenPreviewKesu(Form1& f);  // erase the 3D drag preview
// The 3D drag's inverting preview at its marked destination, and the move made there.
void Idou3DSakiPrint(Form1& f);
void Idou3DSakiIdou(Form1& f);
void Jiku3DStock(Form1& f);
// Compacts blocks 1..100 (the highest solid fills the lowest hole, its projection re-tagged)
// and sets Block3DKazu.
void Block3DTsume(Form1& f);

}  // namespace vn
