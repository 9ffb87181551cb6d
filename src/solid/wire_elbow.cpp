// The wireframe of an elbow: rings of 97 points from slot 10 (ring j in slots 97j + 10 to
// 97j + 106), the last ring ending at the vertex count c, the bend centre in slot 1 (none when
// its x is 0). Only the two end rings, sixteen lines along the bend and the centre lines of the
// end faces are drawn.
#include "solid/wire_pen.h"

namespace vn {

void DrawElbowWire(WirePen& pen) {
  const int c = pen.block().ChoutenKazu;
  if (pen.slot(1).X != 0) {
    pen.centre_line();
    pen.edge(1, 58);
    pen.edge(1, c - 48);
  }
  pen.centre_line();
  pen.edge(34, 82);
  pen.edge(c - 72, c - 24);
  pen.ordinary();
  for (int k = 1; k <= 96; ++k) pen.edge(9 + k, 10 + k);
  for (int k = 1; k <= 96; ++k) pen.edge(c - 97 + k, c - 96 + k);
  // The last pair of rings joined: the rings after the first, less the last one.
  const int m = (c - 9) / kElbowRingPoints - 2;
  for (int k = 1; k <= 91; k += 6)
    for (int j = 0; j <= m; ++j)
      pen.edge(kElbowRingPoints * j + 9 + k, kElbowRingPoints * j + 106 + k);
}

}  // namespace vn
