// Turning vertices back from a local frame into space. The solid operations reach a local frame
// by turning by -a about z, then by -d in the x-z plane, then by -e in the y-z plane; these
// routines undo the three turns in reverse order and shift the result into place.
#pragma once

#include "kernel/vec.h"
#include "solid/kernel/vertex_point.h"
#include "state/block_array.h"

namespace vn {

struct Form1;

// The three turns that carry a point into a frame: by -a about z, -d in the x-z plane, -e in
// the y-z plane (each maps (u, v) to (u cos + v sin, -u sin + v cos)).
Vec3 turn_into_frame(Vec3 p, double a, double d, double e);
// Their inverse: about x by e, about y by d, about z by a.
Vec3 turn_out_of_frame(Vec3 p, double a, double d, double e);

// Vertices start .. start + count (inclusive) of block n, in place: turned about x by e, about
// y by d, about z by a, then shifted by (dx, dy, dz). Each of the three passes runs over the
// whole range and stores single precision before the next begins.
void Ten3DKaitenIdou(Form1& f, int n, double a, double d, double e, double dx, double dy, double dz,
                     int start, int count);

}  // namespace vn
