// The irregular transition between two inclined pipe openings: what its dialog check and its
// generator share.
#pragma once

namespace vn {

// The heights of the shell's two generators in the plane of symmetry, at the +x side (h0) and
// at the -x side (hpi), from the diameters, the height between the opening centres and the
// obliqueness and inclination of each opening (radians).
struct IkeiSideHeights {
  double h0 = 0, hpi = 0;
};
IkeiSideHeights IkeiSides(double sd, double d, double h, double u1, double u2, double s1,
                          double s2);

}  // namespace vn
