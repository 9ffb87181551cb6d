// The screw flight of the 3D build command: a helical strip between two pipe surfaces, one new
// solid (a pipe without thickness) per whole turn and one for the partial turn at the end.
// Pipe3DSetuzoku (solid/pipe_builders.h) builds it between two coaxial pipes or between the two
// faces of a thick pipe; PipeElbo3DSetuzoku between a pipe and the tube of an elbow.
//
// The helix: pitch in the y box (axial advance per turn; 0 or below lays the flight flat across
// the clicked ends), direction in the r box (0 forward, other values reverse), start vertex
// number in the second x box. Each clicked end decides the ring the helix starts from.
#pragma once

namespace vn {

struct Form1;

// The flight from the pipe (picked solid 0) onto the elbow (picked solid 1): every helix point
// inside the bend sector joined to the tube surface in the plane through the bend axis. A turn
// that keeps no point stores no solid.
void PipeElbo3DSetuzoku(Form1& f);

}  // namespace vn
