// Nesting: the part table, the sheet raster and the placing of parts by hand and automatically.
#pragma once

#include <cstdint>

namespace vn {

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

// The contour of round hole `hole` of EnAnaList into ImtoTen (a full circle in chords), its
// extents into HaniXmax .. HaniYmin; element 0 of loop 0 of LoopStore is rewritten to it.
void ImtoEnAnaSet(Form1& f, std::uint8_t hole);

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

// The nesting part table emptied to parts 0..1999 of one point each.
void NestPartTableShokika(Form1& f);
// Re-creates the part table with one empty element.
void NestPartTableClear(Form1& f);

}  // namespace vn
