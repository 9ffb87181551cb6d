// Nesting services the main window's keys call; not built yet (see PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Places the figure of group NestGroopBangou at NestKaitenKaku on the sheet raster, searching from
// (column, row); leaves the cell found in NestMasuX, NestMasuY; does nothing yet.
void NestTeOki(Form1& f, float column, float row);
// Erases every entity whose state is g; does nothing yet.
void GroopKesu(Form1& f, std::int32_t g);
// Frees every raster cell that holds part p; does nothing yet.
void NestMasuClear(Form1& f, std::uint8_t p);
// Empties entry `entry` of the nesting part table (point count 0); does nothing yet.
void NestPartTenKazuClear(Form1& f, std::int32_t entry);
// Takes back what the automatic nesting placed: every placed entry blanked and freed from the
// raster, the raster emptied, every part turned and moved back to where it stood with its
// quantity text rewritten; does nothing yet.
void NestJidouHaichiModosu(Form1& f);
// The z extents of the contour points of the one-sheet development; does nothing yet.
void ImtoMinMaxZ(Form1& f);

}  // namespace vn
