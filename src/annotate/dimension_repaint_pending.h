// The dimension repaint and the selected-dimension list, under the name the redraws and the
// marked sets include.
#pragma once

#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"
