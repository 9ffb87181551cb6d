// The selection, erase, group and colour-change commands: what each does at the canvas press,
// at Esc and at Enter. The buttons that arm them and the window selection stay with the pick
// services (select/selection_buttons.h, select/erase_commands.h, select/groups.h,
// select/line_type_colour.h); these are the steps the event tables call.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// The press steps, in the order the press chain tries them.
BlockFlow colour_change_block(Form1& f, MouseDownPress& p);  // colour change
BlockFlow selection_block(Form1& f, MouseDownPress& p);      // add to / remove from selection
BlockFlow erase_pick_block(Form1& f, MouseDownPress& p);     // pick for erasing
BlockFlow group_pick_block(Form1& f, MouseDownPress& p);     // group pick with Ctrl
BlockFlow group_make_block(Form1& f, MouseDownPress& p);     // group the selection

// Esc with the colour change armed: the recoloured entities get their colours back and the
// record of the change is dropped.
void colour_change_esc(Form1& f);
// Esc after erase-all: the drawing keeps its name (what the next command reset would have
// emptied stays).
void erase_all_esc(Form1& f);
// Enter with grouping armed: the pending set becomes a group, drawn in the group colour.
void group_enter(Form1& f);

}  // namespace vn
