// The command blocks of the canvas press, one function each, in chain order. A block that is
// waiting for its command's part of the program does nothing yet and gives the flow the chain
// expects of it (see PENDING.md).
#pragma once

#include "canvas/mouse_down.h"
#include "geometry/commands/centre_lines.h"
#include "geometry/commands/hatching.h"
#include "geometry/commands/lines.h"
#include "geometry/commands/polygon.h"

namespace vn {

BlockFlow image_frame_block(Form1& f, MouseDownPress& p);      // 1 corners of a canvas image
BlockFlow catalogue_block(Form1& f, MouseDownPress& p);        // 3 catalogue section placing
BlockFlow clipboard_parts_block(Form1& f, MouseDownPress& p);  // 4 paste, part, copy, cut
BlockFlow corner_block(Form1& f, MouseDownPress& p);           // 5 corners
BlockFlow colour_change_block(Form1& f, MouseDownPress& p);    // 7 colour change
BlockFlow selection_block(Form1& f, MouseDownPress& p);        // 8 add to / remove from selection
BlockFlow erase_pick_block(Form1& f, MouseDownPress& p);       // 9 pick for erasing
BlockFlow group_pick_block(Form1& f, MouseDownPress& p);       // 10 group pick with Ctrl
BlockFlow group_make_block(Form1& f, MouseDownPress& p);       // 11 group the selection
BlockFlow offset_block(Form1& f, MouseDownPress& p);           // 13 offsets
BlockFlow cut_trim_block(Form1& f, MouseDownPress& p);         // 14 cut and trim
BlockFlow distance_dimension_block(Form1& f, MouseDownPress& p);  // 15 distance dimensions
BlockFlow other_dimension_block(Form1& f, MouseDownPress& p);     // 16 arc .. width dimensions
BlockFlow leader_text_block(Form1& f, MouseDownPress& p);         // 17 leader text
BlockFlow transform_block(Form1& f, MouseDownPress& p);           // 18 move, rotate, mirror, scale
BlockFlow origin_move_block(Form1& f, MouseDownPress& p);         // 19 origin to the click
BlockFlow attribute_block(Form1& f, MouseDownPress& p);           // 20 attributes, area, length
BlockFlow nc_manual_block(Form1& f, MouseDownPress& p);           // 22 manual NC path
BlockFlow nc_semi_block(Form1& f, MouseDownPress& p);             // 23 semi-automatic NC path
BlockFlow nc_auto_block(Form1& f, MouseDownPress& p);             // 24 automatic NC program
BlockFlow piping_block(Form1& f, MouseDownPress& p);              // 25 piping fittings
BlockFlow text_block(Form1& f, MouseDownPress& p);                // 26 texts, strokes, pictures
BlockFlow symbol_block(Form1& f, MouseDownPress& p);              // 27 finish symbol
BlockFlow solid_block(Form1& f, MouseDownPress& p);               // 28 the 3D commands
BlockFlow nesting_block(Form1& f, MouseDownPress& p);             // 29 nesting
BlockFlow dimension_value_block(Form1& f, MouseDownPress& p);     // 30 dimension value change
BlockFlow composition_block(Form1& f, MouseDownPress& p);         // 31 figure composition
BlockFlow same_figure_block(Form1& f, MouseDownPress& p);         // 32 same-figure check

}  // namespace vn
