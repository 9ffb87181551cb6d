// The rim of a cut sphere fitted to another solid's faces: each meridian whose segment crosses
// a face is rebuilt from the pole to the crossing point.
#pragma once

#include <functional>

namespace vn {

struct Form1;

// Work block `work` becomes a copy of sphere s in which every meridian j whose segment from
// ring i to ring i + 1 of s crosses one of the `faces` faces (face k put into the face scratch
// by load_face(k), k = 1..faces) is the meridian of the sphere from its pole (slot 10) to the
// crossing point; the crossing found last (highest ring, then last face) decides. True when any
// meridian crossed.
bool fit_sphere_rim(Form1& f, int s, int work, int faces,
                    const std::function<void(int)>& load_face);

}  // namespace vn
