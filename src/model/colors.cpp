#include "model/colors.h"

namespace vn {

void IroTableSet(ColourState& c) {
  c.IroTable.Redim(7);
  for (int i = 0; i < 8; ++i) c.IroTable[i] = kNumberedColours[static_cast<std::size_t>(i)];
}

}  // namespace vn
