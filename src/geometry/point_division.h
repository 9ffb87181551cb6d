// Points dividing a picked line, or a picked circle or arc, into equal parts (the count typed in
// the division box), stored as new points.
#pragma once

namespace vn {

struct Form1;

// The first picked line: Textbun + 1 points from its first end to its second, for a finite line
// and a count above 1. Then the focus goes to Textbun and the picked lines are cleared.
void SenTenBunkatsu(Form1& f);
// The first picked circle or arc: Textbun + 1 points from its start angle to its end angle (an
// end below the start is raised by 360; a full circle gives the first point twice). Then the
// focus goes to Textbun and the picked circles are cleared.
void EnTenBunkatsu(Form1& f);

}  // namespace vn
