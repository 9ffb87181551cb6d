// The value-box focus routines now live in input/value_focus.h; this header stays for the
// callers that include it.
#pragma once

#include "input/value_focus.h"
