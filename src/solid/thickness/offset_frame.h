// The local frame in which a face of a solid is offset by its plate thickness, and the mitred
// corner where two offset faces meet. Pure geometry on double values; no block is read here.
#pragma once

#include <optional>

#include "kernel/vec.h"

namespace vn {

// Two points closer than this meet, and a point this close to a line lies on it: the
// tolerance of the solids built from views.
inline constexpr double kOffsetMeetTolerance = 0.0008;

// A right-handed frame made of three points by three plane turns: the origin O, the axis
// point X on the positive x axis and the plane point P in the x-y plane, on the positive y side
// (or the negative one). Its z axis is the unit normal of (X - O) x (P - O) (of (P - O) x
// (X - O) for the negative side). With P on the line O-X the last turn is 0 and the z axis is
// the normal of O-X in the vertical plane through it, pointing up.
struct OffsetFrame {
  Vec3 origin;
  double about_z = 0, about_y = 0, about_x = 0;  // the three turns, radians

  // The frame of O, X and P; `minus_y` brings P onto the negative y side.
  static OffsetFrame Of(Vec3 o, Vec3 x, Vec3 p, bool minus_y = false);
  // A point in frame coordinates, and back.
  Vec3 into(Vec3 world) const;
  Vec3 out_of(Vec3 local) const;
  // Point q dropped onto the frame's x-y plane and moved to height t along the z axis.
  Vec3 lifted(Vec3 q, double t) const;
};

// The frame of a face standing on the rung O-X; nothing when the rung is shorter than the
// meeting tolerance, as no frame stands on it.
std::optional<OffsetFrame> RungFrame(Vec3 o, Vec3 x, Vec3 p, bool minus_y);

// The corner of the offset surface at vertex q0 from the two offsets q1 (the end of the face
// before it) and q2 (the start of the face after it): where the line through q1 square to
// q0-q1 meets the line through q2 square to q0-q2, in their common plane. Two offsets within
// 0.01 of each other in each coordinate give q1 unchanged. Nothing when q2 lies on the line
// q0-q1 without meeting q1: the faces fold back on each other and the lines never meet.
std::optional<Vec3> MitredCorner(Vec3 q0, Vec3 q1, Vec3 q2);

}  // namespace vn
