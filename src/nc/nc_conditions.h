// The cutting conditions of one main window that it does not hold among its own variables.
#pragma once

#include "state/nc_conditions.h"

namespace vn {

struct Form1;

// The conditions of the main window f, made with zero values the first time they are asked for.
NcConditions& NcJouken(Form1& f);
// Lets the conditions of f go; the main window does it when it closes, so that a window made
// later at the same place starts from zero values.
void NcJoukenForget(const Form1* f);

}  // namespace vn
