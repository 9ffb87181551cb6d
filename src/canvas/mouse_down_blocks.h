// The command blocks of the canvas press, one function each, in chain order. A block that is
// waiting for its command's part of the program does nothing yet and gives the flow the chain
// expects of it (see PENDING.md).
#pragma once

#include "canvas/mouse_down.h"
#include "geometry/commands/centre_lines.h"
#include "geometry/commands/hatching.h"
#include "geometry/commands/lines.h"
#include "geometry/commands/polygon.h"
#include "edit/commands/corner.h"  // 5 corners
#include "edit/commands/offset.h"  // 13 offsets
#include "edit/commands/trim.h"    // 14 cut and trim
#include "nc/commands/nc_path_commands.h"  // 22, 23 manual and semi-automatic NC path

namespace vn {

BlockFlow catalogue_block(Form1& f, MouseDownPress& p);        // 3 catalogue section placing
BlockFlow nc_auto_block(Form1& f, MouseDownPress& p);             // 24 automatic NC program
BlockFlow piping_block(Form1& f, MouseDownPress& p);              // 25 piping fittings
BlockFlow solid_block(Form1& f, MouseDownPress& p);               // 28 the 3D commands
BlockFlow nesting_block(Form1& f, MouseDownPress& p);             // 29 nesting
BlockFlow composition_block(Form1& f, MouseDownPress& p);         // 31 figure composition

}  // namespace vn
