// The edit-menu items that arm the change of dimension values of a framed selection, and the
// change itself.
#pragma once

namespace vn {

struct Form1;

void mnuSunBai_Click(Form1& f);  // values multiplied by the factor typed in Textx
void mnuJisun_Click(Form1& f);   // values back to the measured ones
// Applies the armed change to the selected dimensions: mode 10 redraws them with the factor
// typed in Textx (a factor of 0 or less does nothing), mode 11 gives back their measured values.
// The command stays armed.
void SunpouBairituSet(Form1& f);

}  // namespace vn
