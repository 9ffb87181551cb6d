// The canvas steps of the figure kinds that collect a point or two, or pick an entity, and hand
// the construction to a builder: ellipse (8), point division (10), rectangle (13), slot (14),
// curve through points (15), flange holes (16), grid array (17), enclosing rectangle (18),
// pattern rectangle (19), lobster-back pipe (20) and line join (21).
#pragma once

#include "canvas/mouse_down.h"

namespace vn {

// The step of the armed figure kind for this press; false when the kind is not one of these.
bool figure_kind_press(Form1& f, MouseDownPress& p);
// The steps of the circle (5) and arc (7) commands; false for any other kind.
bool circle_kind_press(Form1& f, MouseDownPress& p);

}  // namespace vn
