// The Help menu: the help file in the program folder, opened at its keyword index.
#pragma once

namespace vn {

struct Form1;

void mnuhelp_Click(Form1& f);

}  // namespace vn
