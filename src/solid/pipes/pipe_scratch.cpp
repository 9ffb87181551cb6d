#include "solid/pipes/pipe_scratch.h"

#include "solid/window_scratch.h"

namespace vn {

// One scratch per main window, like the module variables it stands for.
PipeScratch& PipeScratchOf(Form1& f) { return WindowScratch<PipeScratch>(f); }

}  // namespace vn
