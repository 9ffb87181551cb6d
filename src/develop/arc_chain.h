// A curved edge of a flat pattern stored as a chain of arcs through three points.
#pragma once

#include <vector>

#include "kernel/vec.h"

namespace vn {

struct Form1;

// Stores the edge through p[0] ... p[2m] as m arcs through (p[0], p[1], p[2]), (p[2], p[3], p[4]),
// ...; an arc the three-point store refuses is stored as the line from its first to its third
// point. A last point left over after the pairs is not stored.
void StoreArcChain(Form1& f, const std::vector<Vec2>& p);

}  // namespace vn
