// The regular polygon about a centre: inscribed in the circle of the typed radius, or
// circumscribed about it.
#pragma once

namespace vn {

struct Form1;

// Builds the polygon on the centre held in marker slot 0 from the radius in Textx and the corner
// count in Texty (taken down to a whole number): the centre as a point, then the sides. Nothing
// for a radius of 0 or less or fewer than three corners. TakakukeiMode 1 circumscribes, 2
// inscribes. Clears the markers.
void TakakukeiStock(Form1& f);

}  // namespace vn
