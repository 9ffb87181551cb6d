// The value-box services the redraws, the zoom commands and the command reset call: the focus
// routines (input/value_focus.h) and the candidate rectangle preview (input/figure_builders.h).
#pragma once

#include "input/figure_builders.h"
#include "input/value_focus.h"
