// The circle command (figure kind 5) and the arc command (figure kind 7): each press adds one
// constraint until the mix matches a construction.
#pragma once

#include "select/canvas_press.h"

namespace vn {

// The steps of the circle (5) and arc (7) commands; false for any other kind.
bool circle_kind_press(Form1& f, MouseDownPress& p);

// Arming by the option buttons.
void Opten_GotFocus(Form1& f);
void Optenko_GotFocus(Form1& f);

// Value rows: the typed point, the radius (true when the chain ends) and the third point.
bool circle_y_row(Form1& f);
bool circle_r_row(Form1& f);
bool arc_r_row(Form1& f);
void circle_y3_row(Form1& f);
void circle_enter(Form1& f);  // the Enter key

}  // namespace vn
