// Services of other parts of the program that the command reset and the command buttons call
// and that are not built yet (see PENDING.md). Each does nothing yet; its part replaces it.
#pragma once

#include <cstdint>

// What the reset calls from the selection core, the redraws and their own stand-ins.
#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"
#include "annotate/dimension_records.h"
#include "geometry/segment_band.h"
#include "edit/group_stores.h"
#include "edit/transform.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "outline/loop_trace.h"
#include "select/colour_commands.h"
#include "model/redraw_mark_sets.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/selection_buttons.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"

namespace vn {

struct Form1;

// ---- Parts not started yet (stand-ins in src/app/reset_pending.cpp).
// Piping: release the pipe-route table and close the piping palette.
void HaikanPaletteClose(Form1& f);
// Nesting: re-create the part table with one empty element.
void NestPartTableClear(Form1& f);
// 3D entry: typed 3D points, pending typed point, candidate solids, the work block, the 3D
// move-rotate drag, the axis lines, the compaction of the solid table.
void KariTen3DClear(Form1& f);
void Ten3DBlockStock(Form1& f);
void PatQKouhoKettei(Form1& f);          // block 0 from the highlighted candidate, drawn
void Block0TemplateSet(Form1& f);        // block 0 from the blank template block
void Idou3DKaitenKettei(Form1& f);       // marker 1 in use: apply the pending 3D drag
void Idou3DKaitenPreviewKesu(Form1& f);  // erase the 3D drag preview
void Jiku3DStock(Form1& f);
void Block3DTsume(Form1& f);
// NC path building: clear the loops, paths, hole tables and NC lines.
void NcPathClear(Form1& f);

}  // namespace vn
