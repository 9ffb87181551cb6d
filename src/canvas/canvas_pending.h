// Calls the mouse move and release make into parts not built yet (see PENDING.md). Each does
// nothing; the owning part's definition replaces it.
#pragma once

#include "annotate/dimension_value_menu.h"

namespace vn {

struct Form1;

// The fence selection of the trim commands from the held corner to (x, y).
void KousaZukeiSentaku(Form1& f, float x, float y);

}  // namespace vn
