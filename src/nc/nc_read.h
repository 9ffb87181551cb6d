// The back-plot of NC programs into the drawing: the moves and arcs of one block, and the
// walkers of each machine family over the lines read.
#pragma once

#include <cstdint>
#include <string>

#include "files/nc_text.h"

namespace vn {

struct Form1;

// The moves of a main-program block from the current point (PenX1, PenY1), absolute words; an
// absent X or Y keeps the current coordinate. Lines go through DxfSenStock, points through
// DxfTenStock, arcs through NcEnkoStock.
// Rapid: a white dotted line; the current point is left for the walker to move.
void NcG00Print(Form1& f, const std::string& block);
// Straight move in the colour and line type set; the current point moves to its end.
void NcG01Print(Form1& f, const std::string& block);
// Clockwise and counter-clockwise arcs, radius from I and J, the centre fitted so that both
// ends lie on the arc; a chord longer than the diameter takes half the chord as the radius.
// A counter-clockwise full circle that does not start at angle 0 from its centre turns the
// colour cyan. The current point moves to the end.
void NcG02Print(Form1& f, const std::string& block);
void NcG03Print(Form1& f, const std::string& block);
// The centre on the bisector of the chord from (sx, sy) to (ex, ey) at radius PenR nearest the
// guess (gx, gy) into PenCX, PenCY; a chord longer than 2 PenR puts the centre at its middle and
// PenR becomes half the chord.
void NcEnChuushinHosei(Form1& f, double ex, double ey, double sx, double sy, double gx,
                       double gy);
// A punch: a point at the current point in the colour set.
void NcTenPrint(Form1& f);
// Appends the arc held in PenCX, PenCY, PenR, PenKaishiKaku, PenShuuryouKaku, PenSX..PenEY to
// the circle table with state 1, colour PenIro and line type Senshu, without drawing it.
void NcEnkoStock(Form1& f);

// The current point inside a called sub-program, and where the walk goes on after it.
struct NcSubPoint {
  double SubGenzaiX = 0, SubGenzaiY = 0;
  double ReturnX = 0, ReturnY = 0;
};
// The incremental moves of a sub-program block from the sub-program point: rapid and straight
// white dotted lines (the straight move also sets the return x), arcs green about the point
// plus (I, J).
void NcSubG00Print(Form1& f, NcSubPoint& s, const std::string& block);
void NcSubG01Print(Form1& f, NcSubPoint& s, const std::string& block);
void NcSubG02Print(Form1& f, NcSubPoint& s, const std::string& block);
void NcSubG03Print(Form1& f, NcSubPoint& s, const std::string& block);

// How a walk ended: without the program's end word (it then stops after the last line read),
// or after a sub-program without its return word.
struct NcWalkEnd {
  bool MainEndMissing = false;
  bool SubEndMissing = false;
  // The walk stopped at kNcMostMoves moves drawn (files/nc_text.h); Moves: how many it drew.
  bool MovesCapped = false;
  long long Moves = 0;
};

// The note the open shows for such an end; empty when the program ended as it should.
std::string NcWalkEndNote(const NcWalkEnd& end);

// The back-plot walkers over the first `count` lines of NcGyou, as the reader counted them: the
// origin block "G92", the first rapid, then the dialect's words: cut and marking sections,
// sub-program calls and punches. The row of NcKishu decides the punch starts. No line
// past the last one read is looked at.
NcWalkEnd NcFilePrintMitubisi(Form1& f, std::int32_t count);
NcWalkEnd NcFilePrintSibuya(Form1& f, std::int32_t count);
NcWalkEnd NcFilePrintKomatu(Form1& f, std::int32_t count);

}  // namespace vn
