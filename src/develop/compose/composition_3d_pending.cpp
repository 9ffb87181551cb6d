// The 3D side of figure composition, not built yet: the base is not made into a block, no
// segment is found, nothing is folded and nothing is drawn (PENDING.md).
#include "develop/compose/composition.h"

namespace vn {

namespace {

void no_base_block(Form1&) {}
bool no_segment(Form1&, std::int32_t, double, double) { return false; }
bool no_fold(Form1&) { return true; }
void no_drawing(Form1&) {}

}  // namespace

Composition3DSteps& composition_3d_steps() {
  static Composition3DSteps steps{no_base_block, no_segment, no_fold, no_drawing};
  return steps;
}

}  // namespace vn
