// A curved edge of a flat pattern, given by the points P(0) .. P(2m), stored as m arcs through
// three points: P(0), P(1), P(2), then P(2), P(3), P(4), and so on. An arc the three-point arc
// refuses (collinear points, a radius of 1 km or more, a bulge under 0.01) is stored as its
// chord, so that the edge stays one connected chain.
#pragma once

#include <vector>

#include "kernel/vec.h"

namespace vn {

struct Form1;

// The arcs take the pen's colour and line type as the stores give them. A trailing odd point
// (an even number of points) is left out.
void store_arc_chain(Form1& f, const std::vector<Vec2>& points);

}  // namespace vn
