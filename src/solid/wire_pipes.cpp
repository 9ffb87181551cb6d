// The wireframes of pipes: two rims of n points (1 to n and 1001 to 1000 + n) joined by
// generators, and for a pipe with plate thickness the offset face's rims from 301 and 1301. A
// pipe with holes draws each generator by the edge code of its first-rim slot, with the cut
// points 200 and 1200 slots on, and its hole outlines. Only every s-th generator is drawn.
#include "solid/wire_pen.h"

namespace vn {

namespace {

constexpr std::int16_t kYes = -1;

// The pieces of the generator p → q that its edge code keeps.
void generator_pieces(WirePen& pen, int p, int q) {
  switch (pen.slot(p).Code) {
    case 0:
    case 4:
    case 44:
    case 444: pen.edge(p, q); return;
    case 1:
    case 11:
    case 111: pen.edge(p, p + 200); return;
    case 3:
    case 33:
    case 333: pen.edge(p + 1200, q); return;
    case 2:
    case 22:
    case 222:
      pen.edge(p, p + 200);
      pen.edge(p + 1200, q);
      return;
    default: return;  // any other code: the generator is gone
  }
}

// The generators of one face, whose first rim starts after slot `face` (0 or 300): every s-th
// one whole, then the last one once more; or, cut, every s-th one by its edge code.
void whole_generators(WirePen& pen, int face, int n) {
  for (int i = 1; i <= n; i += pen.step()) pen.edge(face + i, face + 1000 + i);
  pen.edge(face + n, face + 1000 + n);
}

void cut_generators(WirePen& pen, int face, int n) {
  for (int i = 1; i <= n; i += pen.step()) generator_pieces(pen, face + i, face + 1000 + i);
}

// The rims and the point mark both kinds begin with.
void base_rims(WirePen& pen, int n) {
  pen.ordinary();
  pen.mark(1);
  pen.chain(1, n);
  pen.chain(1001, 1000 + n);
}

}  // namespace

void DrawThinPipeWire(WirePen& pen) {
  const Block3DRecord& b = pen.block();
  const int n = b.ChoutenKazu;
  base_rims(pen, n);
  if (b.AnaFlag == BlockFlag::No) {
    whole_generators(pen, 0, n);
    return;
  }
  cut_generators(pen, 0, n);
  pen.chain(601, 600 + b.KazuA);
  pen.chain(801, 800 + b.KazuC);
}

void DrawThickPipeWire(WirePen& pen) {
  const Block3DRecord& b = pen.block();
  const int n = b.ChoutenKazu;
  base_rims(pen, n);
  pen.chain(301, 300 + n);
  pen.chain(1301, 1300 + n);
  if (b.TojiFlag == BlockFlag::No) {
    // An open section: its two ends closed by walls across the thickness.
    pen.edge(1, 301);
    pen.edge(1001, 1301);
    pen.edge(300 + n, n);
    pen.edge(1300 + n, 1000 + n);
  }
  if (b.AnaFlag == BlockFlag::No) {
    whole_generators(pen, 0, n);
    whole_generators(pen, 300, n);
    return;
  }
  if (b.AnaFlag != kYes) return;
  cut_generators(pen, 0, n);
  pen.chain(601, 600 + b.KazuA);
  pen.chain(801, 800 + b.KazuC);
  cut_generators(pen, 300, n);
  pen.chain(1601, 1600 + b.KazuB);
  pen.chain(1801, 1800 + b.KazuD);
  if (b.ChuusinFlag != kYes) return;
  pen.axis();
  pen.edge(1999, 2000);
}

}  // namespace vn
