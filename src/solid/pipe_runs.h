// The vertex runs of a pipe block that its wireframe and its pictorial sketch both walk: the
// rings of each surface, the walls that close an open section with plate thickness at its ends,
// and the hole outlines.
#pragma once

#include <array>

#include "state/block_array.h"

namespace vn {

// The slots first..last, or for a wall the two slots it joins.
struct SlotRun {
  int first, last;
};

// The two rings of the surface after slot `face` (0; kInnerOffset for a thick pipe's second
// surface) of a pipe of c ring vertices.
inline std::array<SlotRun, 2> PipeRings(int face, int c) {
  return {{{face + 1, face + c}, {face + kRing2Offset + 1, face + kRing2Offset + c}}};
}

// The walls across the thickness at the two ends of an open thick section of c ring vertices,
// each from a slot of one surface to its partner on the other.
inline std::array<SlotRun, 4> OpenSectionWalls(int c) {
  constexpr int kInner2 = kRing2Offset + kInnerOffset;
  return {{{1, kInnerOffset + 1},
           {kRing2Offset + 1, kInner2 + 1},
           {kInnerOffset + c, c},
           {kInner2 + c, kRing2Offset + c}}};
}

// The hole outlines of a holed pipe on its first surface (from slots 601 and 801, of KazuA and
// KazuC vertices) or on its second (from 1601 and 1801, of KazuB and KazuD).
inline std::array<SlotRun, 2> PipeHoleOutlines(const Block3DRecord& b, bool second) {
  if (!second) return {{{601, 600 + b.KazuA}, {801, 800 + b.KazuC}}};
  return {{{1601, 1600 + b.KazuB}, {1801, 1800 + b.KazuD}}};
}

}  // namespace vn
