// The selection, erase, group and colour-change commands: their buttons, what each does at the
// canvas press, at Esc and at Enter. The window selection, the erase-kind filters, the group
// stores and the recolouring stay with the pick services (select/selection_buttons.h,
// select/erase_commands.h, select/groups.h, select/colour_commands.h); these are the steps the
// buttons and the event tables call.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// The selection buttons. None of them runs the command reset: the armed command stays armed and
// only the way it selects changes.
void CmdGamenSentak_GotFocus(Form1& f);  // 画面
void cmdHani_Click(Form1& f);            // 囲内
void cmdHaniigai_Click(Form1& f);        // 囲外
void cmdNozoku_Click(Form1& f);          // 除く
void cmdTuika_Click(Form1& f);           // 追加
void cmdFukum_Click(Form1& f);           // 線含

// The command buttons, each after the command reset.
void cmdKesu_GotFocus(Form1& f);  // 消去: erasing by clicks and frames
// 全消: asks "本当に図形を全て消去しますか？"; only Yes writes the dated backup and erases all.
void cmdCls_GotFocus(Form1& f);
void Cmdgroop_Click(Form1& f);         // G化: grouping
void Cmdgroopkaijo_Click(Form1& f);    // G解: ungrouping
void cmdirohenkan_GotFocus(Form1& f);  // 変換: the colour change

// The press steps, in the order the press chain tries them.
StepFlow colour_change_block(Form1& f, MouseDownPress& p);  // colour change
StepFlow selection_block(Form1& f, MouseDownPress& p);      // add to / remove from selection
StepFlow erase_pick_block(Form1& f, MouseDownPress& p);     // pick for erasing
StepFlow group_pick_block(Form1& f, MouseDownPress& p);     // group pick with Ctrl
StepFlow group_make_block(Form1& f, MouseDownPress& p);     // group the selection

// Esc with the colour change armed: the recoloured entities get their colours back and the
// record of the change is dropped.
void colour_change_esc(Form1& f);
// Esc after erase-all: the drawing keeps its name (what the next command reset would have
// emptied stays).
void erase_all_esc(Form1& f);
// Enter with grouping armed: the pending set becomes a group, drawn in the group colour.
void group_enter(Form1& f);

}  // namespace vn
