// The cutting path: the outer contours, holes, marking and punching the part pickers collect,
// the path built from them, its display and its clearing.
#pragma once

namespace vn {

struct Form1;

// The traced loop (LoopGenzai) stored in the loop store as an outer contour.
void LoopStock(Form1& f);
// Empties the loop store.
void LoopStockClear(Form1& f);
// The circle StockNo appended to the list of circular outer contours (EnAnaList).
void EnAnaStock(Form1& f);
// The collectors of a picked part's inside (entities in state 1): magenta full circles and
// loops (marking), points (punching), green full circles and loops (holes, inner contours).
void NcMurasakiEnSet(Form1& f);
void NcMurasakiLoopSet(Form1& f);
void NcTenSet(Form1& f);
void NcMidoriEnSet(Form1& f);
void NcMidoriLoopSet(Form1& f);
// Builds the cutting path from the loop store and the collected lists.
void NcPathSakusei(Form1& f);
// Draws the cutting path with its rapid moves and hole numbers.
void NcPathPrint(Form1& f);
// Clears the loops, paths, hole tables and NC lines.
void NcPathClear(Form1& f);

}  // namespace vn
