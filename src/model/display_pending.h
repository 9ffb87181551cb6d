// The extents of the whole drawing, the redraws and the zoom to the whole drawing, as the file
// commands call them.
#pragma once

#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
