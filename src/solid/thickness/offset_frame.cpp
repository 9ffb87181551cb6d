#include "solid/thickness/offset_frame.h"

#include <cmath>

#include "model/geometry.h"
#include "solid/kernel/solid_kernel.h"

namespace vn {

namespace {

// Offsets closer than this in each coordinate count as one point.
constexpr double kSameOffset = 0.01;

}  // namespace

OffsetFrame OffsetFrame::Of(Vec3 o, Vec3 x, Vec3 p, bool minus_y) {
  OffsetFrame fr;
  fr.origin = o;
  fr.about_z = Atn2(x.y - o.y, x.x - o.x);
  Vec3 ax = x - o;
  TurnInPlace(ax.x, ax.y, fr.about_z);
  fr.about_y = Atn2(ax.z, ax.x);
  Vec3 pl = p - o;
  TurnInPlace(pl.x, pl.y, fr.about_z);
  TurnInPlace(pl.x, pl.z, fr.about_y);
  fr.about_x = minus_y ? -Atn2(pl.z, -pl.y) : Atn2(pl.z, pl.y);
  return fr;
}

Vec3 OffsetFrame::into(Vec3 world) const {
  Vec3 q = world - origin;
  TurnInPlace(q.x, q.y, about_z);
  TurnInPlace(q.x, q.z, about_y);
  TurnInPlace(q.y, q.z, about_x);
  return q;
}

Vec3 OffsetFrame::out_of(Vec3 local) const {
  Vec3 q = local;
  TurnInPlace(q.y, q.z, -about_x);
  TurnInPlace(q.x, q.z, -about_y);
  TurnInPlace(q.x, q.y, -about_z);
  return q + origin;
}

Vec3 OffsetFrame::lifted(Vec3 q, double t) const {
  Vec3 local = into(q);
  local.z = t;
  return out_of(local);
}

std::optional<OffsetFrame> RungFrame(Vec3 o, Vec3 x, Vec3 p, bool minus_y) {
  if (distance(o, x) < kOffsetMeetTolerance) return std::nullopt;
  return OffsetFrame::Of(o, x, p, minus_y);
}

std::optional<Vec3> MitredCorner(Vec3 q0, Vec3 q1, Vec3 q2) {
  if (std::fabs(q1.x - q2.x) < kSameOffset && std::fabs(q1.y - q2.y) < kSameOffset &&
      std::fabs(q1.z - q2.z) < kSameOffset)
    return q1;
  const OffsetFrame fr = OffsetFrame::Of(q0, q1, q2);
  const double d1 = fr.into(q1).x;
  const Vec3 r = fr.into(q2);
  // r.y >= 0 by the frame; close to 0 the quotient below is the tangent of a right angle.
  if (r.y < kOffsetMeetTolerance) return std::nullopt;
  return fr.out_of({d1, r.y - (d1 - r.x) * (r.x / r.y), 0});
}

}  // namespace vn
