// The section of the shown solids by a flat plate without thickness: the crossings of each
// solid with the plate (work block 110, laid out by Block3DMenKouten) drawn as lines and points,
// and the same crossings as marks on the developed pattern of a curved surface.
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

struct Form1;

// One crossing of the last section to mark: its slot in work block 110 and its colour.
struct SectionMark {
  int slot;
  std::int32_t colour;
};
// The crossings of the last section of solid j that a pattern marks point by point, in the
// order the marks are stored: every crossing of the edge families in solid j's colour (the
// hole crossings of a pipe's second face in purple).
std::vector<SectionMark> section_marks(Form1& f, int j);

// Draws the crossings of the last section of solid j from work block 110 into group Groopkk:
// the chains of crossings as lines in solid j's colour, single and loose crossings as points.
void DanmenSenStock(Form1& f, int j);
// Marks every crossing of section_marks(f, j) at its x, y in work block 110 as a point of group
// Groopkk.
void DanmenTenStock(Form1& f, int j);

// The section marks on the pattern of curved surface n, placed with ox, oy as its development
// draws it (a developed point (x, y) at (ox + x, oy - y)): every grid cell is cut with every
// shown solid, and the crossings, laid flat in the cell's frame, are carried into the cell's
// place on the pattern (work block 210) and marked into group Groopkk.
void KyokumenDanmenPrint(Form1& f, int n, double ox, double oy);

}  // namespace vn
