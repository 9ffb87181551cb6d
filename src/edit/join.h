// Joining a traced chain of lines and arcs whose consecutive elements almost meet.
#pragma once

#include <vector>

#include "edit/corner_pieces.h"

namespace vn {

struct Form1;

// The traced chain (LoopGenzai) joined within the gap in Textx: each pair's common ends moved
// to where the two elements meet, a point stored where a pair does not meet.
void SenEnRenketsu(Form1& f);

// Where the chain enters and leaves each element of LoopGenzai, worked out from the elements'
// end points (each element starts at the end nearer the previous element).
struct ChainPoints {
  Vec2 start, end;
};
std::vector<ChainPoints> chain_points(const Form1& f);

}  // namespace vn
