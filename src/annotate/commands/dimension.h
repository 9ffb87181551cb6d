// The steps the dimension kinds share: their arming, their value-box rows, their keys and their
// part of the command reset. The canvas steps are in the modules of the kinds.
#pragma once

namespace vn {

struct Form1;

// ---- arming
// The boxes, captions and prompt every dimension kind starts with.
void SunpouButtonSet(Form1& f);
// A dimension button: the shared arming, then the kind.
void SunpouButton_GotFocus(Form1& f, int kind);

// ---- value-box rows
void dimension_x_row(Form1& f);     // the plus tolerance typed: on to the minus tolerance
void dimension_y_row(Form1& f);     // the minus tolerance typed: on to the text
void dimension_moji_row(Form1& f);  // Enter in the text box: back to the plus tolerance

// ---- keys
// Ctrl held with a distance or width dimension: the next dimension's number gets the prefix
// mark of code 1.
void dimension_ctrl_key(Form1& f);
// A letter typed with a dimension armed is kept as the prefix key code of the next dimension.
void dimension_symbol_key(Form1& f, int key_ascii);

// ---- the command reset: the provisional dimension settles, the lists of shown and selected
// dimensions are emptied and no dimension kind stays armed.
void dimension_reset(Form1& f);

}  // namespace vn
