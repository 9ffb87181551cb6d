// The wireframes of pipes: two rims of n points (1 to n and 1001 to 1000 + n) joined by
// generators, and for a pipe with plate thickness the offset face's rims from 301 and 1301. A
// pipe with holes draws each generator by the edge code of its first-rim slot, with the cut
// points 200 and 1200 slots on, and its hole outlines. Only every s-th generator is drawn.
#include "solid/pipe_runs.h"
#include "solid/wire_pen.h"

namespace vn {

namespace {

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
  for (const SlotRun& r : PipeRings(0, n)) pen.chain(r.first, r.last);
}

void hole_outlines(WirePen& pen, bool second) {
  for (const SlotRun& r : PipeHoleOutlines(pen.block(), second)) pen.chain(r.first, r.last);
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
  hole_outlines(pen, false);
}

void DrawThickPipeWire(WirePen& pen) {
  const Block3DRecord& b = pen.block();
  const int n = b.ChoutenKazu;
  base_rims(pen, n);
  for (const SlotRun& r : PipeRings(kInnerOffset, n)) pen.chain(r.first, r.last);
  // An open section: its two ends closed by walls across the thickness.
  if (b.TojiFlag == BlockFlag::No)
    for (const SlotRun& w : OpenSectionWalls(n)) pen.edge(w.first, w.last);
  if (b.AnaFlag == BlockFlag::No) {
    whole_generators(pen, 0, n);
    whole_generators(pen, kInnerOffset, n);
    return;
  }
  if (b.AnaFlag != BlockFlag::Yes) return;
  cut_generators(pen, 0, n);
  hole_outlines(pen, false);
  cut_generators(pen, kInnerOffset, n);
  hole_outlines(pen, true);
  if (b.ChuusinFlag != BlockFlag::Yes) return;
  pen.axis();
  pen.edge(kAxisFirstSlot, kAxisSecondSlot);
}

}  // namespace vn
