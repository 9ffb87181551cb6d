// Nesting: the part table, the sheet raster and the placing of parts by hand and automatically.
#pragma once

#include <cstdint>

#include "select/canvas_press.h"

namespace vn {

// The nesting method typed in the X box (NestHouhou); the box reads as a double.
namespace NestHouhou {
inline constexpr double Manual = 1;
inline constexpr double Automatic = 2;
static_assert(Manual == 1 && Automatic == 2);
}  // namespace NestHouhou

// The kind mark a nesting contour carries in point 0's segment number (ImtoTen[0].SenBangou).
inline constexpr std::int32_t kContourOutline = 0;
inline constexpr std::int32_t kContourRound = 2;  // a full circle

struct Form1;

// Places the figure of group NestGroopBangou at NestKaitenKaku on the sheet raster, searching from
// (column, row); leaves the cell found in NestMasuX, NestMasuY.
void NestTeOki(Form1& f, float column, float row);
// Erases every entity whose state is g.
void GroopKesu(Form1& f, std::int32_t g);
// Frees every raster cell that holds part p.
void NestMasuClear(Form1& f, std::uint8_t p);
// Empties entry `entry` of the nesting part table (point count 0).
void NestPartTenKazuClear(Form1& f, std::int32_t entry);
// Takes back what the automatic nesting placed: every placed entry blanked and freed from the
// raster, the raster emptied, every part turned and moved back to where it stood with its
// quantity text rewritten.
void NestJidouHaichiModosu(Form1& f);
// The x, y and z extents of the contour points 0..ImtoKazu - 1 into HaniXmax .. HaniYmin and
// HaniZmax, HaniZmin (start values -1,000,000 for the maxima, 1,000,000 for the minima).
void ImtoMinMaxZ(Form1& f);
// The extents of the contour points 0..ImtoKazu - 1 in x and y only.
void ImtoMinMax(Form1& f);
// ImtoTen := ImtoMoto turned by `angle` degrees (counter-clockwise) about (NestCx, NestCy); sets
// the extents, NestIchiX/Y to the centre, NestHaniX/Y to the turned extents about it and
// NestKakudo to the angle in whole degrees.
void ImtoKaiten(Form1& f, double angle);
// Every point of ImtoTen moved by (dx, dy); NestIchiX/Y follow in whole units.
void ImtoIdou(Form1& f, float dx, float dy);

// What a nesting contour stands for, and so on which side of the drawn outline its polygon
// may depart from it (along arcs, where it thins a run of points): a part's contour, or a
// fixed figure's, covers the whole figure; a sheet frame's lies wholly on the sheet. Either
// way the gap then holds to the drawn outline itself.
enum class NestContourOf { Part, Sheet };

// The contour of stored loop `row` with `count` elements into ImtoTen, its arcs in steps of
// at most 5 degrees: a part's bulges by the polygon whose edges touch the arc at every step
// (its corners lie just outside), its bays by the chords between the steps; a sheet the other
// way round.
void ImtoLoopSet(Form1& f, std::int32_t row, std::int32_t count,
                 NestContourOf of = NestContourOf::Part);
// The contour of round hole `hole` of EnAnaList into ImtoTen (a full circle as above), its
// extents into HaniXmax .. HaniYmin; element 0 of loop 0 of LoopStore is rewritten to it.
void ImtoEnAnaSet(Form1& f, std::uint8_t hole, NestContourOf of = NestContourOf::Part);
// The contour in ImtoTen made ready for nesting: runs of nearly straight points thinned (only
// where the edge that replaces them leaves the figure covered, or the sheet's contour on the
// sheet), then every edge offset by half the gap NestSukima to the right of its travel (a
// negative gap to the left); ImtoMoto holds the result too.
void ImtoSukimaSet(Form1& f, NestContourOf of = NestContourOf::Part);

// The part table. The add appends the contour as the first free column and refuses a column
// above 200 ("ネスティング図形が200を超えました" in the prompt box), returning whether it stored.
bool NestBuhinTsuika(Form1& f);
// Columns NestSortStart .. end - 1 by box area, largest first; equal areas keep their order.
void NestMensekiJun(Form1& f, std::int32_t end);
// Columns a and b exchanged whole, points 0..bound.
void NestBuhinKoukan(Form1& f, std::int32_t a, std::int32_t b, std::int32_t bound);
// The placed contour (ImtoTen) and where and how it was placed into `column`.
void NestOkiKiroku(Form1& f, std::int32_t column);
// The outline of column `source` (points, extents, area) copied into column `target`.
void NestBuhinCopy(Form1& f, std::int32_t source, std::int32_t target);

// The outline of part-table column `column` written into the sheet raster: its outline cells
// take `outline`, the cells inside it `inside`.
void NestMasuSet(Form1& f, std::int16_t column, std::int16_t inside, std::int16_t outline);

// The answer of the fit test for a position that fits.
inline constexpr std::int16_t kNestFits = 20000;
// The exact test of the contour ImtoTen where it stands: kNestFits when it lies inside the
// sheet frame (column 1999) without crossing it, its inside meets the inside of no figure on
// the sheet (touching is allowed), and its box holds no fixed figure's box shrunk by a cell.
// Otherwise 1999 for the frame or the column of the figure in the way. Leaves the contour's
// extents in HaniXmax .. HaniYmin.
std::int16_t ImtoNestImtHantei(Form1& f);

// A press on the canvas while nesting is on, at (x, y) in drawing units (not snapped): the
// placement box read, the pending sets committed, grouped figures above the x axis dissolved,
// the group limit checked ("グループ図形が200を超えます。…" past group 190); a left press then
// sets the sheet up from a white frame or, in manual nesting, hands a yellow outline or a cyan
// full circle to manual placement; in automatic nesting it places every part on the sheet.
void NestKrick(Form1& f, float x, float y, bool right, bool left, bool middle);
// The sheet from the picked white outline (offset inwards by half the gap) or white full circle
// (as it is): gap and cell size from their boxes, the frame window NcMado, the raster with the
// frame's inside free, column 1999. False when the outline does not close.
bool LoopWhite(Form1& f);
// The cyan full circles and yellow closed outlines inside the frame as fixed contours: columns
// 0..NestSortStart - 1 of group 8, marked 8 in the raster.
void LoopwhiteSub(Form1& f);
// The yellow outline under the press traced and handed to manual placement when it closes.
void NestLoopKrick(Form1& f);
// Every grouped entity (groups 10..199) that lies above the x axis becomes plain; nothing is
// redrawn.
void YPlusGroopKaijo(Form1& f);
// The automatic run over the sheet just set up.
void nestjidou(Form1& f);

// The nesting part table emptied to parts 0..1999 of one point each.
void NestPartTableShokika(Form1& f);
// Re-creates the part table with one empty element.
void NestPartTableClear(Form1& f);

// The canvas press while nesting is on. The nesting traces outlines as the counter-clockwise
// machines do: a clockwise machine's code is held at 1 for the press and put back after it,
// also when the press ends in an error.
StepFlow nesting_click(Form1& f, MouseDownPress& p);

}  // namespace vn
