// The cutting conditions of the main window that the condition dialog sets.
#pragma once

#include "state/nc_conditions.h"

namespace vn {

struct Form1;

// The cutting conditions of the main window f.
NcConditions& NcJouken(Form1& f);

}  // namespace vn
