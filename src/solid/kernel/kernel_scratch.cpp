#include "solid/kernel/kernel_scratch.h"

#include "solid/window_scratch.h"

namespace vn {

SolidKernelScratch& SolidKernelOf(Form1& f) { return WindowScratch<SolidKernelScratch>(f); }

}  // namespace vn
