// The curved edges of the flat patterns: an edge given by the points P(0) ... P(2m) is stored
// as m arcs through three points, each refused arc by its chord.
#pragma once

#include <vector>

#include "kernel/vec.h"

namespace vn {

struct Form1;

// Arcs through P(0), P(1), P(2), then P(2), P(3), P(4), ... in the pen's colour; where the
// three-point arc refuses (too flat, too large) the line P(j - 1)-P(j + 1) takes its place. A
// last odd point is left out, as it has no third point.
void StoreArcChain(Form1& f, const std::vector<Vec2>& p);

}  // namespace vn
