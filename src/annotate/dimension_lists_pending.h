// The dimension lists, under the name the window selection includes.
#pragma once

#include "annotate/dimension_lists.h"
