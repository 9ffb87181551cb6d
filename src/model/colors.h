// The colour table set-up.
#pragma once

#include "state/colours.h"

namespace vn {

// Fills the colour table with its eight colours.
void IroTableSet(ColourState& c);

}  // namespace vn
