// The closed-outline commands and the checks of a drawing: the attribute report (with the total
// length under Ctrl), the area and centroid with the weight, hatching, the centre lines and the
// same-figure check of two groups. Their arming, press steps and value-box rows.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// Arming.
void Optzokusei_GotFocus(Form1& f);  // attributes of a line or circle
void OptMenseki_GotFocus(Form1& f);  // area, centroid and weight of an outline
void Optcyusen_GotFocus(Form1& f);   // centre lines
void mnuCheckD_Click(Form1& f);      // same-figure check of two groups

// The press steps, in the order the press chain tries them.
BlockFlow hatching_block(Form1& f, MouseDownPress& p);     // hatching
BlockFlow attribute_block(Form1& f, MouseDownPress& p);    // attributes, area, length
BlockFlow centre_line_block(Form1& f, MouseDownPress& p);  // centre lines
BlockFlow same_figure_block(Form1& f, MouseDownPress& p);  // same-figure check

// The hatching rows of the x and y boxes: the count is taken as typed without its sign, the
// pitch draws the hatching of the kept outline.
void hatching_x_row(Form1& f, double typed);
void hatching_y_row(Form1& f);

}  // namespace vn
