// The value boxes' shared steps live in interaction/value_rows.h; this file wires the boxes.
#pragma once

#include "select/value_rows.h"
