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
// The nesting part table emptied to parts 0..1999 of one point each.
void NestPartTableShokika(Form1& f);
// Re-creates the part table with one empty element.
void NestPartTableClear(Form1& f);

}  // namespace vn
