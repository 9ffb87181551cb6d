// One element of a traced outline or chain, as the outline trace, the cutting path, the point
// links and the picked loops keep it.
#pragma once

#include <cstdint>

namespace vn {

struct LoopElement {
  std::uint8_t Shurui = 0;  // 1 line, 2 arc
  std::int32_t Bangou = 0;  // index in its table
  // Where the traversal leaves the element (end) and enters it (start), and its line type.
  double OwariX = 0, OwariY = 0;
  double HajimeX = 0, HajimeY = 0;
  std::uint8_t Senshu = 0;
};
// One element of a traced outline or chain, in traversal order.
using LoopRecord = LoopElement;

}  // namespace vn
