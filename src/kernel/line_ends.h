// The order in which the tables keep the two ends of a line.
#pragma once

#include <utility>

namespace vn {

// A line counted as upright (its ends within the pick tolerance across) keeps its upper end
// first; any other line its left end first.
inline void order_line_ends(bool upright, double& x1, double& y1, double& x2, double& y2) {
  if (upright ? y1 < y2 : !(x1 < x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
}

}  // namespace vn
