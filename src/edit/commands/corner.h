// The corner family (KadoShurui): corner, rounding, chamfer, corner cut, lapped corner and the
// square, V and U grooves. Everything the family does at each event: the arming of its buttons,
// its canvas press, its value-box rows, its Esc steps and its part of the command reset.
#pragma once

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// Arming: the command reset, the kind, the boxes and the prompt.
void OptKad_GotFocus(Form1& f);
void Optmaru_GotFocus(Form1& f);
void Optmentori_GotFocus(Form1& f);
void Optkakugiri_GotFocus(Form1& f);
void Optshikarap_GotFocus(Form1& f);
// The boxes and prompt of the three groove cuts.
void MizoShijiHyouji(Form1& f);
// Arming by the figure menu: the square, V or U groove (items 0, 1, 2).
void groove_arm(Form1& f, int index);

// The canvas press: the picks of two entities for a corner, the Ctrl pick and the right click
// of the outline rounding, and the clicks of the grooves.
StepFlow corner_block(Form1& f, MouseDownPress& p);

// Cuts the groove of the armed kind into the line of the last left click: distance from the
// picked end to the groove's centre in Textx, width in Texty, depth in Textr, on the side of
// the direction point OffsetHoukouX/Y. A groove that does not fit between the line's ends is
// refused with kGrooveDoesNotFit and the line kept.
void MizoCut(Form1& f);
inline constexpr const char* kGrooveDoesNotFit = "溝が線に収まりません。";

// Value rows. Chamfer and corner cut: the x length v also fills the y box, then the y box;
// the y box's Enter goes back to the x box.
void chamfer_x_row(Form1& f, double v);
void chamfer_y_row(Form1& f);
// Grooves: the focus goes x (distance), y (width), radius (depth); the radius box's Enter cuts.
void groove_x_row(Form1& f);
void groove_y_row(Form1& f);
void groove_r_row(Form1& f);
// Rounding and lapped corner: the radius is taken; a traced closed outline of more than two
// elements is rounded at every corner.
void round_r_row(Form1& f);

// Esc: the picked entities marked to be erased by the last corner keep their place (the marks
// go, nothing is erased); with a traced outline of the rounding, the outline is let go.
void corner_esc(Form1& f);
void round_loop_esc(Form1& f);

// Its part of the command reset: the corner kind ends.
void KadoShuruiClear(Form1& f);

}  // namespace vn
