// The solids' procedures that are not built yet: each does nothing (PENDING.md).
#include "solid/build/click_3d.h"
#include "solid/correct/corrections.h"
#include "solid/pictorial_sketch.h"
#include "solid/pipe_builders.h"
#include "solid/solid_cutting.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "solid/solid_step.h"
#include "solid/solid_turn.h"
#include "solid/solid_unfolding.h"

namespace vn {

void Block0TemplateSet(Form1&) {}

}  // namespace vn
