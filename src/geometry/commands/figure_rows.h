// The value-box rows of the figure commands (ZukeiShurui): what Enter in each box does for the
// armed figure kind. A row that returns bool gives true when it ends the box's chain.
#pragma once

namespace vn {

struct Form1;

bool figure_x_row(Form1& f, double v);
bool figure_y_row(Form1& f, double v);
bool figure_x2_row(Form1& f, double v);
void figure_y2_row(Form1& f, double v);
void figure_angle_row(Form1& f, double v);  // the angle box

}  // namespace vn
