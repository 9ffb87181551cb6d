// The figure commands that collect a point or two, or pick an entity, and hand the construction
// to a builder: ellipse (8), point division (10), rectangle (13), slot (14), curve through
// points (15), flange holes (16), grid array (17), enclosing rectangle (18), pattern
// rectangle (19), the arming of the lobster-back pipe (20, whose picks are the elbow figure's
// own) and line join (21); and the point joining of bitmaps.
#pragma once

#include "select/canvas_press.h"

namespace vn {

// The step of the armed figure kind for this press; false when the kind is not one of these.
bool figure_kind_press(Form1& f, MouseDownPress& p);

// Arming by the option buttons.
void Optdaen_GotFocus(Form1& f);
void OptTenbunkatu_GotFocus(Form1& f);
void Optshikaku_GotFocus(Form1& f);
void Optnagaana_GotFocus(Form1& f);
void Optpoli_GotFocus(Form1& f);
void Optfrangi_GotFocus(Form1& f);
void Optkoushi_GotFocus(Form1& f);
void OptBitMap_GotFocus(Form1& f);

// Arming by the figure menu.
void enclosing_rectangle_arm(Form1& f);
void pattern_rectangle_arm(Form1& f);
void lobster_back_arm(Form1& f);
void line_join_arm(Form1& f);

// Value rows and key steps.
void point_join_x_row(Form1& f, double v);
void point_join_y_row(Form1& f, double v);
// Enter in the gap box: one linking run with the processing typed in Textx, stored in the line
// form typed in Texty; the focus back to Textx.
void point_join_angle_row(Form1& f);
void curve_kind_key(Form1& f, int& key);  // a key in the x box: the kind of curve
double ellipse_divisions(double typed);
void ellipse_division_row(Form1& f);
void point_division_row(Form1& f);

}  // namespace vn
