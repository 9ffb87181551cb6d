// The wireframe of a curved-surface mesh: KazuA rows of KazuC points at a pitch of 44 slots
// (point c of row r in slot 44r + c). Every second row and column is drawn, then the last row
// and the last column once more, so the borders always show.
#include "solid/wire_pen.h"

namespace vn {

namespace {

// Row r through its points 1, 2, 4, 6, ... and last C.
void row(WirePen& pen, int r, int cols) {
  const int base = kGridRowPitch * r;
  WireTrace t(pen, base + 1);
  for (int j = 2; j <= cols - 1; j += 2) t.to(base + j);
  t.to(base + cols);
}

// Column c through rows 0, 2, 4, ... and then the last row, even when just visited.
void column(WirePen& pen, int c, int rows) {
  WireTrace t(pen, c);
  for (int r = 2; r <= rows - 1; r += 2) t.to(kGridRowPitch * r + c);
  t.to(kGridRowPitch * (rows - 1) + c);
}

}  // namespace

void DrawMeshWire(WirePen& pen) {
  const int rows = pen.block().KazuA;
  const int cols = pen.block().KazuC;
  pen.ordinary();
  pen.mark(1);
  for (int r = 0; r <= rows - 1; r += 2) row(pen, r, cols);
  row(pen, rows - 1, cols);
  for (int c = 1; c <= cols; c += 2) column(pen, c, rows);
  column(pen, cols, rows);
}

}  // namespace vn
