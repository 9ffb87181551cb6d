// The connecting pipe along a chain of 3D lines: one pipe piece per line, its ends mitred on
// the planes that halve the bends between neighbouring lines, and a table of the cut and twist
// angles in the drawing. RenketuSenKensaku and RenketuKan3DSakusei are declared with the other
// builders of the 3D click (solid/pipe_builders.h).
#pragma once

namespace vn {

struct Form1;

// Empties the chain list.
void RenketuSenClear(Form1& f);
// Every user solid in the chain search's temporary state 5 becomes shown (1) again.
void RenketuJoutaiModosu(Form1& f);
// The copies of the chained lines' ends from the frame of a piece (origin x0, y0, z0; turned by
// -tz about z, -ty in the x-z plane, -tx in the y-z plane) back into space.
void RenketuSenModosu(Form1& f, double x0, double y0, double z0, double tz, double ty, double tx);

}  // namespace vn
