// The NC path display the redraws call; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Draws the cutting path with its rapid moves and hole numbers; does nothing yet.
void NcPathPrint(Form1& f);

}  // namespace vn
