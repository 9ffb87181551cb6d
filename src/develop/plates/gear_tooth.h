// One gear of the spur gear pair: its centre lines, reference circles and involute teeth with
// the root that a rack tool (pressure angle 20 degrees, addendum 1.25 module, sharp tip corner)
// cuts below the involute.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/vec.h"

namespace vn {

struct Form1;

// One tooth in its own frame, centred on the +x axis: the lower flank from the root over the
// tip to the mirrored upper flank, an odd number of points taken three at a time (shared ends)
// by the three-point arcs.
struct GearTooth {
  bool tool_tip_inside = false;  // the tool's tip line lies inside the involute's start: a fillet
  int steps = 0;                 // involute samples 0..steps from the base to the tip circle
  int flank_last = 0;            // the lower flank is outline[0..flank_last]
  std::vector<Vec2> outline;     // 2 * flank_last + 3 points
  Vec2 tool_tip_start;           // the tool corner at the start of its roll, on the root radius
};

// z teeth of module m with tip, pitch and base radius ra, r, rb, profile shift x and the working
// pressure angle aw (degrees). Needs ra > rb > 0 and z > 0.
GearTooth HagataTooth(int z, double m, double ra, double r, double rb, double x, double aw);

// Draws the gear turned by b degrees about its centre (c, 0): tooth 0 is centred on the
// direction b. The teeth and root lines take `colour`; the working pitch circle of radius rw is
// drawn only for a shifted gear.
void HagataPrint(Form1& f, std::int32_t colour, double b, double c, std::int16_t z, double m,
                 double ra, double r, double rb, double x, double rw, double aw);

}  // namespace vn
