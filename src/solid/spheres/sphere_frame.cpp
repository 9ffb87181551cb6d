// The frames the sphere builders lay a sphere out in before turning it into place.
#include "model/geometry.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/spheres/spheres.h"
#include "state/block_array.h"

namespace vn {

Vec3 PointFrame::into(Vec3 p) const { return turn_into_frame(p - origin, a, d, e); }
Vec3 PointFrame::out(Vec3 p) const { return origin + turn_out_of_frame(p, a, d, e); }

PointFrame frame_towards(Vec3 p1, Vec3 p2) {
  PointFrame t;
  t.origin = p1;
  t.a = Atn2(p2.y - p1.y, p2.x - p1.x);
  const Vec3 q2 = turn_into_frame(p2 - p1, t.a, 0, 0);
  t.d = Atn2(q2.z, q2.x);
  return t;
}

PointFrame frame_of(Vec3 p1, Vec3 p2, Vec3 p3) {
  PointFrame t = frame_towards(p1, p2);
  const Vec3 q3 = turn_into_frame(p3 - p1, t.a, t.d, 0);
  t.e = Atn2(q3.z, q3.y);
  return t;
}

void layout_out_of_frame(Block3DRecord& b, const PointFrame& t) {
  for (int s = 1; s <= kSphereLayoutLast; ++s)
    set_slot(b.Chouten[s], t.out(slot_point(b.Chouten[s])));
}

}  // namespace vn
