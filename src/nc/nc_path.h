// The cutting path: the outer contours, holes, marking and punching the part pickers collect,
// the path built from them, its words, its display and its clearing.
#pragma once

#include <string>

namespace vn {

struct Form1;

// The traced loop (LoopGenzai) stored in the loop store as an outer contour.
void LoopStock(Form1& f);
// Empties the loop stores and the collector lists; the path and its counts stay.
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
// Clears the loops, paths, hole tables and NC lines.
void NcPathClear(Form1& f);
// Grows every path array to 0..NcPathKosuu, keeping what they hold.
void NcPathReDim(Form1& f);
// The X, Y, I and J words of elements 1..NcPathKazu.
void NcPathMojiHenkan(Form1& f);
// The word of a length in millimetres: thousandths rounded half up, three decimals, except a
// value between -1 and 0, which has no trailing zeros ("-0.5").
std::string NcWord(double w);

// Draws the cutting path over the canvas: rapid moves white and dotted, cuts in the colour of
// the contour they belong to, the marker of each hole the path goes to.
void NcPathPrint(Form1& f);
// The marker of the hole that the rapid move i leads to.
void NcAnaPrint(Form1& f, long long i);
// The lengths and times of the path, into the prompt box.
void NcJikanHyouji(Form1& f);

}  // namespace vn
