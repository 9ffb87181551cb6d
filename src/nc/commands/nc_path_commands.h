// The cutting-path modes on the canvas and in the value boxes: the clicks of the automatic, the
// manual and the semi-automatic mode, the path offset of the x box, the automatic path and the
// words of the y box and the program name and save of the radius box.
#pragma once

#include <string>

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// The manual mode's press: a left click appends the path of the figure under it, a middle
// click a rapid move to the point.
StepFlow nc_manual_block(Form1& f, MouseDownPress& p);
// The semi-automatic mode's press: a left click converts the part under it, a middle click
// appends a rapid move.
StepFlow nc_semi_block(Form1& f, MouseDownPress& p);

// The automatic mode's press: the closed outline under the click frames the conversion of all
// that lies inside it (the mode becomes the framed one); an open one ends the press.
StepFlow nc_auto_click(Form1& f, MouseDownPress& p);

// The x box's Enter in an NC mode: the path offset (NcHoseiChi) of the machines that take one.
void nc_offset_x_row(Form1& f);
// The y box's Enter in the automatic mode: the path of the whole drawing.
void nc_auto_y_row(Form1& f);
// The y box's Enter in the manual and semi-automatic modes: the words of the path.
void nc_words_y_row(Form1& f);
// The radius box's Enter in an NC mode: the program name, then the NC save.
void nc_program_name_r_row(Form1& f);

// The program name as the NC program writes it: full-width letters, digits and signs narrowed,
// upper case lowered.
std::string NcProgramName(const std::string& typed);

}  // namespace vn
