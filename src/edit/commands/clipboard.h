// The clipboard commands: the items of the edit menu and of the canvas pop-up that arm a
// clipboard command (each ends the previous command first), and their canvas clicks.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

inline constexpr const char* kBmpCopyDone = "クリップボードにビットマップ画像が書き込まれました。";
inline constexpr const char* kBmpCopyFailed =
    "クリップボードにビットマップ画像が書き込まれせんでした。";

void mnuCC_Click(Form1& f);         // colour bitmap copy of a framed part of the canvas
void mnuSirokuro_Click(Form1& f);   // black-and-white bitmap copy
void mnuCut_Click(Form1& f);        // figure cut to the figure clipboard
void mnuZcopy_Click(Form1& f);      // figure copy to the figure clipboard
void ZukeiClipSentakSet(Form1& f);  // the selection set-up common to cut and copy
void mnuHarituke_Click(Form1& f);   // figure paste
// The pop-up menu: 0 colour copy, 1 black-and-white copy, 2 separator, 3 cut, 4 copy, 5 paste.
void mnupop_Click(Form1& f, int index);

// The menu "部品": arm part registration, arm part recall (with its open dialog).
void mnutouroku_Click(Form1& f);
void mnuyobidashi_Click(Form1& f);

// The press steps, in the order the press chain tries them.
StepFlow image_frame_block(Form1& f, MouseDownPress& p);      // corners of a canvas image
StepFlow clipboard_parts_block(Form1& f, MouseDownPress& p);  // paste, part, copy, cut

// The window from the held corner to (x, y). The colour image copy copies it as drawn on a
// white canvas, the black-and-white one in black and white; both then end the clipboard command.
// Under the other clipboard commands it runs the window selection WakuNaiSentak(3) over it.
void WakuBmpCopy(Form1& f, float x, float y);
// Copies the canvas rectangle of the window in GamenHidari..GamenShita at the current zoom
// (PixelHaba / GamenHaba pixels per drawing unit) to the clipboard; reports in Text1.
void WakuBmpCopySub(Form1& f);

}  // namespace vn
