// The canvas steps of the ellipse and of the curve through marked points.
#pragma once

#include "geometry/curves.h"
#include "geometry/ellipse.h"
