// The wireframes of section curves and plates: an outline through slots 1 to the vertex count n
// (a closed one repeats slot 1 in slot n, so no closing edge is added), the hole outline from
// slot 301 with AnaTenKazu vertices, a thick plate's second face from 1001 and 1301 with the
// edges across the thickness, and the axis of a round hole in 1999 and 2000.
#include "solid/wire_pen.h"

namespace vn {

void DrawCurveWire(WirePen& pen) {
  pen.ordinary();
  pen.mark(1);
  pen.chain(1, pen.block().ChoutenKazu);
}

void DrawPlateWire(WirePen& pen) {
  const Block3DRecord& b = pen.block();
  const int n = b.ChoutenKazu;
  const int m = b.AnaTenKazu;
  pen.ordinary();
  pen.mark(1);
  pen.chain(1, n);
  if (b.Kata == BlockKata::Plate) {
    if (b.AnaFlag == BlockFlag::Yes) pen.chain(301, 300 + m);
    return;
  }
  pen.chain(1001, 1000 + n);
  // Across the thickness, one short of the repeated closing vertex.
  for (int k = 1; k <= n - 1; ++k) pen.edge(k, 1000 + k);
  if (b.AnaFlag != BlockFlag::Yes) return;
  pen.chain(301, 300 + m);
  pen.chain(1301, 1300 + m);
  for (int k = 1; k <= m - 1; ++k) pen.edge(300 + k, 1300 + k);
  if (b.ChuusinFlag != BlockFlag::Yes) return;
  pen.axis();
  pen.edge(kAxisFirstSlot, kAxisSecondSlot);
}

}  // namespace vn
