// The edit-menu items that arm the change of dimension values of a framed selection.
#pragma once

namespace vn {

struct Form1;

void mnuSunBai_Click(Form1& f);  // values multiplied by the factor typed in Textx
void mnuJisun_Click(Form1& f);   // values back to the measured ones

}  // namespace vn
